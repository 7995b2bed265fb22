/*
 * Shows one relic in detail and carries out its upgrade, unlock and equip buttons. Show picks the
 * relic, and RefreshUI rebuilds the texts, paths and button states from its record, then has the
 * owning panel refresh its icons. Both click handlers look the relic up, ask the manager to act
 * and call RefreshUI whether or not anything changed, so the view follows the record and not the
 * tap. The equip button also broadcasts eGameEvent_RelicStateChange.
 */
#include "screens/RelicInfoSubPanel.h"

#include <algorithm>

#include "core/EventCenter.h"
#include "core/GameUtil.h"
#include "core/Refusal.h"
#include "player/PlayerManager.h"
#include "screens/GradeName.h"
#include "screens/ItemVsItem.h"
#include "screens/RelicIconSlot.h"
#include "screens/RelicPanel.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"
#include "support/TextKeys.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::EnumText;
using Vandrel::QM::Core::GameUtil;
using Vandrel::QM::Core::RelicObject;
using Vandrel::QM::Core::RelicType;

namespace {

// The relic's effect text at a value (a percentage).
std::string EffectText(RelicType type, float value) {
  // The enumerator's name doubles as the language key, so each RelicType needs a text under
  // exactly that name.
  return FormatText(LanguageSetting::GetString(EnumText(type)), {GameUtil::GetFloatStr(value)});
}

bool IsEquipped(const PlayerManager& player, const RelicObject* relic) {
  const auto equipped = player.EquippedRelics();
  return std::find(equipped.begin(), equipped.end(), relic) != equipped.end();
}

}  // namespace

RelicInfoSubPanel::RelicInfoSubPanel(RelicPanel* panel) : panel_(panel) {
  labels_.Add(TextKey::UI_RelicCurrentEffect, &currentEffectLabel);
  labels_.Add(TextKey::UI_RelicNextEffect, &nextEffectLabel);
  labels_.Add(TextKey::Relic_MaxLevel, &topLevelText);
}

void RelicInfoSubPanel::Show(RelicType type) {
  // A type without a relic leaves the panel as it was, closed or still on the earlier relic.
  if (!PlayerManager::Instance()->GetTargetRelic(type)) return;
  relicType = type;
  isShown = true;
  RefreshUI();
}

void RelicInfoSubPanel::RefreshUI() {
  const PlayerManager& player = *PlayerManager::Instance();
  const RelicObject* relic = player.GetTargetRelic(relicType);
  if (!relic) return;
  const bool unlocked = relic->isUnlock;
  const bool top = relic->CurrentLevel >= relic->maxLevel;
  const float value = relic->CurrentRelicValue();

  grade = relic->ItemGrade;
  nameText = GradeNameText(LanguageSetting::GetString(relic->NameKey()), grade);
  gradeText = EnumText(grade);
  gradeTitlePath = "Textures/UI/Other/Title_" + gradeText;
  levelText = unlocked ? FormatText(LanguageSetting::GetString(TextKey::Relic_Level), {relic->CurrentLevel})
                       : LanguageSetting::GetString(TextKey::Relic_Locked);
  currentEffectText = unlocked ? EffectText(relicType, value) : LanguageSetting::GetString(TextKey::Relic_Locked);
  // An unlocked relic at 10 with 2 per level shows 12. A locked one shows its present value
  // without the step, as unlocking is what comes next for it.
  nextEffectText = top ? LanguageSetting::GetString(TextKey::Relic_MaxLevel)
                       : EffectText(relicType, unlocked ? value + relic->relicBaseValuePerLevel : value);
  iconPath = RelicIconSlot::IconPath(relicType);
  framePath = ItemVsItem::GradeFramePath(grade);
  debrisPath = RelicIconSlot::DebrisPath(relicType);

  const bool equipped = IsEquipped(player, relic);
  equipBtnText = LanguageSetting::GetString(equipped ? TextKey::Relic_Unload : TextKey::Relic_Equip);
  // An equipped relic can be taken off at any time. Putting one on needs it unlocked and a slot
  // free: with a limit of 3 the button works at 2 equipped and not at 3.
  equipBtnEnabled =
      equipped || (unlocked && static_cast<std::int32_t>(player.EquippedRelics().size()) < player.RelicNumberLimit());

  if (unlocked) {
    upgradeBtnText = LanguageSetting::GetString(TextKey::Relic_Upgrade);
    upgradeBtnEnabled = player.CheckUngradeRelicCondition(relicType);
    costShown = !top;
    topLevelShown = top;
    // The highest level has no next cost, so the table is left unread and the top-level label
    // takes the place of the cost.
    costText = top ? std::string()
                   : FormatText("{0}/{1}", {relic->CurrentDebris,
                                            relic->UpgradeCost[static_cast<std::size_t>(relic->CurrentLevel)]});
  } else {
    upgradeBtnText = LanguageSetting::GetString(TextKey::Relic_Unlock);
    upgradeBtnEnabled = player.CheckUnlockRelicCondition(relicType);
    // Both flags are set in either branch because the panel is reused: a relic at its highest
    // level shown before would otherwise leave the cost hidden.
    costShown = true;
    topLevelShown = false;
    costText = FormatText("{0}/{1}", {relic->CurrentDebris, relic->UnlockCost});
  }
  // Lets the owning panel follow each change made here; without a panel the detail view still
  // fills itself.
  if (panel_) panel_->RefreshRelicIcon();
}

void RelicInfoSubPanel::UpgradeButtonClick() {
  PlayerManager& player = *PlayerManager::Instance();
  const RelicObject* relic = player.GetTargetRelic(relicType);
  if (!relic) return;
  // One button serves two actions, and the record decides between them at the tap, not the text
  // last drawn on the button.
  if (relic->isUnlock) {
    LogRefusal(player.UpgradgeRelic(relicType), "relic upgrade");
  } else {
    LogRefusal(player.UnlockRelic(relicType), "relic unlock");
  }
  // Runs after a refusal too; RefreshUI looks the relic up again instead of relying on the pointer
  // held here.
  RefreshUI();
}

void RelicInfoSubPanel::EquipButtonClick() {
  PlayerManager& player = *PlayerManager::Instance();
  const RelicObject* relic = player.GetTargetRelic(relicType);
  if (!relic) return;
  // A position in this list is a slot number, its value the relic held there, and RelicType::None
  // marks a free slot. The list must have at least RelicNumberLimit entries, since the loops below
  // index that far.
  const auto& slots = player.EquipRelicTypes();
  const std::int32_t unlocked = player.RelicNumberLimit();
  if (IsEquipped(player, relic)) {
    for (std::int32_t i = 0; i < unlocked; ++i) {
      if (slots[static_cast<std::size_t>(i)] == relicType) {
        // The manager takes a slot number, not a type, which is why the relic's position is
        // searched first.
        player.DisAttachRelic(i);
        break;
      }
    }
  } else {
    // Takes the first free slot: with a limit of 3 and only slot 0 filled, the relic goes into
    // slot 1. With no slot free the loop ends and nothing is equipped.
    for (std::int32_t i = 0; i < unlocked; ++i) {
      if (slots[static_cast<std::size_t>(i)] == RelicType::None) {
        player.EquipRelic(relicType, i);
        // Without the break the search would go on and could put the same relic into further free
        // slots.
        break;
      }
    }
  }
  RefreshUI();
  // Sent even when no slot changed, and after RefreshUI, so this view is up to date before the
  // listeners run.
  EventCenter::Broadcast(EGameEvent::eGameEvent_RelicStateChange);
}
