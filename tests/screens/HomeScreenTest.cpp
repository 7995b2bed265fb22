/*
 * Drives the home screen through its click handlers and through broadcast events, then reads back
 * the fields it displays, the player's data, and the tips, sounds and dialogs that were recorded.
 * The screen is built by the first Home() call, so chest counts, chest odds and equipped heroes
 * that must be there at its start are arranged before that call. Animations and delays advance by
 * Frames and Seconds, and checks on both sides of a wait separate what happens at once from what
 * comes later. An item reaches the screen by a tap, by direct placement or by an automatic run,
 * and is then equipped or sold.
 */
#include <set>

#include "HomeFixture.h"
#include "core/GameUtil.h"
#include "player/BaseDataManager.h"
#include "screens/guide/GuidePanel.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::ContrastType;
using Vandrel::QM::Core::GameUtil;

namespace {

// The helpers differ in what they cost: OpenChest spends a chest and passes through the animation,
// while PutOut spends nothing and leaves the comparison hidden. RunAutoOpen starts nothing itself;
// it follows a run that is already going and returns an empty list if there is none.
class HomeScreenTest : public HomeTest {
 protected:
  // Taps the chest and waits for the opening animation.
  void OpenChest() {
    // The tap already draws the item and takes the chest. The wait is needed for the comparison,
    // which stays hidden while the animation runs.
    Home().OnBoxClick();
    Seconds(HomeUIControl::ChestOpenTime);
  }
  // An item out, as if it had just come out of the chest.
  void PutOut(std::shared_ptr<Item> item) {
    // Both fields are needed: the item alone would leave the chest counted as closed. An item
    // already out is replaced without being sold.
    Home().boxItem = std::move(item);
    Home().IsOpen = true;
  }
  // Fills every slot with a weak hero.
  void EquipWeakTeam() {
    // One hero per type is needed because the type that comes out of a chest is random. With 1 in
    // each attribute the old hero loses every comparison, so the arrows can be predicted whatever
    // is drawn.
    for (ItemType type : TreasureManager::randomItemTypes) player->EquipItem(Hero(type, ItemGrade::D, 1, 1, 1));
  }
  // Steps frames until the automatic run ends, noting every item out (the current one first).
  std::vector<ItemGrade> RunAutoOpen(int maxFrames = 60 * 600) {
    // The default limit is 60 * 600 = 36,000 frames, ten minutes at 60 frames a second. It turns a
    // run that does not end into a failed expectation instead of a test that hangs.
    std::vector<ItemGrade> grades;
    const Item* last = nullptr;
    for (int i = 0; i < maxFrames && Home().isAutoOpen; ++i) {
      Frames(1);
      // An item stays out for many frames, so its address is compared with the last one noted to
      // count it once. The look comes after the step, so an item still out in the frame that ends
      // the run is noted too.
      if (Home().boxItem && Home().boxItem.get() != last) {
        last = Home().boxItem.get();
        grades.push_back(last->Grade());
      }
    }
    return grades;
  }
};

// Gems and coins are added before the screen exists, so its counters have to take their first
// values from the player and not from a later change.
TEST_F(HomeScreenTest, StartShowsThePlayerAndTheEquipmentView) {
  player->AddMaterialItem(MaterialItemType::Gem, 7);
  player->AddMaterialItem(MaterialItemType::Coin, 250);
  const HomeUIControl& home = Home();
  EXPECT_EQ(device->targetFrameRate, 60);
  EXPECT_EQ(HomeUIControl::Instance(), &home);
  EXPECT_EQ(home.levelText, "1");
  EXPECT_EQ(home.expText, "0/" + std::to_string(player->LevelUpExp()));
  EXPECT_FLOAT_EQ(home.expFraction, 0.0f);
  EXPECT_EQ(home.gems.text, "7");
  EXPECT_EQ(home.coins.text, "250");
  EXPECT_EQ(home.chests.text, "100");
  EXPECT_EQ(home.chestLevelText, "Lv.1");
  EXPECT_FALSE(home.chestUpgradeBtnShown);
  EXPECT_FALSE(home.autoOpenBtnShown);
  // The default button (the equipment view) selected itself; the first broadcast only records it.
  EXPECT_EQ(home.activeFunctionIndex, HomeUIControl::EquipmentFunctionIndex);
  EXPECT_TRUE(home.equipmentViewShown);
  // The equipment view is not one of the function nodes: while it is shown, all of the nodes are
  // hidden.
  EXPECT_THAT(home.functionNodeShown, ::testing::Each(false));
  EXPECT_EQ(home.heroSlots.size(), 8u);
  EXPECT_EQ(home.featureTiles.size(), 4u);
}

// The slots' pictures and ids keep the class's member name; what the player reads is its name.
TEST_F(HomeScreenTest, ClassNamesAreShownInThePlayersLanguage) {
  const HomeUIControl& home = Home();
  // Slots follow the order of ItemType with its first hero at value 1, so a type's slot is found
  // at its value minus one.
  const ItemUILogic& warrior = *home.heroSlots[static_cast<int>(ItemType::Warroir) - 1];
  EXPECT_EQ(warrior.classText, "Warroir");
  EXPECT_EQ(warrior.classNameText, "Warrior");
  // The screen is not rebuilt here. The slot reference taken above has to show the new name after
  // the refresh alone.
  LanguageSetting::SetLanguageAndRefresh(Localize::Chinese);
  EXPECT_EQ(warrior.classNameText, "战士");
  LanguageSetting::SetLanguageAndRefresh(Localize::TraditionalChinese);
  EXPECT_EQ(home.heroSlots[static_cast<int>(ItemType::Paladin) - 1]->classNameText, "聖騎士");
}

// Checks the two thresholds, 5 for the upgrade button and 20 for the automatic one. LevelUpTo
// passes through each level between, so the screen receives single level-ups and not one jump.
TEST_F(HomeScreenTest, LevelUpsShowTheChestButtonsAtTheirLevels) {
  HomeUIControl& home = Home();
  LevelUpTo(5);
  EXPECT_TRUE(home.chestUpgradeBtnShown);
  EXPECT_FALSE(home.autoOpenBtnShown);
  EXPECT_TRUE(home.levelUpShown);
  EXPECT_EQ(home.levelText, "5");
  LevelUpTo(20);
  EXPECT_TRUE(home.autoOpenBtnShown);
  // No time passes between the level-ups, yet one show time after the last of them the notice is
  // gone: notices replace each other and do not queue up.
  Seconds(HomeUIControl::LevelUpShowTime);
  EXPECT_FALSE(home.levelUpShown);
}

TEST_F(HomeScreenTest, TheReviewIsAskedOnceAtLevelSixteenATenthOfASecondLater) {
  Home();
  LevelUpTo(16);
  EXPECT_EQ(device->reviewRequests, 0);
  // Six frames at 60 a second make the tenth of a second. The check before them shows that the
  // request is not sent by the level-up itself.
  Frames(6);
  EXPECT_EQ(device->reviewRequests, 1);
  homeScreen.reset();
  // Puts the level back by hand so that 16 is reached a second time, now with a newly built
  // screen. The count staying at 1 shows that the record of having asked outlives the screen
  // object.
  player->baseDataManager->playerLv = 15;
  Home();
  LevelUpTo(16);
  Seconds(1);
  EXPECT_EQ(device->reviewRequests, 1);
}

TEST_F(HomeScreenTest, AnItemForAnEmptySlotCanOnlyBeEquipped) {
  HomeUIControl& home = Home();
  home.OnBoxClick();
  EXPECT_TRUE(home.IsOpen);
  EXPECT_EQ(home.chests.text, "99");
  EXPECT_FALSE(home.comparisonShown);  // the opening animation runs
  Seconds(HomeUIControl::ChestOpenTime);
  ASSERT_TRUE(home.comparisonShown);
  EXPECT_FALSE(home.equippedCardShown);
  EXPECT_FALSE(home.sellBtnShown);
  // With no hero to sell there is one button, and it stands at 0. When a sell button joins it, the
  // equip button moves to EquipBtnRightX.
  EXPECT_FLOAT_EQ(home.equipBtnX, 0.0f);
  // An empty slot counts as beaten in all three base attributes.
  EXPECT_THAT(home.newCard.arrows, ::testing::Each(ContrastType::Up));
  EXPECT_EQ(home.chestTint, HomeUIControl::ChestTint(home.boxItem->Grade()));

  // Keeps its own share of the item, because equipping clears boxItem and the checks below still
  // need the object.
  const auto item = home.boxItem;
  home.OnEquipBtnClick();
  // The slot holds the very object that came out of the chest, not a copy of it.
  EXPECT_EQ(player->GetPartItem(item->ItType()), item);
  EXPECT_EQ(player->CoinNumber(), 0);  // nothing was sold
  // Equipping into an empty slot plays the plain click; the selling sound belongs to the case
  // where an old hero is replaced.
  EXPECT_THAT(sounds, ElementsAre("Click"));
  EXPECT_FALSE(home.IsOpen);
  EXPECT_FALSE(home.comparisonShown);
  EXPECT_EQ(home.boxItem, nullptr);
  const auto& slot = *home.heroSlots[static_cast<std::size_t>(item->ItType()) - 1];
  EXPECT_TRUE(slot.hasItem);
  EXPECT_EQ(slot.lvText, "Lv.1");
  EXPECT_EQ(slot.gradeFramePath, "Textures/UI/ItemGrade_" + Vandrel::QM::Core::EnumText(item->Grade()));
}

TEST_F(HomeScreenTest, TheChapterGuideStartsOnTheLevelUpToThreeOnly) {
  auto guide = std::make_unique<GuidePanel>();
  Home();
  LevelUpTo(2);
  EXPECT_FALSE(guide->isGuide);
  LevelUpTo(3);
  EXPECT_TRUE(guide->isGuide);
  EXPECT_EQ(guide->nowStep, 1);

  // A new panel starts with no guide running, so a guide wrongly started by the level-up to 4
  // would show here.
  guide = std::make_unique<GuidePanel>();
  LevelUpTo(4);
  EXPECT_FALSE(guide->isGuide);
}

TEST_F(HomeScreenTest, EquippingWithAFinishedMissionShowsTheMissionGuide) {
  auto guide = std::make_unique<GuidePanel>();
  HomeUIControl& home = Home();
  // These nine are opened on the player directly, without the screen, and their items are dropped.
  // The OpenChest() below makes the tenth and leaves an item out to equip.
  for (int i = 0; i < 9; ++i) ASSERT_NE(player->OpenChest(), nullptr);  // the first mission wants ten
  OpenChest();
  ASSERT_TRUE(home.missionBar.nowMission->isFinish);
  // A finished mission alone starts nothing; equipping the item is what brings the guide up, at
  // step 20.
  EXPECT_FALSE(guide->isGuide);
  home.OnEquipBtnClick();
  EXPECT_TRUE(guide->isGuide);
  EXPECT_EQ(guide->nowStep, 20);
}

TEST_F(HomeScreenTest, AnItemForAFilledSlotIsComparedAndEquippingSellsTheOldOne) {
  // Done before the first Home() call, so the screen starts with full slots and whichever type is
  // drawn has an old hero to be compared with.
  EquipWeakTeam();
  HomeUIControl& home = Home();
  OpenChest();
  ASSERT_TRUE(home.comparisonShown);
  EXPECT_TRUE(home.equippedCardShown);
  EXPECT_TRUE(home.sellBtnShown);
  EXPECT_FLOAT_EQ(home.equipBtnX, HomeUIControl::EquipBtnRightX);
  EXPECT_EQ(home.equippedCard.baseValues, (std::array<std::string, 3>{"1", "1", "1"}));
  EXPECT_THAT(home.equippedCard.arrows, ::testing::Each(ContrastType::None));
  EXPECT_THAT(home.newCard.arrows, ::testing::Each(ContrastType::Up));

  // Must be read before equipping, since afterwards the slot returns the new hero. The player
  // starts with no coins, so the total below is exactly what the old hero brought.
  const auto old = player->GetPartItem(home.boxItem->ItType());
  home.OnEquipBtnClick();
  EXPECT_EQ(player->CoinNumber(), old->coinGain());
  EXPECT_THAT(sounds, ElementsAre("SellHero"));
}

// Health 120 against 100 gives Up, attack 50 against 50 gives Equal, and defense 9.5 against 10
// gives Lower. The last one is displayed as 10, so the arrow has to come from the real value and
// not from the rounded text.
TEST_F(HomeScreenTest, ArrowsCompareEachBaseAttributeWithTheEquippedItem) {
  player->EquipItem(Hero(ItemType::Mage, ItemGrade::B, 100, 50, 10));
  PutOut(Hero(ItemType::Mage, ItemGrade::B, 120, 50, 9.5f));
  Home().OnAutoResultBtnClick();  // nothing: no automatic result is waiting
  EXPECT_FALSE(Home().comparisonShown);
  // Sets by hand the state that a finished automatic run leaves behind, so the result button opens
  // the comparison without a run.
  Home().autoResultBtnActive = true;
  Home().OnAutoResultBtnClick();
  EXPECT_THAT(Home().newCard.arrows, ElementsAre(ContrastType::Up, ContrastType::Equal, ContrastType::Lower));
  EXPECT_EQ(Home().newCard.baseValues, (std::array<std::string, 3>{"120", "50", "10"}));  // rounded up
  EXPECT_FALSE(Home().autoResultBtnActive);
}

// Two separate reasons lead to a question. Grades SSR and UR ask however weak the item is; below
// them, an item asks only if it beats the equipped one in health, attack and defense together. The
// first reason decides the text when the grade is rare.
TEST_F(HomeScreenTest, SellingAsksOnlyForRareItemsAndItemsBetterInEverything) {
  struct Case {
    ItemGrade grade;
    float health, attack, defense;
    const char* question;  // nullptr: sold at once
  };
  // Traced against the equipped 100/100/10: the SS hero wins health and attack but has defense 5,
  // so it is sold at once. The S hero with 200 in each wins all three and asks. The S hero with
  // 100/100/10 wins none and is sold.
  const Case cases[] = {
      {ItemGrade::UR, 1, 1, 1, "Sell_Rare_Tips"},
      {ItemGrade::SSR, 1, 1, 1, "Sell_Rare_Tips"},
      {ItemGrade::SS, 200, 200, 5, nullptr},  // better in two of three
      {ItemGrade::S, 200, 200, 200, "Sell_Better_Tips"},
      {ItemGrade::S, 100, 100, 10, nullptr},  // equal is not better
  };
  player->EquipItem(Hero(ItemType::Rogue, ItemGrade::B, 100, 100, 10));
  HomeUIControl& home = Home();
  for (const Case& c : cases) {
    SCOPED_TRACE(Vandrel::QM::Core::EnumText(c.grade));
    // Emptied for each case so that the size check below counts only the dialogs of this one.
    popups->dialogs.clear();
    const int coins = player->CoinNumber();
    // Same type as the equipped Rogue, because the comparison is made with the hero in the item's
    // own slot.
    PutOut(Hero(ItemType::Rogue, c.grade, c.health, c.attack, c.defense));
    home.OnSellBtnClick();
    if (!c.question) {
      EXPECT_THAT(popups->dialogs, IsEmpty());
      EXPECT_GT(player->CoinNumber(), coins);
      EXPECT_FALSE(home.IsOpen);
      continue;
    }
    ASSERT_EQ(popups->dialogs.size(), 1u);
    EXPECT_EQ(popups->dialogs[0]->text, LanguageSetting::GetString(c.question));
    EXPECT_EQ(player->CoinNumber(), coins);
    // Cancelling must leave both the item and the coins as they were. Selling again then opens
    // another dialog, and back() picks that newest one whether or not the cancelled one is still
    // listed.
    popups->dialogs[0]->OnCancelClick();
    EXPECT_TRUE(home.IsOpen);
    home.OnSellBtnClick();
    popups->dialogs.back()->OnConfirmClick();
    EXPECT_GT(player->CoinNumber(), coins);
    EXPECT_FALSE(home.IsOpen);
  }
}

// The dialog outlives the decision it asks about. Its confirmation has to be tied to the item in
// question: otherwise a late click would pay out for a hero that by then stands in the slot.
TEST_F(HomeScreenTest, AConfirmationLeftOpenSellsOnlyTheItemItAskedAbout) {
  HomeUIControl& home = Home();
  PutOut(Hero(ItemType::Hunter, ItemGrade::UR, 1, 1, 1));
  home.OnSellBtnClick();
  home.OnEquipBtnClick();  // decided otherwise meanwhile
  // Read after equipping and before the late confirmation, so any coin that click brings would
  // show as a difference.
  const int coins = player->CoinNumber();
  popups->dialogs[0]->OnConfirmClick();
  EXPECT_EQ(player->CoinNumber(), coins);
  EXPECT_NE(player->GetPartItem(ItemType::Hunter), nullptr);
}

// A second draw would replace an item the player has not yet decided on. The same item and 99
// chests, not 98, show that the tap drew nothing.
TEST_F(HomeScreenTest, TappingAnOpenChestOnlyPlaysItsSound) {
  HomeUIControl& home = Home();
  OpenChest();
  const auto item = home.boxItem;
  home.OnBoxClick();
  EXPECT_EQ(home.boxItem, item);
  EXPECT_EQ(player->ChestNumber(), 99);
  EXPECT_THAT(presentation.tips, IsEmpty());
}

TEST_F(HomeScreenTest, WithoutChestsTheChestStaysClosed) {
  // Written to the data directly, before the screen is built, so the tap meets an empty stock from
  // the start.
  player->baseDataManager->chestNum = 0;
  HomeUIControl& home = Home();
  home.OnBoxClick();
  EXPECT_FALSE(home.IsOpen);
  EXPECT_EQ(home.boxItem, nullptr);
  EXPECT_THAT(presentation.tips, ElementsAre(LanguageSetting::GetString("Common_NotEnoughChest")));
}

TEST_F(HomeScreenTest, AutomaticOpeningSellsUntilTheFirstItemOfTheChosenGradeOrBetter) {
  // The stock is large so that the run ends on a grade and not on a lack of chests. The chest
  // level is raised so that its odds include S or better, and player level 20 opens the automatic
  // button.
  player->baseDataManager->chestNum = 1000;
  SetChestLevel(25);
  LevelUpTo(20);
  int& finished = Count(EGameEvent::eGameEvent_FinishAutoBox);
  HomeUIControl& home = Home();
  home.OnAutoOpenBtnClick();
  ASSERT_TRUE(home.autoBoxPanel.shown);
  home.autoBoxPanel.OnGradeClick(ItemGrade::S);
  home.autoBoxPanel.OnComfirmClick();
  EXPECT_FALSE(home.autoBoxPanel.shown);
  EXPECT_TRUE(home.isAutoOpen);
  // Drops the clicks made while choosing, so the list holds only the sounds of the run.
  sounds.clear();

  const std::vector<ItemGrade> grades = RunAutoOpen();
  ASSERT_GE(grades.size(), 2u) << "the seed gives at least one item to sell";
  // Stops one short of the end, because the last item is the one that met the target and has to be
  // S or better. Writing i + 1 < size also keeps the unsigned arithmetic from wrapping on an empty
  // list.
  for (std::size_t i = 0; i + 1 < grades.size(); ++i) EXPECT_LT(grades[i], ItemGrade::S) << "item " << i;
  EXPECT_GE(grades.back(), ItemGrade::S);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(home.isAutoOpen);
  EXPECT_TRUE(home.autoResultBtnActive);
  Seconds(HomeUIControl::ResultBtnGrowTime);
  EXPECT_FLOAT_EQ(home.autoResultScale.Value(), HomeUIControl::ResultBtnScale);
  EXPECT_EQ(home.autoResultFramePath, ItemVsItem::GradeFramePath(grades.back()));
  // Sales made by the run ask no question, unlike the sell button.
  EXPECT_THAT(popups->dialogs, IsEmpty());
  // Each item but the last is sold, and each one costs a chest. Five items, for example, would
  // mean four sales and 995 chests left.
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "SellHero"), static_cast<long>(grades.size() - 1));
  EXPECT_EQ(player->ChestNumber(), 1000 - static_cast<int>(grades.size()));
  EXPECT_FALSE(home.comparisonShown);  // the player decides through the small result button

  // The result of the last run still waits for a decision, so a new run is refused with a tip and
  // the grade panel stays closed.
  home.OnAutoOpenBtnClick();  // the last run's item first
  EXPECT_FALSE(home.autoBoxPanel.shown);
  EXPECT_THAT(presentation.tips, ElementsAre(LanguageSetting::GetString("Common_AutoBox_Start_Tips")));
  home.OnAutoResultBtnClick();
  EXPECT_TRUE(home.comparisonShown);
  EXPECT_FALSE(home.autoResultBtnActive);
  Seconds(HomeUIControl::ResultBtnHideDelay + HomeUIControl::ResultBtnHideTime);
  EXPECT_FLOAT_EQ(home.autoResultScale.Value(), 0.0f);
  // Ten idle seconds show that the finish event is not sent again once the result has been taken.
  Seconds(10);
  EXPECT_EQ(finished, 1);
}

