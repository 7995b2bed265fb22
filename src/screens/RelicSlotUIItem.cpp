/*
 * Derives one slot's look from the player's slot limit and equipped relics, and passes its clicks
 * on to the relic panel, which owns the selection and the purchase.
 */
#include "screens/RelicSlotUIItem.h"

#include "engine/Engine.h"
#include "player/PlayerManager.h"
#include "screens/ItemVsItem.h"
#include "screens/RelicIconSlot.h"
#include "screens/RelicPanel.h"
#include "support/LanguageSetting.h"
#include "support/TextKeys.h"

using Vandrel::QM::Core::RelicObject;
using Vandrel::QM::Core::RelicType;

void RelicSlotUIItem::Refresh() {
  const PlayerManager& player = *PlayerManager::Instance();
  // Slots open in index order: with a limit of 2, slots 0 and 1 are open and slot 2 is locked.
  isLocked = SlotIndex >= player.RelicNumberLimit();
  unlockBtnShown = isLocked;
  relicType = player.EquipRelicTypes()[static_cast<std::size_t>(SlotIndex)];
  const RelicObject* relic = relicType == RelicType::None ? nullptr : player.GetTargetRelic(relicType);
  isEmpty = isLocked || relic == nullptr;
  if (isEmpty) {
    relicType = RelicType::None;
    iconPath = "Textures/UI/DefaultIcon";
    framePath = "Textures/UI/Frame_BasicFrame_Square08";
    // grade keeps its earlier value here, so it means something only while isEmpty is false.
    return;
  }
  grade = relic->ItemGrade;
  iconPath = RelicIconSlot::IconPath(relicType);
  framePath = ItemVsItem::GradeFramePath(grade);
}

void RelicSlotUIItem::OnClick() const {
  if (panel_) panel_->ShowEquipSelectPanel(SlotIndex);
}

void RelicSlotUIItem::OnUnlockBtnClick() const {
  const std::int32_t unlocked = PlayerManager::Instance()->RelicNumberLimit();
  // Only the first locked slot can be bought. With one slot open, index 1 starts the purchase and
  // index 2 shows the tip.
  if (SlotIndex == unlocked) {
    if (panel_) panel_->AddEquipLimitButtonClick();
  } else if (SlotIndex > unlocked) {
    Engine::Presentation().ShowTip(LanguageSetting::GetString(TextKey::Relic_LastSlotLocked));
  }
}
