// What the screens tell the player without being asked: the red dots of
// what is free or ready, the welcome-back summary, the level-up banner's
// list of what opened and the chest upgrade's countdown.
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "HomeFixture.h"
#include "core/ConfigLoader.h"
#include "core/EventCenter.h"
#include "growth/RuneManager.h"
#include "screens/ReadyMarks.h"
#include "screens/WelcomeBackPanel.h"
#include "support/LanguageSetting.h"
#include "support/UserDataManage.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::MainFunctionType;
using Mark = ReadyMarks::Mark;

namespace {

class FeedbackTest : public HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    SetLocalTime(2026, 1, 7, 9, 0, 0);  // a Wednesday
  }
  // Buys every order of the chest level and starts its upgrade.
  void StartChestUpgrade() {
    player->AddMaterialItem(MaterialItemType::Coin, 1'000'000);
    while (!player->CanTreasureUpgrade()) ASSERT_TRUE(player->PurchaseTreasureOrder());
    ASSERT_TRUE(player->UpgradeTreasure());
  }
  // The game closes (the home screen goes, the facade saves), the clock moves on and it opens again.
  void CloseFor(double seconds) {
    homeScreen.reset();
    popups.reset();
    player.reset();
    AdvanceClockSeconds(seconds);
    player = std::make_unique<PlayerManager>();
    popups = std::make_unique<UIPopups>();
  }
  bool Ready(Mark mark) { return ReadyMarks::IsReady(mark); }
};

TEST_F(FeedbackTest, NothingIsMarkedReadyForANewPlayer) {
  for (const Mark mark : {Mark::FreeRelicRoll, Mark::FreeRuneRefresh, Mark::EssenceWaiting, Mark::FreeQuickWin,
                          Mark::FreeHeroRoadRun, Mark::ArenaTicket, Mark::MissionClaimable, Mark::ChestUpgradeReady}) {
    EXPECT_FALSE(Ready(mark)) << static_cast<int>(mark);
  }
  for (const auto type : {MainFunctionType::Store, MainFunctionType::PVP, MainFunctionType::Equipment,
                          MainFunctionType::Adventure, MainFunctionType::Explore}) {
    EXPECT_FALSE(ReadyMarks::Function(type)) << static_cast<int>(type);
  }
}

// Each mark follows the rules' own state: it comes with its feature, and goes
// when the free action is used or the thing is collected.
TEST_F(FeedbackTest, TheMarksFollowWhatIsFreeOrWaiting) {
  LevelUpTo(60);
  EXPECT_TRUE(Ready(Mark::FreeRelicRoll));
  EXPECT_TRUE(ReadyMarks::Feature(ItemUILogic::Feature::Relic));
  EXPECT_FALSE(ReadyMarks::Feature(ItemUILogic::Feature::Badge));
  while (player->HasFreeBaseRelicRoll()) ASSERT_FALSE(player->RollJuniorRelic().empty());
  EXPECT_FALSE(Ready(Mark::FreeRelicRoll));

  EXPECT_TRUE(Ready(Mark::FreeRuneRefresh));
  ASSERT_TRUE(player->RuneNormalRefresh());
  EXPECT_FALSE(Ready(Mark::FreeRuneRefresh));
  EXPECT_FALSE(ReadyMarks::Feature(ItemUILogic::Feature::Rune));

  EXPECT_FALSE(Ready(Mark::EssenceWaiting));
  player->runeManager->ExploredBouns = 3.5;
  EXPECT_TRUE(Ready(Mark::EssenceWaiting));
  EXPECT_TRUE(ReadyMarks::Function(MainFunctionType::Explore));
  EXPECT_TRUE(ReadyMarks::Feature(ItemUILogic::Feature::Rune));
  player->GetRuneExploreBouns();
  EXPECT_FALSE(Ready(Mark::EssenceWaiting));

  EXPECT_TRUE(Ready(Mark::FreeHeroRoadRun));
  EXPECT_TRUE(ReadyMarks::Function(MainFunctionType::Adventure));
  EXPECT_FALSE(Ready(Mark::FreeQuickWin));  // no elite level beaten yet
  EventCenter::Broadcast(EGameEvent::eGameEvent_EliteModeLevelPassed);
  EXPECT_TRUE(Ready(Mark::FreeQuickWin));
  ASSERT_TRUE(player->ClaimEliteModeQuickWinRewards(1));
  EXPECT_FALSE(Ready(Mark::FreeQuickWin));  // the next one costs gems

  EXPECT_TRUE(player->SubMaterialItem(MaterialItemType::ArenaEntry,
                                      player->GetMaterialItemNumber(MaterialItemType::ArenaEntry)));
  EXPECT_FALSE(ReadyMarks::Function(MainFunctionType::PVP));
  player->AddMaterialItem(MaterialItemType::ArenaEntry, 1);
  EXPECT_TRUE(Ready(Mark::ArenaTicket));
  EXPECT_TRUE(ReadyMarks::Function(MainFunctionType::PVP));
}

