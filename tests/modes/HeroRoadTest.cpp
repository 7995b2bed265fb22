/*
 * Exercises hero road runs through PlayerManager: starting and refreshing for gems, walking a 5 x
 * 5 map, rewards, enemy teams, battles, saving and the change of day. The fixture writes the same
 * level row for difficulties 1 to 6, so exact numbers can be expected whichever difficulty is
 * drawn. The tests that need a run start one with offered choice 0 and then often edit its content
 * directly, because the rooms between the corners are random. Battles hand control to
 * UIBattleDirector, and a claimed win comes back as an event that the fixture answers by clearing
 * the room.
 */
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

#include "ModesFixture.h"
#include "battle/UIBattleDirector.h"
#include "core/Checked.h"
#include "core/ConfigLoader.h"
#include "core/EventCenter.h"
#include "core/GeneralSettings.h"
#include "core/ItemHelper.h"
#include "modes/CellPos.h"
#include "modes/HeroModeManager.h"
#include "modes/HeroRoadContent.h"
#include "persistence/LocalUserDataAccesser.h"
#include "player/BaseDataManager.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"

namespace fs = std::filesystem;
using namespace Vandrel::QM::Core;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Pair;
using Vandrel::Game::Common::Callback;
using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;

namespace Vandrel::QM::Core {
// GoogleTest finds this by argument-dependent lookup, so it has to sit in the namespace of CellPos
// and not in the anonymous one below. A failed comparison then prints (3, 4) instead of raw bytes.
void PrintTo(const CellPos& cell, std::ostream* os) { *os << "(" << cell.x << ", " << cell.y << ")"; }
}  // namespace Vandrel::QM::Core

namespace {

using Rewards = std::vector<std::pair<MaterialItemType, int>>;

// Turns a reward list into plain pairs, which can be compared, matched with Pair and kept in a
// std::set. Order and entries of 0 are preserved, as some tests check for exactly those.
Rewards Items(const RewardItemList& list) {
  Rewards items;
  for (const RewardItem& item : list.rewardItems) items.emplace_back(item.rewardItemType, item.number);
  return items;
}

// Every difficulty: a 5 x 5 map, buff rooms of Attack +10 %, elites at half
// strength and bosses at twice, rewards with entries that roll 0.
Json HeroModeRow() {
  // Literals in the tests depend on this row. Attack:0.1 gives the 0.2 after two buff rooms,
  // HeroProofB:3-3 the three proofs of a won elite room, and Gem:50-50 the 50 gems of the boss. A
  // range with equal ends makes the payout exact, while JewelKey:1-2 leaves a real roll between 1
  // and 2.
  return Json{{"cellSize", "5"},
              {"hiddenCellWeights", "randomRewards:1,buff:1,eliteFight:1"},
              {"eliteTeamAttributesMultiplier", "Health:0.5,Attack:0.5,Defense:0.5"},
              {"bossAttributesMultiplier", "Health:2,Attack:2,Defense:2"},
              {"buffAttributesPlus", "Attack:0.1"},
              {"eliteSpecialAttributesCount", "0,1"},
              {"bossSpecialAttributesCount", "2,3"},
              {"eliteSpecialAttributesValue", "0.02,0.05"},
              {"bossSpecialAttributesValue", "0.1,0.2"},
              {"eliteTeamGrades", "B,A"},
              {"bossGrade", "SS,D"},
              {"eliteTeamRewards", "Coin:0-0,HeroProofB:3-3"},
              {"bossRewards", "Gem:50-50,Chest:0-0"},
              {"chestCellRewards", "Chest:0-0,JewelKey:1-2"},
              {"randomRewardsInHiddenCell", "Coin:600,ArenaEntry:1"}};
}

// Builds the expected tip from the language table, so the tests don't depend on its wording.
std::string NotEnoughGems() {
  return FormatText(LanguageSetting::GetString("Common_NotEnough"), {LanguageSetting::GetString("Common_Gem")});
}

// Puts the hero road table on top of the ModesTest set-up and offers shortcuts into the current
// run. The helpers that return a value use EXPECT, since GoogleTest's fatal assertions only
// compile in functions returning void.
class HeroRoadTest : public ModesTest {
 protected:
  void SetUp() override {
    ModesTest::SetUp();
    Json table = Json::object();
    // Rows exist for the keys "1" to "6" only. The restart test relies on that when it gives a run
    // difficulty 9.
    for (int difficulty = 1; difficulty <= 6; ++difficulty) table[std::to_string(difficulty)] = HeroModeRow();
    WriteTable("Levels/Attributes_Levels_HeroMode", table);
  }

