/*
 * Checks that enum values, attribute sets, skills and items keep their meaning when built from
 * config tables or read back from JSON. The enum tests come first because the later records store
 * enum members as names or numbers and depend on both forms reading back. The remaining tests run
 * on DomainTest, so expected numbers such as the 8 s cool-down come from its small tables. From
 * there the path goes from skills through hero records to whole items, mostly by building or
 * parsing an object, writing it out again and comparing.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/Attributes.h"
#include "core/ConfigTable.h"
#include "core/DomainFixture.h"
#include "core/Enums.h"
#include "core/Item.h"
#include "core/ItemSave.h"

using namespace Vandrel::QM::Core;

namespace {

// Goes through text and not just through the Json object, so a value that is lost or rounded in
// writing shows up as a difference. The parse result is dereferenced unchecked, which requires
// that DumpJson produces readable text.
Json RoundTrip(const Json& json) { return *ParseJson(DumpJson(json)); }

// Ties three conversions together for one enum: name to value, decimal text to value, and value to
// name. Two members sharing a number would fail here, since one number cannot give back two names.
template <class E>
void ExpectNamesRoundTrip() {
  for (const auto& entry : EnumMembers<E>()) {
    EXPECT_EQ(EnumFromName<E>(entry.name), entry.value) << entry.name;
    EXPECT_EQ(EnumFromName<E>(std::to_string(ToInt(entry.value))), entry.value) << entry.name;
    EXPECT_EQ(EnumName(entry.value), entry.name);
  }
}

}  // namespace

TEST(EnumNamesTest, EveryMemberReadsBackByNameAndNumber) {
  ExpectNamesRoundTrip<AttributeType>();
  ExpectNamesRoundTrip<ItemGrade>();
  ExpectNamesRoundTrip<ItemCategory>();
  ExpectNamesRoundTrip<ItemType>();
  ExpectNamesRoundTrip<SkillType>();
  ExpectNamesRoundTrip<MaterialItemType>();
  ExpectNamesRoundTrip<BattleMode>();
  ExpectNamesRoundTrip<MainFunctionType>();
  ExpectNamesRoundTrip<DamageType>();
  ExpectNamesRoundTrip<TriggeredBattleAbility>();
  ExpectNamesRoundTrip<BattleBuff>();
  ExpectNamesRoundTrip<IntervalBattlebuff>();
  ExpectNamesRoundTrip<BattleVFX>();
  ExpectNamesRoundTrip<AudioType>();
  // Pins the member count, so adding an attribute fails here. A new CharacterAttributes is
  // expected to hold the same 22 entries.
  EXPECT_EQ(EnumMembers<AttributeType>().size(), 22u);
}

// Saved files and tables hold these spellings and numbers, so the odd spellings are part of the
// format. Correcting one or renumbering a member would stop existing data from being read.
TEST(EnumNamesTest, NamesAndNumbersAreThoseStoredInFiles) {
  EXPECT_EQ(ToInt(AttributeType::AmlifyDamage), 61);
  EXPECT_EQ(EnumName(AttributeType::AmlifyDamage), "AmlifyDamage");
  EXPECT_EQ(ToInt(BattleBuff::Relic_KillLowBloodEmeny), 14);
  EXPECT_EQ(ToInt(BattleVFX::RelicTrigger_DodgeImmute), 87);
  EXPECT_EQ(ToInt(TriggeredBattleAbility::ShamanClassSkill), 51);
  EXPECT_EQ(EnumFromName<ItemType>("Warroir"), ItemType::Warroir);
  EXPECT_EQ(EnumFromName<MaterialItemType>("17"), MaterialItemType::HeroItem);
}

TEST(EnumNamesTest, RejectsTextThatIsNeitherNameNorMemberNumber) {
  // Matching is exact: case counts, and neither spaces nor a plus sign nor a decimal point is
  // tolerated. The texts 0 and 9 are well-formed numbers just outside the grades 1 to 8, and the
  // last one does not fit a 32-bit int, so it must be refused without wrapping round to some
  // member.
  for (const char* text : {"", "ssr", "SSR ", " 7", "9", "0", "+7", "7.0", "99999999999"}) {
    EXPECT_EQ(EnumFromName<ItemGrade>(text), std::nullopt) << text;
  }
  // Unlike parsing, writing does not refuse a number without a member; it falls back to the
  // digits.
  EXPECT_EQ(EnumText(static_cast<ItemGrade>(42)), "42");
}

TEST(EnumNamesTest, EnumKeyedMapsAreObjectsOfMemberNames) {
  const std::map<AttributeType, float> map{{AttributeType::Health, 120.5f}, {AttributeType::CritChance, 0.052f}};
  // Members come out in the map's key order, not alphabetically. The 0.052 also shows that a float
  // is written in its short form and not with the extra digits it gains when widened to double.
  EXPECT_EQ(DumpJson(EnumMapToJson(map)), R"({"Health":120.5,"CritChance":0.052})");

  // Reading merges into the map it is given: Health is overwritten with 2, Defense keeps 7 because
  // the JSON does not mention it, CritChance is added, and the unknown name is skipped without an
  // error.
  std::map<AttributeType, float> read{{AttributeType::Defense, 7.0f}, {AttributeType::Health, 1.0f}};
  EnumMapFromJson(*ParseJson(R"({"Health":2,"Unknown":3,"CritChance":0.5})"), read);
  const std::map<AttributeType, float> expected{
      {AttributeType::Health, 2.0f}, {AttributeType::Defense, 7.0f}, {AttributeType::CritChance, 0.5f}};
  EXPECT_EQ(read, expected);
  EXPECT_ANY_THROW(EnumMapFromJson(*ParseJson(R"({"Attack":"x"})"), read)) << "a value that does not read";
}

TEST_F(DomainTest, NewCharacterAttributesReadZeroWithDefaults) {
  const CharacterAttributes team;
  EXPECT_EQ(team.allAttributes.size(), 22u);
  // The entries exist with the value zero, so reading an attribute that no item supplies does not
  // run into a missing key.
  for (const auto& [type, value] : team.allAttributes) EXPECT_EQ(value, 0.0f) << EnumName(type);
  // The stored value is zero, so 1.25 is a base that the getter adds. In the next test a stored
  // 0.5 gives 1.25 + 0.5 = 1.75.
  EXPECT_FLOAT_EQ(team.CritDamage(), 1.25f);
  EXPECT_EQ(team.TeamHealth(), 0.0f);
  EXPECT_EQ(team.TeamAttack(), 0.0f);
  EXPECT_EQ(team.TeamDefense(), 0.0f);
}

TEST_F(DomainTest, CharacterAttributesCapDodgeAndCooldownReduction) {
  const CharacterAttributes team({{AttributeType::DodgeChance, 0.9f},
                                  {AttributeType::SkillCDReduction, 0.8f},
                                  {AttributeType::CritDamage, 0.5f},
                                  {AttributeType::StunChance, 0.1f}});
  // The caps apply in the getters: the stored 0.9 and 0.8 both read as 0.6, while StunChance has
  // no cap at work at 0.1.
  EXPECT_FLOAT_EQ(team.DodgeChance(), 0.6f);
  EXPECT_FLOAT_EQ(team.SkillCDReduction(), 0.6f);
  EXPECT_FLOAT_EQ(team.CritDamage(), 1.75f);
  EXPECT_FLOAT_EQ(team.StunChance(), 0.1f);
  EXPECT_EQ(team.Health(), 0.0f);

  // The limit is asked for at each read, so an object built earlier follows the new source at
  // once. The source is shared by all instances, and passing nullptr restores 0.6; leaving the
  // lambda installed would change later tests.
  CharacterAttributes::SetDodgeChanceLimitSource([] { return 0.75f; });
  EXPECT_FLOAT_EQ(team.DodgeChance(), 0.75f);
  CharacterAttributes::SetDodgeChanceLimitSource(nullptr);
  EXPECT_FLOAT_EQ(team.DodgeChance(), 0.6f);
}

TEST_F(DomainTest, MissingAttributeOrSkillIsAnError) {
  // A default-constructed hero has empty maps, in contrast to CharacterAttributes, which fills in
  // zeros. Callers must therefore know that an entry exists before they ask for it.
  const HeroAttributes hero;
  EXPECT_THROW(hero.GetAttribute(AttributeType::Health), std::out_of_range);
  EXPECT_THROW(hero.GetSkill(SkillType::NormalAttack), std::out_of_range);
}

TEST_F(DomainTest, CloneHasItsOwnAttributeMapsAndSharesSkills) {
  const HeroAttributes source(ItemType::Mage, 12, ItemGrade::S);
  const auto clone = source.Clone();
  EXPECT_EQ(*clone, source);
  // A copy by value keeps the state from before the clone is changed, so the comparison below can
  // detect a write that reaches the source.
  const HeroAttributes before = source;
  clone->allAttributes[AttributeType::Health] = -1.0f;
  clone->specialAttributes.clear();
  EXPECT_EQ(source.allAttributes, before.allAttributes);
  EXPECT_EQ(source.specialAttributes, before.specialAttributes);
  EXPECT_EQ(source.specialAttributes.size(), 2u);
  // Pointers are compared here, so a change made to a skill through the clone would also show in
  // the source.
  EXPECT_EQ(clone->NormalAttack(), source.NormalAttack());  // the same object
}

TEST_F(DomainTest, SpecialItemHasEmptyAttributeMaps) {
  const SpecialItemAttributes wing(ItemType::Wing, 7, ItemGrade::A);
  EXPECT_EQ(wing.category, ItemCategory::Special);
  EXPECT_EQ(wing.lv, 7);
  EXPECT_TRUE(wing.allAttributes.empty());
  EXPECT_TRUE(wing.specialAttributes.empty());
  EXPECT_TRUE(wing.allSkills.empty());
}

TEST_F(DomainTest, SkillLoadsItsTableRow) {
  const Skill skill(SkillType::MageClassSkill);
  EXPECT_EQ(skill.cdTime, 8.0f);
  EXPECT_EQ(skill.parameters, (std::vector<float>{2.0f, 3.0f}));
  EXPECT_THROW(Skill(static_cast<SkillType>(99)), ConfigError);
}

// The two saved fields are judged separately. A cool-down counts only if it is above zero,
// otherwise the table's 8 s stay. A parameter list is taken whole if it has at least as many
// values as the skill reads, otherwise the whole table list stays: type 17 needs three, so the two
// saved values give way to 2, 3, 1 and are not mixed with them.
TEST_F(DomainTest, SavedSkillValuesReplaceTableUnlessTheyWouldBreakTheSkill) {
  struct Case {
    const char* json;
    float cdTime;
    std::vector<float> parameters;
  };
  // The Mage's skill reads one parameter, the Warlock's three.
  const Case cases[] = {
      {R"({"skillType":13,"cdTime":5.5,"parameters":[1.5,2.5,3.5]})", 5.5f, {1.5f, 2.5f, 3.5f}},
      {R"({"skillType":13,"cdTime":0.0,"parameters":[1.5]})", 8.0f, {1.5f}},
      {R"({"skillType":17,"cdTime":-1.0,"parameters":[1.5,2.5]})", 8.0f, {2.0f, 3.0f, 1.0f}},
      {R"({"skillType":13,"parameters":[]})", 8.0f, {2.0f, 3.0f}},
  };
  for (const Case& c : cases) {
    const std::optional<Skill> skill = Skill::FromJson(*ParseJson(c.json));
    ASSERT_TRUE(skill) << c.json;
    EXPECT_EQ(ToInt(skill->skillType), ParseJson(c.json)->at("skillType").get<int>());
    EXPECT_EQ(skill->cdTime, c.cdTime) << c.json;
    EXPECT_EQ(skill->parameters, c.parameters) << c.json;
  }
  // A record without a type, or with a number that has no skill, gives an empty result and no
  // exception. Callers have to handle both this and the throw for wrongly typed values below.
  EXPECT_FALSE(Skill::FromJson(*ParseJson(R"({"cdTime":1.0})")));
  EXPECT_FALSE(Skill::FromJson(*ParseJson(R"({"skillType":2})")));
  const Json wrongTypes = *ParseJson(R"({"skillType":13,"cdTime":"x","parameters":"y"})");
  EXPECT_ANY_THROW(static_cast<void>(Skill::FromJson(wrongTypes)))
      << "values of another type make the record unreadable";
}

TEST_F(DomainTest, ExampleHeroRecordReads) {
  const Json json = *ParseJson(R"({"category":1,"itemType":3,"grade":5,"lv":12,"specialsDict":{"CritChance":0.052},)"
                               R"("alls":{"Health":1530.0,"Attack":212.0,"Defense":96.0,"CritChance":0.052},)"
                               R"("allSkills":{"NormalAttack":{"skillType":1,"cdTime":1.1,"parameters":[1.0]},)"
                               R"("MageClassSkill":{"skillType":13,"cdTime":8.0,"parameters":[2.5,3.0]}}})");
  const auto hero = json.get<HeroAttributes>();
  EXPECT_EQ(hero.category, ItemCategory::Hero);
  EXPECT_EQ(hero.itemType, ItemType::Mage);
  EXPECT_EQ(hero.grade, ItemGrade::S);
  EXPECT_EQ(hero.lv, 12);
  // Exact comparison works because the JSON number 0.052 is converted to the same float as the
  // literal.
  EXPECT_EQ(hero.specialAttributes, (AttributeMap{{AttributeType::CritChance, 0.052f}}));
  EXPECT_EQ(hero.Health(), 1530.0f);
  EXPECT_EQ(hero.Attack(), 212.0f);
  EXPECT_EQ(hero.Defense(), 96.0f);
  EXPECT_EQ(hero.GetAttribute(AttributeType::CritChance), 0.052f);
  EXPECT_EQ(hero.NormalAttack()->cdTime, 1.1f);
  EXPECT_EQ(hero.ClassSkill()->parameters, (std::vector<float>{2.5f, 3.0f}));
  // Comparing texts pins member names, member order and number format together, so a reordered
  // field fails even if it would still read back.
  EXPECT_EQ(DumpJson(Json(hero)), DumpJson(json));
}

TEST_F(DomainTest, ReadingKeepsConstructorValuesAndIgnoresUnknownMembers) {
  // Only the grade is present, so the other fields must be left as the default constructor set
  // them. This lets older records, which lack a field, and newer ones, which have extra fields,
  // both load.
  const auto hero = ParseJson(R"({"grade":4,"future":{"a":1}})")->get<HeroAttributes>();
  EXPECT_EQ(hero.lv, 0);
  EXPECT_EQ(hero.grade, ItemGrade::A);
  EXPECT_EQ(hero.category, ItemCategory{});
  EXPECT_TRUE(hero.allAttributes.empty());
  for (const char* wrong : {R"({"lv":"x"})", R"({"alls":[1,2]})"}) {
    EXPECT_ANY_THROW(ParseJson(wrong)->get<HeroAttributes>()) << wrong;
  }
}

TEST_F(DomainTest, SavedItemsReadBackEqual) {
  const Item hero(std::make_shared<HeroAttributes>(ItemType::Mage, 12, ItemGrade::SSR));
  const Item wing(std::make_shared<SpecialItemAttributes>(ItemType::Wing, 7, ItemGrade::A));
  // One item of each kind is needed because the record is stored in one of two slots, heros or
  // specialItems.
  for (const Item& item : {hero, wing}) {
    const Json json = RoundTrip(Json(item));
    EXPECT_EQ(json.get<Item>(), item) << DumpJson(json);
  }
  const Json heroJson = Json(hero);
  // The key joins the type name and the grade number, here SSR = 7.
  EXPECT_EQ(heroJson["nameKey"], "Mage_7");
  EXPECT_EQ(heroJson["idInType"], 0);
  // The slot that is not in use is written as null and not left out.
  EXPECT_TRUE(heroJson["specialItems"].is_null());
  EXPECT_EQ(Json(wing)["specialItems"]["itemType"], 23);
  EXPECT_TRUE(Json(wing)["heros"].is_null());
}

TEST_F(DomainTest, SavedSpecialItemIsBuiltThroughItsConstructor) {
  // The JSON has no category, so Special can only come from the constructor.
  const auto special = SpecialItemAttributes::FromJson(*ParseJson(R"({"itemType":21,"lv":3,"grade":2})"));
  EXPECT_EQ(special.category, ItemCategory::Special);
  EXPECT_EQ(special.itemType, ItemType::Mount);
  EXPECT_EQ(special.lv, 3);
  EXPECT_EQ(special.grade, ItemGrade::C);
}

TEST_F(DomainTest, ItemWithoutRecordRefusesItsAttributes) {
  // Reading accepts an item with both slots null, and the error comes later, when its attributes
  // are asked for. Building an item from a null hero fails at once.
  const Item item = ParseJson(R"({"nameKey":"Mage_5","idInType":0,"heros":null,"specialItems":null})")->get<Item>();
  EXPECT_EQ(item.nameKey, "Mage_5");
  EXPECT_THROW(item.itemAttributes(), std::logic_error);
  EXPECT_THROW(Item(std::shared_ptr<HeroAttributes>()), std::logic_error);
}
