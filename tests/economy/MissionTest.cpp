/*
 * Plays the mission chain through the player facade: a test writes its own table, does what a
 * mission counts or sets the state it reads, claims the reward and checks what comes next. The
 * table has to be written before the first Player() call, because that call loads the chain and
 * puts a mission in play. From then on a mission finishes through an event or at its entry, waits
 * for its claim, and only the claim brings the next one. Restart tests run the same path again
 * from the saved record.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/ConfigLoader.h"
#include "core/ConfigTable.h"
#include "core/EventCenter.h"
#include "economy/MissionManager.h"
#include "growth/JewelManager.h"
#include "growth/RelicManager.h"
#include "growth/TableOverrideFixture.h"
#include "modes/EliteModeManager.h"
#include "player/BaseDataManager.h"
#include "player/TreasureManager.h"
#include "support/LanguageSetting.h"

namespace {

using namespace Vandrel::QM::Core;
using Vandrel::Game::Common::Callback;
using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;

// Numbers are written as strings, and ConfigRow::Int turns them back into numbers. The default
// reward is what shows up as "Gem*5" in the recorded events.
Json Row(int kind, int target, const char* rewardType = "Gem", int rewardNum = 5) {
  return Json{{"missionType", std::to_string(kind)},
              {"targetValue", std::to_string(target)},
              {"rewardType", rewardType},
              {"rewardNum", std::to_string(rewardNum)}};
}

// Missions of the test's own chain: the given rows first, the rest of the 92
// chest missions that never finish.
class MissionTest : public TableOverrideTest {
 protected:
  // Ids start at 1 and the vector at 0: with two given rows, ids 1 and 2 take them and id 3 has
  // index 2, which is past the end and gets the filler. Call it before Player(), or the chain is
  // already loaded.
  void WriteChain(const std::vector<Json>& first) {
    Json rows = Json::object();
    for (int id = 1; id <= ConfigLoader::MissonsCount; ++id) {
      const auto index = static_cast<std::size_t>(id - 1);
      rows[std::to_string(id)] = index < first.size() ? first[index] : Row(1, 1'000'000);
    }
    WriteTable("Missions/Attributes_Missions", rows);
  }

  // Records the mission events as "TaskFinish:2" and the reward pop-up as
  // "ShowRewardList:Gem*5" (the facade's teardown drops the recorders).
  void RecordMissionEvents() {
    // These four events share a payload of one int, the mission id, so one typed list can serve
    // them all in the loop. The reward event carries other types and needs its own listener below.
    static constexpr Vandrel::Game::Common::EventOf<int> kTaskEvents[] = {
        EGameEvent::eGameEvent_TaskFinish, EGameEvent::eGameEvent_TaskGetReward, EGameEvent::eGameEvent_ActiveNewTask,
        EGameEvent::eGameEvent_AdvanceNewTask};
    for (const auto event : kTaskEvents) {
      // Cuts the 11 characters of the prefix: "eGameEvent_TaskFinish" becomes "TaskFinish". The
      // listener captures the name by value because it outlives this pass of the loop.
      const std::string name = Vandrel::Game::Common::EGameEventName(event).substr(std::string("eGameEvent_").size());
      EventCenter::AddListener(event, Callback<int>(this, event.Id(), [this, name](int id) {
                                 events.push_back(name + ":" + std::to_string(id));
                               }));
    }
    EventCenter::AddListener(EGameEvent::eGameEvent_ShowRewardList,
                             Callback<std::vector<RewardItem>, std::string>(
                                 this, EGameEvent::eGameEvent_ShowRewardList,
                                 [this](const std::vector<RewardItem>& items, const std::string& title) {
                                   // The title comes straight after the colon and the items follow
                                   // without a separator, so "ShowRewardList:Gem*5" also proves
                                   // that the title was empty.
                                   std::string text = "ShowRewardList:" + title;
                                   for (const auto& item : items)
                                     text += EnumText(item.rewardItemType) + "*" + std::to_string(item.number);
                                   events.push_back(text);
                                 }));
  }

  // Looks the mission up anew on each call, so after a claim it gives the next one. ASSERT_NE
  // needs a void function, hence the EXPECT_NE; call it only while a mission is in play.
  Mission& Top() {
    const auto mission = Player().GetTopMission();
    EXPECT_NE(mission, nullptr);
    return *mission;
  }
  MissionManager& Missions() { return *Player().missionManager; }
  // A failed ASSERT leaves this helper only, and the calling test runs on.
  void OpenChests(int count) {
    for (int i = 0; i < count; ++i) ASSERT_NE(Player().OpenChest(), nullptr);
  }
};

TEST_F(MissionTest, AFreshGameHasMissionOneInPlayAndSavesTheChain) {
  PlayerManager& player = Player();  // the build's own chain
  ASSERT_NE(player.GetTopMission(), nullptr);
  EXPECT_EQ(Top().ID, 1);
  EXPECT_TRUE(Top().isActive);
  EXPECT_EQ(Missions().NextMissonId, 2);
  EXPECT_EQ(Missions().ActiveMissons.size(), 1u);
  // The record still holds the state from before mission 1 came into play, although NextMissonId
  // is already 2 in memory. SaveData() below brings the two together.
  EXPECT_EQ(SavedRecord("MissionManger"), Json::parse(R"({"NextMissonID":1,"MissonData":[]})"));

  ASSERT_TRUE(player.SaveData());
  EXPECT_EQ(SavedRecord("MissionManger"), Json::parse(R"({"NextMissonID":2,"MissonData":[
      {"ID":1,"descriptionKey":"Mission_Name_1","isActive":true,"isFinish":false,"isReward":false,
       "currentPrograss":0}]})"));
}

// The unlock level of the first jewel table with at least that many slots.
int JewelSlotsLevel(int count) {
  // One above the highest player level stands for "no table is large enough", so the comparison in
  // the chain test fails instead of passing by accident.
  int level = ConfigLoader::MaxPlayerLv + 1;
  for (const auto& name : ConfigLoader::GetJewelTableTypes()) {
    const ConfigRow& table = ConfigLoader::GetJewelTableDict(name);
    // The slots of all three jewel kinds count together, and std::min makes the order of the
    // tables irrelevant.
    if (table.Int("healthJewelNum") + table.Int("attackJewelNum") + table.Int("defenseJewelNum") >= count) {
      level = std::min(level, table.Int("unlockLv"));
    }
  }
  return level;
}

// Walked with the level that its level missions have reached, the build's
// chain never asks for a feature, elite level or jewel table still locked.
TEST_F(MissionTest, TheBuildsChainOpensEachFeatureBeforeItsMissions) {
  PlayerManager& player = Player();
  for (int id = 1; id <= ConfigLoader::MissonsCount; ++id) {
    const ConfigRow& row = ConfigLoader::GetMissionIDDict(id);
    const int target = row.Int("targetValue");
    switch (row.Int("missionType")) {
      // Only level missions raise the level, and std::max keeps a lower target from taking it
      // back. The cases below therefore see the level that a player must have reached by that
      // point of the chain.
      case 2: player.baseDataManager->playerLv = std::max(player.PlayerLv(), target); break;
      case 3: EXPECT_TRUE(player.IsBattleModeUnlocked(BattleMode::ChapterMode)) << id; break;
      case 4: EXPECT_TRUE(player.IsChestUpgradeUnlocked()) << id; break;
      case 5: EXPECT_LE(player.GetEliteModeUnlockLvOfLevel(target), player.PlayerLv()) << id; break;
      case 6: EXPECT_LE(JewelSlotsLevel(target), player.PlayerLv()) << id; break;
      case 7: EXPECT_TRUE(player.IsJewelUnlocked()) << id; break;
      case 8: EXPECT_TRUE(player.IsRuneUnlocked()) << id; break;
      case 9:
        EXPECT_TRUE(player.IsBadgeUnlocked()) << id;
        // Each badge can be unlocked once at most for the count, so a target above the number of
        // badges could not be met.
        EXPECT_LE(target, static_cast<int>(player.BadgeInfo().size())) << id;
        break;
      case 10: EXPECT_TRUE(player.IsRelicUnlocked()) << id; break;
    }
  }
  // Shows that the walk really raised the level; the checks above depend on it.
  EXPECT_GE(player.PlayerLv(), 90);
}

TEST_F(MissionTest, AMissionWhoseStateIsReachedFinishesAsItEntersPlay) {
  WriteChain({Row(1, 1), Row(2, 1, "Chest", 7)});
  Player();
  // Registered after Player() has put mission 1 in play, so the list below has no ActiveNewTask:1.
  RecordMissionEvents();
  OpenChests(1);
  ASSERT_TRUE(Top().GetReward());
  // The first two entries come from opening the chest, the rest from the one GetReward() call.
  // Mission 2 asks for level 1, which the player already has, so its TaskFinish arrives even
  // before its own ActiveNewTask.
  EXPECT_EQ(events,
            (std::vector<std::string>{"TaskFinish:1", "AdvanceNewTask:1", "TaskGetReward:1", "ShowRewardList:Gem*5",
                                      "TaskFinish:2", "AdvanceNewTask:2", "ActiveNewTask:2"}));
  EXPECT_EQ(Top().ID, 2);
  EXPECT_TRUE(Top().isFinish);
  // A finished mission is no longer active but stays on top until it is claimed.
  EXPECT_FALSE(Top().isActive);
  EXPECT_EQ(Missions().NextMissonId, 3);
}

TEST_F(MissionTest, ACounterCountsOnlyWhileItIsActive) {
  WriteChain({Row(2, 1), Row(1, 10)});
  OpenChests(50);  // mission 1 is finished and waits for its claim
  ASSERT_TRUE(Top().GetReward());
  // The 50 chests opened before mission 2 came into play are not credited. Nine more leave it open
  // and the tenth finishes it.
  EXPECT_EQ(Top().currentPrograss, 0);
  OpenChests(9);
  EXPECT_FALSE(Top().isFinish);
  OpenChests(1);
  EXPECT_TRUE(Top().isFinish);
  EXPECT_EQ(Top().currentPrograss, 10);
}

TEST_F(MissionTest, FinishingStopsListeningWhileTheOtherListenersStillGetTheEvent) {
  WriteChain({Row(1, 1)});
  Player();
  int later = 0;
  // Added after the mission's own listener, so this one is still due when the mission stops
  // listening in the middle of the broadcast. It must be called for both chests.
  EventCenter::AddListener(EGameEvent::eGameEvent_OpenChest, Callback<>(this, 0, [&later] { ++later; }));
  OpenChests(2);
  EXPECT_EQ(later, 2);
  // The first chest meets the target of 1; the second reaches no mission, so the progress stays at
  // 1.
  EXPECT_EQ(Top().currentPrograss, 1);
  // The one listener left is the test's own.
  EXPECT_EQ(EventCenter::ListenerCount(EGameEvent::eGameEvent_OpenChest), 1u);
}

// Each state kind reads the player's state as it comes into play (after a
// first mission is claimed); merges and relic rolls show at most the target.
struct StateCase {
  const char* name;
  int kind;
  int target;
  // A plain function pointer, so the lambdas in the table below can't capture anything. It runs
  // while mission 1 is still in play.
  void (*reach)(PlayerManager&);
  int progress;
};
// GoogleTest finds this by its name and prints the case name instead of the bytes of the struct.
void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

class MissionStateTest : public MissionTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(MissionStateTest, ReadsWhatHappenedBefore) {
  const StateCase& c = GetParam();
  // The chest mission in front gives c.reach() time to change the state before the tested kind
  // comes into play.
  WriteChain({Row(1, 1), Row(c.kind, c.target)});
  c.reach(Player());
  OpenChests(1);
  ASSERT_TRUE(Top().GetReward());
  EXPECT_EQ(Top().ID, 2);
  EXPECT_EQ(Top().currentPrograss, c.progress);
  // With a progress of 7 for a target of 5 the mission is finished at entry; with 2 for 5 it stays
  // open.
  EXPECT_EQ(Top().isFinish, c.progress >= c.target);
}

// Chapter and elite missions count the levels passed, one less than the current level: chapter
// level 13 gives 12 and elite level 3 gives 2. Player and chest level are shown as they are, even
// above the target.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MissionStateTest,
    ::testing::Values(
        StateCase{"LevelAboveTheTarget", 2, 5, [](PlayerManager& p) { p.baseDataManager->playerLv = 7; }, 7},
        StateCase{"ChapterLevelsPassed", 3, 20, [](PlayerManager& p) { ASSERT_TRUE(p.SetChapterLevel(13)); }, 12},
        StateCase{"ChestLevel", 4, 3, [](PlayerManager& p) { p.treasureManager->treasureLv = 4; }, 4},
        StateCase{"EliteLevelsPassed", 5, 5, [](PlayerManager& p) { p.eliteModeManager->levelID = 3; }, 2},
        StateCase{"MergesCapped", 7, 5, [](PlayerManager& p) { p.jewelManager->MergeCount = 8; }, 5},
        StateCase{"RelicRollsBelowTheTarget", 10, 30, [](PlayerManager& p) { p.relicManager->DrawCount = 8; }, 8},
        StateCase{"RelicRollsCapped", 10, 5, [](PlayerManager& p) { p.relicManager->DrawCount = 8; }, 5}),
    [](const auto& test) { return std::string(test.param.name); });

// The facade subscribed before any mission, so its listener has advanced the
// level when a chapter or elite mission re-reads it.
class LevelPassedMissionTest : public MissionTest, public ::testing::WithParamInterface<std::pair<int, EGameEvent>> {};

TEST_P(LevelPassedMissionTest, ReadsTheLevelTheFacadeHasAdvanced) {
  const auto [kind, event] = GetParam();
  WriteChain({Row(kind, 1)});
  Player();
  // The event is a test parameter known only at run time, which the typed Broadcast does not
  // accept, hence the UncheckedEvent wrapper.
  EventCenter::Broadcast(Vandrel::Game::Common::UncheckedEvent{event});
  EXPECT_TRUE(Top().isFinish);
  EXPECT_EQ(Top().currentPrograss, 1);
}

INSTANTIATE_TEST_SUITE_P(ChapterAndElite, LevelPassedMissionTest,
                         ::testing::Values(std::pair{3, EGameEvent::eGameEvent_ChapterModeLevelPassed},
                                           std::pair{5, EGameEvent::eGameEvent_EliteModeLevelPassed}));

TEST_F(MissionTest, BadgeAndRuneMissionsFollowTheirOperations) {
  WriteChain({Row(9, 2), Row(8, 2)});
  PlayerManager& player = Player();
  // Plenty of all three proofs, so the test need not know which of them the first two badges cost.
  for (const auto proof :
       {MaterialItemType::HeroProofB, MaterialItemType::HeroProofS, MaterialItemType::HeroProofSSR}) {
    player.AddMaterialItem(proof, 100'000);
  }
  // The iterator is used across both unlocks: the postfix ++ hands over the first badge and leaves
  // the second for the next call.
  auto badges = player.BadgeInfo().begin();
  ASSERT_TRUE(player.UnlockBadge((badges++)->first));
  EXPECT_EQ(Top().currentPrograss, 1);
  ASSERT_TRUE(player.UnlockBadge(badges->first));
  ASSERT_TRUE(Top().isFinish);
  ASSERT_TRUE(Top().GetReward());

  // No rune is equipped: the mission counts the events alone, and two of them meet its target of
  // 2.
  EventCenter::Broadcast(EGameEvent::eGameEvent_RuneEquip);
  EventCenter::Broadcast(EGameEvent::eGameEvent_RuneEquip);
  EXPECT_TRUE(Top().isFinish);
}

TEST_F(MissionTest, ClaimingPaysOnceAndBringsTheNextMission) {
  WriteChain({Row(2, 1, "Gem", 40), Row(1, 3)});
  // Kept so that the same mission can be claimed again after the chain has let go of it.
  const auto first = Player().GetTopMission();
  ASSERT_TRUE(first->isFinish);
  const int gems = Player().GemNumber();

  ASSERT_TRUE(first->GetReward());
  EXPECT_EQ(Player().GemNumber(), gems + 40);
  EXPECT_EQ(Top().ID, 2);
  EXPECT_EQ(Player().GetMissionById(1), nullptr);

  EXPECT_FALSE(first->GetReward());  // a second claim
  EXPECT_FALSE(Top().GetReward());   // not finished
  Player().AfterGetReward(2);        // not claimed: it stays
  EXPECT_EQ(Player().GemNumber(), gems + 40);
  EXPECT_EQ(Top().ID, 2);
  // Neither the refused claims nor the AfterGetReward(2) call moved the chain on.
  EXPECT_EQ(Missions().NextMissonId, 3);
}

TEST_F(MissionTest, AfterTheLastClaimNoMissionIsInPlay) {
  // One row for each id, so no filler is used. Each mission is finished as it enters play and can
  // be claimed at once.
  WriteChain(std::vector<Json>(ConfigLoader::MissonsCount, Row(2, 1, "Gem", 1)));
  const int gems = Player().GemNumber();
  for (int id = 1; id <= ConfigLoader::MissonsCount; ++id) {
    ASSERT_EQ(Top().ID, id);
    ASSERT_TRUE(Top().GetReward());
  }
  EXPECT_EQ(Player().GetTopMission(), nullptr);
  // One past the last of the 92 ids.
  EXPECT_EQ(Missions().NextMissonId, 93);
  EXPECT_EQ(Player().GemNumber(), gems + ConfigLoader::MissonsCount);
}

TEST_F(MissionTest, AFinishedMissionSurvivesARestartAndHoldsTheChain) {
  WriteChain({Row(2, 1, "Chest", 7), Row(1, 3)});
  Player();
  PlayerManager& player = RestartPlayer();
  ASSERT_EQ(Top().ID, 1);
  EXPECT_TRUE(Top().isFinish);
  EXPECT_FALSE(Top().isReward);
  // The target is not among the saved fields, so after a restart it has to come from the table row
  // again.
  EXPECT_EQ(Top().targetValue, 1);
  EXPECT_EQ(Missions().NextMissonId, 2);
  // Mission 2 must not start before the claim, even though mission 1 is finished.
  EXPECT_EQ(Missions().ActiveMissons.size(), 1u);

  const int chests = player.ChestNumber();
  ASSERT_TRUE(Top().GetReward());
  EXPECT_EQ(player.ChestNumber(), chests + 7);
  EXPECT_EQ(Top().ID, 2);
}

TEST_F(MissionTest, ACountersProgressSurvivesARestart) {
  WriteChain({Row(1, 3)});
  OpenChests(2);
  RestartPlayer();
  EXPECT_EQ(Top().currentPrograss, 2);
  // The third chest only counts if the restored mission listens for the event again.
  OpenChests(1);
  EXPECT_TRUE(Top().isFinish);
}

TEST_F(MissionTest, TheNameShowsTheTargetAndAChapterMissionTheLevelName) {
  LanguageSetting::SetLanguage(Localize::English);
  // A chapter mission shows its target as a level name, here 15 as "2-5"; the chest mission at the
  // end shows the plain number.
  WriteChain({Row(3, 15)});
  EXPECT_EQ(Top().MissionName(), "Clear chapter level 2-5");
  // At level 16 the target of 15 is already passed; the event then makes the mission read the
  // level again.
  ASSERT_TRUE(Player().SetChapterLevel(16));
  EventCenter::Broadcast(EGameEvent::eGameEvent_ChapterModeLevelPassed);
  ASSERT_TRUE(Top().GetReward());
  EXPECT_EQ(Top().MissionName(), "Open 1000000 chests");
}

TEST_F(MissionTest, AMissionOfAnUnknownKindIsATableFault) {
  WriteChain({Row(11, 1)});
  // Caught by hand instead of with EXPECT_THROW, because the text has to name the table, the row
  // and the column.
  try {
    Player();
    FAIL() << "no error";
  } catch (const ConfigError& error) {
    EXPECT_STREQ(error.what(),
                 "Config/Missions/Attributes_Missions, row \"1\", column \"missionType\": 11 is not a mission kind 1 "
                 "to 10");
  }
}

TEST_F(MissionTest, ASavedMissionOutsideTheChainIsDroppedWithAnError) {
  WriteChain({Row(1, 3)});
  WriteSavedRecord("MissionManger", Json::parse(R"({"NextMissonID":5,"MissonData":[
      {"ID":500,"descriptionKey":"Mission_Name_1","isActive":true,"currentPrograss":2}]})"));
  // Must come before Top(), whose Player() call loads the record and logs the error.
  CaptureLogErrors();
  // With mission 500 dropped nothing is in play, so the chain goes on with the saved next id 5 and
  // moves that id to 6.
  EXPECT_EQ(Top().ID, 5);
  EXPECT_EQ(Missions().NextMissonId, 6);
  ASSERT_EQ(logErrors.size(), 1u);
  EXPECT_EQ(logErrors[0], "MissionManager: mission 500 is not in the chain and is dropped");
}

}  // namespace