  HeroModeManager& Road() { return *Player().heroModeManager; }
  // Content is dereferenced unchecked, so a run must be in progress. Call this again after
  // RestartPlayer instead of keeping the old reference.
  HeroRoadContent& Run() { return *Road().Content; }

  // A free run of the first offered difficulty.
  HeroRoadContent& StartRun() {
    PlayerManager& player = Player();
    // A fresh record has no daily info, so the day's counters must be set up before a start can
    // draw on them.
    player.CheckDailyInfo();
    EXPECT_TRUE(player.HeroRoadStart(player.HeroRoadDifficultyChoices()[0], 0));
    return Run();
  }

  // Gives a room of the run another kind, in the saved list too.
  void SetRoom(const CellPos& cell, HeroRoadSlotType kind) {
    // The run holds its rooms twice: HeroRoad for lookup and HeroRoadList for saving. Changing
    // just one would make the room's kind differ before and after a restart. The cell must already
    // be on the map, as operator[] would add a missing one.
    Run().HeroRoad[cell] = kind;
    for (auto& room : Run().HeroRoadList) {
      if (room.first == cell) room.second = kind;
    }
  }

  // Equips one UR item for each hero class. The huge values decide a battle quickly, and the round
  // attack of 1e8 makes the effect of a buff easy to read.
  void EquipStrongTeam() {
    for (const ItemType type : ItemHelper::HeroItemTypes) {
      const AttributeMap values{
          {AttributeType::Health, 1e9f}, {AttributeType::Attack, 1e8f}, {AttributeType::Defense, 1e6f}};
      Player().EquipItem(std::make_shared<Item>(std::make_shared<HeroAttributes>(type, ItemGrade::UR, values)));
    }
  }

  // Fights the current room; a won battle is claimed and, as the hero road
  // screen does, answered with OnHeroRoadRoomClear.
  bool Fight(BattleMode mode) {
    const Callback<> clear(this, EGameEvent::eGameEvent_HeroRoadModeLevelPassed,
                           [this] { Player().OnHeroRoadRoomClear(); });
    // The listener must be in place before ClaimReward, during which the room is to be cleared. A
    // lost battle skips the claim, so its room stays unresolved.
    EventCenter::AddListener(EGameEvent::eGameEvent_HeroRoadModeLevelPassed, clear);
    UIBattleDirector director;
    director.Initialize(mode);
    // The limit of 3000 steps turns a battle that never finishes into a failed expectation instead
    // of a hang.
    for (int frame = 0; frame < 3000 && !director.battleResult.isShown; ++frame) StepFrames(1, 0.1f);
    EXPECT_TRUE(director.battleResult.isShown);
    const bool won = director.battleResult.isWin;
    if (won) director.battleResult.ClaimReward();
    // Removal takes the same callback object that was added. Without it the listener would still
    // be registered when a test fights again.
    EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_HeroRoadModeLevelPassed, clear);
    return won;
  }
};

// A kind that doesn't occur gets no entry. Absence is therefore tested with count(), while at()
// throws for a kind that should be there but isn't.
std::map<HeroRoadSlotType, int> KindCounts(const HeroRoadContent::RoadMap& map) {
  std::map<HeroRoadSlotType, int> counts;
  for (const auto& [cell, kind] : map) ++counts[kind];
  return counts;
}

