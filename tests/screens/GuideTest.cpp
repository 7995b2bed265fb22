/*
 * Plays the guide sequences frame by frame with step markers built by hand. A marker's Update
 * claims the spotlight when its step is the current one, the panel's LateUpdate moves it there,
 * and a tap on that marker raises nowStep, which brings the next tip and arrow. The sequences have
 * their own step ranges: chapter from 1, chest upgrade from 10 and mission from 20. After the last
 * step the panel stays open for FinishDelay and then closes.
 */
#include <memory>

#include "ScreensFixture.h"
#include "player/PlayerManager.h"
#include "screens/HomeUIControl.h"
#include "screens/MissionUIControl.h"
#include "screens/TipsUIControl.h"
#include "screens/guide/GuidePanel.h"
#include "screens/guide/GuideStep.h"

using Vandrel::Client::Game::GamePlay::GuideStep;
using Vandrel::Client::Game::GamePlay::GuideStepNoAdd;

namespace {

class GuideTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    facade = std::make_unique<PlayerManager>();
    guide = std::make_unique<GuidePanel>();
  }
  void TearDown() override {
    guide.reset();
    facade.reset();
    ScreensTest::TearDown();
  }

  // One frame in which the marker's control is shown; the spotlight moves at its end.
  void ShowControl(GuideStep& marker) {
    marker.Update();
    guide->LateUpdate();
  }
  // Adds just what the current level still lacks, so each pass aims at one level; does nothing if
  // the level is already reached.
  void RaiseLevelTo(int level) {
    while (facade->PlayerLv() < level) facade->AddExp(facade->LevelUpExp() - facade->PlayerExp());
  }

  std::unique_ptr<PlayerManager> facade;
  std::unique_ptr<GuidePanel> guide;
};

TEST_F(GuideTest, TheChapterGuideStartsOnReachingLevelThreeAndNeverAtFour) {
  HomeUIControl home;
  RaiseLevelTo(2);
  EXPECT_FALSE(guide->isGuide);
  RaiseLevelTo(3);
  EXPECT_TRUE(guide->isGuide);
  EXPECT_EQ(guide->nowStep, 1);

  // Ends the level 3 guide first, or isGuide would still be true from it at level 4.
  guide->FinishGuide();
  RaiseLevelTo(4);
  EXPECT_FALSE(guide->isGuide);
}

TEST_F(GuideTest, ChapterSequenceFollowsItsControlsAndFinishesAQuarterSecondAfterTheLast) {
  GuideStep tab{1, GuideControls::AdventureTab};
  GuideStep fight{2, GuideControls::ChapterFight};
  guide->OnGuideChapterMode();
  EXPECT_TRUE(guide->panelOpen);
  EXPECT_EQ(guide->tipText, "The chapter mode is open! Tap here to go on an adventure.");
  EXPECT_TRUE(guide->downArrowShown);
  EXPECT_FALSE(guide->upArrowShown);
  EXPECT_EQ(guide->maskColor, GuidePanel::NormalMaskColor);
  EXPECT_EQ(guide->spotlightControl, GuideControls::Background);

  tab.Update();
  EXPECT_EQ(guide->spotlightControl, GuideControls::Background);  // moves at the end of the frame
  guide->LateUpdate();
  EXPECT_EQ(guide->spotlightControl, GuideControls::AdventureTab);
  EXPECT_TRUE(guide->targetMarkerShown);
  // The scale starts at SpotlightScale on arrival and runs to 1 within SpotlightMoveTime. A
  // further frame of the same marker must not restart it.
  EXPECT_FLOAT_EQ(guide->spotlightScale.Value(), GuidePanel::SpotlightScale);
  Seconds(GuidePanel::SpotlightMoveTime);
  EXPECT_FLOAT_EQ(guide->spotlightScale.Value(), 1.0f);
  ShowControl(tab);  // once per step
  EXPECT_EQ(guide->spotlightScale.Value(), 1.0f);

  fight.OnClick();  // not its step yet
  EXPECT_EQ(guide->nowStep, 1);
  tab.OnClick();
  EXPECT_EQ(guide->nowStep, 2);
  EXPECT_TRUE(guide->upArrowShown);
  EXPECT_FALSE(guide->downArrowShown);
  EXPECT_EQ(guide->tipText, "Tap Fight to challenge the first chapter level.");
  ShowControl(fight);
  EXPECT_EQ(guide->spotlightControl, GuideControls::ChapterFight);

  fight.OnClick();
  EXPECT_EQ(guide->nowStep, 3);
  // A quarter of a second is 15 frames at 60 a second: still open after 14, closed by the 15th.
  Frames(14);
  EXPECT_TRUE(guide->isGuide);
  Frames(1);
  EXPECT_FALSE(guide->isGuide);
  EXPECT_FALSE(guide->panelOpen);
  tab.OnClick();  // no sequence running
  // Finishing leaves nowStep where it was, so the step number alone does not tell whether a guide
  // is running; isGuide does.
  EXPECT_EQ(guide->nowStep, 3);
}