// The tap does not stop the run at once; it lowers the target grade. Which item then ends the run
// depends on whether the current one has already been judged, and the two halves of the test take
// one case each.
TEST_F(HomeScreenTest, TappingTheChestDuringARunEndsItAtTheNextItemShown) {
  player->baseDataManager->chestNum = 1000;
  LevelUpTo(20);
  int& finished = Count(EGameEvent::eGameEvent_FinishAutoBox);
  HomeUIControl& home = Home();
  // Starts the run straight from the event, without the grade panel. As UR cannot come at this
  // chest level, the tap is what ends the run.
  EventCenter::Broadcast(EGameEvent::eGameEvent_ChooseAutoBoxGrade, ItemGrade::UR);  // never at chest level 1
  Seconds(HomeUIControl::ChestOpenTime / 2);
  home.OnBoxClick();  // the first item is not shown yet: the run ends at it
  // With D as the target, the next item to be judged qualifies whatever its grade.
  EXPECT_EQ(home.autoOpenGrade, ItemGrade::D);
  EXPECT_THAT(presentation.tips, ElementsAre(LanguageSetting::GetString("Common_AutoBox_CloseTips")));
  EXPECT_EQ(RunAutoOpen().size(), 1u);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(player->ChestNumber(), 999);

  // Takes and sells the first run's result, so that no item is left out when the second run
  // begins.
  home.OnAutoResultBtnClick();
  home.OnSellBtnClick();
  EventCenter::Broadcast(EGameEvent::eGameEvent_ChooseAutoBoxGrade, ItemGrade::UR);
  // Just past the animation the current item has been judged against UR and is bound for sale, so
  // the tap can affect only the one after it.
  Seconds(HomeUIControl::ChestOpenTime + 0.05);  // the first item is shown and about to be sold
  home.OnBoxClick();
  EXPECT_EQ(RunAutoOpen().size(), 2u) << "the item shown is sold, the following one ends the run";
  EXPECT_EQ(finished, 2);
  // The second run used two chests: the sold item and the one that ended it, 999 - 2 = 997.
  EXPECT_EQ(player->ChestNumber(), 997);
}

