/*
 * Drives the hero road screen over the real run rules and reads back its texts, flags and cells.
 * Without a run the screen offers difficulties, prices and attempts; with one it shows the map,
 * where tapping a cell asks to move the player there. Rooms either pay out on entry or ask for a
 * battle, whose outcome the tests broadcast themselves. After writing to the manager's data
 * directly, a test calls Redraw when it wants the screen to show the change.
 */
#include <memory>
#include <string>
#include <vector>

#include "FeatureScreensFixture.h"
#include "screens/HeroRoadUIControl.h"

namespace {

using Vandrel::QM::Core::BattleMode;
using Vandrel::QM::Core::CellPos;
using Vandrel::QM::Core::HeroRoadContent;
using Vandrel::QM::Core::HeroRoadSlotType;

class HeroRoadScreenTest : public FeatureScreensTest {
 protected:
  void SetUp() override {
    FeatureScreensTest::SetUp();
    // The choices are set before the screen is built and opened, so its first drawing has them. 1,
    // 3 and 5 show as grades C, A and SS.
    player->heroModeManager->DifficultyChoices = {1, 3, 5};  // difficulty 1: a 4 x 4 map
    screen = std::make_unique<HeroRoadUIControl>();
    screen->OnOpenBtnClick();
  }
  void TearDown() override {
    screen.reset();
    FeatureScreensTest::TearDown();
  }
  HeroRoadContent& Run() { return *player->heroModeManager->Content; }
  // Starts a run of the first choice whose first two rooms on the way, (0, 1) then (1, 1), are these.
  void StartRun(HeroRoadSlotType first, HeroRoadSlotType second) {
    // The start comes first because it makes the map that the next two lines overwrite; Redraw
    // then passes the new kinds to the cell items.
    screen->OnStartBtnClick();
    Run().HeroRoad[{0, 1}] = first;
    Run().HeroRoad[{1, 1}] = second;
    screen->Redraw();
  }
  // Goes through itemOfCell because an item's index depends on the map's width: in four columns
  // the cell (1, 1) is item 1 * 4 + 1 = 5. A cell without an entry makes at() throw.
  const HeroRoadUIItem& Item(CellPos cell) { return screen->cellItems[screen->itemOfCell.at(cell)]; }

