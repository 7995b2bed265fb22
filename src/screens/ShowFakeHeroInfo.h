#pragma once
#include <cstdint>
#include <memory>

#include "core/Attributes.h"
#include "core/Enums.h"
#include "core/Item.h"

// A button that shows the item information of a sample hero: what a strong
// hero looks like.
class ShowFakeHeroInfo {
 public:
  // The sample hero, built with its base values at their full strength.
  std::shared_ptr<Vandrel::QM::Core::Item> MakeSampleHero() const;
  // Shows the sample hero in the item detail pop-up.
  void OnClick() const;

  Vandrel::QM::Core::ItemType heroType = Vandrel::QM::Core::ItemType::Warroir;
  std::int32_t level = 60;
  Vandrel::QM::Core::ItemGrade grade = Vandrel::QM::Core::ItemGrade::SSR;
  Vandrel::QM::Core::AttributeMap extraAttributes{{Vandrel::QM::Core::AttributeType::DamageReduction, 0.05f},
                                                  {Vandrel::QM::Core::AttributeType::CritChance, 0.05f}};
};
