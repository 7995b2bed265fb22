/*
 * Declares the item rules as static functions over fixed lists of types, and defines the deep copy
 * template. The lists steer the rules: one names the hero classes, one the attributes scaled by
 * grade and class, one the pool for random extras. The deep copy picks a branch at compile time
 * from the static type and calls itself for what that type contains, until plain values are left.
 */
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Attributes.h"
#include "core/Enums.h"
#include "core/Item.h"

namespace Vandrel::QM::Core {

// The static rules that create and value items.
class ItemHelper {
 public:
  // RandomHeroType() draws from this list and IsHeroType() searches it. A class added here also
  // needs a SkillType member named after it with "ClassSkill" appended.
  static constexpr std::array<ItemType, 8> HeroItemTypes{
      ItemType::Warroir, ItemType::Priest, ItemType::Mage,    ItemType::Rogue,
      ItemType::Paladin, ItemType::Shaman, ItemType::Warlock, ItemType::Hunter,
  };
  // Membership switches on grade and class scaling, rounding up and the narrow 2.5 percent
  // variation.
  static constexpr std::array<AttributeType, 3> BaseAttributeTypes{AttributeType::Health, AttributeType::Attack,
                                                                   AttributeType::Defense};
  // Must hold at least two entries, the largest number of extras a grade grants, because each pick
  // removes one candidate. The order ties a drawn index to an attribute.
  static constexpr std::array<AttributeType, 8> SpecialAttributeTypes{
      AttributeType::CritChance,      AttributeType::DodgeChance,      AttributeType::HealthSteal,
      AttributeType::CritDamage,      AttributeType::DamageRebound,    AttributeType::StunChance,
      AttributeType::DamageReduction, AttributeType::SkillCDReduction,
  };
  static constexpr float DodgeChanceLimit = 0.6f;
  static constexpr float SkillCDReductionLimit = 0.6f;
  static constexpr float CritDamageDefault = 1.25f;
  // Used less one: grade number 3 gives 3 + 5 - 1 = 7 experience.
  static constexpr int BaseItemExpGain = 5;

  static float GetGradeModifier(ItemGrade grade);

  // Attribute rolls.
  static float GetItemAttributeValueFromCfg(ItemType itemType, std::int32_t lv, AttributeType attributeType,
                                            ItemGrade grade);
  static float GetItemFixedAttributeValueFromCfg(ItemType itemType, std::int32_t lv, AttributeType attributeType,
                                                 ItemGrade grade, float RandomValue);
  static float GetHeroAttributeModifier(ItemType itemType, AttributeType attributeType);
  static int GetExtraSpecialAttributesCountByGrade(ItemGrade grade);
  static AttributeMap GenRandomSpecialAttributes(ItemType itemType, std::int32_t lv, ItemGrade grade);
  // Follows the same rule as GenRandomSpecialAttributes, so a change there affects enemies too.
  static AttributeMap GenRandomSpecialAttributesForEnemy(ItemType itemType, std::int32_t lv, ItemGrade grade);
  static AttributeMap GetAttributesForSpecialItem(std::int32_t lv, ItemType itemType, ItemGrade grade);
  static bool IsSpecialAttribute(AttributeType at);
  static ItemCategory GetCategory(ItemType itemType);
  static ItemType RandomHeroType();
  // One of the eight hero classes (a hero of another type has no class skill).
  static bool IsHeroType(ItemType itemType) {
    return std::find(HeroItemTypes.begin(), HeroItemTypes.end(), itemType) != HeroItemTypes.end();
  }
  // Throws std::invalid_argument for a type that is not a hero class.
  static SkillType GetSkillTypeWithHeroType(ItemType itemType);

  // Values and names.
  static int GetItemExpGain(ItemGrade grade);
  static int GetItemCoinGain(std::int32_t itemLv, ItemGrade grade);
  static std::string AttributeTypeToLocalizedKey(AttributeType at);
  static std::string IconNameForItem(std::string_view nameKey);
  static std::string SpriteNameForItem(std::string_view nameKey);

  // A copy that shares nothing with the source: records reached through
  // shared pointers (items, attribute records, skills) are copied too.
  template <class T>
  static T DeepCopyByReflect(const T& obj);

 private:
  // The hero base attributes table's value of the attribute at a level.
  static float LevelValue(std::int32_t lv, AttributeType attributeType);
  // Shared last step of the rolled and the fixed value; factor is the full multiplier, near 1.
  static float ScaledAttributeValue(ItemType itemType, float v, AttributeType attributeType, ItemGrade grade,
                                    float factor);
};

namespace DeepCopyDetail {

// The primary templates answer false and the specialisations match the exact container, so a class
// derived from one is not recognised.
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};

}  // namespace DeepCopyDetail

// A type that holds shared pointers needs its own branch, or the last one copies the pointers and
// both objects share the targets. Two pointers to one object become two separate copies, and a
// cycle of pointers would never end.
template <class T>
T ItemHelper::DeepCopyByReflect(const T& obj) {
  using namespace DeepCopyDetail;
  if constexpr (IsSharedPtr<T>::value) {
    using Pointee = typename T::element_type;
    if (!obj) return nullptr;
    // The declared pointee type decides what is copied: through a pointer to a base class only the
    // base part would survive.
    return std::make_shared<Pointee>(DeepCopyByReflect(static_cast<const Pointee&>(*obj)));
  } else if constexpr (IsVector<T>::value) {
    T copy;
    for (const auto& item : obj) copy.push_back(DeepCopyByReflect(item));
    return copy;
  } else if constexpr (IsMap<T>::value) {
    T copy;
    // Keys are copied plainly; only the values go through the deep copy.
    for (const auto& [key, value] : obj) copy.emplace(key, DeepCopyByReflect(value));
    return copy;
  } else if constexpr (std::is_same_v<T, Item>) {
    // The plain copy takes nameKey and idInType but still shares both records until the next two
    // lines replace them.
    T copy = obj;
    copy.heroAttributes = DeepCopyByReflect(obj.heroAttributes);
    copy.specialAttributes = DeepCopyByReflect(obj.specialAttributes);
    return copy;
  } else if constexpr (std::is_base_of_v<Attributes, T>) {
    // T is the derived type, so its own fields come along. Only allSkills is then separated from
    // the source.
    T copy = obj;
    copy.allSkills = DeepCopyByReflect(obj.allSkills);
    return copy;
  } else {
    return obj;  // text and plain values
  }
}

}  // namespace Vandrel::QM::Core
