/*
 * Tests the chest upgrade page and the guide that leads a player through it. An upgrade first
 * needs its orders bought with coins, then runs against the wall clock and can be shortened with
 * boosters; the tests drive these stages through the page's handlers and check its texts, buttons,
 * sounds and tips. Values written straight into the upgrade track appear after InitPageInfo or
 * ClickPage, while a running upgrade is followed by stepping frames. The guide tests add a
 * GuidePanel and check which step it reaches when some buttons cannot be used.
 */
#include "HomeFixture.h"
#include "screens/TreasureUpgradeUIControl.h"
#include "screens/guide/GuidePanel.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Vandrel::Game::Common::EventCenter;

namespace {

class TreasureUpgradeTest : public HomeTest {
 protected:
  // Creates the page on first use, so a test can set the chest level or start an upgrade before
  // the page exists.
  TreasureUpgradeUIControl& Screen() {
    if (!screen) screen = std::make_unique<TreasureUpgradeUIControl>();
    return *screen;
  }
  TreasureUpgradeInfo& Track() { return player->treasureManager->upgradeInfo; }
  // Fills the orders without paying for them, as the upgrade does not start before all are bought.
  // A failed ASSERT here leaves only this helper, and the calling test goes on.
  void StartUpgrade() {
    Track().purchasedOrderCount = Track().orderCount;
    ASSERT_TRUE(player->UpgradeTreasure());
  }
  void TearDown() override {
    // The page has to go before the base fixture takes down what it works with.
    screen.reset();
    HomeTest::TearDown();
  }

