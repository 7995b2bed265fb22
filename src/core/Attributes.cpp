/*
 * Builds the attribute and skill sets of items, heroes and the team from config tables, given maps
 * or saved data, and answers queries on them. Hero constructors fill the attribute map, mirror
 * special attributes into it, then add the normal attack and the class skill. Saved objects are
 * first built from their type, so the tables supply defaults before the saved values are read over
 * them. Lookups throw on a missing entry, which is why the team map starts with every attribute at
 * 0 and saved heroes can have gaps filled.
 */
#include "core/Attributes.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/AttributesSave.h"
#include "core/ConfigLoader.h"
#include "core/ItemHelper.h"

namespace Vandrel::QM::Core {

namespace {

// Throws with the entry's name where operator[] would quietly insert a default. The reference
// points into the map and lasts only as long as the entry does.
template <class Map>
const typename Map::mapped_type& RequireEntry(const Map& map, typename Map::key_type key, const char* what) {
  const auto it = map.find(key);
  if (it == map.end()) throw std::out_of_range(std::string(what) + " '" + EnumText(key) + "' is not set");
  return it->second;
}

CharacterAttributes::DodgeChanceLimitSource& DodgeLimitSource() {
  // A static local is built on first use, so a source can be set during start-up regardless of the
  // order in which files are initialised.
  static CharacterAttributes::DodgeChanceLimitSource source;
  return source;
}

}  // namespace

// ---- Skill

Skill::Skill(SkillType type) : skillType(type) {
  const ConfigRow& row = ConfigLoader::GetSkillsCfgDict(type);
  cdTime = row.Float("cdTime");
  // The negated form refuses NaN as well as zero and negative values.
  if (!(cdTime > 0.0f)) row.Fail("cdTime", "the cool-down must be above 0");
  parameters = row.ReadList<float>("parameters");
  // Extra values are allowed; only too few are reported, since code that reads by position would
  // run past the end.
  if (parameters.size() < ParameterCount(type)) {
    row.Fail("parameters",
             fmt::format("the skill reads {} parameters, the cell holds {}", ParameterCount(type), parameters.size()));
  }
}

std::size_t Skill::ParameterCount(SkillType skillType) {
  switch (skillType) {
    case SkillType::NormalAttack: return 1;       // damage rate
    case SkillType::WarroirClassSkill: return 2;  // crit chance bonus, seconds
    case SkillType::PriestClassSkill: return 1;   // share of the target's maximum health
    case SkillType::MageClassSkill: return 1;     // damage rate
    case SkillType::RogueClassSkill: return 2;    // attack speed bonus, seconds
    case SkillType::PaladinClassSkill: return 2;  // damage reduction bonus, seconds
    case SkillType::ShamanClassSkill: return 2;   // heal share of each hit, seconds
    case SkillType::WarlockClassSkill: return 3;  // attack share per firing, seconds, interval
    case SkillType::HunterClassSkill: return 2;   // damage rate, number of targets
  }
  return 1;
}

std::optional<Skill> Skill::FromJson(const Json& json) {
  // The table's row of the saved type first, then the file's values.
  const auto& typeField = std::get<0>(SaveForm<Skill>::fields);
  std::int32_t number = 0;
  ReadMember(json, typeField.name, number);
  const std::optional<SkillType> type = EnumFromNumber<SkillType>(number);
  // An unknown number has no row to build from, so the caller gets no skill.
  if (!type) return std::nullopt;
  Skill skill(*type);
  ReadSaveForm(json, skill);
  return skill;
}

// ---- Attributes

float Attributes::GetAttribute(AttributeType type) const { return RequireEntry(allAttributes, type, "attribute"); }

const std::shared_ptr<Skill>& Attributes::GetSkill(SkillType type) const {
  return RequireEntry(allSkills, type, "skill");
}

bool Attributes::operator==(const Attributes& other) const {
  // Compares skills by content. The map's own comparison would compare pointers, so two equal
  // heroes built separately would differ. Two null skills count as equal.
  const auto sameSkill = [](const SkillMap::value_type& a, const SkillMap::value_type& b) {
    if (a.first != b.first) return false;
    if (!a.second || !b.second) return a.second == b.second;
    return *a.second == *b.second;
  };
  return allAttributes == other.allAttributes &&
         std::equal(allSkills.begin(), allSkills.end(), other.allSkills.begin(), other.allSkills.end(), sameSkill);
}

// ---- ItemAttributes

ItemAttributes::ItemAttributes(ItemType type, std::int32_t level, ItemGrade itemGrade)
    : itemType(type), grade(itemGrade), lv(level) {}

// ---- HeroAttributes

HeroAttributes::HeroAttributes(ItemType type, std::int32_t level, ItemGrade itemGrade)
    : ItemAttributes(type, level, itemGrade) {
  category = ItemCategory::Hero;
  for (const AttributeType t : ItemHelper::BaseAttributeTypes) {
    allAttributes[t] = ItemHelper::GetItemAttributeValueFromCfg(type, level, t, itemGrade);
  }
  SetSpecialAttributes(ItemHelper::GenRandomSpecialAttributes(type, level, itemGrade));
  AddSkills();
}

HeroAttributes::HeroAttributes(ItemType type, std::int32_t level, ItemGrade itemGrade, float AttributePercent,
                               const std::optional<AttributeMap>& ExtraAttributes)
    : ItemAttributes(type, level, itemGrade) {
  category = ItemCategory::Hero;
  for (const AttributeType t : ItemHelper::BaseAttributeTypes) {
    allAttributes[t] = ItemHelper::GetItemFixedAttributeValueFromCfg(type, level, t, itemGrade, AttributePercent);
  }
  // Given attributes replace the random roll altogether. An empty map still counts as given and
  // yields no specials; only nullopt rolls.
  SetSpecialAttributes(ExtraAttributes ? *ExtraAttributes
                                       : ItemHelper::GenRandomSpecialAttributes(type, level, itemGrade));
  AddSkills();
}

HeroAttributes::HeroAttributes(ItemType type, ItemGrade itemGrade, const AttributeMap& attributes)
    : ItemAttributes(type, 1, itemGrade) {
  category = ItemCategory::Hero;
  // Values are taken as given, without the level tables. An attribute left out stays absent, and
  // GetAttribute throws for it.
  for (const auto& [attribute, value] : attributes) {
    allAttributes[attribute] = value;
    if (ItemHelper::IsSpecialAttribute(attribute)) specialAttributes[attribute] = value;
  }
  AddSkills();
}

const std::shared_ptr<Skill>& HeroAttributes::ClassSkill() const {
  return GetSkill(ItemHelper::GetSkillTypeWithHeroType(itemType));
}

void HeroAttributes::SetSpecialAttributes(AttributeMap specials) {
  specialAttributes = std::move(specials);
  // Assigns and does not add: a special that is already in the map is replaced.
  for (const auto& [type, value] : specialAttributes) allAttributes[type] = value;
}

HeroAttributes::Added HeroAttributes::AddMissingBattleValues() {
  Added added;
  if (!ItemHelper::IsHeroType(itemType)) return added;
  for (const AttributeType type : ItemHelper::BaseAttributeTypes) {
    // An existing value is kept, even 0; only attributes really inserted are reported.
    if (allAttributes.try_emplace(type, 0.0f).second) added.attributes.push_back(type);
  }
  // The saved skills are set aside so that AddSkills can build a fresh default set. The clear is
  // needed because a moved-from map has no guaranteed content.
  SkillMap saved = std::move(allSkills);
  allSkills.clear();
  AddSkills();
  for (auto& [type, skill] : allSkills) {
    const auto kept = saved.find(type);
    // A saved skill wins over its default only if it exists and its own type matches its key. With
    // only a valid normal attack saved, that one is kept and the class skill is reported as added.
    if (kept != saved.end() && kept->second && kept->second->skillType == type) {
      skill = kept->second;
    } else {
      added.skills.push_back(type);
    }
  }
  // Brings back saved skills outside the default set; types already present are left alone.
  for (auto& [type, skill] : saved) allSkills.try_emplace(type, std::move(skill));
  return added;
}

void HeroAttributes::AddSkills() {
  auto normalAttack = std::make_shared<Skill>(SkillType::NormalAttack);
  // The hero's factor scales only the normal attack: 2 s with a factor of 0.8 gives 1.6 s. The
  // class skill keeps its table value.
  normalAttack->cdTime *= ItemHelper::GetHeroAttributeModifier(itemType, AttributeType::NormalAttackCD);
  if (!(normalAttack->cdTime > 0.0f)) {
    ConfigLoader::GetHeroCfgDict(itemType).Fail("NormalAttackCD", "the cool-down factor must be above 0");
  }
  allSkills[SkillType::NormalAttack] = std::move(normalAttack);
  const SkillType classSkill = ItemHelper::GetSkillTypeWithHeroType(itemType);
  allSkills[classSkill] = std::make_shared<Skill>(classSkill);
}

// ---- SpecialItemAttributes

SpecialItemAttributes::SpecialItemAttributes(ItemType type, std::int32_t level, ItemGrade itemGrade)
    : ItemAttributes(type, level, itemGrade) {
  category = ItemCategory::Special;
}

SpecialItemAttributes SpecialItemAttributes::FromJson(const Json& json) {
  // Built from its type, level and grade, like a rolled item.
  ItemAttributes made;
  ReadSaveFieldAt<1>(json, made);
  ReadSaveFieldAt<2>(json, made);
  ReadSaveFieldAt<3>(json, made);
  SpecialItemAttributes attributes(made.itemType, made.lv, made.grade);
  ReadSaveForm(json, static_cast<ItemAttributes&>(attributes));
  return attributes;
}

// ---- CharacterAttributes

CharacterAttributes::CharacterAttributes() {
  // With every attribute present, GetAttribute does not throw on a freshly built team.
  for (const auto& entry : EnumMembers<AttributeType>()) allAttributes[entry.value] = 0.0f;
  for (const AttributeType t : ItemHelper::BaseAttributeTypes) teamSumBaseAttributes[t] = 0.0f;
}

CharacterAttributes::CharacterAttributes(const AttributeMap& attributes) : CharacterAttributes() {
  for (const auto& [type, value] : attributes) allAttributes[type] = value;
}

void CharacterAttributes::SetDodgeChanceLimitSource(DodgeChanceLimitSource source) {
  // One source serves all instances; setting an empty function brings back the default limit.
  DodgeLimitSource() = std::move(source);
}

float CharacterAttributes::DodgeChance() const {
  const auto& source = DodgeLimitSource();
  // The source is asked on each call, so a changed limit applies at once. A chance of 0.7 under a
  // limit of 0.5 gives 0.5, while the stored value stays 0.7.
  const float limit = source ? source() : ItemHelper::DodgeChanceLimit;
  return std::min(GetAttribute(AttributeType::DodgeChance), limit);
}

float CharacterAttributes::CritDamage() const {
  // The attribute is a bonus on top of the default and has no upper limit here.
  return ItemHelper::CritDamageDefault + GetAttribute(AttributeType::CritDamage);
}

float CharacterAttributes::SkillCDReduction() const {
  return std::min(GetAttribute(AttributeType::SkillCDReduction), ItemHelper::SkillCDReductionLimit);
}

}  // namespace Vandrel::QM::Core
