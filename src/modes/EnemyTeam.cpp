/*
 * Turns a config row's base values into finished enemies for several modes. MakeEnemy scales the
 * base values and adds random specials; once the whole team exists, ShareSpecialAttributes has to
 * run over it to pool them.
 */
#include "modes/EnemyTeam.h"

#include "core/GeneralSettings.h"
#include "core/ItemHelper.h"

using namespace Vandrel::QM::Core;

namespace EnemyTeam {

std::vector<ItemGrade> ReadGrades(const ConfigRow& row) { return row.ReadList<ItemGrade>("grade"); }

AttributeMap ScaledBaseValues(ItemType itemType, ItemGrade grade, std::int32_t lv, const AttributeMap& baseValues,
                              const AttributeMap& teamMultiplier) {
  AttributeMap values;
  const float relative = GeneralSettings::GetSpecialItemRelativeModifier(lv);
  for (const AttributeType type : ItemHelper::BaseAttributeTypes) {
    // The order matters: with base 100, grade 2, class 1.5, no team multiplier, absolute 50 and
    // relative 1.1, the result is (300 + 50) * 1.1 = 385. The at call requires baseValues to hold
    // every base attribute.
    float value = baseValues.at(type) * ItemHelper::GetGradeModifier(grade);
    value *= ItemHelper::GetHeroAttributeModifier(itemType, type);
    if (const auto multiplier = teamMultiplier.find(type); multiplier != teamMultiplier.end()) {
      value *= multiplier->second;
    }
    value += GeneralSettings::GetSpecialItemAbsoluteModifier(lv, type);
    values[type] = value * relative;
  }
  return values;
}

HeroAttributes MakeEnemy(ItemType itemType, ItemGrade grade, std::int32_t lv, const AttributeMap& baseValues,
                         const AttributeMap& teamMultiplier) {
  AttributeMap values = ScaledBaseValues(itemType, grade, lv, baseValues, teamMultiplier);
  for (const auto& [type, value] : ItemHelper::GenRandomSpecialAttributesForEnemy(itemType, lv, grade)) {
    values[type] = value;
  }
  return HeroAttributes(itemType, grade, values);
}

void ShareSpecialAttributes(std::vector<HeroAttributes>& team) {
  AttributeMap sums;
  for (const HeroAttributes& enemy : team) {
    for (const auto& [type, value] : enemy.specialAttributes) sums[type] += value;
  }
  // Sums come from specialAttributes and go into allAttributes by assignment, so specials of 0.1
  // and 0.2 give every enemy 0.3, including those that rolled none.
  for (HeroAttributes& enemy : team) {
    for (const auto& [type, sum] : sums) enemy.allAttributes[type] = sum;
  }
}

}  // namespace EnemyTeam
