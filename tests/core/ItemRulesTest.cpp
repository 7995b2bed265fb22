/*
 * Checks the rules that turn level, class and grade into attribute values, skills, sell values and
 * display texts. The tables from DomainTest give round inputs, so expected results can be worked
 * out by hand. Random rules are tested in two ways: single rolls must stay within a band, and
 * shares over many draws must come close to the intended probability. Later sections cover
 * level-dependent curves and unlock levels, then shared utilities for weighted choice, comparison,
 * formatting, week boundaries and colours.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <vector>

#include "core/ConfigTable.h"
#include "core/DomainFixture.h"
#include "core/GameUtil.h"
#include "core/GeneralSettings.h"
#include "core/Item.h"
#include "core/ItemHelper.h"

using namespace Vandrel::QM::Core;

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own while they keep the
// small tables.
class ItemRulesTest : public DomainTest {};

// Uses the constructor that takes given values, so nothing is rolled and comparisons between such
// heroes are repeatable.
std::shared_ptr<HeroAttributes> HeroWith(float health, float attack, float defense) {
  return std::make_shared<HeroAttributes>(
      ItemType::Priest, ItemGrade::D,
      AttributeMap{
          {AttributeType::Health, health}, {AttributeType::Attack, attack}, {AttributeType::Defense, defense}});
}

// Share of draws for which GetRand returns index.
double ShareOf(const std::vector<int>& rate, int index, int draws) {
  // The result scatters around the true share p by about sqrt(p(1-p)/draws), which is 0.003 for p
  // = 0.30 and 20000 draws. Margins in the tests must stay several times larger, so lowering the
  // draws means widening them.
  int hits = 0;
  for (int i = 0; i < draws; ++i) hits += GameUtil::GetRand(rate, 100) == index ? 1 : 0;
  return static_cast<double>(hits) / draws;
}

}  // namespace

// ---- Attribute rolls

TEST_F(ItemRulesTest, GradeModifiers) {
  // The grades 1 to 8 have their own factors; 0 and 9 lie just outside and fall back to the
  // neutral 1.0.
  const std::pair<int, float> cases[] = {{1, 1.0f},  {2, 1.05f}, {3, 1.1f}, {4, 1.15f}, {5, 1.25f},
                                         {6, 1.35f}, {7, 1.5f},  {8, 1.7f}, {0, 1.0f},  {9, 1.0f}};
  for (const auto& [grade, modifier] : cases) {
    EXPECT_EQ(ItemHelper::GetGradeModifier(static_cast<ItemGrade>(grade)), modifier) << grade;
  }
}

// Rounding up makes tiny errors visible: a product just above a whole number gains a full point.
// Order of multiplication and float precision are therefore part of the rule, and the comparisons
// are exact.
TEST_F(ItemRulesTest, FixedBaseValuesKeepTheFloatOrderAndRoundUp) {
  // 100 x 1.1 x 1.0 x 1.2 is 132.0 in floats; other orders or doubles give 133.
  EXPECT_EQ(ItemHelper::GetItemFixedAttributeValueFromCfg(ItemType::Mage, 1, AttributeType::Health, ItemGrade::B, 1.0f),
            132.0f);
  // 20 x 0.8 is 16.0 as a float (16.0000002 as a double, which would round up to 17).
  EXPECT_EQ(ItemHelper::GetItemFixedAttributeValueFromCfg(ItemType::Mage, 1, AttributeType::Attack, ItemGrade::D, 1.0f),
            16.0f);
  // Special attributes get neither the grade nor the class modifier, and no rounding.
  EXPECT_FLOAT_EQ(
      ItemHelper::GetItemFixedAttributeValueFromCfg(ItemType::Mage, 1, AttributeType::CritChance, ItemGrade::UR, 1.1f),
      0.055f);
}

// The middle for Health is 100 x 1.2 = 120, and 117 to 123 is 2.5 percent either way. CritChance
// has a wider band, 20 percent around 0.05, and stays the same even for the highest grade.
TEST_F(ItemRulesTest, RolledValuesStayWithinTheirRandomBands) {
  for (int i = 0; i < 200; ++i) {
    const float health =
        ItemHelper::GetItemAttributeValueFromCfg(ItemType::Mage, 1, AttributeType::Health, ItemGrade::D);
    EXPECT_GE(health, 117.0f);
    EXPECT_LE(health, 123.0f);
    EXPECT_EQ(health, std::ceil(health));
    const float crit =
        ItemHelper::GetItemAttributeValueFromCfg(ItemType::Mage, 1, AttributeType::CritChance, ItemGrade::UR);
    // The small allowance covers float error at the ends of the band, since special values are not
    // rounded.
    EXPECT_GE(crit, 0.04f - 1e-6f);
    EXPECT_LE(crit, 0.06f + 1e-6f);
  }
}

TEST_F(ItemRulesTest, SpecialAttributeCountsByGrade) {
  struct Case {
    ItemGrade grade;
    int low;
    int high;
    double shareOfHigh;  // expected share of draws giving `high`
  };
  const Case cases[] = {
      {ItemGrade::D, 0, 0, 1.0},   {ItemGrade::C, 0, 1, 0.5},  {ItemGrade::B, 1, 2, 0.2},
      {ItemGrade::A, 1, 2, 0.5},   {ItemGrade::S, 2, 2, 1.0},  {ItemGrade::SS, 2, 2, 1.0},
      {ItemGrade::SSR, 2, 2, 1.0}, {ItemGrade::UR, 2, 2, 1.0}, {static_cast<ItemGrade>(9), 0, 0, 1.0}};
  // At an even chance, 2000 draws scatter by about 0.011, so the margin of 0.04 leaves more than
  // three times that. Fewer draws would make the test fail now and then.
  constexpr int draws = 2000;
  for (const Case& c : cases) {
    int high = 0;
    for (int i = 0; i < draws; ++i) {
      const int count = ItemHelper::GetExtraSpecialAttributesCountByGrade(c.grade);
      // A count outside the two permitted values stops the test at once, because the share below
      // would hide it. Where low and high are equal, every valid draw counts as high and the share
      // is 1.
      ASSERT_TRUE(count == c.low || count == c.high) << ToInt(c.grade);
      high += count == c.high ? 1 : 0;
    }
    EXPECT_NEAR(static_cast<double>(high) / draws, c.shareOfHigh, 0.04) << ToInt(c.grade);
  }
}

TEST_F(ItemRulesTest, SpecialAttributesAreDistinctAndReachEveryType) {
  std::set<AttributeType> seen;
  // With two types per roll this gives 600 values, enough for each special type to turn up in
  // practice. A type that could not be rolled would make the size comparison after the loop fail.
  for (int i = 0; i < 300; ++i) {
    const AttributeMap specials = ItemHelper::GenRandomSpecialAttributes(ItemType::Mage, 1, ItemGrade::S);
    ASSERT_EQ(specials.size(), 2u);  // a map: two entries are two different types
    for (const auto& [type, value] : specials) {
      EXPECT_TRUE(ItemHelper::IsSpecialAttribute(type));
      EXPECT_NEAR(value, 0.05f, 0.01f + 1e-6f);
      seen.insert(type);
    }
  }
  EXPECT_EQ(seen.size(), ItemHelper::SpecialAttributeTypes.size());
  EXPECT_TRUE(ItemHelper::GenRandomSpecialAttributes(ItemType::Mage, 1, ItemGrade::D).empty());
}

// ---- Hero constructors

TEST_F(ItemRulesTest, RolledHeroHasBaseValuesAndItsTwoSkills) {
  // Grade D rolls no special attributes, so the three base values are the whole map.
  const HeroAttributes hero(ItemType::Mage, 1, ItemGrade::D);
  EXPECT_EQ(hero.category, ItemCategory::Hero);
  EXPECT_EQ(hero.lv, 1);
  EXPECT_TRUE(hero.specialAttributes.empty());
  EXPECT_EQ(hero.allAttributes.size(), 3u);
  // The middle is 10 x 0.9 = 9 before the random factor and the rounding up.
  EXPECT_GE(hero.Defense(), 8.0f);
  EXPECT_LE(hero.Defense(), 10.0f);
  EXPECT_EQ(hero.allSkills.size(), 2u);
  EXPECT_FLOAT_EQ(hero.NormalAttack()->cdTime, 1.1f);  // table 1 s times the class's cool-down factor
  EXPECT_EQ(hero.ClassSkill()->skillType, SkillType::MageClassSkill);
  EXPECT_EQ(hero.ClassSkill()->cdTime, 8.0f);

  const HeroAttributes strong(ItemType::Mage, 12, ItemGrade::UR);
  EXPECT_EQ(strong.specialAttributes.size(), 2u);
  // Specials are stored twice, in their own map and among all attributes, so 3 + 2 = 5. The two
  // copies must agree, which the next line checks; code that changes a special has to update both.
  EXPECT_EQ(strong.allAttributes.size(), 5u);
  for (const auto& [type, value] : strong.specialAttributes) EXPECT_EQ(strong.GetAttribute(type), value);
}

TEST_F(ItemRulesTest, FixedStrengthHeroTakesGivenSpecialsOrRollsThem) {
  // The strength of 1.0 takes the place of the random factor, so the results are exact. Attack is
  // 20 x 1.1 x 0.8 = 17.6, rounded up to 18, and Defense is 10 x 1.1 x 0.9 = 9.9, rounded up to
  // 10.
  const HeroAttributes hero(ItemType::Mage, 1, ItemGrade::B, 1.0f, AttributeMap{{AttributeType::StunChance, 0.3f}});
  EXPECT_EQ(hero.Health(), 132.0f);
  EXPECT_EQ(hero.Attack(), 18.0f);
  EXPECT_EQ(hero.Defense(), 10.0f);
  EXPECT_EQ(hero.specialAttributes, (AttributeMap{{AttributeType::StunChance, 0.3f}}));
  EXPECT_EQ(hero.GetAttribute(AttributeType::StunChance), 0.3f);
  EXPECT_EQ(hero.allSkills.size(), 2u);

  // Without a given map the specials are rolled; SS is used because it yields two every time.
  const HeroAttributes rolled(ItemType::Mage, 1, ItemGrade::SS, 1.0f, std::nullopt);
  EXPECT_EQ(rolled.specialAttributes.size(), 2u);
}

TEST_F(ItemRulesTest, HeroFromGivenValuesIsLevelOneWithItsSpecialsSorted) {
  const HeroAttributes hero(
      ItemType::Rogue, ItemGrade::SS,
      {{AttributeType::Health, 500.0f}, {AttributeType::CritChance, 0.1f}, {AttributeType::HealthPercent, 0.2f}});
  EXPECT_EQ(hero.lv, 1);
  EXPECT_EQ(hero.grade, ItemGrade::SS);
  EXPECT_EQ(hero.allAttributes.size(), 3u);
  // The constructor sorts the given values itself: CritChance also goes into the special map,
  // while HealthPercent stays among the general attributes only.
  EXPECT_EQ(hero.specialAttributes, (AttributeMap{{AttributeType::CritChance, 0.1f}}));
  EXPECT_EQ(hero.ClassSkill()->skillType, SkillType::RogueClassSkill);
}

// ---- Items, values and names

TEST_F(ItemRulesTest, ItemNameKeyAndSellValues) {
  const Item item(std::make_shared<HeroAttributes>(ItemType::Mage, 7, ItemGrade::S));
  EXPECT_EQ(item.nameKey, "Mage_5");
  // The coin values here equal half the level, rounded down, plus the grade number: level 7 at S
  // gives 3 + 5 = 8, and level 99 at UR gives 49 + 8 = 57. The experience values equal the grade
  // number plus 4, so S gives 9.
  EXPECT_EQ(item.coinGain(), 8);
  EXPECT_EQ(item.expGain(), 9);
  EXPECT_EQ(item.Lv(), 7);
  EXPECT_EQ(item.ItType(), ItemType::Mage);
  EXPECT_EQ(item.Category(), ItemCategory::Hero);
  EXPECT_EQ(item.IconName(), "Icon_Mage_5");
  EXPECT_EQ(item.SpriteName(), "Sprite_Mage_5");
  // The lookup depends on a table row for the key, and these tables have none for Mage_1. The
  // error is thrown to the caller and not replaced by a default icon.
  EXPECT_THROW(ItemHelper::IconNameForItem("Mage_1"), ConfigError);

  EXPECT_EQ(ItemHelper::GetItemExpGain(ItemGrade::D), 5);
  EXPECT_EQ(ItemHelper::GetItemExpGain(ItemGrade::UR), 12);
  EXPECT_EQ(ItemHelper::GetItemCoinGain(0, ItemGrade::D), 1);
  EXPECT_EQ(ItemHelper::GetItemCoinGain(99, ItemGrade::UR), 57);
  EXPECT_EQ(ItemHelper::AttributeTypeToLocalizedKey(AttributeType::CritChance), "AttributeName_CritChance");
}

TEST_F(ItemRulesTest, CategoriesClassSkillsAndRandomClass) {
  EXPECT_EQ(ItemHelper::GetCategory(ItemType::Hunter), ItemCategory::Hero);
  EXPECT_EQ(ItemHelper::GetCategory(ItemType::Mount), ItemCategory::Special);
  EXPECT_EQ(ItemHelper::GetCategory(ItemType::Relic), ItemCategory::Special);
  // Hero is also the answer for a jewel and for the number 26, so this result alone does not prove
  // that a type is a hero class.
  EXPECT_EQ(ItemHelper::GetCategory(ItemType::Jewel), ItemCategory::Hero);
  EXPECT_EQ(ItemHelper::GetCategory(static_cast<ItemType>(26)), ItemCategory::Hero);

  for (const ItemType type : ItemHelper::HeroItemTypes) {
    // Class and skill numbers run in parallel: the Mage is 3 and its skill 13. Renumbering one
    // enum without the other would hand out wrong skills.
    EXPECT_EQ(ToInt(ItemHelper::GetSkillTypeWithHeroType(type)), ToInt(type) + 10);
  }
  EXPECT_THROW(ItemHelper::GetSkillTypeWithHeroType(ItemType::Mount), std::invalid_argument);

  // 400 draws make it very unlikely that a class is missed by chance. Comparing whole sets also
  // shows that nothing but hero classes is drawn.
  std::set<ItemType> seen;
  for (int i = 0; i < 400; ++i) seen.insert(ItemHelper::RandomHeroType());
  EXPECT_EQ(seen, std::set<ItemType>(ItemHelper::HeroItemTypes.begin(), ItemHelper::HeroItemTypes.end()));
}

TEST_F(ItemRulesTest, DeepCopySharesNothing) {
  const auto item = std::make_shared<Item>(std::make_shared<HeroAttributes>(ItemType::Mage, 12, ItemGrade::A));
  const auto copy = ItemHelper::DeepCopyByReflect(item);
  EXPECT_EQ(*copy, *item);
  // Pointers are compared, both for the record and for a skill inside it. This goes further than
  // HeroAttributes::Clone, whose result still shares the skills.
  EXPECT_NE(copy->heroAttributes, item->heroAttributes);
  EXPECT_NE(copy->heroAttributes->NormalAttack(), item->heroAttributes->NormalAttack());
  EXPECT_EQ(ItemHelper::DeepCopyByReflect(std::string("text")), "text");
}

// ---- General settings

TEST_F(ItemRulesTest, LevelConversionsAndNames) {
  // Five chapter levels make one player level: 1 to 5 give 1, 6 gives 2, and 496 to 500 give 100.
  // The pairs sit on both sides of the steps, where an off-by-one error would show.
  const std::pair<int, int> chapter[] = {{1, 1}, {5, 1}, {6, 2}, {496, 100}, {500, 100}};
  for (const auto& [level, playerLv] : chapter) EXPECT_EQ(GeneralSettings::ChapterModeLvToPlayerLv(level), playerLv);
  EXPECT_EQ(GeneralSettings::EliteModeLvToPlayerLv(20), 100);
  EXPECT_EQ(GeneralSettings::ConvertChapterModeLevelIDToName(1), "1-1");
  // A chapter has ten levels counted from 1, so level 10 is still the last of chapter 1 and not
  // 2-0; 11 starts the next chapter.
  EXPECT_EQ(GeneralSettings::ConvertChapterModeLevelIDToName(10), "1-10");
  EXPECT_EQ(GeneralSettings::ConvertChapterModeLevelIDToName(11), "2-1");
  EXPECT_EQ(GeneralSettings::ConvertChapterModeLevelIDToName(500), "50-10");

  EXPECT_EQ(GeneralSettings::GetBattleModeUnlockLv(BattleMode::ChapterMode), 3);
  EXPECT_EQ(GeneralSettings::GetBattleModeUnlockLv(BattleMode::EliteMode), 10);
  EXPECT_EQ(GeneralSettings::GetBattleModeUnlockLv(BattleMode::GuardMode), 25);
  EXPECT_EQ(GeneralSettings::GetBattleModeUnlockLv(BattleMode::HeroRoadElite), 40);
  EXPECT_EQ(GeneralSettings::GetBattleModeUnlockLv(BattleMode::HeroRoadBoss), 40);
  EXPECT_EQ(GeneralSettings::GetBattleModeUnlockLv(BattleMode::Challenge), 999);
  EXPECT_EQ(GeneralSettings::GetFunctionUnlockLv(MainFunctionType::Adventure), 3);
  EXPECT_EQ(GeneralSettings::GetFunctionUnlockLv(MainFunctionType::Store), 10);
  EXPECT_EQ(GeneralSettings::GetFunctionUnlockLv(MainFunctionType::PVP), 1);
}

TEST_F(ItemRulesTest, CurvesAreFlatOutsideTheirPointsAndStraightBetween) {
  const auto& curves = GeneralSettings::GenSpecialItemModifierCurves();
  // Outside its points a curve holds the end value and does not continue its slope, so levels
  // beyond the range cannot push a modifier past its limits.
  EXPECT_EQ(curves.baseCruve.Evaluate(-0.5f), 0.0f);
  EXPECT_FLOAT_EQ(curves.baseCruve.Evaluate(0.25f), 0.25f);
  EXPECT_EQ(curves.baseCruve.Evaluate(1.5f), 1.0f);
  EXPECT_FLOAT_EQ(curves.jewelAbsPlusCurve.Evaluate(0.5f), 0.05f);
  EXPECT_FLOAT_EQ(curves.jewelRelPlusCurve.Evaluate(0.75f), 0.625f);
  EXPECT_EQ(curves.runeRelPlusCurve.Evaluate(0.05f), 0.0f);  // on the flat first segment
  // NaN is neither below nor above any point, so it needs a defined result of its own, which is 0.
  EXPECT_EQ(curves.badgeRelPlusCurve.Evaluate(std::nanf("")), 0.0f);
  EXPECT_EQ(curves.runeRelPlusCurve.Points()[2].x, 1.0f / 3.0f);
}

// The expected values fit a weighted sum of the two curves, for Health 19200 for jewels and 6400
// for badges. At level 65 that is 19200 x 0.06667 + 6400 x 0.02326 = 1280 + 148.84. At level 100
// both curves are 1, which gives 25600. Attack comes to a fifth of Health and Defense to a tenth,
// while CritChance gets nothing.
TEST_F(ItemRulesTest, AbsoluteModifierFollowsJewelAndBadgeCurves) {
  struct Case {
    int playerLv;
    AttributeType type;
    float expected;
  };
  const Case cases[] = {
      {10, AttributeType::Health, 0.0f},    // below the jewel unlock level
      {40, AttributeType::Health, 512.0f},  // jewels 0.02667, badges just unlocked
      {40, AttributeType::Attack, 102.4f},    {65, AttributeType::Health, 1428.837f},  // jewels 0.06667, badges 0.02326
      {100, AttributeType::Health, 25600.0f}, {100, AttributeType::Attack, 5120.0f},
      {100, AttributeType::Defense, 2560.0f}, {100, AttributeType::CritChance, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(GeneralSettings::GetSpecialItemAbsoluteModifier(c.playerLv, c.type), c.expected, 0.01f)
        << c.playerLv << " " << EnumName(c.type);
  }
}

TEST_F(ItemRulesTest, RelativeModifierFollowsJewelRuneAndBadgeCurves) {
  // This modifier is a factor, so 1 means no bonus, whereas the absolute modifier above starts
  // from 0.
  EXPECT_EQ(GeneralSettings::GetSpecialItemRelativeModifier(1), 1.0f);
  EXPECT_NEAR(GeneralSettings::GetSpecialItemRelativeModifier(50), 1.006593f, 1e-5f);
  EXPECT_FLOAT_EQ(GeneralSettings::GetSpecialItemRelativeModifier(100), 1.9f);
}

// ---- Shared utilities

TEST_F(ItemRulesTest, GetRandPicksByRunningSumsWithTheTopValueOnIndexZero) {
  for (int i = 0; i < 500; ++i) EXPECT_EQ(GameUtil::GetRand(std::vector<int>{100}, 100), 0);
  // [0, 100]: a in 1..99 gives 1, a = 100 gives 0.
  EXPECT_NEAR(ShareOf({0, 100}, 0, 20000), 0.01, 0.003);
  // An index with rate 0 in the middle is unreachable: its running sum equals the one before it,
  // so no drawn value falls between them.
  EXPECT_NEAR(ShareOf({0, 0, 100}, 1, 2000), 0.0, 1e-9);
  // Index 0 takes a in 1..29 and a = 100: 30 of 100.
  EXPECT_NEAR(ShareOf({30, 70}, 0, 20000), 0.30, 0.015);
  // The running sums are 10, 40, 70 and 100, and an index takes the values below its sum. Index 3
  // therefore gets 70 to 99, which is 30 values; the 100 it might be expected to take goes to
  // index 0.
  EXPECT_NEAR(ShareOf({10, 30, 30, 30}, 3, 20000), 0.30, 0.015);
}

TEST_F(ItemRulesTest, NumberComparisons) {
  EXPECT_EQ(GameUtil::ItemVsType(2.0f, 1.0f), ContrastType::Up);
  EXPECT_EQ(GameUtil::ItemVsType(1.0f, 2.0f), ContrastType::Lower);
  EXPECT_EQ(GameUtil::ItemVsType(1.0f, 1.0f), ContrastType::Equal);

  const Item now(HeroWith(10, 10, 10));
  EXPECT_TRUE(GameUtil::IsBetterItem(Item(HeroWith(11, 11, 11)), now));
  // Better means strictly higher in Health, Attack and Defense together. Here an equal Attack is
  // enough to refuse, and in the next case one lower value outweighs two large gains.
  EXPECT_FALSE(GameUtil::IsBetterItem(Item(HeroWith(11, 10, 11)), now));
  EXPECT_FALSE(GameUtil::IsBetterItem(Item(HeroWith(99, 99, 9)), now));
  EXPECT_FALSE(GameUtil::IsBetterItem(now, now));
  const Item wing(std::make_shared<SpecialItemAttributes>(ItemType::Wing, 1, ItemGrade::UR));
  // Items of another category are not ranked against a hero, whatever their grade.
  EXPECT_FALSE(GameUtil::IsBetterItem(wing, now));
}

TEST_F(ItemRulesTest, NumberTexts) {
  const std::pair<float, const char*> floats[] = {
      {1.5f, "1.5"},
      {2.0f, "2"},
      {1.234f, "1.23"},
      {0.0f, "0"},
      {0.125f, "0.13"},
      {1.005f, "1.01"},
      {99.999f, "100"},
      {-1.5f, "-1.5"},
      {-0.001f, "0"},
      {12345678.0f, "12345680"},
      {0.052f * 100.0f, "5.2"},
  };
  // Texts have at most two decimals and no trailing zeros. The float nearest to 1.005 lies
  // slightly below it, yet the result is 1.01, so rounding has to start from the short decimal
  // form and not from the exact binary value. The same limit of about seven digits turns 12345678
  // into 12345680. A small negative must lose its sign when it rounds to zero.
  for (const auto& [value, text] : floats) EXPECT_EQ(GameUtil::GetFloatStr(value), text) << value;

  // Rounds up, so -1.5 becomes -1. Values beyond the int range are clamped to its ends and NaN
  // gives 0, because converting them directly to int would be undefined behaviour.
  EXPECT_EQ(GameUtil::GetIntNum(1.2f), 2);
  EXPECT_EQ(GameUtil::GetIntNum(-1.5f), -1);
  EXPECT_EQ(GameUtil::GetIntNum(3e10f), INT_MAX);
  EXPECT_EQ(GameUtil::GetIntNum(-3e10f), INT_MIN);
  EXPECT_EQ(GameUtil::GetIntNum(std::nanf("")), 0);

  EXPECT_EQ(GameUtil::GetAttributesString(AttributeType::Health, 100.2f), "101");
  // Ratios are multiplied by 100 and shown as percentages with the decimals they need, while
  // Health is rounded up to a whole number first.
  EXPECT_EQ(GameUtil::GetAttributesString(AttributeType::CritChance, 0.052f), "5.2%");
  EXPECT_EQ(GameUtil::GetAttributesString(AttributeType::AttackPercent, 0.1f), "10%");
  EXPECT_EQ(GameUtil::GetIntName(0), "YOU");
  EXPECT_EQ(GameUtil::GetIntName(3), "BOSS");
}

TEST_F(ItemRulesTest, WeekStartsOnMondayMidnight) {
  const std::pair<int, const char*> days[] = {{5, "2026-01-05 00:00:00"},   // Monday
                                              {10, "2026-01-05 00:00:00"},  // Saturday
                                              {11, "2026-01-05 00:00:00"},  // Sunday: six days back
                                              {12, "2026-01-12 00:00:00"}};
  for (const auto& [day, start] : days) {
    // The late hour shows that the time of day is dropped and not carried over to the Monday.
    SetLocalTime(2026, 1, day, 23, 30, 0);
    EXPECT_EQ(GameUtil::WeekStartTime().ToString("yyyy-MM-dd HH:mm:ss"), start) << day;
  }
  SetLocalTime(2026, 1, 1, 12, 0, 0);  // a Thursday; the week began in the old year
  EXPECT_EQ(GameUtil::WeekStartTime().ToString("yyyy-MM-dd"), "2025-12-29");
  // The next start is counted from the date passed in and not from the clock, here across the
  // change of year.
  EXPECT_EQ(GameUtil::NextWeekStartTime(GameUtil::WeekStartTime()).ToString("yyyy-MM-dd"), "2026-01-05");
  EXPECT_EQ(GameUtil::TodayDateString(), "2026-01-01");
}

TEST_F(ItemRulesTest, GradeColours) {
  EXPECT_EQ(GameUtil::GetGradeColor(ItemGrade::C), (Color{0.0f, 1.0f, 0.0f, 1.0f}));
  EXPECT_EQ(GameUtil::GetGradeColor(ItemGrade::B), (Color{23.0f / 255.0f, 201.0f / 255.0f, 1.0f, 1.0f}));
  EXPECT_EQ(GameUtil::GetGradeColor(ItemGrade::SSR), (Color{1.0f, 0.0f, 0.0f, 1.0f}));
  EXPECT_EQ(GameUtil::GetGradeColor(ItemGrade::D), Color::White());
  EXPECT_EQ(GameUtil::GetGradeColor(ItemGrade::UR), Color::White());
  // Item attributes use a palette of their own: UR and D have colours here, although the plain
  // grade colour for both is white.
  EXPECT_EQ(GameUtil::GetItemAttributesGradeColor(ItemGrade::UR),
            (Color{150.0f / 255.0f, 251.0f / 255.0f, 117.0f / 255.0f, 1.0f}));
  EXPECT_EQ(GameUtil::GetItemAttributesGradeColor(ItemGrade::D), Color::FromHex("#d1d0cb"));
  EXPECT_EQ(GameUtil::GetItemAttributesGradeColor(static_cast<ItemGrade>(9)), Color::White());
  // Text with five digits is malformed and gives white, so a bad colour shows up as plain text and
  // not as an error.
  EXPECT_EQ(Color::FromHex("#12345"), Color::White());
}

TEST_F(ItemRulesTest, RichTextAndIconPaths) {
  // Five colours repeat in order, so the sixth character, f, gets the colour of a again.
  EXPECT_EQ(GameUtil::GetColorfulRichText("abcdef"),
            "<color=#ff9cf9>a</color><color=#20eaf1>b</color><color=#6ff37e>c</color>"
            "<color=#fae881>d</color><color=#ff7572>e</color><color=#ff9cf9>f</color>");
  // The three bytes form one UTF-8 character and must stay inside one tag. Stepping byte by byte
  // would tear it apart and also shift the colour of the x that follows.
  EXPECT_EQ(GameUtil::GetColorfulRichText("\xE5\x8B\x87x"),
            "<color=#ff9cf9>\xE5\x8B\x87</color><color=#20eaf1>x</color>");
  EXPECT_EQ(GameUtil::GetColorfulRichText(""), "");
  // Index 0 stands for the path without a suffix; the 2 below is appended as _2.
  EXPECT_EQ(GameUtil::GetJewelIconResourcesPath(AttributeType::Health, ItemGrade::SS, 0),
            "Textures/Icon/Jewel/Health/SS");
  EXPECT_EQ(GameUtil::GetJewelIconResourcesPath(AttributeType::Attack, ItemGrade::UR, 2),
            "Textures/Icon/Jewel/Attack/UR_2");
}