// All three items miss UR and are sold, and the fourth opening finds no chest. The run then ends
// with the usual tip but without the finish event, which stands for a result worth keeping.
TEST_F(HomeScreenTest, RunningOutOfChestsEndsARun) {
  player->baseDataManager->chestNum = 3;
  LevelUpTo(20);
  int& finished = Count(EGameEvent::eGameEvent_FinishAutoBox);
  HomeUIControl& home = Home();
  EventCenter::Broadcast(EGameEvent::eGameEvent_ChooseAutoBoxGrade, ItemGrade::UR);
  EXPECT_EQ(RunAutoOpen().size(), 3u);
  EXPECT_FALSE(home.isAutoOpen);
  EXPECT_FALSE(home.IsOpen);
  EXPECT_EQ(finished, 0);
  EXPECT_THAT(presentation.tips, ElementsAre(LanguageSetting::GetString("Common_NotEnoughChest")));
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "SellHero"), 3);
}

TEST_F(HomeScreenTest, TheGradeChoiceOffersTheGradesTheChestCanGiveAndNeverFewer) {
  // A reference to the player's live odds, so the later changes reach the panel the next time it
  // is shown.
  auto& odds = player->treasureManager->upgradeInfo.genGradeProbablityDict;
  for (auto& [grade, p] : odds) p = grade <= ItemGrade::B ? 0.3f : 0.0f;
  LevelUpTo(20);
  HomeUIControl& home = Home();
  home.OnAutoOpenBtnClick();
  EXPECT_THAT(home.autoBoxPanel.OfferedGrades(), ElementsAre(ItemGrade::D, ItemGrade::C, ItemGrade::B));
  // A grade outside the offer leaves the earlier choice, here the starting D, in place.
  home.autoBoxPanel.OnGradeClick(ItemGrade::A);  // not offered
  EXPECT_EQ(home.autoBoxPanel.itemGrade, ItemGrade::D);
  home.autoBoxPanel.OnGradeClick(ItemGrade::C);
  EXPECT_EQ(home.autoBoxPanel.gradeNameText, "C");
  EXPECT_EQ(home.autoBoxPanel.gradeTitlePath, "Textures/UI/ItemGrade_C");

  // A and S still have no chance, yet the upper limit moves to SS: it follows the highest grade
  // that can come out.
  odds[ItemGrade::SS] = 0.1f;
  home.autoBoxPanel.Show();
  EXPECT_EQ(home.autoBoxPanel.maxItemGrade, static_cast<int>(ItemGrade::SS));
  odds[ItemGrade::SS] = 0.0f;
  home.autoBoxPanel.Show();
  // The limit only grows. Taking the chance of SS away again and reopening the panel does not
  // withdraw it.
  EXPECT_EQ(home.autoBoxPanel.maxItemGrade, static_cast<int>(ItemGrade::SS));
}

