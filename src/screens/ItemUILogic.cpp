/*
 * Drives one entry of the equipment overview, which is either a hero slot or a feature tile
 * depending on the constructor used. That constructor fills exactly one of slot and feature, and
 * the other methods branch on which is set. Refresh copies the player's state into the display
 * fields, first at construction and then from the event each kind listens to. PlayerManager's
 * instance must therefore exist before an entry is built.
 */
#include "screens/ItemUILogic.h"

#include "core/EnumNames.h"
#include "core/EventCenter.h"
#include "core/GeneralSettings.h"
#include "engine/Engine.h"
#include "player/PlayerManager.h"
#include "screens/ItemAttributesUIControl.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"
#include "support/TextKeys.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::EnumText;
using Vandrel::QM::Core::GeneralSettings;
using Vandrel::QM::Core::ItemType;

namespace {

struct FeatureInfo {
  ItemUILogic::Feature feature;
  int unlockLv;
  // Decides whether the tile is locked; unlockLv is just the number told to the player, so the two
  // have to agree.
  bool (PlayerManager::*isUnlocked)() const;
  const char* nameKey;
  const char* screen;
};

constexpr FeatureInfo kFeatures[] = {
    {ItemUILogic::Feature::Badge, GeneralSettings::BadgeUnlockLv, &PlayerManager::IsBadgeUnlocked,
     TextKey::Common_Badge, "Badge"},
    {ItemUILogic::Feature::Relic, GeneralSettings::RelicUnlockLv, &PlayerManager::IsRelicUnlocked,
     TextKey::Common_Relic, "Relic"},
    {ItemUILogic::Feature::Jewel, GeneralSettings::JewelUnlockLv, &PlayerManager::IsJewelUnlocked,
     TextKey::Common_Jewel, "Jewel"},
    {ItemUILogic::Feature::Rune, GeneralSettings::RuneUnlockLv, &PlayerManager::IsRuneUnlocked, TextKey::Common_Rune,
     "Rune"},
};

const FeatureInfo& InfoOf(ItemUILogic::Feature feature) {
  for (const FeatureInfo& info : kFeatures) {
    if (info.feature == feature) return info;
  }
  return kFeatures[0];
}

}  // namespace

ItemUILogic::ItemUILogic(ItemType slotType) : slot(slotType) {
  labels_.Add(ItemVsItem::ClassNameKey(slotType).c_str(), &classNameText);
  EventCenter::AddListener(EGameEvent::eGameEvent_EquipNewItem, this, &ItemUILogic::OnEquipNewItem);
  Refresh();
}

ItemUILogic::ItemUILogic(Feature tile) : feature(tile) {
  labels_.Add(InfoOf(tile).nameKey, &nameText);
  EventCenter::AddListener(EGameEvent::eGameEvent_PlayerLevelUp, this, &ItemUILogic::Refresh);
  Refresh();
}

ItemUILogic::~ItemUILogic() {
  // Each constructor adds one of these listeners, so one of the removals finds nothing; the
  // IfPresent form allows that without checking the kind.
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_EquipNewItem, this, &ItemUILogic::OnEquipNewItem);
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_PlayerLevelUp, this, &ItemUILogic::Refresh);
}

void ItemUILogic::Refresh() {
  const PlayerManager& player = *PlayerManager::Instance();
  if (feature) {
    isUnlocked = (player.*InfoOf(*feature).isUnlocked)();
    return;
  }
  classText = EnumText(*slot);
  const auto item = player.GetPartItem(*slot);
  hasItem = item != nullptr;
  // With an empty slot the icon, level and frame keep their previous values, so hasItem has to be
  // tested before they are used.
  if (!item) return;
  iconPath = ItemVsItem::IconPath(*item);
  lvText = FormatText(LanguageSetting::GetString(TextKey::UI_Lv), {item->Lv()});
  gradeFramePath = ItemVsItem::GradeFramePath(item->Grade());
}

void ItemUILogic::OnEquipNewItem(ItemType changed) {
  // Comparing with the optional is false when slot is empty, and a change in another slot costs no
  // refresh.
  if (changed == slot) Refresh();
}

void ItemUILogic::OnClick() {
  if (slot) {
    const auto item = PlayerManager::Instance()->GetPartItem(*slot);
    ItemAttributesUIControl* detail = ItemAttributesUIControl::Instance();
    if (item && detail) detail->ShowItemInfo(*item);
    return;
  }
  const FeatureInfo& info = InfoOf(*feature);
  // Asks the player again instead of using the isUnlocked field, which is just as fresh as the
  // last Refresh.
  if ((PlayerManager::Instance()->*info.isUnlocked)()) {
    requestOpenScreen = info.screen;
    return;
  }
  Engine::Presentation().ShowTip(FormatText(LanguageSetting::GetString(TextKey::Common_Unlock_Function),
                                            {info.unlockLv, LanguageSetting::GetString(info.nameKey)}));
}