TEST_F(HeroRoadTest, ANewRunOnAFiveByFiveMapHasEightFreeStepsAndOneTreasureBox) {
  PlayerManager& player = Player();
  const HeroRoadContent& run = StartRun();

  EXPECT_EQ(run.Size, (CellPos{5, 5}));
  // Eight steps are exactly the shortest way from (0, 0) to (4, 4): four along x and four along y,
  // since diagonal moves are refused.
  EXPECT_EQ(run.FreeSlotMove, 8);
  EXPECT_EQ(player.CurrentRoom(), (CellPos{0, 0}));
  // Generation and the start's entry each mark the start room.
  EXPECT_THAT(player.FinishedSlot(), Each(CellPos{0, 0}));
  EXPECT_TRUE(run.IsFinished({0, 0}));
  EXPECT_TRUE(player.HeroRoadCanLeave());
  // A start uses up two things: the choice it was made with and the day's free start.
  EXPECT_TRUE(player.HeroRoadDifficultyChoiceUse()[0]);
  EXPECT_EQ(player.NowDailyHeroRoadInfo()->TodayFreeToExplode, 0);
  // The three base attributes are listed from the beginning with a bonus of 0, so at() can be used
  // on them before a buff room is visited.
  EXPECT_THAT(player.HeroRoadAttributesModify(),
              ElementsAre(Pair(AttributeType::Health, 0.0f), Pair(AttributeType::Attack, 0.0f),
                          Pair(AttributeType::Defense, 0.0f)));

  // The saved list is in map order: x, then y.
  std::vector<CellPos> mapOrder;
  for (int x = 0; x < 5; ++x) {
    for (int y = 0; y < 5; ++y) mapOrder.push_back({x, y});
  }
  std::vector<CellPos> listed;
  for (const auto& [cell, kind] : run.HeroRoadList) listed.push_back(cell);
  EXPECT_EQ(listed, mapOrder);

  // Many maps: the corners, one treasure box elsewhere, no room left without a kind.
  for (int map = 0; map < 50; ++map) {
    // Contents built directly, without the player, don't use up the day's three starts.
    HeroRoadContent content;
    content.InitHeroRoad(1, 1);
    // 5 x 5 gives 25 cells. The check is fatal because the ones after it look up single rooms.
    ASSERT_EQ(content.HeroRoad.size(), 25u);
    EXPECT_EQ(content.RoomType({0, 0}), HeroRoadSlotType::startSlot);
    EXPECT_EQ(content.RoomType({4, 4}), HeroRoadSlotType::bossSlot);
    const auto counts = KindCounts(content.HeroRoad);
    EXPECT_EQ(counts.count(HeroRoadSlotType::notInit), 0u);
    EXPECT_EQ(counts.at(HeroRoadSlotType::treasureBox), 1);
    EXPECT_EQ(counts.at(HeroRoadSlotType::startSlot), 1);
    EXPECT_EQ(counts.at(HeroRoadSlotType::bossSlot), 1);
  }
}

TEST_F(HeroRoadTest, StartsCostNothingThenOneAndTwoHundredGemsAndStopAfterThree) {
  PlayerManager& player = Player();
  player.CheckDailyInfo();
  // The prices add up to 0 + 100 + 200 = 300, so ending with no gems shows that each start charged
  // what was quoted.
  player.AddMaterialItem(MaterialItemType::Gem, 300);
  std::vector<std::optional<int>> prices;
  for (int choice = 0; choice < 3; ++choice) {
    // The price has to be read before the start, because there is none during a run. The loop
    // counter doubles as the choice index, since a used choice can't be started again.
    prices.push_back(player.HeroRoadStartPrice());
    ASSERT_TRUE(player.HeroRoadStart(player.HeroRoadDifficultyChoices()[Checked::ToSize(choice)], choice));
    // Neither a start nor a refresh is offered during a run.
    EXPECT_EQ(player.HeroRoadStartPrice(), std::nullopt);
    EXPECT_EQ(player.HeroRoadRefreshPrice(), std::nullopt);
    // The run must end here, or the next start would be refused.
    player.HeroRoadEnd();
  }
  prices.push_back(player.HeroRoadStartPrice());

  EXPECT_THAT(prices, ElementsAre(0, 100, 200, std::nullopt));
  EXPECT_EQ(player.GemNumber(), 0);
  // No run left: no refresh either, though refreshes are.
  EXPECT_EQ(player.HeroRoadRefreshPrice(), std::nullopt);
  EXPECT_EQ(player.NowDailyHeroRoadInfo()->TodayFreeToRefresh, 1);
  EXPECT_FALSE(player.RefreshDifficulty(0));
}

TEST_F(HeroRoadTest, RefusedStartsChangeNothing) {
  PlayerManager& player = Player();
  player.CheckDailyInfo();
  const auto choices = player.HeroRoadDifficultyChoices();
  ASSERT_TRUE(player.HeroRoadStart(choices[0], 0));
  player.HeroRoadEnd();

  // The next run costs 100 gems.
  EXPECT_FALSE(player.HeroRoadStart(choices[1], 1));
  player.AddMaterialItem(MaterialItemType::Gem, 100);
  EXPECT_FALSE(player.HeroRoadStart(choices[0], 0));
  // The expression gives another valid difficulty whatever was drawn: 3 becomes 4, and 6 wraps
  // round to 1.
  EXPECT_FALSE(player.HeroRoadStart(choices[1] % 6 + 1, 1));  // not the offered difficulty
  EXPECT_FALSE(player.HeroRoadStart(choices[1], 3));
  // Four refusals leave only two tips, so the mismatched difficulty and the bad index are refused
  // silently.
  EXPECT_THAT(presentation.tips, ElementsAre(NotEnoughGems(), LanguageSetting::GetString("HeroRoad_NoChoice_Tips")));
  EXPECT_FALSE(player.HeroRoadHasStart());
  EXPECT_EQ(player.GemNumber(), 100);
  // Still both paid starts of the day: a refused start must not count as one.
  EXPECT_EQ(player.NowDailyHeroRoadInfo()->TodayPayToExplode, 2);

  ASSERT_TRUE(player.HeroRoadStart(choices[1], 1));
  EXPECT_EQ(player.GemNumber(), 0);
  EXPECT_EQ(player.NowDailyHeroRoadInfo()->TodayPayToExplode, 1);
  // A run in progress is never replaced.
  const HeroRoadContent* run = player.HeroRoadContent();
  EXPECT_FALSE(player.HeroRoadStart(choices[2], 2));
  EXPECT_EQ(player.HeroRoadContent(), run);
  EXPECT_FALSE(player.HeroRoadDifficultyChoiceUse()[2]);
}

