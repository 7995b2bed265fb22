/*
 * Turns the state of a cell into two image paths and hands a click, with the cell's position, to
 * the screen if there is one.
 */
#include "screens/HeroRoadUIItem.h"

#include "screens/HeroRoadUIControl.h"

using Vandrel::QM::Core::CellPos;
using Vandrel::QM::Core::HeroRoadSlotType;

void HeroRoadUIItem::SetVt(CellPos cell, HeroRoadSlotType kind, bool finished, bool current) {
  vt = cell;
  curHeroRoadSlotType = kind;
  roomImagePath.clear();
  if (finished) {
    backgroundPath = ResolvedBackground;
  } else {
    backgroundPath = HiddenBackground;
    // Buff, reward and elite rooms stay unmarked until entered.
    if (kind == HeroRoadSlotType::bossSlot) roomImagePath = BossImage;
    if (kind == HeroRoadSlotType::treasureBox) roomImagePath = TreasureBoxImage;
  }
  // Comes last so that the player's image replaces a boss or treasure box image, and also appears
  // on a finished cell.
  if (current) roomImagePath = PlayerImage;
}

void HeroRoadUIItem::OnClick() const {
  if (HeroRoadUIControl* screen = HeroRoadUIControl::Instance()) screen->OnCellClick(vt);
}