// An item drawn by hand blocks a run just as an untaken result does, and with the same tip.
TEST_F(HomeScreenTest, TheAutomaticButtonWaitsForAnItemOutByHand) {
  LevelUpTo(20);
  HomeUIControl& home = Home();
  OpenChest();
  home.OnAutoOpenBtnClick();
  EXPECT_FALSE(home.autoBoxPanel.shown);
  EXPECT_THAT(presentation.tips, ElementsAre(LanguageSetting::GetString("Common_AutoBox_Start_Tips")));
}

TEST_F(HomeScreenTest, TheBottomBarSwitchesFunctionsAndRefusesLockedOnes) {
  HomeUIControl& home = Home();
  TapBotton& store = *home.tapBottons[0];
  TapBotton& arena = *home.tapBottons[1];
  TapBotton& heroes = *home.tapBottons[2];
  TapBotton& adventure = *home.tapBottons[3];
  EXPECT_FALSE(store.isAvailable);
  EXPECT_FALSE(adventure.isAvailable);
  EXPECT_EQ(arena.nameText, "Arena");
  // The button selected at the start also widens over ResizeTime, so its final width can be read
  // only after the wait.
  Seconds(TapBotton::ResizeTime);
  EXPECT_TRUE(heroes.isActive);
  EXPECT_FLOAT_EQ(heroes.Width(), TapBotton::ActiveWidth);

  store.OnClick();
  // The text ends in a blank because the bar's tip names no feature; the feature tiles put their
  // name in that place.
  EXPECT_THAT(presentation.tips, ElementsAre("Reach player level 10 to unlock "));
  EXPECT_EQ(home.activeFunctionIndex, 2);

  arena.OnClick();
  EXPECT_THAT(sounds, ElementsAre("Click"));
  EXPECT_EQ(home.activeFunctionIndex, 1);
  EXPECT_FALSE(home.equipmentViewShown);
  EXPECT_TRUE(home.functionNodeShown[1]);
  // Selection changes at once, while isActive waits for the end of the widening. The button being
  // left loses both marks immediately, so for a moment no button is active.
  EXPECT_TRUE(arena.isSelected);
  EXPECT_FALSE(arena.isActive);  // widening
  EXPECT_FALSE(heroes.isSelected);
  EXPECT_FALSE(heroes.isActive);
  // Three frames in, the width must lie strictly between the two sizes, which shows that it is
  // animated and does not jump.
  Frames(3);
  EXPECT_GT(arena.Width(), TapBotton::NormalWidth);
  EXPECT_LT(arena.Width(), TapBotton::ActiveWidth);
  Seconds(TapBotton::ResizeTime);
  EXPECT_TRUE(arena.isActive);
  EXPECT_FLOAT_EQ(arena.Width(), TapBotton::ActiveWidth);
  EXPECT_FLOAT_EQ(arena.IconScale(), TapBotton::ActiveIconScale);
  EXPECT_FLOAT_EQ(heroes.Width(), TapBotton::NormalWidth);
  EXPECT_FLOAT_EQ(heroes.IconScale(), 1.0f);

  arena.OnClick();  // shown already
  EXPECT_EQ(sounds.size(), 1u);

  LevelUpTo(3);
  EXPECT_TRUE(adventure.isAvailable);
  adventure.OnClick();
  EXPECT_FALSE(home.functionNodeShown[1]);
  EXPECT_TRUE(home.functionNodeShown[3]);
  heroes.OnClick();
  EXPECT_TRUE(home.equipmentViewShown);
  EXPECT_FALSE(home.functionNodeShown[3]);

  // One index below the range, the first one past it, and one further out. Each must leave the
  // current view alone, since the index selects among functionNodeShown.
  for (int index : {-1, HomeUIControl::FunctionCount, 7}) {
    EventCenter::Broadcast(EGameEvent::eGameEvent_OnFunctionBtnClick, index);
    EXPECT_EQ(home.activeFunctionIndex, HomeUIControl::EquipmentFunctionIndex) << index;
    EXPECT_TRUE(home.equipmentViewShown) << index;
  }
  // A real switch still works after the refused ones.
  adventure.OnClick();
  EXPECT_TRUE(home.functionNodeShown[3]);
}