TEST_F(HeroRoadTest, RefreshesAreFreeOnceThenFortyToEightyGemsAndOfferThreeNewChoices) {
  PlayerManager& player = Player();
  player.CheckDailyInfo();
  // Marks all three choices as played without starting runs, which leaves the day's free start
  // untouched for the last check.
  player.heroModeManager->DifficultyChoicesUse.fill(true);
  EXPECT_FALSE(player.HeroRoadStart(player.HeroRoadDifficultyChoices()[0], 0));
  EXPECT_THAT(presentation.tips, ElementsAre(LanguageSetting::GetString("HeroRoad_NoChoice_Tips")));

  // The caller passes the price it expects to pay, and one that differs from the current price is
  // refused. Here the current price is 0, not 40.
  EXPECT_FALSE(player.RefreshDifficulty(40));  // the free refresh comes first
  // All six refreshes cost 0 + 40 + 50 + 60 + 70 + 80 = 300. With 299 gems, the first five leave
  // 79, one short of the last price of 80.
  player.AddMaterialItem(MaterialItemType::Gem, 299);
  std::vector<std::optional<int>> prices;
  for (int refresh = 0; refresh < 6; ++refresh) {
    prices.push_back(player.HeroRoadRefreshPrice());
    if (refresh == 5) {
      EXPECT_FALSE(player.RefreshDifficulty(*prices.back()));  // one gem short
      player.AddMaterialItem(MaterialItemType::Gem, 1);
    }
    ASSERT_TRUE(player.RefreshDifficulty(*prices.back()));
    // A refresh also clears the used marks, so all three new choices can be started.
    EXPECT_THAT(player.HeroRoadDifficultyChoiceUse(), ElementsAre(false, false, false));
  }
  prices.push_back(player.HeroRoadRefreshPrice());

  EXPECT_THAT(prices, ElementsAre(0, 40, 50, 60, 70, 80, std::nullopt));
  EXPECT_EQ(player.GemNumber(), 0);
  EXPECT_EQ(presentation.tips.back(), NotEnoughGems());
  // The start is still free.
  EXPECT_EQ(player.HeroRoadStartPrice(), 0);
}

TEST_F(HeroRoadTest, DifficultiesAreDrawnWithTheFreeOrThePaidWeights) {
  HeroModeManager manager;
  for (const int costGem : {0, 40}) {
    const auto& weights =
        costGem == 0 ? HeroModeManager::FreeDifficultyWeights : HeroModeManager::CostDifficultyWeights;
    std::array<int, 7> counts{};
    constexpr int kRefreshes = 10000;
    for (int refresh = 0; refresh < kRefreshes; ++refresh) {
      manager.RefreshDifficulty(false, costGem);
      for (const int difficulty : manager.DifficultyChoices) ++counts.at(static_cast<std::size_t>(difficulty));
    }
    EXPECT_EQ(counts[0], 0);
    for (std::size_t d = 1; d <= 6; ++d) {
      // Each refresh draws three choices, so a share is counts / 30000, compared with a weight in
      // percent: a weight of 20 expects 0.20. For independent draws the standard deviation is at
      // most about 0.003, so 0.01 leaves more than three of them on either side.
      EXPECT_NEAR(counts[d] / (3.0 * kRefreshes), weights[d - 1] / 100.0, 0.01) << "difficulty " << d;
    }
  }
}

