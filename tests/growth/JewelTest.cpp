/*
 * Tests the jewel system end to end: drawing jewels, merging them, placing them in a table's
 * slots, buying tables, and saving and reloading the record. The fixture writes small jewel and
 * table configs with round numbers, so each expected attribute can be worked out by hand. Tests
 * act mostly through the player facade and go to the jewel manager when they must bypass payment
 * or inspect its id counter. Jewels are shared pointers into the live inventory, so a test can
 * keep one and watch its grade, stars and equipped state change. A test that needs different
 * config or saved data must write it before the player that reads it is created.
 */
#include <fmt/format.h>

#include <map>

#include "TableOverrideFixture.h"
#include "core/EnumNames.h"
#include "growth/JewelManager.h"
#include "growth/JewelManagerSave.h"
#include "player/BaseDataManager.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"

namespace {

using namespace Vandrel::QM::Core;
using Vandrel::Game::Common::EGameEvent;

// Jewel values double per grade: Health 250, Attack 25, Defense 10 at D
// (so Attack C is 50, B 100, UR 3200). Stars at UR add 10 x the D value of
// the type per star and 0.01 per star of the type's special attribute.
Json JewelRows() {
  // Each type carries its D value and the name of its special attribute, from which the star rows
  // are built.
  const std::map<std::string, std::pair<int, std::string>> types{
      {"Health", {250, "HealthSteal"}}, {"Attack", {25, "CritChance"}}, {"Defense", {10, "DamageReduction"}}};
  Json rows = Json::object();
  for (const auto& [type, base] : types) {
    Json& row = rows[type];
    int value = base.first;
    // The doubling depends on the enum listing its grades in ascending order from D. Attack starts
    // at 25 and reaches 3200 at UR after seven doublings.
    for (const auto& [grade, name] : EnumMembers<ItemGrade>()) {
      row[fmt::format("{}_Value", name)] = std::to_string(value);
      value *= 2;
    }
    for (int star = 1; star <= 3; ++star) {
      // The text holds two attribute pairs, so Health at two stars becomes
      // "Health:5000,HealthSteal:0.02". The literal "0.0" prefix fits one-digit star counts.
      row[fmt::format("UR{}Star_Value", star)] =
          fmt::format("{}:{},{}:0.0{}", type, base.first * 10 * star, base.second, star);
    }
  }
  return rows;
}

// Numbers are written as strings, as in the jewel rows. The Attack multiplier is taken as text so
// that a fraction such as 1.5 reaches the table exactly as typed.
Json TableRow(const char* grade, int health, int attack, int defense, const char* attackMultiplier, int unlockLv,
              int gemCost, const char* extra) {
  return Json{{"grade", grade},
              {"healthJewelNum", std::to_string(health)},
              {"attackJewelNum", std::to_string(attack)},
              {"defenseJewelNum", std::to_string(defense)},
              {"healthJewelMultiplier", "1"},
              {"attackJewelMultiplier", attackMultiplier},
              {"defenseJewelMultiplier", "1"},
              {"unlockLv", std::to_string(unlockLv)},
              {"gemCost", std::to_string(gemCost)},
              {"extraAttributes", extra}};
}

class JewelTest : public TableOverrideTest {
 protected:
  // Both configs are written here, before a test body first asks for the player, because a new
  // record already picks its default table from them.
  void SetUp() override {
    TableOverrideTest::SetUp();
    WriteTable("Jewel/Attributes_Jewels", JewelRows());
    Json tables = Json::object();
    tables["Balance_C"] = TableRow("C", 2, 2, 2, "1", 15, 0, "CritChance:0.01");
    tables["Fury_A"] = TableRow("A", 0, 2, 1, "1.5", 20, 300, "");
    tables["Wide_S"] = TableRow("S", 5, 5, 5, "1", 30, 500, "DodgeChance:0.02");
    WriteTable("Jewel/Attributes_JewelTables", tables);
  }

