/*
 * Drives the mission bar together with a PlayerManager, a reward list and a guide panel, and
 * checks what the bar shows, what a claim pays and which guides follow. Tests act by opening
 * chests or adding experience, or by calling the click handlers directly, and then read the bar's
 * fields. Banner, pulse and guide timing moves with Seconds, so the length and order of the steps
 * inside a test matter.
 */
#include <memory>

#include "ScreensFixture.h"
#include "economy/MissionManager.h"
#include "player/PlayerManager.h"
#include "screens/MissionUIControl.h"
#include "screens/RewardListUIControl.h"
#include "screens/guide/GuidePanel.h"
#include "screens/sound/SoundsManager.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::MaterialItemType;

namespace {

class MissionScreenTest : public ScreensTest {
 protected:
  void SetUp() override {
    // The base fixture comes first and the bar last; TearDown runs in reverse, so the bar never
    // outlives the player, reward list or guide.
    ScreensTest::SetUp();
    facade = std::make_unique<PlayerManager>();
    rewardList = std::make_unique<RewardListUIControl>();
    guide = std::make_unique<GuidePanel>();
    bar = std::make_unique<MissionUIControl>();
  }
  void TearDown() override {
    bar.reset();
    guide.reset();
    rewardList.reset();
    facade.reset();
    ScreensTest::TearDown();
  }

  void OpenChests(int count) {
    // ASSERT_NE returns from this helper alone: a null chest ends the loop and fails the test, but
    // the calling test body runs on.
    for (int i = 0; i < count; ++i) ASSERT_NE(facade->OpenChest(), nullptr);
  }
  // Claims the shown mission, finishing it first when it is not.
  void ClaimShownMission() {
    if (!bar->nowMission->isFinish) bar->nowMission->FinishTask();
    bar->OnClaimBtnClick();
  }