TEST_F(HeroRoadTest, WithoutAFreeStepAClickOnANeighbourAsksForAPurchaseInsteadOfMoving) {
  PlayerManager& player = Player();
  HeroRoadContent& run = StartRun();
  run.FreeSlotMove = 0;
  // Fixes the neighbour's kind, because the random one might resolve on entry and then couldn't be
  // retried below.
  SetRoom({0, 1}, HeroRoadSlotType::eliteSlot);

  // StepNeeded differs from Refused: the cell could be reached, no tip is shown, and the player
  // stays where they are.
  EXPECT_EQ(player.HeroRoadClickCell({0, 1}), HeroRoadClick::StepNeeded);
  EXPECT_FALSE(player.HeroRoadEnterSpace({0, 1}));
  EXPECT_EQ(player.CurrentRoom(), (CellPos{0, 0}));
  EXPECT_TRUE(presentation.tips.empty());

  // The step costs 10 gems.
  EXPECT_FALSE(player.BuyRoadCount());
  EXPECT_THAT(presentation.tips, ElementsAre(NotEnoughGems()));
  EXPECT_EQ(run.FreeSlotMove, 0);
  player.AddMaterialItem(MaterialItemType::Gem, 10);
  EXPECT_TRUE(player.BuyRoadCount());
  EXPECT_EQ(player.GemNumber(), 0);
  EXPECT_EQ(run.FreeSlotMove, 1);

  // Entering spends the step just bought. The room counts as unresolved until its battle is won,
  // which blocks leaving as well as moving on.
  EXPECT_EQ(player.HeroRoadClickCell({0, 1}), HeroRoadClick::EliteBattle);
  EXPECT_EQ(run.FreeSlotMove, 0);
  EXPECT_FALSE(player.HeroRoadCanLeave());
  // Retrying the unresolved room needs no step; no other cell is accepted.
  EXPECT_EQ(player.HeroRoadClickCell({0, 1}), HeroRoadClick::EliteBattle);
  EXPECT_EQ(run.FreeSlotMove, 0);
  EXPECT_EQ(player.HeroRoadClickCell({0, 0}), HeroRoadClick::Refused);
  EXPECT_EQ(presentation.tips.back(), LanguageSetting::GetString("HeroRoad_Tips_2"));
}

TEST_F(HeroRoadTest, FromAResolvedRoomOnlyUnresolvedNeighboursOnTheMapCanBeReached) {
  PlayerManager& player = Player();
  StartRun();
  // In turn: the resolved start room itself, a diagonal cell, one two steps away, and one beyond
  // each edge of the map.
  for (const CellPos cell : {CellPos{0, 0}, CellPos{1, 1}, CellPos{0, 2}, CellPos{-1, 0}, CellPos{0, -1}}) {
    EXPECT_FALSE(player.HeroRoadCanReach(cell));
    // Cleared for each cell, so the matcher below proves exactly one tip per click.
    presentation.tips.clear();
    EXPECT_EQ(player.HeroRoadClickCell(cell), HeroRoadClick::Refused);
    EXPECT_THAT(presentation.tips, ElementsAre(LanguageSetting::GetString("HeroRoad_Tips_1")));
  }
  EXPECT_TRUE(player.HeroRoadCanReach({0, 1}));
  EXPECT_TRUE(player.HeroRoadCanReach({1, 0}));
  EXPECT_EQ(Run().FreeSlotMove, 8);
}

TEST_F(HeroRoadTest, TreasureLeavesOutEntriesOfZeroWhileEliteAndBossLootKeepThem) {
  const HeroRoadContent& run = StartRun();
  std::set<int> jewelKeys;
  std::set<Rewards> hidden;
  // Rolls are random, so they are repeated and collected in sets until each possible outcome has
  // had ample chance to appear.
  for (int roll = 0; roll < 50; ++roll) {
    const Rewards treasure = Items(run.TreasureSlot());
    ASSERT_EQ(treasure.size(), 1u);
    EXPECT_EQ(treasure[0].first, MaterialItemType::JewelKey);
    jewelKeys.insert(treasure[0].second);
    hidden.insert(Items(run.RandomRewardSlot()));
  }
  EXPECT_EQ(jewelKeys, (std::set<int>{1, 2}));
  // A hidden room gives one of the two listed rewards at a time, never both together.
  EXPECT_EQ(hidden, (std::set<Rewards>{{{MaterialItemType::Coin, 600}}, {{MaterialItemType::ArenaEntry, 1}}}));
  EXPECT_THAT(Items(run.EliteMonsterLoot()),
              ElementsAre(Pair(MaterialItemType::Coin, 0), Pair(MaterialItemType::HeroProofB, 3)));
  EXPECT_THAT(Items(run.BossLoot()), ElementsAre(Pair(MaterialItemType::Gem, 50), Pair(MaterialItemType::Chest, 0)));
}

