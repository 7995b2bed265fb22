// The shipped jewel, badge and rune tables against what the monsters assume
// each system gives: a reference holding at each checked level stays within
// 25% of its system's part of the modifier curves.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "TableOverrideFixture.h"
#include "core/ConfigLoader.h"
#include "core/EnumNames.h"
#include "core/GeneralSettings.h"
#include "growth/BadgeManager.h"
#include "growth/JewelManager.h"
#include "growth/RuneManager.h"
#include "player/BaseDataManager.h"

namespace {

using namespace Vandrel::QM::Core;

// A share of the expected value, not an absolute margin: where the curve expects 400, anything
// from 300 to 500 passes.
constexpr float kTolerance = 0.25f;
constexpr std::array<AttributeType, 3> kFlat{AttributeType::Health, AttributeType::Attack, AttributeType::Defense};
constexpr std::array<AttributeType, 3> kPercents{AttributeType::HealthPercent, AttributeType::AttackPercent,
                                                 AttributeType::DefensePercent};

enum class System { Jewel, Badge, Rune };

const SpecialItemModifierCurves& Curves() { return GeneralSettings::GenSpecialItemModifierCurves(); }

// Evaluates a curve over the span from the unlock level, at 0, to the highest player level, at 1.
// With an unlock at 40 and a maximum of 100, level 70 would be read at 30 / 60 = 0.5. A level
// below the unlock gives a negative position.
double OnCurve(const ModifierCurve& curve, int level, int unlockLv) {
  return curve.Evaluate(static_cast<float>(level - unlockLv) /
                        static_cast<float>(ConfigLoader::MaxPlayerLv - unlockLv));
}

// Each system's curve at a level, before the rules weigh it.
double FlatCurve(System system, int level) {
  // Whatever is not Jewel gets the badge curve here. Runes have no flat part, and ExpectOnCurve
  // skips them before this could be asked for.
  return system == System::Jewel ? OnCurve(Curves().jewelAbsPlusCurve, level, GeneralSettings::JewelUnlockLv)
                                 : OnCurve(Curves().badgeAbsPlusCurve, level, GeneralSettings::BadgeUnlockLv);
}

double PercentCurve(System system, int level) {
  switch (system) {
    // The jewel percentages are measured from the empower level, not from the level at which
    // jewels themselves unlock.
    case System::Jewel: return OnCurve(Curves().jewelRelPlusCurve, level, GeneralSettings::JewelEmpowerUnlockLv);
    case System::Badge: return OnCurve(Curves().badgeRelPlusCurve, level, GeneralSettings::BadgeUnlockLv);
    case System::Rune: break;
  }
  return OnCurve(Curves().runeRelPlusCurve, level, GeneralSettings::RuneUnlockLv);
}

// Solves a x = b by elimination (the systems here are 2 or 3 equations).
template <std::size_t N>
std::array<double, N> Solve(std::array<std::array<double, N>, N> a, std::array<double, N> b) {
  // Each column is cleared in all the other rows, not just in those below, so only the diagonal is
  // left and a division per row finishes the job. For 2x + y = 5 and x + y = 3 the rows become 2x
  // = 4 and 0.5y = 0.5, so x = 2 and y = 1. The arguments are copies, so the caller's arrays stay
  // as they are. The equations must be independent, or a pivot of zero ends up as a divisor.
  for (std::size_t col = 0; col < N; ++col) {
    std::size_t pivot = col;
    for (std::size_t row = col + 1; row < N; ++row) {
      // Taking the largest entry as pivot keeps a zero off the diagonal, which would occur when a
      // curve is still 0 at one of the sampled levels.
      if (std::abs(a[row][col]) > std::abs(a[pivot][col])) pivot = row;
    }
    std::swap(a[col], a[pivot]);
    std::swap(b[col], b[pivot]);
    for (std::size_t row = 0; row < N; ++row) {
      if (row == col) continue;
      // Must be read before the inner loop, which overwrites a[row][col] in its first step.
      const double factor = a[row][col] / a[col][col];
      for (std::size_t k = col; k < N; ++k) a[row][k] -= factor * a[col][k];
      b[row] -= factor * b[col];
    }
  }
  for (std::size_t i = 0; i < N; ++i) b[i] /= a[i][i];
  return b;
}

// The modifiers add up the systems' curves, each times a weight of the rules;
// the weights are read back from the modifiers themselves at a few levels.
double FlatPart(System system, int level, AttributeType type) {
  // Two unknown weights need two levels, and the curves must stand in different proportions at
  // them. The weights are solved anew for the given attribute type, since the modifier depends on
  // it.
  constexpr std::array<int, 2> levels{30, 100};
  std::array<std::array<double, 2>, 2> curves{};
  std::array<double, 2> totals{};
  for (std::size_t i = 0; i < levels.size(); ++i) {
    curves[i] = {FlatCurve(System::Jewel, levels[i]), FlatCurve(System::Badge, levels[i])};
    totals[i] = GeneralSettings::GetSpecialItemAbsoluteModifier(levels[i], type);
  }
  const auto weights = Solve(curves, totals);
  // The index follows the column order in curves above: jewel first, badge second.
  return weights[system == System::Jewel ? 0 : 1] * FlatCurve(system, level);
}

double PercentPart(System system, int level) {
  // Three systems share the percentages, so three levels are needed to tell their weights apart.
  constexpr std::array<int, 3> levels{40, 70, 100};
  constexpr std::array<System, 3> systems{System::Jewel, System::Rune, System::Badge};
  std::array<std::array<double, 3>, 3> curves{};
  std::array<double, 3> totals{};
  for (std::size_t i = 0; i < levels.size(); ++i) {
    for (std::size_t s = 0; s < systems.size(); ++s) curves[i][s] = PercentCurve(systems[s], levels[i]);
    // The relative modifier is a factor, 1 plus the weighted curves; without taking off the 1 the
    // equations would not add up.
    totals[i] = GeneralSettings::GetSpecialItemRelativeModifier(levels[i]) - 1.0;
  }
  const auto weights = Solve(curves, totals);
  const auto s = static_cast<std::size_t>(std::find(systems.begin(), systems.end(), system) - systems.begin());
  return weights.at(s) * PercentCurve(system, level);  // at(): GCC 12 at -O3 warns that s may be 3
}

int UnlockLevel(System system) {
  switch (system) {
    case System::Jewel: return GeneralSettings::JewelUnlockLv;
    case System::Badge: return GeneralSettings::BadgeUnlockLv;
    case System::Rune: break;
  }
  return GeneralSettings::RuneUnlockLv;
}

// Checks the team's flat bonus and percentages against the system's part.
// The curves are still 0 at an unlock level (and five levels on): there the
// first step must give something, and at most a quarter of what the curve
// expects ten levels after the unlock.
void ExpectOnCurve(System system, int level, const CharacterAttributes& team, bool checkPercents = true) {
  const bool firstStep = level == UnlockLevel(system);
  // The later value is worked out on each call but compared only at the first step, where the
  // expected value itself is 0 and leaves nothing to scale a tolerance by.
  const auto expect = [&](AttributeType type, double actual, double expected, double later, bool firstStepRaises) {
    const std::string what = fmt::format("{} at level {}", EnumText(type), level);
    if (!firstStep) {
      // When the expected value is 0 away from the unlock level, the tolerance is 0 too and the
      // team must have exactly nothing.
      EXPECT_NEAR(actual, expected, kTolerance * expected) << what;
      return;
    }
    // Guards the assumption behind this branch: if a curve is changed to start above 0, the check
    // fails here instead of quietly using the looser bounds.
    EXPECT_EQ(expected, 0.0) << what;
    EXPECT_LE(actual, kTolerance * later) << what;
    if (firstStepRaises) {
      EXPECT_GT(actual, 0.0) << what;
    }
  };
  for (const AttributeType type : kFlat) {
    if (system == System::Rune) continue;
    expect(type, team.GetAttribute(type), FlatPart(system, level, type), FlatPart(system, level + 10, type), true);
  }
  if (!checkPercents) return;
  for (const AttributeType type : kPercents) {
    // Only runes must raise the percentages at their first step; for jewels and badges they may
    // still be 0 there.
    expect(type, team.GetAttribute(type), PercentPart(system, level), PercentPart(system, level + 10),
           system == System::Rune);
  }
}

class GrowthBalanceTest : public TableOverrideTest {
 protected:
  // Writes the level straight into the player's data. Call it before steps that depend on the
  // level, such as unlocking a jewel table.
  PlayerManager& AtLevel(int level) {
    PlayerManager& pm = Player();
    pm.baseDataManager->playerLv = level;
    return pm;
  }
  // Recalculates before reading, so the totals take in the level that AtLevel wrote directly.
  const CharacterAttributes& Team() {
    Player().RefreshAttributes();
    return Player().PlayerAttributes();
  }
};

// ---- Jewels

// One jewel of a holding: its grade and, at UR, its stars.
struct Jewel {
  ItemGrade grade;
  int stars = 0;
};

// The set is made once per flat type, so {S, S, A} stands for nine jewels in all.
struct JewelHolding {
  int level;
  std::string table;
  std::vector<Jewel> eachType;  // the same set of Health, Attack and Defense jewels
};

// GoogleTest finds this by argument-dependent lookup and uses it to name the parameter in
// messages; otherwise it would print the raw bytes of the struct.
void PrintTo(const JewelHolding& holding, std::ostream* os) { *os << "level " << holding.level; }

class JewelBalanceTest : public GrowthBalanceTest, public ::testing::WithParamInterface<JewelHolding> {
 protected:
  // A starred jewel is two of one star less merged, as a player makes it.
  std::shared_ptr<JewelItem> Make(AttributeType type, Jewel jewel) {
    // The recursion ends at an unstarred jewel. Each star doubles what is needed, so UR2 is built
    // from two UR1, that is four UR jewels.
    if (jewel.stars == 0) return Player().GetJewel(type, jewel.grade);
    const Jewel lesser{jewel.grade, jewel.stars - 1};
    auto model = Make(type, lesser);
    // The second jewel is not kept in a variable because the merge finds it in the inventory; the
    // first one carries the star and is returned.
    Make(type, lesser);
    EXPECT_TRUE(Player().TryMergeJewel(model->InventoryId));
    return model;
  }
};

TEST_P(JewelBalanceTest, TheReferenceSetGivesWhatTheCurveExpects) {
  const JewelHolding& holding = GetParam();
  PlayerManager& pm = AtLevel(holding.level);
  pm.AddMaterialItem(MaterialItemType::Gem, 100'000);
  if (holding.table != JewelManager::DefaultJewelTable) {
    ASSERT_TRUE(pm.UnlockJewelTable(holding.table)) << "on sale from level " << holding.level;
  }
  ASSERT_TRUE(pm.EquipJewelTable(holding.table));
  for (const AttributeType type : kFlat) {
    for (const Jewel& jewel : holding.eachType) ASSERT_NE(Make(type, jewel), nullptr);
  }
  pm.JewelAutoEquip();
  // If a jewel were left out, the check below would measure a weaker set than the holding
  // describes. It also shows that jewels used up in merges are gone from the inventory.
  ASSERT_EQ(pm.EquipJewels().size(), pm.Jewels().size()) << "the table holds the whole set";
  ExpectOnCurve(System::Jewel, holding.level, Team());
}

constexpr Jewel D{ItemGrade::D}, B{ItemGrade::B}, A{ItemGrade::A}, S{ItemGrade::S}, SS{ItemGrade::SS},
    SSR{ItemGrade::SSR}, UR{ItemGrade::UR}, UR1{ItemGrade::UR, 1}, UR2{ItemGrade::UR, 2};

// The level names the test, and GoogleTest refuses duplicate names, so a level can appear only
// once in this list. The same goes for the badge and rune lists below.
INSTANTIATE_TEST_SUITE_P(
    Shipped, JewelBalanceTest,
    ::testing::Values(JewelHolding{15, "Balance_C", {D, D}}, JewelHolding{25, "Balance_B", {B, B, B}},
                      JewelHolding{30, "Balance_B", {A, A, A}}, JewelHolding{40, "Balance_B", {S, S, A}},
                      JewelHolding{50, "Balance_S", {S, S, S, S}}, JewelHolding{60, "Balance_S", {SS, SS, S, S}},
                      JewelHolding{70, "Balance_S", {SS, SS, SS, SS}}, JewelHolding{80, "Balance_S", {SSR, SS, SS, SS}},
                      JewelHolding{85, "Balance_SSR", {SSR, SS, SS, SS, SS}},
                      JewelHolding{90, "Balance_SSR", {SSR, SSR, SSR, SSR, SS}},
                      JewelHolding{95, "Balance_UR", {UR, SSR, SSR, SSR, SSR, SSR}},
                      JewelHolding{98, "Balance_UR", {UR1, UR, SSR, SSR, SSR, SSR}},
                      JewelHolding{100, "Balance_UR", {UR2, UR, SSR, SSR, SS, SS}}),
    [](const auto& test) { return "Level" + std::to_string(test.param.level); });

// ---- Badges

struct BadgeStep {
  // The orders are those bought at this grade, on top of everything needed to reach it: {A, 2}
  // means all orders of B, the upgrade to A, then two more.
  ItemGrade grade;
  int orders;
};

// When othersUnlocked is 0 the last field is never read, which is why level 40 can leave it empty.
struct BadgeHolding {
  int level;
  BadgeStep flat;      // the Health, Attack and Defense badges
  int othersUnlocked;  // the other badges, in table order
  BadgeStep others;
};

void PrintTo(const BadgeHolding& holding, std::ostream* os) { *os << "level " << holding.level; }

class BadgeBalanceTest : public GrowthBalanceTest, public ::testing::WithParamInterface<BadgeHolding> {
 protected:
  void Raise(AttributeType type, BadgeStep step) {
    PlayerManager& pm = Player();
    ASSERT_TRUE(pm.UnlockBadge(type));
    // The loops reread the grade and the orders through this reference, so they rely on the
    // operations changing the badge object in place.
    const BadgeItem& badge = *pm.BadgeInfo().at(type);
    while (badge.BadgeGrade < step.grade) {
      while (!badge.AllOrdersBought()) ASSERT_TRUE(pm.UpgradeBadge(type));
      ASSERT_TRUE(pm.gradeUpgradeBadge(type));
    }
    for (int i = 0; i < step.orders; ++i) ASSERT_TRUE(pm.UpgradeBadge(type));
  }
};

TEST_P(BadgeBalanceTest, TheReferenceBadgesGiveWhatTheCurveExpects) {
  const BadgeHolding& holding = GetParam();
  PlayerManager& pm = AtLevel(holding.level);
  for (const auto proof :
       {MaterialItemType::HeroProofB, MaterialItemType::HeroProofS, MaterialItemType::HeroProofSSR}) {
    // More than enough proofs, so that a price can't stop Raise; what the proofs cost to earn is
    // not part of this check.
    pm.AddMaterialItem(proof, 1'000'000);
  }
  std::vector<AttributeType> others;
  for (const auto& [type, badge] : pm.BadgeInfo()) {
    if (std::find(kFlat.begin(), kFlat.end(), type) == kFlat.end()) others.push_back(type);
  }
  for (const AttributeType type : kFlat) Raise(type, holding.flat);
  // Keeps the index below within the list if the shipped table loses a badge.
  ASSERT_LE(holding.othersUnlocked, static_cast<int>(others.size()));
  for (int i = 0; i < holding.othersUnlocked; ++i) Raise(others[static_cast<std::size_t>(i)], holding.others);
  // The tier bonus needs every badge; before that its steps of 1% cannot follow the curve.
  const bool allUnlocked = holding.othersUnlocked == static_cast<int>(others.size());
  // At the unlock level the percentages are checked even without all badges, because there
  // ExpectOnCurve only caps them at a quarter of the later part.
  ExpectOnCurve(System::Badge, holding.level, Team(), allUnlocked || holding.level == GeneralSettings::BadgeUnlockLv);
}

INSTANTIATE_TEST_SUITE_P(Shipped, BadgeBalanceTest,
                         ::testing::Values(BadgeHolding{40, {ItemGrade::B, 0}, 0, {}},
                                           BadgeHolding{50, {ItemGrade::B, 4}, 3, {ItemGrade::B, 0}},
                                           BadgeHolding{60, {ItemGrade::A, 2}, 4, {ItemGrade::B, 0}},
                                           BadgeHolding{70, {ItemGrade::A, 5}, 8, {ItemGrade::B, 0}},
                                           BadgeHolding{85, {ItemGrade::S, 0}, 8, {ItemGrade::A, 0}},
                                           BadgeHolding{90, {ItemGrade::SS, 0}, 8, {ItemGrade::S, 0}},
                                           BadgeHolding{95, {ItemGrade::SSR, 0}, 8, {ItemGrade::SSR, 0}},
                                           BadgeHolding{98, {ItemGrade::SSR, 3}, 8, {ItemGrade::SSR, 0}},
                                           BadgeHolding{100, {ItemGrade::UR, 0}, 8, {ItemGrade::UR, 0}}),
                         [](const auto& test) { return "Level" + std::to_string(test.param.level); });

// ---- Runes

struct RuneHolding {
  int level;
  std::string runeType;
  int steps;  // upgrade steps taken, five a level
};

void PrintTo(const RuneHolding& holding, std::ostream* os) { *os << "level " << holding.level; }

class RuneBalanceTest : public GrowthBalanceTest, public ::testing::WithParamInterface<RuneHolding> {};

TEST_P(RuneBalanceTest, TheReferenceRuneGivesWhatTheCurveExpects) {
  const RuneHolding& holding = GetParam();
  PlayerManager& pm = AtLevel(holding.level);
  // at() throws if the shipped table no longer has the rune type, so a renamed row fails this
  // test.
  const RuneInfoData& data = pm.RuneData().at(holding.runeType);
  // The lower of the two limits counts, since it is enough that one kind of exploring offers the
  // rune. The rune is handed out directly below, so this line alone ties it to the level.
  EXPECT_LE(std::min(data.NormalExploreLevelLimit, data.SpecialExploreLevelLimit), holding.level) << "offered by then";
  const auto rune = pm.runeManager->GetRuneObjectByInfo(data);
  pm.AddMaterialItem(MaterialItemType::AncientEssence, 1'000'000);
  // At five steps a level, the 20 steps of Granite_A are four levels and the 100 of Ember_UR are
  // twenty. Each step must succeed, so a holding beyond the rune's last step fails here.
  for (int i = 0; i < holding.steps; ++i) ASSERT_TRUE(pm.UpgradeRune(rune->RuneId));
  pm.EquipRune(rune->RuneId);
  // For runes this compares just the three percentages.
  ExpectOnCurve(System::Rune, holding.level, Team());
}

INSTANTIATE_TEST_SUITE_P(Shipped, RuneBalanceTest,
                         ::testing::Values(RuneHolding{25, "Ember_D", 0}, RuneHolding{40, "Verdant_A", 0},
                                           RuneHolding{50, "Granite_A", 20}, RuneHolding{55, "Ember_S", 0},
                                           RuneHolding{70, "Verdant_SS", 0}, RuneHolding{80, "Granite_SSR", 0},
                                           RuneHolding{85, "Ember_SSR", 40}, RuneHolding{90, "Verdant_UR", 0},
                                           RuneHolding{95, "Granite_UR", 50}, RuneHolding{100, "Ember_UR", 100}),
                         [](const auto& test) { return "Level" + std::to_string(test.param.level); });

}  // namespace