  std::unique_ptr<HeroRoadUIControl> screen;
};

TEST_F(HeroRoadScreenTest, WithoutARunTheChoiceShowsTheDifficultiesAndThePrices) {
  EXPECT_TRUE(screen->isOpen);
  EXPECT_TRUE(screen->choiceShown);
  EXPECT_FALSE(screen->roadShown);
  EXPECT_EQ(screen->stepsText, "0");
  EXPECT_FALSE(screen->quitBtnShown);
  EXPECT_EQ(screen->remainingRunsText, "Attempts left today: 3");
  EXPECT_TRUE(screen->canStart);
  EXPECT_TRUE(screen->startFreeShown);
  EXPECT_FALSE(screen->startPriceShown);
  EXPECT_TRUE(screen->canRefresh);
  EXPECT_TRUE(screen->refreshFreeShown);
  EXPECT_EQ(screen->difficultySlots[0].gradeImagePath, "Textures/UI/ItemGrade_C");
  EXPECT_EQ(screen->difficultySlots[1].gradeImagePath, "Textures/UI/ItemGrade_A");
  EXPECT_EQ(screen->difficultySlots[2].gradeImagePath, "Textures/UI/ItemGrade_SS");
  EXPECT_EQ(screen->difficultySlots[1].text, "Hard");
  EXPECT_TRUE(screen->difficultySlots[0].selectedShown);

  screen->OnDifficultySlotClick(2);
  EXPECT_EQ(screen->selectedSlot, 2u);
  EXPECT_FALSE(screen->difficultySlots[0].selectedShown);
  EXPECT_TRUE(screen->difficultySlots[2].selectedShown);

  screen->OnBackgroundClick();
  EXPECT_FALSE(screen->isOpen);
}

TEST_F(HeroRoadScreenTest, APlayedChoiceIsMarkedSkippedAndIgnored) {
  // Slot 0 was selected, so marking it played moves the selection to slot 1, the first one still
  // open, and a later click on slot 0 changes nothing.
  player->heroModeManager->DifficultyChoicesUse = {true, false, false};
  screen->Redraw();
  EXPECT_TRUE(screen->difficultySlots[0].usedShown);
  EXPECT_EQ(screen->difficultySlots[0].text, "");
  EXPECT_FALSE(screen->difficultySlots[0].nameText.empty());  // still named beside its used marker
  EXPECT_EQ(screen->selectedSlot, 1u);
  screen->OnDifficultySlotClick(0);
  EXPECT_EQ(screen->selectedSlot, 1u);

  // With nothing left to select, the start button answers with a tip and no run begins.
  player->heroModeManager->DifficultyChoicesUse = {true, true, true};
  screen->Redraw();
  for (const auto& slot : screen->difficultySlots) EXPECT_FALSE(slot.selectedShown);
  screen->OnStartBtnClick();
  EXPECT_EQ(Tips(),
            std::vector<std::string>{"This difficulty has already been played. Choose another one or refresh."});
  EXPECT_FALSE(player->HeroRoadHasStart());
}

TEST_F(HeroRoadScreenTest, WithNoRunLeftTodayNeitherStartNorRefreshIsShown) {
  auto& daily = *player->heroModeManager->DailyInfo;
  // The attempts shown are the free and the paid ones together: 0 + 1 gives 1, and the start now
  // has its price.
  daily.TodayFreeToExplode = 0;
  daily.TodayPayToExplode = 1;
  screen->Redraw();
  EXPECT_EQ(screen->startPriceText, "200");
  EXPECT_TRUE(screen->startPriceShown);
  EXPECT_EQ(screen->remainingRunsText, "Attempts left today: 1");
  daily.TodayPayToExplode = 0;
  screen->Redraw();
  // The refresh goes too, though its own free count was not touched.
  EXPECT_FALSE(screen->canStart);
  EXPECT_FALSE(screen->canRefresh);
  EXPECT_EQ(screen->remainingRunsText, "Attempts left today: 0");
}

TEST_F(HeroRoadScreenTest, APaidRefreshIsChargedOnceByTheRules) {
  auto& daily = *player->heroModeManager->DailyInfo;
  daily.TodayFreeToRefresh = 0;
  Hold(MaterialItemType::Gem, 100);
  screen->Redraw();
  EXPECT_EQ(screen->refreshPriceText, "40");
  // 100 - 40 leaves 60; a second charge would leave 20 or less. The next refresh then costs 50.
  screen->OnRefreshBtnClick();
  EXPECT_EQ(player->GemNumber(), 60);
  EXPECT_EQ(screen->refreshPriceText, "50");
}

TEST_F(HeroRoadScreenTest, AFourByFourRunShowsSixteenCellsWithTheBossAndTreasureVisible) {
  screen->OnStartBtnClick();
  ASSERT_TRUE(player->HeroRoadHasStart());
  EXPECT_TRUE(screen->roadShown);
  EXPECT_FALSE(screen->choiceShown);
  EXPECT_EQ(screen->columns, 4);
  EXPECT_EQ(screen->cellItems.size(), 36u);  // the largest map is 6 x 6
  int shown = 0;
  for (const auto& item : screen->cellItems) shown += item.shown ? 1 : 0;
  EXPECT_EQ(shown, 16);
  EXPECT_EQ(screen->cellItems[5].vt, (CellPos{1, 1}));  // row r holds the cells whose x is r
  EXPECT_EQ(screen->stepsText, "6");
  EXPECT_EQ(screen->remainingStepsText, "Free steps left: 6");
  EXPECT_TRUE(screen->quitBtnShown);
  EXPECT_TRUE(screen->runModifierBtnShown);

  for (const auto& [cell, kind] : player->HeroRoadMap()) {
    const HeroRoadUIItem& item = Item(cell);
    EXPECT_EQ(item.curHeroRoadSlotType, kind);
    // The player's cell is checked first, as its picture shows the player whatever kind the room
    // has.
    if (cell == CellPos{0, 0}) {
      EXPECT_EQ(item.backgroundPath, HeroRoadUIItem::ResolvedBackground);
      EXPECT_EQ(item.roomImagePath, HeroRoadUIItem::PlayerImage);
    } else if (kind == HeroRoadSlotType::bossSlot) {
      EXPECT_EQ(item.roomImagePath, HeroRoadUIItem::BossImage);
    } else if (kind == HeroRoadSlotType::treasureBox) {
      EXPECT_EQ(item.roomImagePath, HeroRoadUIItem::TreasureBoxImage);
    } else {
      EXPECT_EQ(item.backgroundPath, HeroRoadUIItem::HiddenBackground);
      EXPECT_EQ(item.roomImagePath, "");
    }
  }
  // A click on the background closes the choice but not a running map.
  screen->OnBackgroundClick();
  EXPECT_TRUE(screen->isOpen);
}

TEST_F(HeroRoadScreenTest, RoomsWithoutABattleShowTheirBonusOrRewardAndMoveThePlayer) {
  StartRun(HeroRoadSlotType::buffSlot, HeroRoadSlotType::randomRewardSlot);
  // The reward list serves both rooms: showsBonus is set for the buff and cleared again for the
  // items of the next room.
  Item({0, 1}).OnClick();
  EXPECT_TRUE(popups->rewardList.visible);
  EXPECT_TRUE(popups->rewardList.showsBonus);
  EXPECT_EQ(Item({0, 1}).roomImagePath, HeroRoadUIItem::PlayerImage);
  EXPECT_EQ(Item({0, 1}).backgroundPath, HeroRoadUIItem::ResolvedBackground);
  EXPECT_EQ(Item({0, 0}).roomImagePath, "");
  EXPECT_EQ(screen->stepsText, "5");

  // (2, 2) is three steps away from (0, 1). The refused move costs nothing: the count goes from 5
  // to 4 with the valid one after it.
  Item({2, 2}).OnClick();
  EXPECT_EQ(Tips().back(), "You can only move to an unexplored room next to yours.");
  Item({1, 1}).OnClick();
  EXPECT_FALSE(popups->rewardList.showsBonus);
  EXPECT_EQ(popups->rewardList.cells.size(), Run().currentRoomReward.rewardItems.size());
  EXPECT_EQ(screen->stepsText, "4");
}

TEST_F(HeroRoadScreenTest, AnEliteRoomAsksForItsBattleAndALostOneLeavesTheRoomUnresolved) {
  StartRun(HeroRoadSlotType::eliteSlot, HeroRoadSlotType::buffSlot);
  // Entering spends a step and moves the player, but the screen just records which battle is
  // wanted; the broadcasts below play the part of its end.
  Item({0, 1}).OnClick();
  EXPECT_EQ(screen->requestBattle, BattleMode::HeroRoadElite);
  EXPECT_TRUE(screen->battlePanelShown);

  EventCenter::Broadcast(EGameEvent::eGameEvent_HeroRoadModeLevelFail);
  EXPECT_EQ(Item({0, 1}).roomImagePath, HeroRoadUIItem::PlayerImage);
  EXPECT_EQ(Item({0, 1}).backgroundPath, HeroRoadUIItem::HiddenBackground);
  // The tip names the uncleared room and not the distance, though (1, 0) touches (0, 1) just at a
  // corner.
  Item({1, 0}).OnClick();
  EXPECT_EQ(Tips().back(), "Clear the current room first.");

  // Emptied so that the next check proves a new request and not the old one.
  screen->requestBattle.reset();
  Item({0, 1}).OnClick();  // retrying spends no step
  EXPECT_EQ(screen->requestBattle, BattleMode::HeroRoadElite);
  EXPECT_EQ(screen->stepsText, "5");
  EventCenter::Broadcast(EGameEvent::eGameEvent_HeroRoadModeLevelPassed);
  EXPECT_EQ(Item({0, 1}).backgroundPath, HeroRoadUIItem::ResolvedBackground);
  EXPECT_TRUE(player->HeroRoadCanLeave());
}

TEST_F(HeroRoadScreenTest, WithoutFreeStepsAStepIsOfferedForGems) {
  StartRun(HeroRoadSlotType::buffSlot, HeroRoadSlotType::buffSlot);
  Run().FreeSlotMove = 0;
  Hold(MaterialItemType::Gem, 15);
  Item({0, 1}).OnClick();
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(Dialog()->text, "No free steps left. Buy one more step?");
  EXPECT_EQ(Dialog()->priceText, "10");
  // Nobody has moved while the dialog waits. Confirming takes 10 of the 15 gems and grants one
  // step, which the player must then use with another tap.
  EXPECT_EQ(Run().CurrentSlot, (CellPos{0, 0}));
  ASSERT_TRUE(Confirm());
  EXPECT_EQ(player->GemNumber(), 5);
  EXPECT_EQ(screen->stepsText, "1");
  EXPECT_EQ(Run().CurrentSlot, (CellPos{0, 0}));  // the move itself is not made
}

TEST_F(HeroRoadScreenTest, QuittingAsksFirstAndReturnsToTheChoice) {
  screen->OnStartBtnClick();
  int modifierRequests = 0;
  // The callback refers to a local variable, so this event must not be broadcast once the test
  // body has ended.
  EventCenter::AddListener(EGameEvent::eGameEvent_ShowHeroModeAddAttributes,
                           Vandrel::Game::Common::Callback<>(this, 1, [&] { ++modifierRequests; }));
  screen->OnRunModifierBtnClick();
  EXPECT_EQ(modifierRequests, 1);
  screen->OnQuitBtnClick();
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(Dialog()->text, "Quit this run? Nothing is refunded.");
  EXPECT_TRUE(player->HeroRoadHasStart());
  ASSERT_TRUE(Confirm());
  EXPECT_FALSE(player->HeroRoadHasStart());
  EXPECT_TRUE(screen->choiceShown);
  // The abandoned run still counts: the three attempts are down to two and its difficulty is
  // marked played.
  EXPECT_EQ(screen->remainingRunsText, "Attempts left today: 2");
  EXPECT_TRUE(screen->difficultySlots[0].usedShown);
}

}  // namespace