TEST_F(HeroRoadTest, EnemiesScaleTheBaseRowByGradeClassAndTheTeamMultiplier) {
  PlayerManager& player = Player();
  // Must be set before the run starts, because the run takes its base level from the player at
  // that moment.
  player.baseDataManager->playerLv = 50;
  const HeroRoadContent& run = StartRun();
  ASSERT_EQ(run.BaseLevel, 50);
  const ConfigRow& base = ConfigLoader::GetHeroBaseAttributesCfgDict(50);
  // Mirrors the order of the calculation. Grade, class and team multiplier scale the base value;
  // the absolute modifier is added after them, and the relative one scales the whole sum. With
  // made-up numbers, 100 x 2 x 1 x 0.5 = 100, plus 10 is 110, times 1.1 is 121. Moving the
  // addition before the team multiplier would halve it for elites and double it for bosses.
  const auto expected = [&](ItemGrade grade, AttributeType type, float multiplier) {
    float value = base.Float(EnumText(type)) * ItemHelper::GetGradeModifier(grade);
    value *= ItemHelper::GetHeroAttributeModifier(ItemType::Mage, type);
    value *= multiplier;
    value += GeneralSettings::GetSpecialItemAbsoluteModifier(50, type);
    return value * GeneralSettings::GetSpecialItemRelativeModifier(50);
  };
  const HeroAttributes elite = run.GerCurElteAttributes(ItemType::Mage);
  const HeroAttributes boss = run.GetCurBossAttributes(ItemType::Mage);
  EXPECT_TRUE(elite.grade == ItemGrade::B || elite.grade == ItemGrade::A);
  EXPECT_EQ(boss.grade, ItemGrade::SS);
  for (const AttributeType type : ItemHelper::BaseAttributeTypes) {
    // The elite's grade is rolled between B and A, so the expected value uses the grade it
    // actually got.
    EXPECT_FLOAT_EQ(elite.GetAttribute(type), expected(elite.grade, type, 0.5f)) << EnumText(type);
    EXPECT_FLOAT_EQ(boss.GetAttribute(type), expected(ItemGrade::SS, type, 2.0f)) << EnumText(type);
  }
}

TEST_F(HeroRoadTest, TheBossLeadsATeamOfEightWithNoOtherHeroOfItsClass) {
  PlayerManager& player = Player();
  StartRun();
  std::set<ItemType> bossClasses;
  for (int draw = 0; draw < 20; ++draw) {
    const std::vector<HeroAttributes> team = player.HeroRoadModeBossAttrs();
    ASSERT_EQ(team.size(), 8u);
    const HeroAttributes& boss = team[0];
    bossClasses.insert(boss.itemType);
    EXPECT_EQ(boss.grade, ItemGrade::SS);
    // Two or three specials, each between 0.1 and 0.2, as the table row sets them for bosses.
    EXPECT_TRUE(boss.specialAttributes.size() == 2 || boss.specialAttributes.size() == 3);
    for (const auto& [type, value] : boss.specialAttributes) {
      EXPECT_GE(value, 0.1f);
      EXPECT_LE(value, 0.2f);
      EXPECT_EQ(boss.GetAttribute(type), value) << "the boss keeps its own specials";
    }
    // The seven elites in class order, without the boss's class, sharing their specials.
    AttributeMap sums;
    std::vector<ItemType> eliteClasses;
    for (std::size_t i = 1; i < team.size(); ++i) {
      eliteClasses.push_back(team[i].itemType);
      // Elites pool their specials: if two of them roll 0.03 and 0.05 of the same attribute, each
      // of the seven has 0.08. The boss stays out of the pool in both directions. An elite may
      // roll no special at all, so the map can even be empty.
      for (const auto& [type, value] : team[i].specialAttributes) sums[type] += value;
    }
    std::vector<ItemType> expectedClasses;
    for (const ItemType type : ItemHelper::HeroItemTypes) {
      if (type != boss.itemType) expectedClasses.push_back(type);
    }
    EXPECT_EQ(eliteClasses, expectedClasses);
    for (std::size_t i = 1; i < team.size(); ++i) {
      for (const auto& [type, sum] : sums) EXPECT_FLOAT_EQ(team[i].GetAttribute(type), sum);
    }
  }
  // Shows that the boss's class is drawn anew and not fixed.
  EXPECT_GT(bossClasses.size(), 1u);

  const std::vector<HeroAttributes> elites = player.HeroRoadModeEliteAttrs();
  ASSERT_EQ(elites.size(), 8u);
  // Without a boss no class is left out, so the team follows HeroItemTypes one to one.
  for (std::size_t i = 0; i < elites.size(); ++i) EXPECT_EQ(elites[i].itemType, ItemHelper::HeroItemTypes[i]);
}

