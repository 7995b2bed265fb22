/*
 * Keeps the text rows of the team's attributes in step with the player. Two events, a change of
 * language and the opening of the detail view all lead to Refresh, which rebuilds the title and
 * the whole row list from PlayerManager instead of patching single rows.
 */
#include "screens/AttributesUIControl.h"

#include <cmath>

#include "core/EventCenter.h"
#include "core/GameUtil.h"
#include "player/PlayerManager.h"
#include "support/LanguageSetting.h"
#include "support/TextKeys.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::AttributeType;
using Vandrel::QM::Core::AudioType;
using Vandrel::QM::Core::CharacterAttributes;
using Vandrel::QM::Core::EnumText;
using Vandrel::QM::Core::GameUtil;

// The first Refresh fills the rows before any event arrives. It uses the PlayerManager instance
// unchecked, so the player must exist before the panel does.
AttributesUIControl::AttributesUIControl() {
  EventCenter::AddListener(EGameEvent::eGameEvent_EquipNewItem, this, &AttributesUIControl::OnEquipNewItem);
  EventCenter::AddListener(EGameEvent::eGameEvent_AttributeChange, this, &AttributesUIControl::Refresh);
  Refresh();
}

// The listeners are registered with this object's address. They must go with it, or a later event
// would call a destroyed panel.
AttributesUIControl::~AttributesUIControl() {
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_EquipNewItem, this, &AttributesUIControl::OnEquipNewItem);
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_AttributeChange, this, &AttributesUIControl::Refresh);
}

void AttributesUIControl::Refresh() {
  titleText = LanguageSetting::GetString(TextKey::UI_TeamAttributes);
  const CharacterAttributes& team = PlayerManager::Instance()->PlayerAttributes();
  const auto name = [](AttributeType type) { return LanguageSetting::GetString("AttributeName_" + EnumText(type)); };
  // Rounds up, so 120.2 shows as 121 and a small rest of 0.3 as 1, not 0. The integer cast keeps
  // std::to_string from adding six decimals.
  const auto whole = [&](AttributeType type, float value) {
    return Row{type, name(type), std::to_string(static_cast<long long>(std::ceil(value)))};
  };
  // These values are fractions: 0.25 becomes 25 before GetFloatStr formats it and the sign is
  // added.
  const auto percent = [&](AttributeType type, float value) {
    return Row{type, name(type), GameUtil::GetFloatStr(value * 100.0f) + "%"};
  };
  // Assigning the list drops the old rows, so no reference to a row may be kept across a Refresh.
  rows = {
      whole(AttributeType::Health, team.TeamHealth()),
      whole(AttributeType::Attack, team.TeamAttack()),
      whole(AttributeType::Defense, team.TeamDefense()),
      percent(AttributeType::CritChance, team.CritChance()),
      percent(AttributeType::DodgeChance, team.DodgeChance()),
      percent(AttributeType::HealthSteal, team.HealthSteal()),
      percent(AttributeType::CritDamage, team.CritDamage()),
      percent(AttributeType::DamageRebound, team.DamageRebound()),
      percent(AttributeType::StunChance, team.StunChance()),
      percent(AttributeType::DamageReduction, team.DamageReduction()),
      percent(AttributeType::SkillCDReduction, team.SkillCDReduction()),
  };
}

void AttributesUIControl::OnDetailOpenClick() {
  EventCenter::Broadcast(EGameEvent::eGameEvent_PlaySound, AudioType::Click);
  Refresh();
  detailOpen = true;
}

// Hides only the detail view; the listeners stay and the rows go on being refreshed.
void AttributesUIControl::OnDetailCloseClick() {
  EventCenter::Broadcast(EGameEvent::eGameEvent_PlaySound, AudioType::Close);
  detailOpen = false;
}
