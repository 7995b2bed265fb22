/*
 * Builds, saves and compares the attribute and skill records of heroes, items and the hero team. A
 * hero's constructor fills the base values first, lays the special ones over them and adds the
 * skills last, reading its numbers from the configuration tables. Loading goes the other way: each
 * level reads its base class's members before its own, and a saved skill starts from its table row
 * before usable saved values replace it. The team record starts with every attribute at 0 and
 * applies its limits when a value is read, not when it is stored.
 */
#include "core/Attributes.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/ConfigLoader.h"
#include "core/ItemHelper.h"

namespace Vandrel::QM::Core {

namespace {

// Throws std::out_of_range naming the missing key, where operator[] would quietly insert a
// default. The returned reference points into the map, so it lasts only as long as the entry.
template <class Map>
const typename Map::mapped_type& RequireEntry(const Map& map, typename Map::key_type key, const char* what) {
  const auto it = map.find(key);
  if (it == map.end()) throw std::out_of_range(std::string(what) + " '" + EnumText(key) + "' is not set");
  return it->second;
}

std::optional<std::shared_ptr<Skill>> ReadSharedSkill(const Json& json) {
  std::optional<Skill> skill = Skill::FromJson(json);
  if (!skill) return std::nullopt;
  return std::make_shared<Skill>(std::move(*skill));
}

// A function-local static is built on first use, so the source can be installed or read at any
// point of start-up. All CharacterAttributes share it.
CharacterAttributes::DodgeChanceLimitSource& DodgeLimitSource() {
  static CharacterAttributes::DodgeChanceLimitSource source;
  return source;
}

}  // namespace

// ---- Skill

Skill::Skill(SkillType skillType) : skillType(skillType) {
  const ConfigRow& row = ConfigLoader::GetSkillsCfgDict(skillType);
  cdTime = row.Float("cdTime");
  // The negated comparison also rejects NaN, which a test for <= 0 would let through.
  if (!(cdTime > 0.0f)) row.Fail("cdTime", "the cool-down must be above 0");
  parameters = row.ReadList<float>("parameters");
  if (parameters.size() < ParameterCount(skillType)) {
    row.Fail("parameters", fmt::format("the skill reads {} parameters, the cell holds {}", ParameterCount(skillType),
                                       parameters.size()));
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
  // Reached only by a value outside the listed skills; it still demands one parameter.
  return 1;
}

std::optional<Skill> Skill::FromJson(const Json& json) {
  std::int32_t number = 0;
  // A file without the member leaves the number at 0, which is then looked up like any saved
  // number.
  ReadMember(json, "skillType", number);
  const std::optional<SkillType> type = EnumFromNumber<SkillType>(number);
  if (!type) return std::nullopt;
  // The table row is loaded first, so a faulty row fails here even when the saved values would be
  // usable.
  Skill skill(*type);
  // A saved cool-down of 0 would let the attack loop release the skill
  // forever, and short parameters would be read past their end: such saved
  // values give way to the table's.
  float cdTime = 0.0f;
  ReadMember(json, "cdTime", cdTime);
  if (cdTime > 0.0f) skill.cdTime = cdTime;
  std::vector<float> parameters;
  ReadMember(json, "parameters", parameters);
  // Longer lists are accepted whole. For HunterClassSkill, which reads 2, a saved list of 1 is
  // dropped for the table's and one of 3 is kept.
  if (parameters.size() >= ParameterCount(skill.skillType)) skill.parameters = std::move(parameters);
  return skill;
}

void to_json(Json& json, const Skill& skill) {
  json = Json::object();
  json["skillType"] = skill.skillType;
  json["cdTime"] = skill.cdTime;
  json["parameters"] = skill.parameters;
}

// ---- Attributes

float Attributes::GetAttribute(AttributeType type) const { return RequireEntry(allAttributes, type, "attribute"); }

const std::shared_ptr<Skill>& Attributes::GetSkill(SkillType type) const {
  return RequireEntry(allSkills, type, "skill");
}

bool Attributes::operator==(const Attributes& other) const {
  const auto sameSkill = [](const SkillMap::value_type& a, const SkillMap::value_type& b) {
    if (a.first != b.first) return false;
    // A null skill equals only another null; this test also keeps the next line from dereferencing
    // one.
    if (!a.second || !b.second) return a.second == b.second;
    return *a.second == *b.second;
  };
  // Passing both end iterators makes maps of different sizes unequal instead of reading past the
  // shorter one.
  return allAttributes == other.allAttributes &&
         std::equal(allSkills.begin(), allSkills.end(), other.allSkills.begin(), other.allSkills.end(), sameSkill);
}

void to_json(Json& json, const Attributes& attributes) {
  json = Json::object();
  json["alls"] = EnumMapToJson(attributes.allAttributes);
  json["allSkills"] = EnumMapToJson(attributes.allSkills, [](const std::shared_ptr<Skill>& skill) {
    return skill ? Json(*skill) : Json(nullptr);
  });
}

void from_json(const Json& json, Attributes& attributes) {
  if (const Json* alls = FindMember(json, "alls", Json::value_t::object)) EnumMapFromJson(*alls, attributes.allAttributes);
  if (const Json* skills = FindMember(json, "allSkills", Json::value_t::object)) {
    EnumMapFromJson(*skills, attributes.allSkills, ReadSharedSkill);
  }
}

// ---- ItemAttributes

ItemAttributes::ItemAttributes(ItemType itemType, std::int32_t lv, ItemGrade grade)
    : itemType(itemType), grade(grade), lv(lv) {}

void to_json(Json& json, const ItemAttributes& attributes) {
  // The cast selects the Attributes overload; without it the conversion would call this function
  // again without end. The base members are merged in at the end.
  Json base = static_cast<const Attributes&>(attributes);
  json = Json::object();
  json["category"] = attributes.category;
  json["itemType"] = attributes.itemType;
  json["grade"] = attributes.grade;
  json["lv"] = attributes.lv;
  json["specialsDict"] = EnumMapToJson(attributes.specialAttributes);
  json.update(base);
}

void from_json(const Json& json, ItemAttributes& attributes) {
  // As in to_json, the cast is what prevents endless recursion.
  from_json(json, static_cast<Attributes&>(attributes));
  ReadMember(json, "category", attributes.category);
  ReadMember(json, "itemType", attributes.itemType);
  ReadMember(json, "grade", attributes.grade);
  ReadMember(json, "lv", attributes.lv);
  if (const Json* specials = FindMember(json, "specialsDict", Json::value_t::object)) {
    EnumMapFromJson(*specials, attributes.specialAttributes);
  }
}

// ---- HeroAttributes

HeroAttributes::HeroAttributes(ItemType itemType, std::int32_t lv, ItemGrade grade)
    : ItemAttributes(itemType, lv, grade) {
  category = ItemCategory::Hero;
  for (const AttributeType t : ItemHelper::BaseAttributeTypes) {
    allAttributes[t] = ItemHelper::GetItemAttributeValueFromCfg(itemType, lv, t, grade);
  }
  SetSpecialAttributes(ItemHelper::GenRandomSpecialAttributes(itemType, lv, grade));
  AddSkills();
}

// An empty ExtraAttributes map is not the same as none: the empty map gives a hero without
// specials, while nullopt rolls them.
HeroAttributes::HeroAttributes(ItemType itemType, std::int32_t lv, ItemGrade grade, float AttributePercent,
                               const std::optional<AttributeMap>& ExtraAttributes)
    : ItemAttributes(itemType, lv, grade) {
  category = ItemCategory::Hero;
  for (const AttributeType t : ItemHelper::BaseAttributeTypes) {
    allAttributes[t] = ItemHelper::GetItemFixedAttributeValueFromCfg(itemType, lv, t, grade, AttributePercent);
  }
  SetSpecialAttributes(ExtraAttributes ? *ExtraAttributes
                                       : ItemHelper::GenRandomSpecialAttributes(itemType, lv, grade));
  AddSkills();
}

// No base value is taken from the tables, so an attribute missing from the given map stays unset
// and GetAttribute throws for it. Special attributes are stored in both maps, as
// SetSpecialAttributes does.
HeroAttributes::HeroAttributes(ItemType itemType, ItemGrade grade, const AttributeMap& allAttributes)
    : ItemAttributes(itemType, 1, grade) {
  category = ItemCategory::Hero;
  for (const auto& [type, value] : allAttributes) {
    this->allAttributes[type] = value;
    if (ItemHelper::IsSpecialAttribute(type)) specialAttributes[type] = value;
  }
  AddSkills();
}

// Throws when the hero has no such skill, as with a default-constructed hero that nothing has been
// read into.
const std::shared_ptr<Skill>& HeroAttributes::ClassSkill() const {
  return GetSkill(ItemHelper::GetSkillTypeWithHeroType(itemType));
}

// Special values go into both maps, so GetAttribute finds them too. It runs after the base values
// are set, and a special of the same type would replace the base value.
void HeroAttributes::SetSpecialAttributes(AttributeMap specials) {
  specialAttributes = std::move(specials);
  for (const auto& [type, value] : specialAttributes) allAttributes[type] = value;
}

void HeroAttributes::AddSkills() {
  auto normalAttack = std::make_shared<Skill>(SkillType::NormalAttack);
  // The hero's factor scales the table's cool-down: 2.0 seconds with a factor of 0.5 becomes 1.0.
  // The skill was created for this hero, so no other hero's cool-down changes.
  normalAttack->cdTime *= ItemHelper::GetHeroAttributeModifier(itemType, AttributeType::NormalAttackCD);
  // The Skill constructor has already ensured a cool-down above 0, so a failure here is blamed on
  // the hero's row rather than the skill's.
  if (!(normalAttack->cdTime > 0.0f)) {
    ConfigLoader::GetHeroCfgDict(itemType).Fail("NormalAttackCD", "the cool-down factor must be above 0");
  }
  allSkills[SkillType::NormalAttack] = std::move(normalAttack);
  const SkillType classSkill = ItemHelper::GetSkillTypeWithHeroType(itemType);
  allSkills[classSkill] = std::make_shared<Skill>(classSkill);
}

// ---- SpecialItemAttributes

SpecialItemAttributes::SpecialItemAttributes(ItemType itemType, std::int32_t lv, ItemGrade grade)
    : ItemAttributes(itemType, lv, grade) {
  category = ItemCategory::Special;
}

SpecialItemAttributes SpecialItemAttributes::FromJson(const Json& json) {
  ItemType itemType{};
  std::int32_t lv = 0;
  ItemGrade grade{};
  ReadMember(json, "itemType", itemType);
  ReadMember(json, "lv", lv);
  ReadMember(json, "grade", grade);
  SpecialItemAttributes attributes(itemType, lv, grade);
  // Reads the three constructor members again along with the rest. A category in the file replaces
  // the Special set by the constructor; without one, Special stays.
  from_json(json, static_cast<ItemAttributes&>(attributes));
  return attributes;
}

// ---- CharacterAttributes

CharacterAttributes::CharacterAttributes() {
  // With an entry for every attribute type, the getters of a fresh record return 0 instead of
  // throwing.
  for (const auto& entry : EnumMembers<AttributeType>()) allAttributes[entry.value] = 0.0f;
  for (const AttributeType t : ItemHelper::BaseAttributeTypes) teamSumBaseAttributes[t] = 0.0f;
}

// Delegating first keeps the zeros for types the given map lacks. The team sums stay 0, since the
// map fills only the attributes.
CharacterAttributes::CharacterAttributes(const AttributeMap& allAttributes) : CharacterAttributes() {
  for (const auto& [type, value] : allAttributes) this->allAttributes[type] = value;
}

void CharacterAttributes::SetDodgeChanceLimitSource(DodgeChanceLimitSource source) {
  DodgeLimitSource() = std::move(source);
}

// The limit is asked for on every read, so a changed cap applies at once and the stored chance is
// never cut: 0.9 under a limit of 0.6 reads as 0.6, and as 0.8 once the limit is 0.8.
float CharacterAttributes::DodgeChance() const {
  const auto& source = DodgeLimitSource();
  const float limit = source ? source() : ItemHelper::DodgeChanceLimit;
  return std::min(GetAttribute(AttributeType::DodgeChance), limit);
}

// The stored value is a bonus on top of the default, so a stored 0 still yields the default
// critical damage.
float CharacterAttributes::CritDamage() const {
  return ItemHelper::CritDamageDefault + GetAttribute(AttributeType::CritDamage);
}

// Only the upper end is limited; a negative stored value is returned as it is.
float CharacterAttributes::SkillCDReduction() const {
  return std::min(GetAttribute(AttributeType::SkillCDReduction), ItemHelper::SkillCDReductionLimit);
}

}  // namespace Vandrel::QM::Core