TEST_F(GuideTest, ChestUpgradeSequenceUsesTheBuyButtonTwiceAndRaisesTheTipBoxAtFifteen) {
  GuideStep upgradeBtn{10, GuideControls::ChestUpgradeBtn};
  // No marker is built for step 12: tapping step 11 adds a second one for the same button.
  GuideStep buy{11, GuideControls::TreasureBuyBtn};
  GuideStep start{13, GuideControls::TreasureUpgradeBtn};
  GuideStep speedUp{14, GuideControls::TreasureSpeedUpBtn};
  GuideStep confirm{15, GuideControls::TreasureSpeedUpConfirm};
  guide->OnGuideChestUpgrade();
  EXPECT_EQ(guide->nowStep, 10);
  EXPECT_TRUE(guide->upArrowShown);

  for (GuideStep* marker : {&upgradeBtn, &buy}) {
    ShowControl(*marker);
    EXPECT_EQ(guide->spotlightControl, marker->control);
    EXPECT_EQ(guide->tipBoxY, 0.0f);
    marker->OnClick();
  }
  ASSERT_EQ(guide->nowStep, 12);
  // The spotlight already stands on the buy button from step 11. Moving it away by hand makes the
  // next check prove that step 12 claims it anew.
  guide->spotlightControl = GuideControls::Background;
  ShowControl(buy);  // the step-12 marker that step 11 added
  EXPECT_EQ(guide->spotlightControl, GuideControls::TreasureBuyBtn);
  EXPECT_EQ(guide->tipText, "Buy another order. Once all orders are bought, the upgrade can start.");
  // Two markers now share this button, but one tap must count once: 12 becomes 13, not 14. A
  // second tap finds neither of their steps current.
  buy.OnClick();
  EXPECT_EQ(guide->nowStep, 13);  // one tap, one step
  buy.OnClick();
  EXPECT_EQ(guide->nowStep, 13);
  // Frames in which the start button cannot act yet: the spotlight and its tip stay on the buy button.
  guide->LateUpdate();
  guide->LateUpdate();
  EXPECT_EQ(guide->spotlightControl, GuideControls::TreasureBuyBtn);
  EXPECT_EQ(guide->tipText, "Buy another order. Once all orders are bought, the upgrade can start.");

  for (GuideStep* marker : {&start, &speedUp}) {
    ShowControl(*marker);
    if (marker == &start) {
      EXPECT_EQ(guide->tipText, "Start the upgrade. It goes on even while the game is closed.");
    }
    marker->OnClick();
  }
  EXPECT_EQ(guide->nowStep, 15);
  EXPECT_EQ(guide->tipBoxX, 0.0f);
  EXPECT_EQ(guide->tipBoxY, GuidePanel::RaisedTipBoxY);
  ShowControl(confirm);
  EXPECT_EQ(guide->spotlightControl, GuideControls::TreasureSpeedUpConfirm);
  confirm.OnClick();
  EXPECT_EQ(guide->nowStep, 16);
  Seconds(GuidePanel::FinishDelay);
  EXPECT_FALSE(guide->isGuide);
}