  std::unique_ptr<TreasureUpgradeUIControl> screen;
};

TEST_F(TreasureUpgradeTest, TimesShowTotalHoursMinutesAndSeconds) {
  struct Case {
    double seconds;
    const char* text;
  };
  // 3725 s is 1 h 2 min 5 s. Hours run past 24 and may take three digits, and a fraction is cut
  // off, so 59.9 s does not read as a minute.
  for (const Case& c : {Case{3725, "01:02:05"}, Case{25 * 3600, "25:00:00"}, Case{0, "00:00:00"},
                        Case{59.9, "00:00:59"}, Case{100 * 3600 + 1, "100:00:01"}}) {
    EXPECT_EQ(TreasureUpgradeUIControl::TimeText(c.seconds), c.text) << c.seconds;
  }
}

TEST_F(TreasureUpgradeTest, ThePageShowsLevelsOddsOrdersAndPrice) {
  Screen().ClickPage();
  const TreasureUpgradeUIControl& page = Screen();
  EXPECT_TRUE(page.panelShown);
  EXPECT_EQ(page.currentLevelText, "CURRENT: Lv.1");
  EXPECT_EQ(page.nextLevelText, "NEXT: Lv.2");
  EXPECT_EQ(page.currentOddsTexts[0], "59.1%");
  EXPECT_EQ(page.currentOddsTexts[3], "0.4%");
  EXPECT_EQ(page.currentOddsTexts[7], "0%");
  EXPECT_EQ(page.nextOddsTexts[0], "54.9%");
  EXPECT_EQ(page.shownOrderMarks, 3);
  EXPECT_EQ(page.orderPriceText, "33");
  EXPECT_EQ(page.needPrice, 33);
  EXPECT_TRUE(page.buyBtnShown);
  EXPECT_TRUE(page.upgradeBtnShown);
  // The button is visible but stays disabled until all three orders are bought.
  EXPECT_FALSE(page.upgradeBtnEnabled);
  EXPECT_FALSE(page.speedUpBtnShown);
  EXPECT_FALSE(page.timeGroupShown);
  // The text holds the duration of the coming upgrade even while its group is hidden.
  EXPECT_EQ(page.timeText, "00:01:00");
  EXPECT_FLOAT_EQ(page.orderBarWidth, 0.0f);
}

TEST_F(TreasureUpgradeTest, TheOrderBarIsAFractionOfThreeHundredAndFullWithoutOrders) {
  SetChestLevel(9);
  Track().purchasedOrderCount = 3;
  ASSERT_EQ(Track().orderCount, 5);
  Screen().InitPageInfo();
  // 3 of 5 orders fill 3 / 5 * 300 = 180.
  EXPECT_FLOAT_EQ(Screen().orderBarWidth, 180.0f);
  EXPECT_TRUE(Screen().buyBtnShown);
  EXPECT_TRUE(Screen().upgradeBtnShown);
  EXPECT_FALSE(Screen().upgradeBtnEnabled);

  // With no orders the fraction would be 0 / 0, so this case needs its own answer: a full bar,
  // nothing to buy and an upgrade that can start at once.
  Track().orderCount = 0;
  Track().purchasedOrderCount = 0;
  Screen().InitPageInfo();
  EXPECT_FLOAT_EQ(Screen().orderBarWidth, TreasureUpgradeUIControl::OrderBarWidth);
  EXPECT_FALSE(Screen().buyBtnShown);
  EXPECT_TRUE(Screen().upgradeBtnEnabled);
}

TEST_F(TreasureUpgradeTest, TheHighestLevelShowsNoButtonsAndNoNextOdds) {
  // The last level: there is nothing to upgrade to, so the page clears its buttons, order marks
  // and next odds.
  SetChestLevel(30);
  Screen().ClickPage();
  EXPECT_EQ(Screen().currentLevelText, "CURRENT: Lv.30");
  EXPECT_EQ(Screen().nextLevelText, "MAX LEVEL");
  EXPECT_FALSE(Screen().buyBtnShown);
  EXPECT_FALSE(Screen().upgradeBtnShown);
  EXPECT_FALSE(Screen().speedUpBtnShown);
  EXPECT_FALSE(Screen().timeGroupShown);
  EXPECT_EQ(Screen().shownOrderMarks, 0);
  EXPECT_THAT(Screen().nextOddsTexts, ::testing::Each("0%"));
  EXPECT_EQ(Screen().currentOddsTexts[7], "0.7%");
}

TEST_F(TreasureUpgradeTest, BuyingAnOrderNeedsItsPriceInCoins) {
  Screen().ClickPage();
  Screen().OnBuyBtnClick();
  EXPECT_THAT(sounds, ElementsAre("CantBuy"));
  EXPECT_THAT(presentation.tips, ElementsAre("Not enough Coins!"));
  EXPECT_EQ(Track().purchasedOrderCount, 0);

  // One order costs 33, so 67 coins stay, and 1 of 3 orders fills a third of the bar.
  player->AddMaterialItem(MaterialItemType::Coin, 100);
  Screen().OnBuyBtnClick();
  EXPECT_EQ(sounds.back(), "Click");
  EXPECT_EQ(Track().purchasedOrderCount, 1);
  EXPECT_FLOAT_EQ(Screen().orderBarWidth, 100.0f);  // refreshed by the order event
  EXPECT_EQ(player->CoinNumber(), 67);
}

TEST_F(TreasureUpgradeTest, ARunningUpgradeShowsItsTimeLeftEverySecond) {
  Screen().ClickPage();
  Track().purchasedOrderCount = Track().orderCount;
  // The orders were filled directly in the track, without an event, so the page has to be
  // refreshed by hand.
  Screen().InitPageInfo();
  EXPECT_TRUE(Screen().upgradeBtnEnabled);
  Screen().OnUpgradeBtnClick();
  EXPECT_TRUE(Track().isUpgrading);
  EXPECT_TRUE(Screen().isUpgrading);
  EXPECT_TRUE(Screen().toUpgrade);
  EXPECT_FALSE(Screen().buyBtnShown);
  EXPECT_FALSE(Screen().upgradeBtnShown);
  EXPECT_TRUE(Screen().speedUpBtnShown);
  EXPECT_TRUE(Screen().timeGroupShown);
  EXPECT_EQ(Screen().timeText, "00:01:00");

  // The time left comes from the wall clock, but the text is renewed once per second of frames.
  // After 59 frames it still shows the old value; two more pass the full second, and 60 - 15 = 45
  // appears.
  AdvanceClockSeconds(15);
  Frames(59);
  EXPECT_EQ(Screen().timeText, "00:01:00");
  Frames(2);
  EXPECT_EQ(Screen().timeText, "00:00:45");
  EXPECT_FALSE(Screen().toUpgrade);  // the chest animation has ended

  // Both buttons are hidden by now, but their handlers can still be called and must do nothing,
  // not even give a tip.
  Screen().OnBuyBtnClick();
  Screen().OnUpgradeBtnClick();
  EXPECT_EQ(Track().purchasedOrderCount, Track().orderCount);
  EXPECT_THAT(presentation.tips, IsEmpty());

  // 75 s have now passed on an upgrade of 60 s. The 66 frames contain a refresh, and that is where
  // the open page notices the end.
  AdvanceClockSeconds(60);
  Seconds(1.1);
  EXPECT_EQ(player->TreasureLv(), 2);
  EXPECT_EQ(Screen().currentLevelText, "CURRENT: Lv.2");
  EXPECT_TRUE(Screen().buyBtnShown);
  EXPECT_FALSE(Screen().timeGroupShown);
}

TEST_F(TreasureUpgradeTest, ThePickerOffersUpToTheBoostersThatAreHeldAndNeeded) {
  SetChestLevel(10);  // 600 s: one booster finishes it
  StartUpgrade();
  Track().upgradeTimeCost = 1500.0f;  // three are needed
  player->AddMaterialItem(MaterialItemType::Booster, 7);
  Screen().ClickPage();
  Screen().OnSpeedUpClick();
  EXPECT_TRUE(Screen().speedNodeShown);
  // The default is the smaller of the 7 held and the 3 needed, as 1500 s at 600 s each take three.
  // Adding beyond that is refused.
  EXPECT_EQ(Screen().defaultBoosterNum, 3);
  EXPECT_EQ(Screen().nowBoosterNum, 3);
  EXPECT_EQ(Screen().useBoosterNumText, "3");
  EXPECT_EQ(Screen().speedUpTimeText, "- 00:30:00");
  Screen().OnAddBoosterBtnClick();
  EXPECT_EQ(Screen().nowBoosterNum, 3);
  EXPECT_THAT(sounds, ElementsAre("CantBuy"));
  Screen().OnReduceBoosterBtnClick();
  EXPECT_EQ(Screen().speedUpTimeText, "- 00:20:00");

  // Uses two boosters: 7 - 2 = 5 are left, and 1500 - 1200 = 300 s remain.
  Screen().OnComfirmSpeedUpBtnClick();
  EXPECT_FALSE(Screen().speedNodeShown);
  EXPECT_EQ(player->BoosterNumber(), 5);
  EXPECT_EQ(Screen().boosterNumText, "5");
  Frames(1);
  EXPECT_EQ(Screen().timeText, "00:05:00");  // refreshed on the next frame
}

TEST_F(TreasureUpgradeTest, FourBoostersReadFortyMinutesAndNoneCannotBeConfirmed) {
  SetChestLevel(20);
  StartUpgrade();
  player->AddMaterialItem(MaterialItemType::Booster, 4);
  Screen().ClickPage();
  Screen().OnSpeedUpClick();
  // Here the number held is the limit: 4 boosters of 10 minutes each.
  EXPECT_EQ(Screen().speedUpTimeText, "- 00:40:00");
  // One click more than there are boosters, to show that the count stops at zero.
  for (int i = 0; i < 5; ++i) Screen().OnReduceBoosterBtnClick();
  EXPECT_EQ(Screen().nowBoosterNum, 0);
  Screen().OnComfirmSpeedUpBtnClick();
  // A refused confirmation leaves the picker open, so it has to be closed separately.
  EXPECT_TRUE(Screen().speedNodeShown);
  EXPECT_THAT(sounds, ElementsAre("CantBuy"));
  EXPECT_THAT(presentation.tips, ElementsAre("No boosters to use."));
  EXPECT_EQ(player->BoosterNumber(), 4);
  Screen().OnCloseSpeedNode();
  EXPECT_FALSE(Screen().speedNodeShown);
}

// The chest-upgrade guide started at the upgrade button (step 11) on a panel in
// another state than a new player's: steps whose button is hidden or useless pass by themselves.
class TreasureGuideTest : public TreasureUpgradeTest {
 protected:
  void SetUp() override {
    // The page's fixture comes first, and the guide is destroyed before it, so the guide never
    // outlives the player and engine around it.
    TreasureUpgradeTest::SetUp();
    guide = std::make_unique<GuidePanel>();
  }
  void TearDown() override {
    guide.reset();
    TreasureUpgradeTest::TearDown();
  }
  void StartGuideOnPanel() {
    guide->OnGuideChestUpgrade();
    guide->OnGuideBtnClick(1);  // the home screen's upgrade button
    Screen().ClickPage();
    // Gives the guide time to pass steps whose buttons cannot be used on the panel just opened.
    Frames(2);
  }
  // A tap on a marked button: the marker first, then the handler.
  void Tap(Vandrel::Client::Game::GamePlay::GuideStep& marker, void (TreasureUpgradeUIControl::*handler)()) {
    marker.OnClick();
    (Screen().*handler)();
    // One frame lets the guide take up the state that the handler left.
    Frames(1);
  }

