/*
 * Fills and hides the item detail pop-up and keeps the pointer through which other screens reach
 * it. The constructor publishes the object in gInstance, ShowItemInfo replaces the whole content
 * from one item, and the close button merely hides it.
 */
#include "screens/ItemAttributesUIControl.h"

#include "core/EnumNames.h"
#include "core/EventCenter.h"
#include "core/ItemHelper.h"
#include "support/LanguageSetting.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::AudioType;
using Vandrel::QM::Core::EnumFromName;
using Vandrel::QM::Core::EnumText;
using Vandrel::QM::Core::Item;
using Vandrel::QM::Core::ItemHelper;
using Vandrel::QM::Core::SkillType;

namespace {

ItemAttributesUIControl* gInstance = nullptr;

// The skill's name and the hint of the same name.
ItemAttributesUIControl::SkillSlot MakeSkillSlot(SkillType skill) {
  const std::string name = EnumText(skill);
  const auto hint = EnumFromName<HintType>(name);
  // The hint is found by the skill's own name; a skill without a HintType of that name falls back
  // to the normal attack's hint.
  return {LanguageSetting::GetString("SkillInfo_" + name), IntroduceButton(hint.value_or(HintType::NormalAttack))};
}

}  // namespace

ItemAttributesUIControl* ItemAttributesUIControl::Instance() { return gInstance; }

ItemAttributesUIControl::ItemAttributesUIControl() { gInstance = this; }

ItemAttributesUIControl::~ItemAttributesUIControl() {
  // Cleared only by the current holder, so destroying an older pop-up does not unregister a newer
  // one.
  if (gInstance == this) gInstance = nullptr;
}

void ItemAttributesUIControl::ShowItemInfo(const Item& item) {
  card.SetItem(item);
  gradeNameText = EnumText(item.Grade());
  gradeTitlePath = ItemVsItem::GradeFramePath(item.Grade());
  // Without this, a second item would append its skills to those of the first.
  skills.clear();
  skills.push_back(MakeSkillSlot(SkillType::NormalAttack));
  skills.push_back(MakeSkillSlot(ItemHelper::GetSkillTypeWithHeroType(item.ItType())));
  shown = true;
}

void ItemAttributesUIControl::OnCloseBtnClick() {
  EventCenter::Broadcast(EGameEvent::eGameEvent_PlaySound, AudioType::Close);
  shown = false;
}
