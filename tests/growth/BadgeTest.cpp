/*
 * Replaces the badge table with three small rows and plays the badge operations against it:
 * unlocking, buying orders and raising the grade. Each test works through Player(), which reads
 * the table, so a table has to be written before that first call. An unlocked badge needs all the
 * orders of its grade before the grade can rise, and Raise follows that order for tests that start
 * higher up. The results are read from the badges, the proof balances, the recorded events and the
 * save file.
 */
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "TableOverrideFixture.h"
#include "core/ConfigTable.h"
#include "growth/BadgeManager.h"

namespace {

using namespace Vandrel::QM::Core;
using Vandrel::Game::Common::EGameEvent;

// Builds one table row with a value column per grade, such as B_Value, and price lists whose
// entries run from B to UR. At most six values fit, one for each name in grades. With these lists
// unlocking costs 10, an order at B costs 5 and at A 6, and leaving B costs 20.
Json BadgeRow(const std::vector<std::string>& values, const char* orderCount = "4,2,2,2,2,1") {
  const char* grades[] = {"B", "A", "S", "SS", "SSR", "UR"};
  Json row = Json::object();
  for (std::size_t i = 0; i < values.size(); ++i) row[std::string(grades[i]) + "_Value"] = values[i];
  row["enableCost"] = "10,0,0,0,0,0";
  row["orderCount"] = orderCount;
  row["orderCost"] = "5,6,7,8,9,10";
  row["gradeUpgradeCost"] = "20,30,40,50,60,70";
  return row;
}

// Three badges; Health's orders at B cost 5 proofs each, 4 of them, 100 to 200.
class BadgeTest : public TableOverrideTest {
 protected:
  void SetUp() override {
    TableOverrideTest::SetUp();
    Json rows = Json::object();
    rows["Health"] = BadgeRow({"100", "200", "300", "400", "500", "600"});
    rows["Attack"] = BadgeRow({"20", "40", "60", "80", "100", "120"});
    rows["CritChance"] = BadgeRow({"0.01", "0.02", "0.03", "0.04", "0.05", "0.06"});
    WriteTable("Badge/Attributes_Badges", rows);
  }

