/*
 * Builds a new hero item from the button's public fields on each click and shows it in the item
 * detail pop-up; without a pop-up the click does nothing.
 */
#include "screens/ShowFakeHeroInfo.h"

#include "screens/ItemAttributesUIControl.h"

using Vandrel::QM::Core::HeroAttributes;
using Vandrel::QM::Core::Item;

namespace {

constexpr float kFullStrength = 1.0f;

}  // namespace

std::shared_ptr<Item> ShowFakeHeroInfo::MakeSampleHero() const {
  return std::make_shared<Item>(
      std::make_shared<HeroAttributes>(heroType, level, grade, kFullStrength, extraAttributes));
}

void ShowFakeHeroInfo::OnClick() const {
  if (ItemAttributesUIControl* detail = ItemAttributesUIControl::Instance()) detail->ShowItemInfo(*MakeSampleHero());
}