TEST_F(FeedbackTest, TheChestUpgradeIsReadyWhenItsNextStepIsAffordableAndNotWhileItRuns) {
  LevelUpTo(5);
  EXPECT_FALSE(Ready(Mark::ChestUpgradeReady));  // no coins for an order
  player->AddMaterialItem(MaterialItemType::Coin, player->CurTreasureUpgradeInfo().orderCost);
  EXPECT_TRUE(Ready(Mark::ChestUpgradeReady));
  EXPECT_TRUE(ReadyMarks::Function(MainFunctionType::Equipment));
  StartChestUpgrade();
  EXPECT_FALSE(Ready(Mark::ChestUpgradeReady));
  EXPECT_EQ(Home().ChestUpgradeTimeText().rfind("Upgrading: ", 0), 0u);
}

TEST_F(FeedbackTest, AFinishedMissionIsMarkedUntilItIsClaimed) {
  for (int i = 0; i < 30 && !Ready(Mark::MissionClaimable); ++i) {
    Home().OnBoxClick();
    Seconds(HomeUIControl::ChestOpenTime);
    Home().OnEquipBtnClick();
  }
  ASSERT_TRUE(Ready(Mark::MissionClaimable));
  Home().missionBar.OnClaimBtnClick();
  EXPECT_FALSE(Ready(Mark::MissionClaimable));
}

TEST_F(FeedbackTest, TheLevelUpBannerListsWhatTheLevelsItShowsOpened) {
  HomeUIControl& home = Home();
  LevelUpTo(2);
  EXPECT_EQ(home.levelUpOpenedText, "");
  LevelUpTo(5);  // levels in a row share the banner
  EXPECT_EQ(home.levelUpOpenedText, "Now open: Adventure, Chest Upgrade");
  Seconds(HomeUIControl::LevelUpShowTime);
  EXPECT_FALSE(home.levelUpShown);
  LevelUpTo(10);
  EXPECT_EQ(home.levelUpOpenedText, "Now open: Store, Elite");
}

// Closing the game for ten minutes during an upgrade shows the upgrade on the
// way back; five minutes is the least that counts.
TEST_F(FeedbackTest, ClosingTheGameDuringAnUpgradeShowsItOnTheWayBack) {
  LevelUpTo(5);
  SetChestLevel(12);
  const int upgradeSeconds = ConfigLoader::GetTreasureAttributesCfgDict(12).Int("upgradeTimeCost");
  ASSERT_GT(upgradeSeconds, 14 * 60);  // still running after the fourteen minutes away below
  StartChestUpgrade();
  Home();
  CloseFor(4 * 60);
  EXPECT_FALSE(Home().welcomeBack.shown);

  CloseFor(10 * 60);
  const WelcomeBackPanel& back = Home().welcomeBack;
  ASSERT_TRUE(back.shown);
  EXPECT_EQ(back.titleText, "Welcome back!");
  EXPECT_EQ(back.awayText, "You were away for 0 h 10 min.");
  ASSERT_EQ(back.lines.size(), 1u);
  const int left = upgradeSeconds - 14 * 60;
  char leftText[32];
  std::snprintf(leftText, sizeof leftText, "%02d:%02d:%02d", left / 3600, left / 60 % 60, left % 60);
  EXPECT_EQ(back.lines[0], std::string("The chest upgrade to Lv.13 goes on: ") + leftText + " left.");

  // Past its end and into the next day: the upgrade is done (the frame step then finishes it).
  const double end = player->CurTreasureUpgradeInfo().UpgradeTimeLeft();
  CloseFor(end + 24 * 3600);
  EXPECT_THAT(Home().welcomeBack.lines,
              ElementsAre("The chest upgrade to Lv.13 has finished.",
                          "A new day: free rolls, free refreshes, quick wins and store offers "
                          "are back."));
  Seconds(1.5);
  EXPECT_EQ(player->TreasureLv(), 13);
  LanguageSetting::SetLanguageAndRefresh(Localize::Chinese);  // the texts follow the language
  Home().welcomeBack.FollowLanguage();
  EXPECT_EQ(Home().welcomeBack.lines.front(), "宝箱升级到Lv.13已完成。");
  Home().welcomeBack.OnCloseClick();
  EXPECT_FALSE(Home().welcomeBack.shown);
}

TEST_F(FeedbackTest, TheFirstStartAndADamagedExitTimeShowNoWelcome) {
  EXPECT_FALSE(Home().welcomeBack.shown);  // never closed before
  homeScreen.reset();
  EXPECT_TRUE(UserDataManage::GetLastExitTime().has_value());
  Engine::Preferences().SetInt(UserDataManage::kLastExitTime, std::numeric_limits<int>::max());  // far ahead
  EXPECT_FALSE(Home().welcomeBack.shown);
}

}  // namespace
