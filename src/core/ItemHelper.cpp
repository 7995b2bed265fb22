/*
 * Turns configuration tables and random draws into item attributes, and derives an item's gains,
 * class skill and resource names. An attribute starts as the table value for its level, gets a
 * variation factor and, for base attributes only, is also scaled by grade and class. Special
 * attributes are rolled by first choosing how many the grade grants, then which ones, then the
 * value of each. Draws come from Engine::Rng(), so adding or reordering a draw shifts the results
 * of those after it.
 */
#include "core/ItemHelper.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/ConfigLoader.h"
#include "core/Saturating.h"
#include "engine/Engine.h"

namespace Vandrel::QM::Core {

namespace {

bool IsBaseAttribute(AttributeType at) {
  return std::find(ItemHelper::BaseAttributeTypes.begin(), ItemHelper::BaseAttributeTypes.end(), at) !=
         ItemHelper::BaseAttributeTypes.end();
}

}  // namespace

float ItemHelper::GetGradeModifier(ItemGrade grade) {
  switch (grade) {
    case ItemGrade::D: return 1.0f;
    case ItemGrade::C: return 1.05f;
    case ItemGrade::B: return 1.1f;
    case ItemGrade::A: return 1.15f;
    case ItemGrade::S: return 1.25f;
    case ItemGrade::SS: return 1.35f;
    case ItemGrade::SSR: return 1.5f;
    case ItemGrade::UR: return 1.7f;
  }
  // Reached by a grade value without a case above, which then counts like D.
  return 1.0f;
}

// ---- Attribute rolls

float ItemHelper::GetItemAttributeValueFromCfg(ItemType itemType, std::int32_t lv, AttributeType attributeType,
                                               ItemGrade grade) {
  const float v = LevelValue(lv, attributeType);
  // The factor ends up within about 0.975 to 1.025 for base attributes and 0.8 to 1.2 for the
  // others.
  const float r =
      IsBaseAttribute(attributeType) ? Engine::Rng().Range(-0.025f, 0.025f) : Engine::Rng().Range(-0.2f, 0.2f);
  return ScaledAttributeValue(itemType, v, attributeType, grade, 1.0f + r);
}

// RandomValue is the whole factor, not an offset: 1.0 gives the value without variation. Nothing
// is drawn from the generator here.
float ItemHelper::GetItemFixedAttributeValueFromCfg(ItemType itemType, std::int32_t lv, AttributeType attributeType,
                                                    ItemGrade grade, float RandomValue) {
  return ScaledAttributeValue(itemType, LevelValue(lv, attributeType), attributeType, grade, RandomValue);
}

float ItemHelper::LevelValue(std::int32_t lv, AttributeType attributeType) {
  return ConfigLoader::GetHeroBaseAttributesCfgDict(lv).Float(EnumText(attributeType));
}

float ItemHelper::ScaledAttributeValue(ItemType itemType, float v, AttributeType attributeType, ItemGrade grade,
                                       float factor) {
  // Other attributes skip grade, class and rounding; rounding up would turn a value such as 0.05
  // into 1.
  if (!IsBaseAttribute(attributeType)) return v * factor;
  // 32-bit floats in this order: level value by grade, by the random factor, then by the class.
  const float graded = v * GetGradeModifier(grade) * factor;
  // Level value 100, grade B, factor 1.02 and class modifier 1.2 give 100 * 1.1 * 1.02 * 1.2 =
  // 134.64, rounded up to 135.
  return std::ceil(GetHeroAttributeModifier(itemType, attributeType) * graded);
}

float ItemHelper::GetHeroAttributeModifier(ItemType itemType, AttributeType attributeType) {
  return ConfigLoader::GetHeroCfgDict(itemType).Float(EnumText(attributeType));
}

int ItemHelper::GetExtraSpecialAttributesCountByGrade(ItemGrade grade) {
  // Integer ranges exclude their upper bound, so this yields 1 to 100 and "<= 20" means 20
  // percent. The roll is made only in the cases that call it: D and S upwards draw nothing.
  const auto roll = [] { return Engine::Rng().Range(1, 101); };
  switch (grade) {
    case ItemGrade::D: return 0;
    case ItemGrade::C: return roll() <= 50 ? 1 : 0;
    case ItemGrade::B: return roll() <= 20 ? 2 : 1;
    case ItemGrade::A: return roll() <= 50 ? 2 : 1;
    case ItemGrade::S:
    case ItemGrade::SS:
    case ItemGrade::SSR:
    case ItemGrade::UR: return 2;
  }
  return 0;
}

// The grade decides only how many attributes there are; their values depend on level and
// variation, because special attributes are not scaled by grade or class.
AttributeMap ItemHelper::GenRandomSpecialAttributes(ItemType itemType, std::int32_t lv, ItemGrade grade) {
  const int count = GetExtraSpecialAttributesCountByGrade(grade);
  std::vector<std::size_t> candidates;
  for (std::size_t i = 0; i < SpecialAttributeTypes.size(); ++i) candidates.push_back(i);
  AttributeMap specials;
  for (int n = 0; n < count; ++n) {
    const auto pick = static_cast<std::size_t>(Engine::Rng().Range(0, static_cast<int>(candidates.size())));
    const AttributeType type = SpecialAttributeTypes[candidates[pick]];
    // Removing the pick keeps an attribute from being chosen twice, so the map ends up with
    // exactly count entries.
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    specials[type] = GetItemAttributeValueFromCfg(itemType, lv, type, grade);
  }
  return specials;
}

AttributeMap ItemHelper::GenRandomSpecialAttributesForEnemy(ItemType itemType, std::int32_t lv, ItemGrade grade) {
  return GenRandomSpecialAttributes(itemType, lv, grade);
}

AttributeMap ItemHelper::GetAttributesForSpecialItem(std::int32_t, ItemType, ItemGrade) { return {}; }

bool ItemHelper::IsSpecialAttribute(AttributeType at) {
  return std::find(SpecialAttributeTypes.begin(), SpecialAttributeTypes.end(), at) != SpecialAttributeTypes.end();
}

ItemCategory ItemHelper::GetCategory(ItemType itemType) {
  const std::int32_t value = ToInt(itemType);
  // The test is on the enum's number. Whatever lies outside 21 to 25 counts as Hero, even a type
  // that IsHeroType() rejects.
  return value >= 21 && value <= 25 ? ItemCategory::Special : ItemCategory::Hero;
}

ItemType ItemHelper::RandomHeroType() {
  return HeroItemTypes[static_cast<std::size_t>(Engine::Rng().Range(0, static_cast<int>(HeroItemTypes.size())))];
}

SkillType ItemHelper::GetSkillTypeWithHeroType(ItemType itemType) {
  // The skill is found by name: Mage gives "MageClassSkill". Renaming an enumerator on one side
  // only still compiles and then throws here.
  const std::string name = EnumText(itemType) + "ClassSkill";
  const std::optional<SkillType> skill = EnumFromName<SkillType>(name);
  if (!skill) throw std::invalid_argument("no class skill " + name);
  return *skill;
}

// ---- Values and names

int ItemHelper::GetItemExpGain(ItemGrade grade) { return Saturating::Add(ToInt(grade), BaseItemExpGain - 1); }

int ItemHelper::GetItemCoinGain(std::int32_t itemLv, ItemGrade grade) {
  // Integer division drops the odd level: level 25 with grade number 3 gives 3 + 12 = 15.
  return Saturating::Add(ToInt(grade), itemLv / 2);
}

std::string ItemHelper::AttributeTypeToLocalizedKey(AttributeType at) { return "AttributeName_" + EnumText(at); }

std::string ItemHelper::IconNameForItem(std::string_view nameKey) {
  // The key must have the form made by Item::NameKeyFor, since it selects the row of the resources
  // table.
  return ConfigLoader::GetItemResourcesCfgDict(nameKey).Text("iconName");
}

std::string ItemHelper::SpriteNameForItem(std::string_view nameKey) {
  return ConfigLoader::GetItemResourcesCfgDict(nameKey).Text("spriteName");
}

}  // namespace Vandrel::QM::Core