TEST_F(HomeScreenTest, FeatureTilesOpenTheirScreensFromTheirLevels) {
  HomeUIControl& home = Home();
  ItemUILogic& jewel = *home.featureTiles[2];
  EXPECT_EQ(jewel.nameText, "Jewels");
  EXPECT_FALSE(jewel.isUnlocked);
  jewel.OnClick();
  EXPECT_THAT(presentation.tips, ElementsAre("Reach player level 15 to unlock Jewels"));
  // A locked tile gives the tip and asks for no screen, so the request stays empty until the level
  // is reached.
  EXPECT_FALSE(jewel.requestOpenScreen);
  home.featureTiles[0]->OnClick();
  EXPECT_EQ(presentation.tips.back(), "Reach player level 40 to unlock Badges");

  LevelUpTo(15);
  EXPECT_TRUE(jewel.isUnlocked);
  jewel.OnClick();
  EXPECT_EQ(jewel.requestOpenScreen, "Jewel");
  // Level 15 opens the jewels but not this tile, so each one keeps its own level.
  EXPECT_FALSE(home.featureTiles[3]->isUnlocked);
}

TEST_F(HomeScreenTest, AHeroSlotOpensTheDetailOfItsItem) {
  HomeUIControl& home = Home();
  ItemUILogic& mage = *home.heroSlots[static_cast<int>(ItemType::Mage) - 1];
  // An empty slot has no item to describe, so the click opens nothing.
  mage.OnClick();
  EXPECT_FALSE(home.itemAttributes.shown);

  auto item = Hero(ItemType::Mage, ItemGrade::SSR, 10, 20, 30);
  item->heroAttributes->lv = 12;
  // Three specials are given but the card shows two rows, without the stun chance. Fractions
  // become percentages with a decimal only where needed: 0.05 reads 5% and 0.125 reads 12.5%.
  item->heroAttributes->specialAttributes = {
      {AttributeType::CritChance, 0.05f}, {AttributeType::DodgeChance, 0.125f}, {AttributeType::StunChance, 0.2f}};
  player->EquipItem(item);
  // Equipping alone updates the slot, before any click or frame.
  EXPECT_EQ(mage.lvText, "Lv.12");
  mage.OnClick();
  const ItemAttributesUIControl& detail = home.itemAttributes;
  ASSERT_TRUE(detail.shown);
  EXPECT_EQ(detail.card.nameText, "Mage");
  EXPECT_EQ(detail.card.nameColor, GameUtil::GetGradeColor(ItemGrade::SSR));
  EXPECT_EQ(detail.card.lvText, "Lv.12");
  EXPECT_EQ(detail.card.iconPath, "Textures/Items/Mage/" + item->IconName());
  EXPECT_EQ(detail.card.baseValues, (std::array<std::string, 3>{"10", "20", "30"}));
  ASSERT_EQ(detail.card.specials.size(), 2u);
  EXPECT_EQ(detail.card.specials[0].name, "Crit Chance");
  EXPECT_EQ(detail.card.specials[0].value, "5%");
  EXPECT_EQ(detail.card.specials[1].value, "12.5%");
  EXPECT_EQ(detail.gradeNameText, "SSR");
  ASSERT_EQ(detail.skills.size(), 2u);
  // The normal attack comes first, followed by the skill that belongs to the hero's class.
  EXPECT_EQ(detail.skills[0].hint.hintType, HintType::NormalAttack);
  EXPECT_EQ(detail.skills[1].nameText, "Arcane Missile");
  EXPECT_EQ(detail.skills[1].hint.hintType, HintType::MageClassSkill);

  home.itemAttributes.OnCloseBtnClick();
  EXPECT_FALSE(detail.shown);
  EXPECT_THAT(sounds, ElementsAre("Close"));
}