  std::unique_ptr<GuidePanel> guide;
};

TEST_F(TreasureGuideTest, OrdersBoughtBeforeTheGuideLeaveItAtTheUpgradeButton) {
  // Exactly the three orders at 33 coins each, so the page opens with its buy button already
  // hidden.
  player->AddMaterialItem(MaterialItemType::Coin, 99);
  for (int i = 0; i < Track().orderCount; ++i) ASSERT_TRUE(player->PurchaseTreasureOrder());
  StartGuideOnPanel();
  ASSERT_EQ(guide->nowStep, 13);
  // Both updates run by hand before the check, the marker's first and the guide's LateUpdate after
  // it, so the spotlight is read after both.
  Screen().upgradeGuide.Update();
  guide->LateUpdate();
  EXPECT_EQ(guide->spotlightControl, GuideControls::TreasureUpgradeBtn);

  Tap(Screen().upgradeGuide, &TreasureUpgradeUIControl::OnUpgradeBtnClick);
  EXPECT_EQ(guide->nowStep, 14);
  Tap(Screen().speedUpGuide, &TreasureUpgradeUIControl::OnSpeedUpClick);
  Tap(Screen().confirmGuide, &TreasureUpgradeUIControl::OnComfirmSpeedUpBtnClick);
  EXPECT_EQ(guide->nowStep, 16);
  // The guide does not end with its last tap but only after this delay.
  Seconds(GuidePanel::FinishDelay);
  EXPECT_FALSE(guide->isGuide);
}

TEST_F(TreasureGuideTest, ARunningUpgradeOrShortCoinsPassTheStepsThatCannotBeTaken) {
  // A running upgrade hides the buy and upgrade buttons, so the steps for them have nothing to
  // point at.
  StartUpgrade();
  StartGuideOnPanel();
  EXPECT_EQ(guide->nowStep, 14);  // straight to the speed-up button

  AdvanceClockSeconds(Track().upgradeTimeCost);  // the upgrade ends with nothing sped up
  // 1.1 s covers the page's refresh once per second, which completes the upgrade; the rest lets
  // the guide run out its closing delay.
  Seconds(1.1 + GuidePanel::FinishDelay);
  EXPECT_EQ(player->TreasureLv(), 2);
  EXPECT_FALSE(guide->isGuide);

  // A new level and no coins: both taps on the buy button only tell, and the
  // upgrade could never start.
  StartGuideOnPanel();
  ASSERT_EQ(guide->nowStep, 11);
  Tap(Screen().buyGuide, &TreasureUpgradeUIControl::OnBuyBtnClick);
  Tap(Screen().buyGuide, &TreasureUpgradeUIControl::OnBuyBtnClick);
  // With no order bought the upgrade button stays disabled, so the remaining steps have to pass
  // over several frames without a tap. The lower bound allows the guide to be further along
  // already.
  Frames(3);
  EXPECT_GE(guide->nowStep, 16);
  Seconds(GuidePanel::FinishDelay);
  EXPECT_FALSE(guide->isGuide);
  EXPECT_EQ(Track().purchasedOrderCount, 0);
}

}  // namespace