TEST_F(HeroRoadTest, BuffRoomsStrengthenTheHeroesAndAWonEliteRoomPaysOnce) {
  PlayerManager& player = Player();
  EquipStrongTeam();
  StartRun();
  SetRoom({0, 1}, HeroRoadSlotType::buffSlot);
  SetRoom({0, 2}, HeroRoadSlotType::buffSlot);
  SetRoom({0, 3}, HeroRoadSlotType::eliteSlot);
  // The rooms lie in a row, each next to the last. A buff room is resolved on entry, so the next
  // click is accepted at once.
  EXPECT_EQ(player.HeroRoadClickCell({0, 1}), HeroRoadClick::BuffTaken);
  EXPECT_EQ(player.HeroRoadClickCell({0, 2}), HeroRoadClick::BuffTaken);
  EXPECT_FLOAT_EQ(player.HeroRoadAttributesModify().at(AttributeType::Attack), 0.2f);
  EXPECT_EQ(player.HeroRoadAttributesModify().at(AttributeType::Health), 0.0f);

  ASSERT_EQ(player.HeroRoadClickCell({0, 3}), HeroRoadClick::EliteBattle);
  {
    UIBattleDirector director;
    director.Initialize(BattleMode::HeroRoadElite);
    ASSERT_EQ(director.enemyCharacters.size(), 8u);
    const CharacterSlotLogic& hero = *director.playerCharacters.at(0);
    // Two buffs of 0.1 add up to 0.2, so attack is 1e8 x 1.2. Health has no buff and stays as
    // equipped.
    EXPECT_FLOAT_EQ(hero.heroAttributes.Attack(), 1e8f * 1.2f);
    EXPECT_FLOAT_EQ(hero.heroAttributes.Health(), 1e9f);
  }
  const int proofs = player.HeroProofBNumber();
  ASSERT_TRUE(Fight(BattleMode::HeroRoadElite));
  EXPECT_EQ(player.HeroProofBNumber(), proofs + 3);
  EXPECT_TRUE(player.HeroRoadCanLeave());
  // Fight has already answered the win once. A second call for the same room must not pay the
  // three proofs again.
  player.OnHeroRoadRoomClear();
  EXPECT_EQ(player.HeroProofBNumber(), proofs + 3);
  EXPECT_EQ(player.FinishedSlot().back(), (CellPos{0, 3}));
}

TEST_F(HeroRoadTest, ALostBattleLeavesTheRoomUnresolvedAndClearingTheBossEndsTheRun) {
  PlayerManager& player = Player();
  HeroRoadContent& run = StartRun();
  // Puts the player next to the boss room, sparing a walk through random rooms.
  run.CurrentSlot = {3, 4};
  ASSERT_EQ(player.HeroRoadClickCell({4, 4}), HeroRoadClick::BossBattle);
  // Read after the first entry, which cost a step, so the later comparison proves that retrying
  // costs none.
  const int steps = run.FreeSlotMove;
  EXPECT_FALSE(Fight(BattleMode::HeroRoadBoss));  // nobody equipped
  EXPECT_FALSE(player.HeroRoadCanLeave());
  EXPECT_EQ(player.CurrentRoom(), (CellPos{4, 4}));

  EquipStrongTeam();
  ASSERT_EQ(player.HeroRoadClickCell({4, 4}), HeroRoadClick::BossBattle);
  EXPECT_EQ(run.FreeSlotMove, steps);
  const int gems = player.GemNumber();
  ASSERT_TRUE(Fight(BattleMode::HeroRoadBoss));
  EXPECT_EQ(player.GemNumber(), gems + 50);
  // The run is over, so the reference taken at the top isn't read from here on.
  EXPECT_FALSE(player.HeroRoadHasStart());
  EXPECT_TRUE(player.HeroRoadModeBossAttrs().empty());
  EXPECT_TRUE(player.HeroRoadDifficultyChoiceUse()[0]);
}

