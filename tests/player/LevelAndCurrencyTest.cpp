/*
 * Checks how the player's level, experience and counted materials behave when amounts are added,
 * taken or read. Most tests drive the facade that Player() returns, and set the base record
 * directly through Base() where a state would take long to reach by play, such as level 100 or a
 * nearly full counter. Events land in a shared list in the order they were sent, so setup that
 * must not be counted runs before Record. The level requirement itself is tested on a bare record,
 * without a facade.
 */
#include <limits>

#include "PlayerCoreFixture.h"
#include "core/EventCenter.h"
#include "player/BaseDataManagerSave.h"

using namespace Vandrel::QM::Core;
using ::testing::ElementsAre;
using Vandrel::Game::Common::EGameEvent;

namespace {

constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();

class LevelAndCurrencyTest : public PlayerCoreTest {
 protected:
  // Gives the live record behind the facade, so a value set here is what the next facade call
  // works on. Setting a field this way bypasses AddExp and AddMaterialItem with their limits and
  // events.
  BaseDataManager& Base() { return *Player().baseDataManager; }
};

TEST(LevelUpExpTest, MatchesTheSampleValuesExactly) {
  // The samples include the neighbours 70 and 71, where growth turns steep: the step between them
  // is 225, while from 50 to 70 a level adds 36 on average.
  const std::pair<int, int> samples[] = {{1, 50},    {2, 55},    {10, 105},  {20, 210},   {50, 850},
                                         {70, 1570}, {71, 1795}, {80, 6170}, {90, 25150}, {99, 91125}};
  BaseDataManager record;
  for (const auto& [level, need] : samples) {
    record.playerLv = level;
    EXPECT_EQ(record.LevelUpExp(), need) << "level " << level;
  }
}

TEST_F(LevelAndCurrencyTest, ANewGameStartsAtLevelOneWithAHundredChests) {
  PlayerManager& player = Player();
  EXPECT_EQ(player.PlayerLv(), 1);
  EXPECT_EQ(player.PlayerExp(), 0);
  EXPECT_EQ(player.LevelUpExp(), 50);
  EXPECT_EQ(player.ChestNumber(), 100);
  EXPECT_EQ(player.CoinNumber(), 0);
  EXPECT_EQ(player.GemNumber(), 0);
}

TEST_F(LevelAndCurrencyTest, ExperienceRaisesOneLevelPerRequirementWithAnEventPairEach) {
  Record(
      {EGameEvent::eGameEvent_PlayerLevelUp, EGameEvent::eGameEvent_PlaySound, EGameEvent::eGameEvent_PlayerExpChange});
  Player().AddExp(110);  // 110 >= 50 -> level 2 with 60; 60 >= 55 -> level 3 with 5
  EXPECT_EQ(Player().PlayerLv(), 3);
  EXPECT_EQ(Player().PlayerExp(), 5);
  // Each level gained sends its own pair, level-up first and sound second. The experience event
  // comes once, after the last level, however many levels one call brings.
  EXPECT_THAT(events, ElementsAre("PlayerLevelUp", "PlaySound:PlayerUpgrade", "PlayerLevelUp",
                                  "PlaySound:PlayerUpgrade", "PlayerExpChange"));
}

TEST_F(LevelAndCurrencyTest, AtTheHighestLevelExperienceOnlyAccumulatesAndSaturates) {
  Base().playerLv = 100;
  // Only 5 below the limit, so a plain sum with the million added below would overflow.
  Base().playerExp = kMaxInt - 5;
  Record({EGameEvent::eGameEvent_PlayerLevelUp, EGameEvent::eGameEvent_PlayerExpChange});
  Player().AddExp(1'000'000);
  EXPECT_EQ(Player().PlayerLv(), 100);
  EXPECT_EQ(Player().PlayerExp(), kMaxInt);
  // No level-up is sent although the stored experience is huge, because level 100 is the end.
  EXPECT_THAT(events, ElementsAre("PlayerExpChange"));
}

TEST_F(LevelAndCurrencyTest, SubtractingTakesAllOrNothingAndAlwaysAnnounces) {
  Player().AddMaterialItem(MaterialItemType::Gem, 9);
  Record({EGameEvent::eGameEvent_MaterialItemNumberChanged});

  EXPECT_FALSE(Player().SubMaterialItem(MaterialItemType::Gem, 10));
  EXPECT_EQ(Player().GemNumber(), 9);
  EXPECT_FALSE(Player().SubMaterialItem(MaterialItemType::Gem, -5));  // no gain through a payment
  EXPECT_EQ(Player().GemNumber(), 9);
  EXPECT_TRUE(Player().SubMaterialItem(MaterialItemType::Gem, 9));
  EXPECT_EQ(Player().GemNumber(), 0);
  // One event for each of the three calls, the two refusals included. The gift of 9 gems is not
  // among them since it came before Record.
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(LevelAndCurrencyTest, ArenaEntriesStopAtTheirCap) {
  Player().AddMaterialItem(MaterialItemType::ArenaEntry, 1);
  // 1 + 5 would be 6, but the count stops at 3. The surplus is lost rather than kept in reserve,
  // so spending one entry then leaves 2.
  Player().AddMaterialItem(MaterialItemType::ArenaEntry, 5);
  EXPECT_EQ(Player().GetMaterialItemNumber(MaterialItemType::ArenaEntry), 3);
  EXPECT_TRUE(Player().SubMaterialItem(MaterialItemType::ArenaEntry, 1));
  EXPECT_EQ(Player().GetMaterialItemNumber(MaterialItemType::ArenaEntry), 2);
}

TEST_F(LevelAndCurrencyTest, CountersSaturateInsteadOfWrapping) {
  Base().coinNum = kMaxInt - 1;
  Player().AddMaterialItem(MaterialItemType::Coin, 10);
  EXPECT_EQ(Player().CoinNumber(), kMaxInt);
}

TEST_F(LevelAndCurrencyTest, MaterialsThatAreNotCountersAreLoggedAndIgnored) {
  CaptureLogErrors();
  Record({EGameEvent::eGameEvent_MaterialItemNumberChanged});
  // A copy by value, taken before the calls, so the later comparison of both as JSON shows a
  // change in any saved field, not just in one counter.
  const BaseDataManager before = Base();

  Player().AddMaterialItem(MaterialItemType::Jewel, 5);
  EXPECT_FALSE(Player().SubMaterialItem(MaterialItemType::Rune, 1));
  EXPECT_EQ(Player().GetMaterialItemNumber(MaterialItemType::HeroItem), 0);

  EXPECT_EQ(Json(Base()), Json(before));
  // Adding and subtracting announce even for an unsupported material, while the plain read does
  // not. All three log the same text, whichever method was called.
  EXPECT_THAT(events, ElementsAre("MaterialItemNumberChanged", "MaterialItemNumberChanged"));
  EXPECT_EQ(logErrors, std::vector<std::string>(3, "AddMaterialItem Error: Not Supported Material Item!"));
}

// Each named counter reads its own material.
TEST_F(LevelAndCurrencyTest, EveryCounterPropertyReadsItsMaterial) {
  const std::pair<MaterialItemType, std::int32_t (PlayerManager::*)() const> counters[] = {
      {MaterialItemType::Coin, &PlayerManager::CoinNumber},
      {MaterialItemType::Gem, &PlayerManager::GemNumber},
      {MaterialItemType::Chest, &PlayerManager::ChestNumber},
      {MaterialItemType::Booster, &PlayerManager::BoosterNumber},
      {MaterialItemType::JewelKey, &PlayerManager::JewelKeyNumber},
      {MaterialItemType::AncientDebris, &PlayerManager::AncientDebrisNumber},
      {MaterialItemType::AncientEssence, &PlayerManager::AncientEssenceNumber},
      {MaterialItemType::HeroProofB, &PlayerManager::HeroProofBNumber},
      {MaterialItemType::HeroProofS, &PlayerManager::HeroProofSNumber},
      {MaterialItemType::HeroProofSSR, &PlayerManager::HeroProofSSRNumber},
      {MaterialItemType::SecretStoneA, &PlayerManager::SecretStoneANumber},
      {MaterialItemType::SecretStoneSS, &PlayerManager::SecretStoneSSNumber},
  };
  PlayerManager& player = Player();
  // Grows on each pass (1001, 1002, 1003 and so on), so a counter wired to the wrong material
  // would show a different sum. The value before is added because a counter may not start at 0:
  // chests go from 100 to 1103.
  int amount = 1000;
  for (const auto& [type, counter] : counters) {
    const std::int32_t before = player.GetMaterialItemNumber(type);
    player.AddMaterialItem(type, ++amount);
    EXPECT_EQ((player.*counter)(), before + amount) << EnumText(type);
    EXPECT_EQ(player.GetMaterialItemNumber(type), before + amount) << EnumText(type);
  }
}

TEST_F(LevelAndCurrencyTest, PriceUnitsOfMaterials) {
  struct Case {
    int level;
    MaterialItemType type;
    int quantity;
  };
  // Coins per unit follow the player's level in steps of ten: 800 up to level 10, 1600 from level
  // 11, 8000 at level 100. Gems are tried at level 50 to show a quantity that differs from the
  // coin rule. An arena entry has no price, so it yields 0.
  const Case cases[] = {
      {1, MaterialItemType::Coin, 800},
      {10, MaterialItemType::Coin, 800},
      {11, MaterialItemType::Coin, 1600},
      {100, MaterialItemType::Coin, 8000},
      {50, MaterialItemType::Gem, 80},
      {1, MaterialItemType::Chest, 100},
      {1, MaterialItemType::AncientEssence, 100},
      {1, MaterialItemType::Booster, 4},
      {1, MaterialItemType::SecretStoneA, 4},
      {1, MaterialItemType::JewelKey, 2},
      {1, MaterialItemType::SecretStoneSS, 2},
      {1, MaterialItemType::AncientDebris, 5},
      {1, MaterialItemType::HeroProofSSR, 5},
      {1, MaterialItemType::HeroProofB, 20},
      {1, MaterialItemType::HeroProofS, 10},
      {1, MaterialItemType::ArenaEntry, 0},
  };
  for (const Case& c : cases) {
    Base().playerLv = c.level;
    EXPECT_EQ(Player().MaterialPerDollar(c.type), c.quantity) << EnumText(c.type) << " at level " << c.level;
  }
  // The two shortcuts must agree with the table above at the current level; 11 is the first level
  // of the second coin step.
  Base().playerLv = 11;
  EXPECT_EQ(Player().CoinPerDollar(), 1600);
  EXPECT_EQ(Player().GemPerDollar(), 80);
}

}  // namespace