  // The pointer is followed unchecked, so ask only for a type that has a row in the table.
  BadgeItem& Badge(AttributeType type) { return *Player().badgeManager->Badge(type); }
  static constexpr MaterialItemType kProofs[] = {MaterialItemType::HeroProofB, MaterialItemType::HeroProofS,
                                                 MaterialItemType::HeroProofSSR};
  void GiveProofs(int each) {
    for (const auto proof : kProofs) Player().AddMaterialItem(proof, each);
  }
  // Takes away whatever balance is there, so proofs left over from Raise cannot pay for the action
  // a test looks at next.
  void ClearProofs() {
    for (const auto proof : kProofs)
      EXPECT_TRUE(Player().SubMaterialItem(proof, Player().GetMaterialItemNumber(proof)));
  }
  // Unlocks the badge and takes it to the grade through the operations.
  void Raise(AttributeType type, ItemGrade grade) {
    // Climbing from locked to UR takes 92 B proofs (10 + 4 x 5 + 20 + 2 x 6 + 30), 120 S and 78
    // SSR, so the proofs cannot run out on the way.
    GiveProofs(1000);
    if (!Badge(type).isUnlock) {
      ASSERT_TRUE(Player().UnlockBadge(type));
    }
    // The comparison relies on ItemGrade's values rising with the grade. The loop stops on
    // arrival, so the badge stands at the target grade with none of its orders bought.
    while (Badge(type).BadgeGrade < grade) {
      while (!Badge(type).AllOrdersBought()) ASSERT_TRUE(Player().UpgradeBadge(type));
      ASSERT_TRUE(Player().gradeUpgradeBadge(type));
    }
  }
  std::tuple<int, int, int> Proofs() {
    return {Player().HeroProofBNumber(), Player().HeroProofSNumber(), Player().HeroProofSSRNumber()};
  }
};

TEST_F(BadgeTest, ANewPlayerHasALockedBBadgePerRowAndNoBonus) {
  PlayerManager& player = Player();
  std::vector<AttributeType> order;
  for (const auto& [type, badge] : player.BadgeInfo()) {
    order.push_back(type);
    EXPECT_FALSE(badge->isUnlock);
    EXPECT_EQ(badge->BadgeGrade, ItemGrade::B);
    EXPECT_EQ(badge->CurrentNeededOrderCount, 0);
  }
  EXPECT_EQ(order,
            (std::vector<AttributeType>{AttributeType::Health, AttributeType::Attack, AttributeType::CritChance}));
  // The bonus has an entry for each row and for the three tier percentages even while everything
  // is locked, zero instead of absent.
  const AttributeMap none{{AttributeType::Health, 0.0f},        {AttributeType::Attack, 0.0f},
                          {AttributeType::CritChance, 0.0f},    {AttributeType::AttackPercent, 0.0f},
                          {AttributeType::HealthPercent, 0.0f}, {AttributeType::DefensePercent, 0.0f}};
  EXPECT_EQ(player.BadgeAttribute(), none);
  // C lies below the lowest badge grade and means that no tier has been reached.
  EXPECT_EQ(player.MinGrade(), ItemGrade::C);
  EXPECT_TRUE(std::filesystem::exists(SaveFilePath("")));
}

TEST_F(BadgeTest, EachOrderCoversItsShareOfTheGapAndTheGradeUpgradeLandsOnTheNextValue) {
  // Exactly the 50 proofs for the unlock, four orders and the grade upgrade; the zero balance at
  // the end shows that each price was charged once.
  Player().AddMaterialItem(MaterialItemType::HeroProofB, 10 + 4 * 5 + 20);
  ASSERT_TRUE(Player().UnlockBadge(AttributeType::Health));
  // The orders of a grade share 80% of the gap to the next value: 100 x 0.8 / 4 = 20 each. Four
  // orders therefore stop at 180, and the last 20 come with the grade upgrade.
  const float expected[] = {100.0f, 120.0f, 140.0f, 160.0f, 180.0f};
  for (int orders = 0; orders <= 4; ++orders) {
    EXPECT_EQ(Badge(AttributeType::Health).PropertyValue(), expected[orders]) << orders << " orders";
    if (orders < 4) {
      ASSERT_TRUE(Player().UpgradeBadge(AttributeType::Health));
    }
  }
  EXPECT_EQ(Badge(AttributeType::Health).NextPropertyValue(), 200.0f);
  EXPECT_FALSE(Player().UpgradeBadge(AttributeType::Health));  // every order of B is bought

  ASSERT_TRUE(Player().gradeUpgradeBadge(AttributeType::Health));
  EXPECT_EQ(Badge(AttributeType::Health).BadgeGrade, ItemGrade::A);
  EXPECT_EQ(Badge(AttributeType::Health).CurrentNeededOrderCount, 0);
  EXPECT_EQ(Badge(AttributeType::Health).PropertyValue(), 200.0f);
  EXPECT_EQ(Player().BadgeAttribute().at(AttributeType::Health), 200.0f);
  EXPECT_EQ(Player().HeroProofBNumber(), 0);
}

TEST_F(BadgeTest, TheProofThatPaysFollowsTheBadgesGrade) {
  const std::pair<ItemGrade, MaterialItemType> cases[] = {
      {ItemGrade::B, MaterialItemType::HeroProofB},     {ItemGrade::A, MaterialItemType::HeroProofB},
      {ItemGrade::S, MaterialItemType::HeroProofS},     {ItemGrade::SS, MaterialItemType::HeroProofS},
      {ItemGrade::SSR, MaterialItemType::HeroProofSSR}, {ItemGrade::UR, MaterialItemType::HeroProofSSR}};
  for (const auto& [grade, proof] : cases) {
    BadgeItem badge(AttributeType::Health);
    badge.BadgeGrade = grade;
    EXPECT_EQ(badge.CostMaterial(), proof) << EnumText(grade);
  }

  // From A to S the upgrade is paid in B proofs; the orders of S in S proofs.
  Raise(AttributeType::Health, ItemGrade::S);
  ClearProofs();
  // Seven is the price of an order at S, so this B balance would be enough if the kind of proof
  // did not matter. The final balance shows that the seven S proofs were taken instead.
  Player().AddMaterialItem(MaterialItemType::HeroProofB, 7);
  EXPECT_FALSE(Player().UpgradeBadge(AttributeType::Health));
  Player().AddMaterialItem(MaterialItemType::HeroProofS, 7);
  EXPECT_TRUE(Player().UpgradeBadge(AttributeType::Health));
  EXPECT_EQ(Proofs(), std::make_tuple(7, 0, 0));
}

TEST_F(BadgeTest, AtURTheValueIsTheURValueAndEveryActionIsRefused) {
  Raise(AttributeType::Attack, ItemGrade::UR);
  // The table does list an order and an upgrade price for UR, and Raise leaves proofs to spare, so
  // the refusals below come from the grade and not from a lack of means.
  const auto before = Proofs();
  EXPECT_EQ(Badge(AttributeType::Attack).PropertyValue(), 120.0f);
  EXPECT_EQ(Badge(AttributeType::Attack).NextPropertyValue(), 120.0f);
  EXPECT_FALSE(Player().UnlockBadge(AttributeType::Attack));
  EXPECT_FALSE(Player().UpgradeBadge(AttributeType::Attack));
  EXPECT_FALSE(Player().gradeUpgradeBadge(AttributeType::Attack));
  EXPECT_EQ(Proofs(), before);
  EXPECT_EQ(Badge(AttributeType::Attack).BadgeGrade, ItemGrade::UR);
}

TEST_F(BadgeTest, TheLowestGradeGivesTheTierBonusOnlyWhenEveryBadgeIsUnlocked) {
  Raise(AttributeType::Health, ItemGrade::SS);
  Raise(AttributeType::Attack, ItemGrade::S);
  EXPECT_EQ(Player().BadgeAttribute().at(AttributeType::AttackPercent), 0.0f);  // CritChance is locked
  EXPECT_EQ(Player().GetHasGainBadgeGradeBonus(), std::make_pair(ItemGrade::C, 0.0f));
  // The tuple holds the next tier, how many badges already reach it, how many there are, and the
  // bonus it brings: two of three are at B or above, for 1%.
  EXPECT_EQ(Player().NotGainBadgeGradeBonus(), std::make_tuple(ItemGrade::B, 2, 3, 0.01f));

  Raise(AttributeType::CritChance, ItemGrade::S);
  const AttributeMap bonus = Player().BadgeAttribute();
  for (const auto type : {AttributeType::AttackPercent, AttributeType::HealthPercent, AttributeType::DefensePercent}) {
    EXPECT_EQ(bonus.at(type), 0.03f) << EnumText(type);
  }
  EXPECT_EQ(Player().MinGrade(), ItemGrade::S);
  EXPECT_EQ(Player().GetHasGainBadgeGradeBonus(), std::make_pair(ItemGrade::S, 0.03f));
  // Only Health has reached SS, so one badge of three counts towards the next tier.
  EXPECT_EQ(Player().NotGainBadgeGradeBonus(), std::make_tuple(ItemGrade::SS, 1, 3, 0.04f));
}

TEST_F(BadgeTest, ARefusedActionChangesNothingAndTellsNobody) {
  Record({EGameEvent::eGameEvent_EquipChange, EGameEvent::eGameEvent_ActiveBadge});
  // One proof short of the unlock price.
  Player().AddMaterialItem(MaterialItemType::HeroProofB, 9);
  EXPECT_FALSE(Player().UnlockBadge(AttributeType::Health));        // 10 needed
  EXPECT_FALSE(Player().UpgradeBadge(AttributeType::Health));       // locked
  EXPECT_FALSE(Player().gradeUpgradeBadge(AttributeType::Health));  // locked
  EXPECT_FALSE(Player().UnlockBadge(AttributeType::Defense));       // no such badge
  EXPECT_TRUE(events.empty());

  // Brings the balance to 30. The unlock leaves 20, just the price of the grade upgrade, so the
  // refusal below can only be due to the missing orders.
  Player().AddMaterialItem(MaterialItemType::HeroProofB, 1 + 20);
  ASSERT_TRUE(Player().UnlockBadge(AttributeType::Health));
  events.clear();
  EXPECT_FALSE(Player().UnlockBadge(AttributeType::Health));        // unlocked already
  EXPECT_FALSE(Player().gradeUpgradeBadge(AttributeType::Health));  // orders missing
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Player().HeroProofBNumber(), 20);
  EXPECT_EQ(Badge(AttributeType::Health).BadgeGrade, ItemGrade::B);
}

