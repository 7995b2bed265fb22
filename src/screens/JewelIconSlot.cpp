/*
 * Keeps a jewel stack's real count apart from the count it shows, so that the screen can take
 * jewels off the display for a time and leave Number alone.
 */
#include "screens/JewelIconSlot.h"

#include "core/GameUtil.h"
#include "screens/ItemVsItem.h"
#include "support/CountText.h"

using Vandrel::QM::Core::GameUtil;
using Vandrel::QM::Core::JewelMarker;

JewelIconSlot::JewelIconSlot(const JewelMarker& jewel)
    : marker(jewel),
      iconPath(GameUtil::GetJewelIconResourcesPath(std::get<0>(jewel), std::get<1>(jewel), std::get<2>(jewel))),
      gradeFramePath(ItemVsItem::GradeFramePath(std::get<1>(jewel))) {}

void JewelIconSlot::SetNumber(std::int32_t n) {
  Number = n;
  // Zero first, because TempModify adds to it.
  shownNumber = 0;
  TempModify(n);
}

void JewelIconSlot::TempModify(std::int32_t d) {
  shownNumber += d;
  numberText = ShortCount(shownNumber);
}

void JewelIconSlot::OnClick() const {
  if (onClick) onClick(marker);
}
