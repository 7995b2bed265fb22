#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/Enums.h"
#include "core/JsonFwd.h"

namespace Vandrel::QM::Core {

using AttributeMap = std::map<AttributeType, float>;

class Skill {
 public:
  // Loads cdTime and parameters from the skill table. A row whose cool-down is
  // not above 0 or that holds fewer parameters than the skill reads is a data
  // error (ConfigError): the attack loop would never end its tick, or read past
  // the list.
  explicit Skill(SkillType type);

  // The number of parameters the skill reads when it is released.
  static std::size_t ParameterCount(SkillType skillType);

  // A saved skill: the table row of its "skillType", then the file's values.
  // nullopt when the member does not name a skill.
  [[nodiscard]] static std::optional<Skill> FromJson(const Json& json);

  bool operator==(const Skill&) const = default;

  SkillType skillType;
  float cdTime = 0.0f;
  std::vector<float> parameters;
};

using SkillMap = std::map<SkillType, std::shared_ptr<Skill>>;

class Attributes {
 public:
  // The entry must exist.
  float GetAttribute(AttributeType type) const;
  const std::shared_ptr<Skill>& GetSkill(SkillType type) const;

  // Skills compare by value, not by identity.
  bool operator==(const Attributes& other) const;

  AttributeMap allAttributes;
  SkillMap allSkills;
};

class ItemAttributes : public Attributes {
 public:
  ItemAttributes() = default;
  ItemAttributes(ItemType type, std::int32_t level, ItemGrade itemGrade);

  bool operator==(const ItemAttributes&) const = default;

  ItemCategory category{};
  ItemType itemType{};
  ItemGrade grade{};
  std::int32_t lv = 0;
  AttributeMap specialAttributes;
};

class HeroAttributes : public ItemAttributes {
 public:
  // A saved hero is read into this one.
  HeroAttributes() = default;
  // A rolled hero.
  HeroAttributes(ItemType type, std::int32_t level, ItemGrade itemGrade);
  // A hero of fixed strength: AttributePercent replaces the random factor of
  // the base values; without ExtraAttributes the specials are rolled.
  HeroAttributes(ItemType type, std::int32_t level, ItemGrade itemGrade, float AttributePercent,
                 const std::optional<AttributeMap>& ExtraAttributes);
  // A level-1 hero from given values.
  HeroAttributes(ItemType type, ItemGrade itemGrade, const AttributeMap& attributes);

  bool operator==(const HeroAttributes&) const = default;

  float Health() const { return GetAttribute(AttributeType::Health); }
  float Attack() const { return GetAttribute(AttributeType::Attack); }
  float Defense() const { return GetAttribute(AttributeType::Defense); }
  const std::shared_ptr<Skill>& NormalAttack() const { return GetSkill(SkillType::NormalAttack); }
  const std::shared_ptr<Skill>& ClassSkill() const;

  // Independent attribute maps; the skills are shared with this record.
  std::shared_ptr<HeroAttributes> Clone() const { return std::make_shared<HeroAttributes>(*this); }

  // What a battle needs of a hero of a hero class read from a file (its
  // holder drops a hero of any other type): a missing Health, Attack or
  // Defense is 0, a missing normal attack or class skill (or one of another
  // type) is the tables'.
  struct Added {
    std::vector<AttributeType> attributes;
    std::vector<SkillType> skills;
  };
  Added AddMissingBattleValues();

 private:
  // Shared by the constructors that build a hero from the rules.
  void SetSpecialAttributes(AttributeMap specials);
  void AddSkills();
};

class SpecialItemAttributes : public ItemAttributes {
 public:
  SpecialItemAttributes(ItemType type, std::int32_t level, ItemGrade itemGrade);

  // Built through the constructor from the file's "itemType", "lv" and
  // "grade", then the other members are read.
  [[nodiscard]] static SpecialItemAttributes FromJson(const Json& json);

  bool operator==(const SpecialItemAttributes&) const = default;
};

// The hero team's attributes; never saved.
class CharacterAttributes : public Attributes {
 public:
  CharacterAttributes();
  explicit CharacterAttributes(const AttributeMap& attributes);

  // The player facade installs its relic-aware dodge cap while it exists;
  // an empty function restores ItemHelper::DodgeChanceLimit.
  using DodgeChanceLimitSource = std::function<float()>;
  static void SetDodgeChanceLimitSource(DodgeChanceLimitSource source);

  float TeamHealth() const { return teamSumBaseAttributes.at(AttributeType::Health); }
  float TeamAttack() const { return teamSumBaseAttributes.at(AttributeType::Attack); }
  float TeamDefense() const { return teamSumBaseAttributes.at(AttributeType::Defense); }

  float Health() const { return GetAttribute(AttributeType::Health); }
  float Attack() const { return GetAttribute(AttributeType::Attack); }
  float Defense() const { return GetAttribute(AttributeType::Defense); }
  float CritChance() const { return GetAttribute(AttributeType::CritChance); }
  float HealthSteal() const { return GetAttribute(AttributeType::HealthSteal); }
  float DamageRebound() const { return GetAttribute(AttributeType::DamageRebound); }
  float StunChance() const { return GetAttribute(AttributeType::StunChance); }
  float DamageReduction() const { return GetAttribute(AttributeType::DamageReduction); }
  float DodgeChance() const;
  float CritDamage() const;
  float SkillCDReduction() const;

  AttributeMap teamSumBaseAttributes;
};

}  // namespace Vandrel::QM::Core