TEST_F(BadgeTest, ChangesAnnounceThemselvesAndRaiseTheTeam) {
  PlayerManager& player = Player();
  // The mage's 1000 health is the base for the totals below: the unlock adds the B value of 100,
  // and the upgrade to A makes that 200.
  player.EquipItem(std::make_shared<Item>(std::make_shared<HeroAttributes>(
      ItemType::Mage, ItemGrade::S,
      AttributeMap{{AttributeType::Health, 1000.0f}, {AttributeType::CritChance, 0.1f}})));
  Record(
      {EGameEvent::eGameEvent_EquipChange, EGameEvent::eGameEvent_ActiveBadge, EGameEvent::eGameEvent_AttributeChange});
  GiveProofs(1000);

  ASSERT_TRUE(player.UnlockBadge(AttributeType::Health));
  EXPECT_EQ(events, (std::vector<std::string>{"AttributeChange", "EquipChange", "ActiveBadge"}));
  EXPECT_EQ(player.PlayerAttributes().TeamHealth(), 1100.0f);

  // Compared as a difference, so other sources of crit chance do not enter into the check.
  const float crit = player.PlayerAttributes().allAttributes.at(AttributeType::CritChance);
  ASSERT_TRUE(player.UnlockBadge(AttributeType::CritChance));
  EXPECT_NEAR(player.PlayerAttributes().allAttributes.at(AttributeType::CritChance) - crit, 0.01f, 1e-6f);

  for (int i = 0; i < 4; ++i) ASSERT_TRUE(player.UpgradeBadge(AttributeType::Health));
  events.clear();
  ASSERT_TRUE(player.gradeUpgradeBadge(AttributeType::Health));
  // The list is compared whole, so both repetition and order count: a grade upgrade refreshes the
  // attributes twice before EquipChange and, unlike an unlock, sends no ActiveBadge.
  EXPECT_EQ(events, (std::vector<std::string>{"AttributeChange", "AttributeChange", "EquipChange"}));
  EXPECT_EQ(player.PlayerAttributes().TeamHealth(), 1200.0f);
}