  JewelManager& Manager() { return *Player().jewelManager; }
  std::shared_ptr<JewelItem> Give(AttributeType type, ItemGrade grade) { return Player().GetJewel(type, grade); }
  // A new jewel has no stars, so the star is set by hand. FillData must follow, because the value
  // and the extra attributes are derived from type, grade and star and would otherwise still
  // describe the plain UR jewel.
  std::shared_ptr<JewelItem> GiveWithStars(AttributeType type, int stars) {
    auto jewel = Give(type, ItemGrade::UR);
    jewel->ExtraStar = stars;
    jewel->FillData();
    return jewel;
  }
  // Owns and equips a table without paying for it.
  void SwitchTable(const std::string& name) {
    if (!Manager().OwnsJewelTable(name)) {
      // A failing ASSERT returns from this helper only, and the calling test goes on. It also
      // requires the helper to return void.
      ASSERT_TRUE(Manager().UnlockJewelTable(name));
    }
    ASSERT_TRUE(Player().EquipJewelTable(name));
  }
  // Keeps the order of the equipped list, so comparisons check which jewel comes first as well as
  // which ones are in.
  std::vector<std::int32_t> EquippedIds() {
    std::vector<std::int32_t> ids;
    for (const auto& jewel : Player().EquipJewels()) ids.push_back(jewel->InventoryId);
    return ids;
  }
};

TEST_F(JewelTest, ANewRecordOwnsAndEquipsTheDefaultTableWithNoJewels) {
  PlayerManager& player = Player();
  EXPECT_EQ(player.jewelTables(), std::vector<std::string>{"Balance_C"});
  EXPECT_EQ(player.jewelTable().jewelTableType, "Balance_C");
  EXPECT_EQ(player.jewelTable().attackJewelNum, 2);
  EXPECT_TRUE(player.Jewels().empty());
  // The three jewel types are present with zero even when nothing is equipped, while CritChance
  // comes from the extra attribute of Balance_C. The maps are compared whole, so an additional key
  // would fail the test.
  const AttributeMap expected{{AttributeType::Health, 0.0f},
                              {AttributeType::Attack, 0.0f},
                              {AttributeType::Defense, 0.0f},
                              {AttributeType::CritChance, 0.01f}};
  EXPECT_EQ(player.JewelAttrs(), expected);
  EXPECT_EQ(player.allJewelTables(), (std::vector<std::string>{"Balance_C", "Fury_A", "Wide_S"}));
  // The record stores just the type name of the table. Slot counts and multipliers are not saved
  // and come from the config on loading.
  EXPECT_EQ(SavedRecord("JewelManager"), Json::parse(R"({"DrawCount":0,"JewelTable":{"JewelTableType":"Balance_C"},
      "UnlockJewelTable":["Balance_C"],"Jewels":[],"JewelId":0})"));
}

TEST_F(JewelTest, IdsComeFromTheCounterAndAMergeKeepsTheModelsId) {
  // Starting the counter at 7 separates real counter use from ids that merely begin at zero. The
  // two jewels take 7 and 8, and the merge uses up no id, so the next one handed out is 9.
  Manager().GenrateJewelId = 7;
  const auto model = Give(AttributeType::Attack, ItemGrade::D);
  EXPECT_EQ(model->InventoryId, 7);
  EXPECT_EQ(Manager().GenrateJewelId, 8);
  EXPECT_EQ(Give(AttributeType::Attack, ItemGrade::D)->InventoryId, 8);

  ASSERT_TRUE(Player().TryMergeJewel(7));
  EXPECT_EQ(model->InventoryId, 7);
  EXPECT_EQ(Player().GetUniqueJewelId(), 9);
}

TEST_F(JewelTest, TwoUnequippedDJewelsMergeIntoOneCWithTheCValue) {
  const auto model = Give(AttributeType::Attack, ItemGrade::D);
  Give(AttributeType::Attack, ItemGrade::D);
  Give(AttributeType::Defense, ItemGrade::D);  // another type is no duplicate

  ASSERT_TRUE(Player().TryMergeJewel(model->InventoryId));
  // Three jewels were given and the merge consumed one Attack duplicate. The model itself is
  // upgraded in place, from 25 to 50.
  EXPECT_EQ(Player().Jewels().size(), 2u);
  EXPECT_EQ(model->Grade, ItemGrade::C);
  EXPECT_EQ(model->AttributeValue, 50.0f);
  EXPECT_EQ(Player().JewelMergeCount(), 1);
  EXPECT_FALSE(Player().TryMergeJewel(model->InventoryId));  // the only C left
}

TEST_F(JewelTest, TwoStarURJewelsMergeIntoThreeStarsAndNoFurther) {
  const auto model = GiveWithStars(AttributeType::Health, 2);
  GiveWithStars(AttributeType::Health, 2);
  EXPECT_TRUE(Player().CheckCanMergeJewel({AttributeType::Health, ItemGrade::UR, 2}));

  ASSERT_TRUE(Player().TryMergeJewel(model->InventoryId));
  EXPECT_EQ(model->Grade, ItemGrade::UR);
  EXPECT_EQ(model->ExtraStar, 3);
  // Stars leave the base value alone: it is still the UR value, 250 doubled seven times. What a
  // star adds goes into ExtraAttributes, here 250 x 10 x 3 = 7500 Health.
  EXPECT_EQ(model->AttributeValue, 32000.0f);
  const AttributeMap extra{{AttributeType::Health, 7500.0f}, {AttributeType::HealthSteal, 0.03f}};
  EXPECT_EQ(model->ExtraAttributes, extra);

  // A matching three-star partner now exists, so the refusal comes from the star limit and not
  // from a missing duplicate.
  GiveWithStars(AttributeType::Health, 3);
  EXPECT_FALSE(Player().CheckCanMergeJewel({AttributeType::Health, ItemGrade::UR, 3}));
  EXPECT_FALSE(Player().TryMergeJewel(model->InventoryId));
  EXPECT_EQ(Player().Jewels().size(), 2u);
}

TEST_F(JewelTest, AMergeWhoseOnlyDuplicateIsEquippedChangesNothing) {
  const auto model = Give(AttributeType::Attack, ItemGrade::D);
  const auto equipped = Give(AttributeType::Attack, ItemGrade::D);
  ASSERT_TRUE(Player().EquipJewel(equipped->InventoryId));
  EXPECT_TRUE(Manager().CheckCanMerge(model->InventoryId));  // it counts equipped duplicates

  // The merge consumes unequipped duplicates only, so a positive answer from the manager's check
  // does not promise that the merge will succeed. A refused merge leaves grade, inventory and
  // merge count as they were.
  EXPECT_FALSE(Player().TryMergeJewel(model->InventoryId));
  EXPECT_EQ(Player().Jewels().size(), 2u);
  EXPECT_EQ(model->Grade, ItemGrade::D);
  EXPECT_EQ(Player().JewelMergeCount(), 0);
}

TEST_F(JewelTest, MergingAnEquippedModelRaisesTheContributionAtOnce) {
  const auto model = Give(AttributeType::Attack, ItemGrade::D);
  Give(AttributeType::Attack, ItemGrade::D);
  // The model may be equipped during a merge; just the duplicate that is used up has to be free.
  // The attribute sum follows without equipping the model again.
  ASSERT_TRUE(Player().EquipJewel(model->InventoryId));
  EXPECT_EQ(Player().JewelAttrs().at(AttributeType::Attack), 25.0f);

  ASSERT_TRUE(Player().TryMergeJewel(model->InventoryId));
  EXPECT_TRUE(model->IsEquipped());
  EXPECT_EQ(Player().JewelAttrs().at(AttributeType::Attack), 50.0f);
}

TEST_F(JewelTest, AutomaticEquippingTakesTheBestFirstAndKeepsTheOrderOfEquals) {
  SwitchTable("Fury_A");  // 2 Attack, 1 Defense, 0 Health slots
  const auto attackUR = Give(AttributeType::Attack, ItemGrade::UR);
  const auto firstSS = Give(AttributeType::Attack, ItemGrade::SS);
  const auto secondSS = Give(AttributeType::Attack, ItemGrade::SS);
  const auto healthUR = Give(AttributeType::Health, ItemGrade::UR);
  const auto defenseA = Give(AttributeType::Defense, ItemGrade::A);

  Player().JewelAutoEquip();
  EXPECT_EQ(EquippedIds(),
            (std::vector<std::int32_t>{attackUR->InventoryId, firstSS->InventoryId, defenseA->InventoryId}));
  EXPECT_FALSE(healthUR->IsEquipped());
  EXPECT_FALSE(secondSS->IsEquipped());
  // Automatic equipping also reorders the inventory itself by falling grade. The sort is stable:
  // attackUR stays ahead of healthUR and firstSS ahead of secondSS, which is why firstSS wins the
  // second Attack slot.
  EXPECT_EQ(Player().Jewels(), (JewelList{attackUR, healthUR, firstSS, secondSS, defenseA}));
}

TEST_F(JewelTest, TheTableMultiplierScalesEverythingSummedIntoItsType) {
  SwitchTable("Fury_A");  // Attack x1.5
  ASSERT_TRUE(Player().EquipJewel(Give(AttributeType::Attack, ItemGrade::B)->InventoryId));
  ASSERT_TRUE(Player().EquipJewel(Give(AttributeType::Attack, ItemGrade::C)->InventoryId));
  // B gives 100 and C gives 50, so the sum of 150 times 1.5 is 225.
  EXPECT_EQ(Player().JewelAttrs().at(AttributeType::Attack), 225.0f);

  // A star's extra Attack is scaled too; its crit chance is not.
  ASSERT_TRUE(Player().DisattachJewel(Player().EquipJewels().front()->InventoryId));
  ASSERT_TRUE(Player().EquipJewel(GiveWithStars(AttributeType::Attack, 1)->InventoryId));
  // The B jewel was equipped first and so was the one at the front that got removed. What remains
  // is 50 from C, 3200 from UR and 250 from its star, 5250 after the multiplier.
  EXPECT_EQ(Player().JewelAttrs().at(AttributeType::Attack), (50.0f + 3200.0f + 250.0f) * 1.5f);
  EXPECT_EQ(Player().JewelAttrs().at(AttributeType::CritChance), 0.01f);
}

TEST_F(JewelTest, EquippingStopsAtTheSlotsOfTheTypeAndTellsTheTeam) {
  const auto a = Give(AttributeType::Attack, ItemGrade::D);
  const auto b = Give(AttributeType::Attack, ItemGrade::D);
  const auto c = Give(AttributeType::Attack, ItemGrade::D);
  // The order of this list does not matter for the result; the recorded names appear in the order
  // in which the events were raised.
  Record({EGameEvent::eGameEvent_JewelAttributeChange, EGameEvent::eGameEvent_JewelEquip,
          EGameEvent::eGameEvent_EquipChange, EGameEvent::eGameEvent_AttributeChange});

  EXPECT_TRUE(Player().EquipJewel(-1));  // the first unequipped one
  // The facade listened first: it recomputes the team before others hear of the change.
  EXPECT_EQ(events, (std::vector<std::string>{"JewelAttributeChange", "JewelEquip", "AttributeChange", "EquipChange"}));
  EXPECT_TRUE(Player().EquipJewel(b->InventoryId));
  // Cleared so that the check below proves that the three refused calls raise no event at all.
  events.clear();
  EXPECT_FALSE(Player().EquipJewel(c->InventoryId));  // Balance_C has two Attack slots
  EXPECT_FALSE(Player().EquipJewel(99));
  EXPECT_FALSE(Player().DisattachJewel(99));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(EquippedIds(), (std::vector<std::int32_t>{a->InventoryId, b->InventoryId}));

  Manager().EquippedJewelTable = JewelTableItem();  // no table
  EXPECT_FALSE(Player().EquipJewel(-1));
}

TEST_F(JewelTest, EquippedJewelsRaiseEveryHeroOfTheTeam) {
  PlayerManager& player = Player();
  player.EquipItem(std::make_shared<Item>(std::make_shared<HeroAttributes>(
      ItemType::Mage, ItemGrade::S, AttributeMap{{AttributeType::Health, 1000.0f}, {AttributeType::Attack, 100.0f}})));
  ASSERT_TRUE(player.EquipJewel(Give(AttributeType::Health, ItemGrade::D)->InventoryId));
  // This map holds the shared part that jewels and table contribute, not the hero's own values.
  // TeamHealth then adds the 250 to the hero's 1000.
  EXPECT_EQ(player.PlayerAttributes().allAttributes.at(AttributeType::Health), 250.0f);
  EXPECT_EQ(player.PlayerAttributes().allAttributes.at(AttributeType::CritChance), 0.01f);
  EXPECT_EQ(player.PlayerAttributes().TeamHealth(), 1250.0f);
}

TEST_F(JewelTest, SwitchingTablesUnequipsEveryJewelEvenIntoABiggerTable) {
  ASSERT_TRUE(Player().EquipJewel(Give(AttributeType::Attack, ItemGrade::D)->InventoryId));
  ASSERT_TRUE(Player().EquipJewel(Give(AttributeType::Health, ItemGrade::D)->InventoryId));

  // Wide_S has five slots of each type, so both jewels would still fit. Unequipping is therefore
  // part of the switch itself and not a result of lacking space.
  SwitchTable("Wide_S");
  EXPECT_TRUE(Player().EquipJewels().empty());
  for (const auto& jewel : Player().Jewels()) EXPECT_FALSE(jewel->IsEquipped());
  EXPECT_EQ(Player().JewelAttrs().at(AttributeType::Health), 0.0f);
  EXPECT_EQ(Player().JewelAttrs().at(AttributeType::DodgeChance), 0.02f);
  // The old table's extra attribute has to vanish as a key, whereas the jewel types stay in the
  // map with zero.
  EXPECT_EQ(Player().JewelAttrs().count(AttributeType::CritChance), 0u);

  EXPECT_FALSE(Player().EquipJewelTable("Fury_A"));  // not owned
  EXPECT_EQ(Player().jewelTable().jewelTableType, "Wide_S");
}

TEST_F(JewelTest, BuyingATableNeedsItsLevelAndItsGems) {
  PlayerManager& player = Player();
  player.AddMaterialItem(MaterialItemType::Gem, 299);
  EXPECT_FALSE(player.UnlockJewelTable("Fury_A"));  // level 20 needed
  player.baseDataManager->playerLv = 20;
  EXPECT_FALSE(player.UnlockJewelTable("Fury_A"));  // 300 gems needed
  // A refused purchase must not take gems. One more gem then makes exactly 300, which shows that
  // the price itself is enough.
  EXPECT_EQ(player.GemNumber(), 299);

  player.AddMaterialItem(MaterialItemType::Gem, 1);
  EXPECT_TRUE(player.UnlockJewelTable("Fury_A"));
  EXPECT_EQ(player.GemNumber(), 0);
  EXPECT_EQ(player.jewelTables(), (std::vector<std::string>{"Balance_C", "Fury_A"}));
  EXPECT_FALSE(player.UnlockJewelTable("Fury_A"));
  // Balance_C costs nothing and asks for level 15, which the player has passed, so only the fact
  // that it is already owned can explain this refusal.
  EXPECT_FALSE(player.UnlockJewelTable("Balance_C"));
  EXPECT_FALSE(player.UnlockJewelTable("Nowhere"));
  EXPECT_EQ(player.jewelTables().size(), 2u);
}

TEST_F(JewelTest, ChestsArePaidFirstAndRefusedWithATipWhenThePriceIsShort) {
  PlayerManager& player = Player();
  Record({EGameEvent::eGameEvent_OpenJewelChest});
  EXPECT_EQ(player.OpenJewelChest(), nullptr);
  // One gem below the price of 40 for the plain gem chest, and also short of the 160 that the
  // other gem chest costs.
  player.AddMaterialItem(MaterialItemType::Gem, 39);
  EXPECT_EQ(player.OpenJewelChestGem(), nullptr);
  EXPECT_EQ(player.OpenBrankJewelChestGem(), nullptr);
  const std::string gemsShort =
      FormatText(LanguageSetting::GetString("Common_NotEnough"), {LanguageSetting::GetString("HintTitle_Gem")});
  // Each refusal shows one tip: the key chest names the missing key, and both gem chests share the
  // same text about gems.
  EXPECT_EQ(presentation.tips,
            (std::vector<std::string>{LanguageSetting::GetString("Common_NotEnoughJewelKey"), gemsShort, gemsShort}));
  EXPECT_EQ(player.GemNumber(), 39);
  EXPECT_TRUE(player.Jewels().empty());
  EXPECT_TRUE(events.empty());

  player.AddMaterialItem(MaterialItemType::Gem, 1);
  const auto fromGems = player.OpenJewelChestGem();
  ASSERT_NE(fromGems, nullptr);
  EXPECT_EQ(fromGems->Grade, ItemGrade::D);
  EXPECT_EQ(player.GemNumber(), 0);

  player.AddMaterialItem(MaterialItemType::Gem, 160);
  EXPECT_EQ(player.OpenBrankJewelChestGem()->Grade, ItemGrade::B);
  player.AddMaterialItem(MaterialItemType::JewelKey, 1);
  EXPECT_EQ(player.OpenJewelChest()->Grade, ItemGrade::D);
  EXPECT_EQ(player.JewelKeyNumber(), 0);
  EXPECT_EQ(player.GemNumber(), 0);
  // One event for each chest that really opened; the three refused attempts before them added
  // none.
  EXPECT_EQ(events.size(), 3u);
  EXPECT_EQ(player.Jewels().size(), 3u);
}

TEST_F(JewelTest, ChestsYieldEachTypeAboutEquallyOften) {
  std::map<AttributeType, int> counts;
  // Draws straight from the manager, so no keys or gems are needed. With 600 draws each type is
  // expected 200 times with a standard deviation of about 11.5, so a margin of 60 practically
  // rules out a chance failure.
  for (int i = 0; i < 600; ++i) ++counts[Manager().GetRandomJewel()->JewelType];
  ASSERT_EQ(counts.size(), 3u);
  for (const auto& [type, count] : counts) EXPECT_NEAR(count, 200, 60) << EnumText(type);
}

TEST_F(JewelTest, GettingAJewelOfNoJewelTypeOrGradeAddsNothing) {
  EXPECT_EQ(Give(AttributeType::CritChance, ItemGrade::D), nullptr);
  EXPECT_EQ(Give(AttributeType::Attack, static_cast<ItemGrade>(9)), nullptr);
  EXPECT_TRUE(Player().Jewels().empty());
  // The refusal happens before an id is taken, so failed requests leave no gaps in the numbering.
  EXPECT_EQ(Manager().GenrateJewelId, 0);
}

TEST_F(JewelTest, TheRecordIsReadBackAndSavedJewelsKeepTheirValues) {
  SwitchTable("Fury_A");
  const auto model = Give(AttributeType::Attack, ItemGrade::D);
  Give(AttributeType::Attack, ItemGrade::D);
  ASSERT_TRUE(Player().TryMergeJewel(model->InventoryId));
  ASSERT_TRUE(Player().EquipJewel(model->InventoryId));
  GiveWithStars(AttributeType::Defense, 0);
  const Json saved = Json(Manager());

  // The config changes between saving and loading, so a value recomputed on load would show up as
  // 100. The saved 50 has to win, while the table's multiplier is read from config again, giving
  // 50 x 1.5 = 75.
  Json doubled = JewelRows();
  doubled["Attack"]["C_Value"] = "100";
  WriteTable("Jewel/Attributes_Jewels", doubled);
  PlayerManager& player = RestartPlayer();
  EXPECT_EQ(Json(*player.jewelManager), saved);
  EXPECT_EQ(player.jewelTable().attackJewelMultiplier, 1.5f);  // filled again on load
  EXPECT_EQ(player.Jewels().front()->AttributeValue, 50.0f);
  EXPECT_EQ(player.JewelAttrs().at(AttributeType::Attack), 75.0f);
  // Ids 0, 1 and 2 were used before the restart, including the one the merge consumed, so the
  // restored counter continues at 3.
  EXPECT_EQ(player.GetJewel(AttributeType::Health, ItemGrade::D)->InventoryId, 3);
}

TEST_F(JewelTest, SavedJewelsThatCannotExistAreDroppedWithAnError) {
  const auto jewel = [](int type, int grade, int star) {
    return Json{{"InventoryId", 0}, {"jewelType", type}, {"Grade", grade}, {"Value", 1.0}, {"Star", star}};
  };
  // The first and last entries are valid. The others fail on an unknown type, an unknown grade, a
  // star below the top grade and a fourth star. Every entry has id 0, so a repeated id alone is no
  // reason to drop one.
  WriteSavedRecord("JewelManager", Json{{"Jewels", Json::array({jewel(2, 1, 0), jewel(11, 1, 0), jewel(2, 9, 0),
                                                                jewel(2, 7, 1), jewel(2, 8, 4), jewel(2, 8, 3)})}});
  // Log capture has to start before the Player() call below, because loading the record is what
  // reports the dropped jewels.
  CaptureLogErrors();
  EXPECT_EQ(Player().Jewels().size(), 2u);
  EXPECT_EQ(logErrors.size(), 4u);
}

}  // namespace