TEST_F(HeroRoadTest, ARunInProgressSurvivesARestartWithItsCellsSavedAsXAndY) {
  StartRun();
  SetRoom({1, 0}, HeroRoadSlotType::buffSlot);
  SetRoom({1, 1}, HeroRoadSlotType::eliteSlot);
  ASSERT_EQ(Player().HeroRoadClickCell({1, 0}), HeroRoadClick::BuffTaken);
  ASSERT_EQ(Player().HeroRoadClickCell({1, 1}), HeroRoadClick::EliteBattle);
  // A copy, not a reference, because RestartPlayer replaces the player whose run it is.
  const HeroRoadContent before = Run();

  PlayerManager& player = RestartPlayer();
  const HeroRoadContent& after = Run();
  EXPECT_EQ(after.HeroRoadList, before.HeroRoadList);
  EXPECT_EQ(after.HeroRoad, before.HeroRoad);
  EXPECT_EQ(after.CurrentSlot, (CellPos{1, 1}));
  EXPECT_EQ(after.FinishedSlot, before.FinishedSlot);
  EXPECT_FALSE(after.ResolveCurrentRoom);
  // Two rooms were entered, which leaves 8 - 2 = 6 steps.
  EXPECT_EQ(after.FreeSlotMove, 6);
  EXPECT_EQ(after.Buff, before.Buff);
  EXPECT_EQ(Items(after.currentRoomReward), Items(before.currentRoomReward));
  EXPECT_EQ(after.BuffBase, before.BuffBase);
  EXPECT_EQ(after.eliteTeamGrades, before.eliteTeamGrades);
  EXPECT_EQ(after.BaseLevelAttribute, before.BaseLevelAttribute);
  EXPECT_EQ(player.HeroRoadModeEliteAttrs().size(), 8u);

  // Reads the stored record itself, since loading alone wouldn't notice a changed field name that
  // both saving and loading share.
  const Json saved = Json::parse(*LocalUserDataAccesser(1).ReadRecordText(HeroModeManager::UserDataKey));
  const Json& content = saved.at("CurContent");
  EXPECT_EQ(content.at("Size"), (Json{{"x", 5}, {"y", 5}}));
  EXPECT_EQ(content.at("currentSlot"), (Json{{"x", 1}, {"y", 1}}));
  EXPECT_EQ(content.at("Map").at(0), (Json{{"Item1", {{"x", 0}, {"y", 0}}}, {"Item2", 1}}));
  // The buff must be saved as 0.1 itself. A float simply widened to double would be 0.10000000149
  // and fail here.
  EXPECT_EQ(content.at("Modify").at("Attack"), 0.1);
}

TEST_F(HeroRoadTest, AFreshRecordOffersThreeUnplayedChoicesAndARunTheTablesCannotRebuildIsDropped) {
  // Creating the player is enough to write a first record.
  Player();
  const Json fresh = Json::parse(*LocalUserDataAccesser(1).ReadRecordText(HeroModeManager::UserDataKey));
  EXPECT_TRUE(fresh.at("CurContent").is_null());
  EXPECT_TRUE(fresh.at("DailyInfo").is_null());
  EXPECT_EQ(fresh.at("DifficultyChoicesUse"), (Json{false, false, false}));
  for (const Json& choice : fresh.at("DifficultyChoices")) {
    EXPECT_GE(choice.get<int>(), 1);
    EXPECT_LE(choice.get<int>(), 6);
  }

  StartRun();
  // The tables have no row 9, so the saved run can't be rebuilt. It is dropped without giving the
  // used choice back.
  Run().LevelDifficuty = 9;
  PlayerManager& player = RestartPlayer();
  EXPECT_FALSE(player.HeroRoadHasStart());
  EXPECT_TRUE(player.HeroRoadDifficultyChoiceUse()[0]);
}

TEST_F(HeroRoadTest, ANewDayRenewsTheCountersButKeepsTheOfferedDifficulties) {
  SetLocalTime(2026, 1, 4, 22, 0, 0);
  StartRun();
  Player().HeroRoadEnd();
  const auto choices = Player().HeroRoadDifficultyChoices();
  EXPECT_EQ(Player().HeroRoadStartPrice(), 100);

  SetLocalTime(2026, 1, 5, 9, 0, 0);
  PlayerManager& player = RestartPlayer();
  EXPECT_EQ(player.HeroRoadStartPrice(), 0);  // today's counters, before the screen checks
  // The stored info is still yesterday's, with its free start spent, until CheckDailyInfo replaces
  // it. Only the price above already goes by the new date.
  EXPECT_EQ(player.NowDailyHeroRoadInfo()->TodayFreeToExplode, 0);
  player.CheckDailyInfo();
  const DailyHeroRoadInfo& today = *player.NowDailyHeroRoadInfo();
  EXPECT_EQ(today.DateString, "2026-01-05");
  EXPECT_EQ(std::vector<int>(
                {today.TodayFreeToRefresh, today.TodayPayToRefresh, today.TodayFreeToExplode, today.TodayPayToExplode}),
            std::vector<int>({1, 5, 1, 2}));
  EXPECT_EQ(player.HeroRoadDifficultyChoices(), choices);
  // Choice 0 was played yesterday and stays used, because a new day doesn't refresh the choices.
  EXPECT_THAT(player.HeroRoadDifficultyChoiceUse(), ElementsAre(true, false, false));
}

}  // namespace