TEST_F(BadgeTest, TheBadgesAreReadBackFromTheFileNamedDotJson) {
  Raise(AttributeType::Attack, ItemGrade::A);
  ASSERT_TRUE(Player().UpgradeBadge(AttributeType::Attack));
  PlayerManager& player = RestartPlayer();
  // Type and grade are saved as numbers, Attack as 2 and A as 4, so renumbering either enum would
  // change the meaning of existing saves.
  EXPECT_EQ(SavedRecord("")["Badges"]["Attack"],
            Json::parse(R"({"Unlock":true,"BadgeType":2,"Grade":4,"CurOrderCount":1})"));
  const BadgeItem& attack = *player.BadgeInfo().at(AttributeType::Attack);
  EXPECT_TRUE(attack.isUnlock);
  EXPECT_EQ(attack.BadgeGrade, ItemGrade::A);
  EXPECT_EQ(attack.PropertyValue(), 48.0f);  // 40 + 20 x 0.8 / 2
  // The price is not part of the saved record; it has to be worked out again from the table for
  // the restored grade.
  EXPECT_EQ(attack.OrderCost, 6);
  EXPECT_FALSE(player.BadgeInfo().at(AttributeType::Health)->isUnlock);
}

TEST_F(BadgeTest, APriceListWithoutAnEntryPerGradeIsAFaultNamingItsCell) {
  Json rows = Json::object();
  // Five order counts for six grades, so UR is left without an entry.
  rows["Health"] = BadgeRow({"100", "200", "300", "400", "500", "600"}, "4,2,2,2,2");
  WriteTable("Badge/Attributes_Badges", rows);
  try {
    Player();
    // Reached only when no exception came; an exception of another type passes the handler below
    // and fails the test as well.
    FAIL() << "the table was accepted";
  } catch (const ConfigError& e) {
    EXPECT_EQ(e.Table(), "Config/Badge/Attributes_Badges");
    EXPECT_EQ(e.RowKey(), "Health");
    EXPECT_EQ(e.Column(), "orderCount");
  }
}

}  // namespace
