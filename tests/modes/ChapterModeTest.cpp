/*
 * Checks the chapter campaign: how a level's enemies are scaled, what a win pays, and how progress
 * is saved and moved on. The tests on scaling and rewards drive a ChapterModeManager directly,
 * while the others go through the fixture's player and read back its level, team and inventory. A
 * win is reported by broadcasting ChapterModeLevelPassed, and the result is read straight
 * afterwards, so the handling must be finished when Broadcast returns.
 */
#include <filesystem>

#include "ModesFixture.h"
#include "core/ConfigLoader.h"
#include "core/EventCenter.h"
#include "core/ItemHelper.h"
#include "core/Json.h"
#include "modes/ChapterModeManager.h"
#include "modes/EliteModeManager.h"
#include "modes/GuardModeManager.h"

using namespace Vandrel::QM::Core;
using ::testing::ElementsAre;
using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;

namespace {

using ChapterModeTest = ModesTest;

// Works backwards from the finished enemy: dividing an attribute by its grade and class modifiers
// must leave the config row's value times the level factor.
TEST_F(ChapterModeTest, EnemiesScaleTheRowByTheLevelFactorBeforeGradeAndClass) {
  // Chapter levels 1 to 15 count as player levels 1 to 3, where the growth
  // modifiers add nothing, so only the factor, grade and class remain.
  const std::pair<int, float> cases[] = {{1, 0.2f}, {2, 0.6f}, {5, 0.6f}, {6, 0.8f}, {10, 0.8f}, {11, 1.0f}};
  // The levels sit on the edges of the factor bands: 2 and 5 share 0.6, 6 and 10 share 0.8, and 11
  // is the first at the full 1.0. A row value of 100 at level 5 is thus 60 before grade and class.
  for (const auto& [level, factor] : cases) {
    ChapterModeManager manager;
    manager.LoadConfig(level);
    const ConfigRow& row = ConfigLoader::GetChapterModeMonsterAttributesCfgDict(level);
    ASSERT_EQ(manager.curLevelMonstersAttributes.size(), 8u);
    EXPECT_EQ(manager.levelName, row.Text("levelName"));
    for (const HeroAttributes& enemy : manager.curLevelMonstersAttributes) {
      for (const AttributeType type : ItemHelper::BaseAttributeTypes) {
        const float unscaled = enemy.GetAttribute(type) / ItemHelper::GetGradeModifier(enemy.grade) /
                               ItemHelper::GetHeroAttributeModifier(enemy.itemType, type);
        EXPECT_NEAR(unscaled, factor * row.Float(EnumText(type)), 1e-3f * row.Float(EnumText(type)))
            << "level " << level << " " << EnumText(type);
      }
    }
  }
}

TEST_F(ChapterModeTest, EveryEnemyFightsWithTheTeamsSummedSpecials) {
  ChapterModeManager manager;
  manager.LoadConfig(300);  // grades with specials
  AttributeMap sums;
  for (const HeroAttributes& enemy : manager.curLevelMonstersAttributes) {
    for (const auto& [type, value] : enemy.specialAttributes) sums[type] += value;
  }
  // Without specials on the team the loops below would pass without checking anything.
  ASSERT_FALSE(sums.empty());
  for (const HeroAttributes& enemy : manager.curLevelMonstersAttributes) {
    for (const auto& [type, sum] : sums) EXPECT_FLOAT_EQ(enemy.GetAttribute(type), sum) << EnumText(type);
  }
}

// Up to level 300 the count is 2 to the power of (level - 1) / 50, so level 251 gives 32. From 301
// it is 40 plus 5 for each full five levels past 300, so 305 gives 45. A chapter's last level
// doubles either: 300 pays 64, and 500 pays (40 + 200) * 2 = 480.
TEST(ChapterRewardsTest, ChestsDoubleEveryFiftyLevelsThenGrowByFive) {
  struct Case {
    int level;
    int chests;
    int boosters;
    bool chapterEnd;
  };
  const Case cases[] = {{1, 1, 1, false},    {10, 2, 3, true},    {11, 1, 1, false},  {50, 2, 3, true},
                        {51, 2, 1, false},   {251, 32, 1, false}, {300, 64, 3, true}, {301, 40, 1, false},
                        {304, 40, 1, false}, {305, 45, 1, false}, {500, 480, 3, true}};
  for (const Case& c : cases) {
    ChapterModeManager manager;
    manager.levelID = c.level;
    const RewardItemList rewards = manager.GetCurLevelRewards();
    ASSERT_EQ(rewards.Count(), 2) << c.level;
    EXPECT_EQ(rewards.rewardItems[0].rewardItemType, MaterialItemType::Chest);
    EXPECT_EQ(rewards.rewardItems[0].number, c.chests) << "level " << c.level;
    EXPECT_EQ(rewards.rewardItems[1].rewardItemType, MaterialItemType::Booster);
    EXPECT_EQ(rewards.rewardItems[1].number, c.boosters) << "level " << c.level;
    EXPECT_EQ(manager.IsLastLevelInChapter(), c.chapterEnd) << "level " << c.level;
  }
  const RewardItemList chapter = ChapterModeManager().GetCurChapterRewards();
  ASSERT_EQ(chapter.Count(), 1);
  EXPECT_EQ(chapter.rewardItems[0].rewardItemType, MaterialItemType::Gem);
  EXPECT_EQ(chapter.rewardItems[0].number, 50);
}

TEST_F(ChapterModeTest, AFreshStartWritesTheThreeModeRecords) {
  // Called for its effect: starting the player is what writes the records looked for below.
  Player();
  const std::filesystem::path folder = std::filesystem::path(dataDir) / "UserData" / "Server_1";
  for (const char* key :
       {ChapterModeManager::UserDataKey, EliteModeManager::UserDataKey, GuardModeManager::UserDataKey}) {
    EXPECT_TRUE(std::filesystem::exists(folder / (std::string(key) + ".json"))) << key;
  }
  EXPECT_EQ(Player().ChapterLevel(), 1);
  EXPECT_EQ(Player().ChapterLevelName(), "1-1");
  EXPECT_EQ(Player().ChapterLevelMonstersAttributes().size(), 8u);
}

TEST_F(ChapterModeTest, WinningTheLastLevelOfAChapterPaysItAndTheChapterAndAdvances) {
  PlayerManager& player = Player();
  ASSERT_TRUE(player.SetChapterLevel(10));
  EXPECT_EQ(player.ChapterLevel(), 10);
  // Noted after the jump to level 10, so the differences below come from the wins alone.
  const int chests = player.ChestNumber();
  const int boosters = player.BoosterNumber();
  const int gems = player.GemNumber();
  Record({EGameEvent::eGameEvent_ChapterModeInfoUpdate});

  EventCenter::Broadcast(EGameEvent::eGameEvent_ChapterModeLevelPassed);

  EXPECT_EQ(player.ChestNumber(), chests + 2);
  EXPECT_EQ(player.BoosterNumber(), boosters + 3);
  EXPECT_EQ(player.GemNumber(), gems + 50);
  EXPECT_EQ(player.ChapterLevel(), 11);
  EXPECT_EQ(player.ChapterLevelName(), "2-1");
  EXPECT_EQ(player.PlayerExp(), 0);
  EXPECT_THAT(events, ElementsAre("ChapterModeInfoUpdate"));

  // A level inside a chapter pays no gems.
  EventCenter::Broadcast(EGameEvent::eGameEvent_ChapterModeLevelPassed);
  EXPECT_EQ(player.GemNumber(), gems + 50);
  EXPECT_EQ(player.ChestNumber(), chests + 3);
}

TEST_F(ChapterModeTest, ALostLevelIsFoughtAgainstTheSavedTeam) {
  ASSERT_TRUE(Player().SetChapterLevel(42));
  const std::vector<HeroAttributes> team = Player().ChapterLevelMonstersAttributes();
  // The team outlasts a restart and stays until the win below replaces it. Level 42 is the second
  // of the fifth chapter: (42 - 1) / 10 + 1 = 5 and (42 - 1) % 10 + 1 = 2.
  EXPECT_EQ(RestartPlayer().ChapterLevelMonstersAttributes(), team);
  EXPECT_EQ(Player().ChapterLevel(), 42);
  EXPECT_EQ(Player().ChapterLevelName(), "5-2");

  EventCenter::Broadcast(EGameEvent::eGameEvent_ChapterModeLevelPassed);
  EXPECT_NE(Player().ChapterLevelMonstersAttributes(), team);
}

TEST_F(ChapterModeTest, WinningLevelFiveHundredPassesTheModeAndKeepsTheLevel) {
  PlayerManager& player = Player();
  ASSERT_TRUE(player.SetChapterLevel(500));
  EXPECT_TRUE(player.IsLastLevelInChapterMode());
  const std::vector<HeroAttributes> team = player.ChapterLevelMonstersAttributes();
  Record({EGameEvent::eGameEvent_ChapterModeInfoUpdate});

  // At 500 there is no next level: the win sets the passed flag and still announces the update,
  // but must leave both level and team as they were.
  EventCenter::Broadcast(EGameEvent::eGameEvent_ChapterModeLevelPassed);

  EXPECT_TRUE(player.IsChapterModePassed());
  EXPECT_EQ(player.ChapterLevel(), 500);
  EXPECT_EQ(player.ChapterLevelMonstersAttributes(), team);
  EXPECT_THAT(events, ElementsAre("ChapterModeInfoUpdate"));

  // Setting a level starts the campaign again from there.
  ASSERT_TRUE(player.SetChapterLevel(3));
  EXPECT_FALSE(player.IsChapterModePassed());
  EXPECT_EQ(player.ChapterLevel(), 3);
}

TEST_F(ChapterModeTest, SettingALevelOutsideTheCampaignChangesNothing) {
  PlayerManager& player = Player();
  ASSERT_TRUE(player.SetChapterLevel(7));
  const std::vector<HeroAttributes> team = player.ChapterLevelMonstersAttributes();
  // Valid levels are 1 to 500, so 0 and 501 are the nearest values outside. The team is compared
  // as well, because a refused call must not build new enemies either.
  for (const int level : {0, -3, 501}) {
    EXPECT_FALSE(player.SetChapterLevel(level)) << level;
    EXPECT_EQ(player.ChapterLevel(), 7);
    EXPECT_EQ(player.ChapterLevelMonstersAttributes(), team);
  }
}

}  // namespace