TEST_F(HomeScreenTest, AnUltraRareNameIsRainbowColoured) {
  // The card works without a home screen, so it is built alone. For UR the name is marked up
  // letter by letter through rich text instead of taking a single grade colour.
  ItemVsItem card;
  card.SetItem(*Hero(ItemType::Rogue, ItemGrade::UR, 1, 1, 1));
  EXPECT_EQ(card.nameText, GameUtil::GetColorfulRichText("Rogue"));
}

TEST_F(HomeScreenTest, TheHomeScreenOpensTheDialogsOthersAskFor) {
  // The screen has to exist before the broadcasts, because it is what listens for them.
  Home();
  int confirmed = 0;
  const std::function<void()> onConfirm = [&confirmed] { ++confirmed; };
  EventCenter::Broadcast(EGameEvent::eGameEvent_ShowComfirmUI, std::string("Sure?"), onConfirm,
                         std::function<void()>());
  EventCenter::Broadcast(EGameEvent::eGameEvent_ShowBuyComfirmUI, std::string("Buy?"), MaterialItemType::Gem, 30,
                         onConfirm, std::function<void()>());
  ASSERT_EQ(popups->dialogs.size(), 2u);
  EXPECT_EQ(popups->dialogs[1]->priceText, "30");
  popups->dialogs[0]->OnConfirmClick();
  // Confirming the first dialog runs its own callback once and leaves the purchase dialog, which
  // shares the same function, unanswered.
  EXPECT_EQ(confirmed, 1);

  EventCenter::Broadcast(EGameEvent::eGameEvent_ShowFunctionDetail, std::string("Title"), std::string("Detail"));
  ASSERT_NE(popups->functionDetail, nullptr);
  EventCenter::Broadcast(EGameEvent::eGameEvent_ShowCommonAttributes,
                         Vandrel::QM::Core::AttributeMap{{AttributeType::Attack, 5.0f}});
  EXPECT_NE(popups->attributes, nullptr);

  EventCenter::Broadcast(EGameEvent::eGameEvent_EnterBattle);
  EXPECT_FALSE(Home().topBarShown);
  EventCenter::Broadcast(EGameEvent::eGameEvent_ExitBattle);
  EXPECT_TRUE(Home().topBarShown);
}

TEST_F(HomeScreenTest, TheChestUpgradeButtonOpensTheTreasureScreenFromItsLevel) {
  HomeUIControl& home = Home();
  // At level 1 the button is hidden, but its handler can still be called and has to refuse by
  // itself.
  home.OnChestUpgradeBtnClick();
  EXPECT_FALSE(home.treasureUpgrade.panelShown);
  LevelUpTo(5);
  home.OnChestUpgradeBtnClick();
  EXPECT_TRUE(home.treasureUpgrade.panelShown);
  EXPECT_EQ(TreasureUpgradeUIControl::Instance(), &home.treasureUpgrade);

  // The new level is written without any notice, so the label changes on the broadcast that
  // follows.
  player->treasureManager->treasureLv = 2;
  EventCenter::Broadcast(EGameEvent::eGameEvent_TreasureUpgradeFinished);
  EXPECT_EQ(home.chestLevelText, "Lv.2");
}

}  // namespace