TEST_F(GuideTest, MissionGuideWaitsForAnyRunningSequenceAndItsControlServesAgain) {
  GuideStep claim{20, GuideControls::MissionClaim};
  guide->OnGuideChestUpgrade();
  // The request leaves the running sequence at step 10; the test asks again once that one is
  // finished.
  guide->OnGuideMission();
  EXPECT_EQ(guide->nowStep, 10);

  guide->FinishGuide();
  guide->OnGuideMission();
  EXPECT_EQ(guide->nowStep, 20);
  EXPECT_EQ(guide->tipText, "Mission complete! Tap here to claim the reward.");
  ShowControl(claim);
  EXPECT_TRUE(claim.isStep);
  claim.OnClick();
  // Showing the marker sets isStep and the tap clears it, so the same object is ready for the
  // second mission guide below.
  EXPECT_FALSE(claim.isStep);
  EXPECT_EQ(guide->nowStep, 21);
  Seconds(GuidePanel::FinishDelay);
  ASSERT_FALSE(guide->isGuide);

  guide->OnGuideMission();
  guide->spotlightControl = GuideControls::Background;
  ShowControl(claim);
  EXPECT_EQ(guide->spotlightControl, GuideControls::MissionClaim);
}

TEST_F(GuideTest, ANewSequenceIsNotClosedByThePendingFinishOfTheLast) {
  GuideStep claim{20, GuideControls::MissionClaim};
  guide->OnGuideMission();
  claim.OnClick();
  // Starts within the quarter second in which the mission's finish is still due. The one second
  // that follows is long enough for that finish to have come through.
  guide->OnGuideChapterMode();
  Seconds(1.0);
  EXPECT_TRUE(guide->isGuide);
  EXPECT_EQ(guide->nowStep, 1);
}

TEST_F(GuideTest, SpecialStepsHideTheControlOrShowNoMarker) {
  GuideStep hidden{GuideStep::HideControlStep, "Hidden"};
  GuideStep unmarked{GuidePanel::NoMarkerStep, "Unmarked"};
  guide->OnGuideChestUpgrade();
  // Put one below the wanted step and advanced through the panel, so that the step is entered in
  // the usual way without playing those before it.
  guide->nowStep = GuideStep::HideControlStep - 1;
  guide->OnGuideBtnClick(1);
  ShowControl(hidden);
  hidden.OnClick();
  EXPECT_FALSE(hidden.controlShown);

  guide->nowStep = GuidePanel::NoMarkerStep - 1;
  guide->OnGuideBtnClick(1);
  ShowControl(unmarked);
  EXPECT_EQ(guide->spotlightControl, "Unmarked");
  EXPECT_FALSE(guide->targetMarkerShown);
}

TEST_F(GuideTest, AMarkerWithoutTapsTakesTheSpotlightButNeverAdvances) {
  GuideStepNoAdd tab{1, GuideControls::AdventureTab};
  GuideStep fight{2, GuideControls::ChapterFight};
  guide->OnGuideChapterMode();
  ShowControl(tab);
  EXPECT_EQ(guide->spotlightControl, GuideControls::AdventureTab);
  tab.OnClick();
  tab.OnAutoClick();
  EXPECT_EQ(guide->nowStep, 1);

  // Set by hand, since the marker without taps cannot bring the guide here. On an ordinary marker
  // an automatic click counts like a tap.
  guide->nowStep = 2;
  fight.OnAutoClick();
  EXPECT_EQ(guide->nowStep, 3);
}

TEST_F(GuideTest, StartingHidesTheHoverHintAndTheTips) {
  TipsUIControl tips;
  tips.AddMessage("A tip");
  tips.hoverHint.visible = true;
  guide->OnGuideChapterMode();
  EXPECT_TRUE(tips.messages.empty());
  EXPECT_FALSE(tips.hoverHint.visible);
  Seconds(TipsUIControl::MessageLifetime);  // the tip's own removal finds nothing
}

}  // namespace