  std::unique_ptr<PlayerManager> facade;
  std::unique_ptr<RewardListUIControl> rewardList;
  std::unique_ptr<GuidePanel> guide;
  std::unique_ptr<MissionUIControl> bar;
};

TEST_F(MissionScreenTest, TheBarFollowsTheMissionInPlay) {
  ASSERT_TRUE(bar->rootShown);
  EXPECT_EQ(bar->nowMission->ID, 1);
  EXPECT_EQ(bar->nameText, "Open 10 chests");
  EXPECT_EQ(bar->progressText, "0/10");
  ASSERT_EQ(bar->rewardItems.size(), 1u);
  // This 10 is the reward of ten chests, not the target of ten in the progress text.
  EXPECT_EQ(bar->rewardItems[0].numberText, "10");
  EXPECT_FALSE(bar->finishedHighlight);

  OpenChests(3);
  EXPECT_EQ(bar->progressText, "3/10");
  EXPECT_TRUE(bar->hint.IsPulsing());
  Seconds(UIMissionHint::PulseTime);
  EXPECT_FALSE(bar->hint.IsPulsing());
  OpenChests(7);
  EXPECT_EQ(bar->progressText, "10/10");
  EXPECT_TRUE(bar->finishedHighlight);
  // A level mission's progress is the level reached, which may pass the target: shown capped.
  bar->nowMission->currentPrograss = 30;
  // The field was written directly, so the bar is redrawn by hand; 30 against a target of 10 must
  // read "10/10".
  bar->ShowMission(bar->nowMission->ID);
  EXPECT_EQ(bar->progressText, "10/10");
}

TEST_F(MissionScreenTest, TheBannerSlidesInAndLeavesThreeSecondsAfterTheLatestFinish) {
  OpenChests(10);
  EXPECT_EQ(bar->bannerText, "Open 10 chests");
  EXPECT_EQ(bar->bannerX.Duration(), MissionUIControl::BannerSlideTime);
  Seconds(MissionUIControl::BannerSlideTime);
  EXPECT_EQ(bar->bannerX.Value(), MissionUIControl::BannerShownX);

  // The slide time has already passed, so this brings the clock to exactly 2.0 s after the first
  // banner.
  Seconds(2.0 - MissionUIControl::BannerSlideTime);
  EventCenter::Broadcast(EGameEvent::eGameEvent_FinishAutoBox);  // a second banner 2 s after the first
  EXPECT_EQ(bar->bannerText, "Auto open has finished.");
  // Now at 4.9 s: past the 3 s when the first banner would have left, just short of the second
  // one's 5 s.
  Seconds(2.9);
  EXPECT_EQ(bar->bannerX.Value(), MissionUIControl::BannerShownX);  // the first one's slide-out is gone
  Seconds(0.2 + MissionUIControl::BannerSlideTime);
  EXPECT_EQ(bar->bannerX.Value(), MissionUIControl::BannerHiddenX);
}

TEST_F(MissionScreenTest, ClaimingPaysOnlyAFinishedUnclaimedMission) {
  // Made before the first click, whose sound is then looked up in the device's audio log.
  SoundsManager sounds;
  const int chests = facade->ChestNumber();
  bar->OnClaimBtnClick();
  EXPECT_EQ(facade->ChestNumber(), chests);
  EXPECT_FALSE(bar->showMissionRewardUI);
  ASSERT_FALSE(device->audio.log.empty());
  EXPECT_EQ(device->audio.log.back(), "play 0");  // the click, whatever happens

  OpenChests(10);
  bar->OnClaimBtnClick();
  EXPECT_EQ(facade->ChestNumber(), chests - 10 + 10);  // the reward is 10 chests
  EXPECT_TRUE(bar->showMissionRewardUI);
  EXPECT_TRUE(rewardList->visible);
  EXPECT_EQ(bar->nowMission->ID, 2);
  EXPECT_EQ(bar->nameText, "Reach player level 3");

  rewardList->OnCloseClick();
  EXPECT_FALSE(bar->showMissionRewardUI);
}

TEST_F(MissionScreenTest, AfterTheLastClaimTheBarKeepsItUntilRedrawnAndPaysNothingMore) {
  // The list is emptied before the refill, so that FillActiveMisson puts mission 92 in play and
  // the bar moves to it.
  facade->missionManager->ActiveMissons.clear();
  facade->missionManager->NextMissonId = 92;
  facade->missionManager->FillActiveMisson();
  ASSERT_EQ(bar->nowMission->ID, 92);
  ClaimShownMission();
  const int chests = facade->ChestNumber();
  EXPECT_TRUE(bar->rootShown);
  EXPECT_EQ(bar->nowMission->ID, 92);
  // The bar still holds mission 92, finished but already claimed, so this second press must leave
  // the chest count alone.
  bar->OnClaimBtnClick();
  EXPECT_EQ(facade->ChestNumber(), chests);

  bar->ShowMission();
  EXPECT_FALSE(bar->rootShown);
}

TEST_F(MissionScreenTest, ClosingTheRewardOfMissionElevenStartsTheChestUpgradeGuideOnce) {
  while (bar->nowMission->ID < MissionUIControl::ChestUpgradeGuideMission) ClaimShownMission();
  // The last claim left its reward list open with the bar already on the next mission; closing
  // that list starts the guide.
  rewardList->OnCloseClick();
  EXPECT_TRUE(guide->isGuide);
  EXPECT_EQ(guide->nowStep, 10);

  guide->FinishGuide();
  bar->CloseMissionRewardUI();  // a pop-up of no claim
  EXPECT_FALSE(guide->isGuide);
}

TEST_F(MissionScreenTest, AFinishedMissionAtLevelTwoOrBelowShowsHowToClaimIt) {
  bar->ShowMissionGuide();
  EXPECT_FALSE(guide->isGuide);  // not finished
  OpenChests(10);
  bar->ShowMissionGuide();
  ASSERT_EQ(guide->nowStep, MissionUIControl::ClaimGuideStep);

  // Plays one frame by hand: the claim control updates first, then the panel's LateUpdate, after
  // which the spotlight sits on the claim button.
  bar->claimGuide.Update();
  guide->LateUpdate();
  EXPECT_EQ(guide->spotlightControl, GuideControls::MissionClaim);
  // One press reaches two handlers, the guide's and the bar's, so the test calls both.
  bar->claimGuide.OnClick();
  bar->OnClaimBtnClick();
  EXPECT_EQ(guide->nowStep, GuidePanel::MissionEndStep);
  Seconds(GuidePanel::FinishDelay);
  EXPECT_FALSE(guide->isGuide);

  // The mission is finished again, but level 3 is above the limit of 2, so the level alone keeps
  // the guide away.
  facade->AddExp(1000);  // mission 2, reaching level 3, is finished too
  ASSERT_TRUE(bar->nowMission->isFinish);
  bar->ShowMissionGuide();
  EXPECT_FALSE(guide->isGuide);
}

TEST_F(MissionScreenTest, TheMissionGuideDoesNotInterruptTheChestUpgradeGuide) {
  guide->OnGuideChestUpgrade();
  OpenChests(10);
  bar->ShowMissionGuide();
  EXPECT_EQ(guide->nowStep, 10);
}

}  // namespace
