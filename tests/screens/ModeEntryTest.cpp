/*
 * Checks the entry screens of the chapter, elite and guard modes against the player's progress. A
 * test sets that progress by writing the player data or by broadcasting the event of a passed
 * level, calls the screen's click handlers, and reads its texts, image paths and flags. A fight
 * press shows up in requestBattle, which stays empty when the press is refused. Reward lists,
 * confirm dialogs and the guard summary leave the screens as events, so listeners in the fixtures
 * and in the last test catch them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BattleScreensFixture.h"
#include "core/ConfigLoader.h"
#include "modes/GuardModeManager.h"
#include "player/BaseDataManager.h"
#include "screens/GuardModeUIControl.h"
#include "screens/UIChapterModeEntry.h"
#include "screens/UIEliteModeEntry.h"
#include "support/LanguageSetting.h"

namespace {

using Vandrel::Game::Common::Callback;
using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::RewardItem;

// Reduces reward widgets to their amounts in display order, so one comparison covers both the
// number of widgets and their values.
std::vector<std::string> Numbers(const std::vector<UIRewardItem>& widgets) {
  std::vector<std::string> numbers;
  for (const UIRewardItem& widget : widgets) numbers.push_back(widget.numberText);
  return numbers;
}

// The amounts of a rewards cell ("Gem:70,Chest:9") of an elite level's row.
std::vector<std::string> EliteRewardNumbers(int level, const char* column) {
  std::vector<std::string> numbers;
  std::istringstream cell(ConfigLoader::GetEliteModeLevelsCfgDict(level).Text(column));
  // Splits at commas and keeps what follows the colon: "Gem:70,Chest:9" gives "70" and "9". An
  // entry without a colon is kept whole, because npos + 1 wraps to 0; an empty cell gives an empty
  // list.
  for (std::string entry; std::getline(cell, entry, ',');) numbers.push_back(entry.substr(entry.find(':') + 1));
  return numbers;
}

}  // namespace

// Shared base of the chapter, elite and guard tests. Its setters write level and gems straight
// into the player data, so a test reaches an exact value without earning it.
class ModeEntryTest : public BattleScreensTest {
 protected:
  void SetPlayerLevel(int level) { player->baseDataManager->playerLv = level; }
  void SetGems(int gems) { player->baseDataManager->gemNum = gems; }
};

// --- Chapter --------------------------------------------------------------------------

TEST_F(ModeEntryTest, TheChapterEntryShowsTheLevelAndItsRewardsAndFollowsTheRecord) {
  UIChapterModeEntry entry;
  EXPECT_EQ(entry.levelText, "Level 1-1");
  EXPECT_EQ(Numbers(entry.levelRewards), (std::vector<std::string>{"1", "1"}));  // a chest and a booster
  EXPECT_EQ(Numbers(entry.chapterRewards), (std::vector<std::string>{"50"}));
  EXPECT_FALSE(entry.levelRewards[0].isEffectShown);
  EXPECT_EQ(entry.fightText, "Fight");
  ASSERT_TRUE(entry.isFightButtonShown);
  entry.OnFightBtnClick();
  EXPECT_EQ(entry.requestBattle, std::optional(BattleMode::ChapterMode));

  // The broadcast alone moves the record on and redraws the entry; the test calls no refresh.
  EventCenter::Broadcast(EGameEvent::eGameEvent_ChapterModeLevelPassed);
  EXPECT_EQ(entry.levelText, "Level 1-2");
}

TEST_F(ModeEntryTest, APassedChapterModeShowsTheLastLevelsRewardsButNoFightButton) {
  UIChapterModeEntry entry;
  // Level 500 is shown as 50-10, fifty chapters of ten levels. It is the last one, so the entry
  // has no next level to move to and keeps showing this one.
  ASSERT_TRUE(player->SetChapterLevel(500));
  EventCenter::Broadcast(EGameEvent::eGameEvent_ChapterModeLevelPassed);
  ASSERT_TRUE(player->IsChapterModePassed());
  EXPECT_EQ(entry.levelText, "Level 50-10");
  EXPECT_EQ(Numbers(entry.levelRewards), (std::vector<std::string>{"480", "3"}));
  EXPECT_FALSE(entry.isFightButtonShown);
  // Calls the handler although its button is hidden: the handler itself has to refuse, not just
  // the display.
  entry.OnFightBtnClick();
  EXPECT_FALSE(entry.requestBattle);
}

// --- Elite ----------------------------------------------------------------------------

class EliteEntryTest : public ModeEntryTest {
 protected:
  void SetUp() override {
    ModeEntryTest::SetUp();
    // Level 20 is enough for elite level 5 but not for level 6, which needs 25, so the list
    // contains both open and locked rows.
    SetPlayerLevel(20);
    EventCenter::Broadcast(EGameEvent::eGameEvent_EliteModeLevelPassed);  // level 1 beaten
    // Records the item count of each reward list event, so a test can tell how many lists were
    // shown and how long they were.
    EventCenter::AddListener(EGameEvent::eGameEvent_ShowRewardList,
                             Callback<std::vector<RewardItem>, std::string>(
                                 this, 1, [this](const std::vector<RewardItem>& items, const std::string&) {
                                   shownRewards.push_back(items.size());
                                 }));
    // Built after the progress above, so the entry starts at elite level 2. Its fight button opens
    // the level list instead of asking for a battle, and the rows that Row() needs are built by
    // that press.
    entry.emplace();
    entry->OnFightBtnClick();
  }
  void TearDown() override {
    entry.reset();
    ModeEntryTest::TearDown();
  }
  // Levels count from 1 and rows from 0, so level 1 is rows[0]. There is no bounds check: level 0
  // would wrap to a huge index, and the list must have been opened first.
  EliteModeUIItem& Row(int level) { return *entry->rows[static_cast<std::size_t>(level - 1)]; }

  std::optional<UIEliteModeEntry> entry;
  std::vector<std::size_t> shownRewards;
};

TEST_F(EliteEntryTest, TheRowsFollowALanguageChange) {
  LanguageSetting::SetLanguageAndRefresh(Localize::Chinese);
  // The rows are already built at this point, so their texts have to be rewritten in place; the
  // second half checks the way back to English.
  entry->FollowLanguage();
  EXPECT_EQ(Row(12).nameText, "精英第12关");
  EXPECT_EQ(Row(1).fightText, "战斗");
  LanguageSetting::SetLanguageAndRefresh(Localize::English);
  entry->FollowLanguage();
  EXPECT_EQ(Row(12).nameText, "Elite Level 12");
}

TEST_F(EliteEntryTest, TheListShowsEachLevelByTheRules) {
  EXPECT_EQ(entry->levelText, "Level 2");
  EXPECT_EQ(Numbers(entry->firstWinRewards), EliteRewardNumbers(2, "firstWinRewards"));
  ASSERT_TRUE(entry->isListShown);
  ASSERT_EQ(entry->rows.size(), 20u);
  EXPECT_EQ(Row(1).nameText, "Elite Level 1");
  // The picture number is not the level number: level 1 uses picture 2.
  EXPECT_EQ(Row(1).picturePath, "Textures/UI/EliteLevel/2");

  // Level 1, just beaten: its quick-win rewards and the free quick win in place of the pass marker.
  EXPECT_EQ(Numbers(Row(1).rewards), (std::vector<std::string>{"10", "1", "1"}));
  EXPECT_TRUE(Row(1).isQuickWinBtnShown);
  EXPECT_FALSE(Row(1).isPassMarkerShown);
  EXPECT_EQ(Row(1).costText, "Free");
  EXPECT_FALSE(Row(1).isFightBtnShown);
  // Level 2 to fight, 3 and 4 later, 5 needs player level 20 (reached), 6 needs 25.
  EXPECT_TRUE(Row(2).isFightBtnEnabled);
  // Level 2 is not beaten yet, so its row lists the first-win rewards, where level 1 lists the
  // quick-win ones.
  EXPECT_EQ(Numbers(Row(2).rewards), EliteRewardNumbers(2, "firstWinRewards"));
  for (int level : {3, 4, 5}) {
    EXPECT_TRUE(Row(level).isFightBtnShown) << level;
    // The fight button is visible but disabled, since level 2 has to be beaten first; row 6,
    // locked by player level, shows no fight button at all.
    EXPECT_FALSE(Row(level).isFightBtnEnabled) << level;
  }
  EXPECT_TRUE(Row(6).isLockShown);
  EXPECT_EQ(Row(6).lockText, "Lv.25");
  EXPECT_FALSE(Row(6).isFightBtnShown);

  // A press on the disabled row must be refused by the handler, while the same press on row 2 asks
  // for the battle.
  Row(3).OnFightBtnClick();
  EXPECT_FALSE(entry->requestBattle);
  Row(2).OnFightBtnClick();
  EXPECT_EQ(entry->requestBattle, std::optional(BattleMode::EliteMode));

  entry->OnListCloseBtnClick();
  // Opens the list a second time; building the rows again would leave 40 of them.
  entry->OnFightBtnClick();
  EXPECT_EQ(entry->rows.size(), 20u);  // built once
}

TEST_F(EliteEntryTest, AfterTheSixthQuickWinOfTheDayTheButtonDisappears) {
  SetGems(300);  // 0 + 20 + 40 + 60 + 80 + 100
  for (int win = 0; win < 6; ++win) {
    // Checked again in each round, because every confirmed win must leave the button in place
    // until the sixth.
    ASSERT_TRUE(Row(1).isQuickWinBtnShown) << win;
    Row(1).OnQuickWinBtnClick();
    ASSERT_TRUE(entry->isQuickWinPanelShown);
    EXPECT_EQ(entry->nowClickLevelId, 1);
    // The price grows by 20 with each win already taken today: win 0 is free, win 1 costs 20 and
    // win 5 costs 100.
    EXPECT_EQ(entry->gemCost, 20 * win);
    EXPECT_EQ(entry->isFreeShown, win == 0);
    // Read before confirming, so it counts the win on offer: 6 in the first round, 1 in the last.
    EXPECT_EQ(entry->remainingCountText, "Remaining today: " + std::to_string(6 - win));
    EXPECT_EQ(Numbers(entry->quickWinRewards), (std::vector<std::string>{"10", "1", "1"}));
    entry->OnQuickWinConfirmBtnClick();
    EXPECT_FALSE(entry->isQuickWinPanelShown);
  }
  EXPECT_EQ(player->GemNumber(), 0);
  // Six reward lists of three items, one list for each confirmed win.
  EXPECT_EQ(shownRewards, std::vector<std::size_t>(6, 3));
  EXPECT_FALSE(Row(1).isQuickWinBtnShown);
  EXPECT_TRUE(Row(1).isPassMarkerShown);
  // With the day's wins used up, the hidden button's handler must not open the panel either.
  Row(1).OnQuickWinBtnClick();
  EXPECT_FALSE(entry->isQuickWinPanelShown);
}

TEST_F(EliteEntryTest, AQuickWinWithoutEnoughGemsTellsAndChangesNothing) {
  // One gem short of the second win's price of 20; the first win is free and leaves the 19
  // untouched.
  SetGems(19);
  Row(1).OnQuickWinBtnClick();
  entry->OnQuickWinConfirmBtnClick();  // the free one
  // Taken after the free win, so its rewards do not enter the comparison below.
  const int chests = player->ChestNumber();
  Row(1).OnQuickWinBtnClick();
  ASSERT_EQ(entry->gemCost, 20);
  entry->OnQuickWinConfirmBtnClick();

  EXPECT_EQ(presentation.tips, std::vector<std::string>{"Not enough Gems!"});
  EXPECT_TRUE(entry->isQuickWinPanelShown);
  EXPECT_EQ(player->ChestNumber(), chests);
  // Six a day less the free one; the refused attempt does not count.
  EXPECT_EQ(player->GetEliteModeQuickWinSurplusCount(), 5);
  entry->OnQuickWinCloseBtnClick();
  EXPECT_FALSE(entry->isQuickWinPanelShown);
}

// --- Guard ----------------------------------------------------------------------------

class GuardScreenTest : public ModeEntryTest {
 protected:
  using Actions = Callback<std::string, std::function<void()>, std::function<void()>>;

  void SetUp() override {
    ModeEntryTest::SetUp();
    SetPlayerLevel(30);
    // Takes the place of the confirm dialog: it keeps the text and both answers, so the test
    // decides when to accept or decline.
    EventCenter::AddListener(
        EGameEvent::eGameEvent_ShowComfirmUI,
        Actions(this, 1,
                [this](const std::string& text, const std::function<void()>& yes, const std::function<void()>& no) {
                  dialogs.push_back(text);
                  onConfirm = yes;
                  onCancel = no;
                }));
  }
  // Reports a won guard level the way the game does, by event; the player's record and an open
  // screen both follow from it.
  void PassLevel() { EventCenter::Broadcast(EGameEvent::eGameEvent_GuardModeLevelPassed); }

  std::vector<std::string> dialogs;
  std::function<void()> onConfirm, onCancel;
};

TEST_F(GuardScreenTest, AFreshWeekShowsTheTimeLeftAndTheFirstFloor) {
  GuardModeUIControl screen;
  EXPECT_EQ(GuardModeUIControl::Instance(), &screen);
  screen.OnOpenBtnClick();
  // From Monday 09:00 there are 15 hours to midnight and then six full days, so the week resets on
  // Monday at 00:00.
  EXPECT_EQ(screen.timeText, "Resets in 6d 15h 0m");  // Monday 09:00
  EXPECT_EQ(screen.weekBestText, "None");
  // The screen names the floor to fight, one above the last one won: a record of 0 shows "Floor
  // 1".
  EXPECT_EQ(screen.levelText, "Floor 1");
  EXPECT_TRUE(screen.isFightBtnShown);
  EXPECT_FALSE(screen.isAllPassedShown);
  EXPECT_FALSE(screen.isBuffChoiceShown);
  screen.OnFightBtnClick();
  EXPECT_EQ(screen.requestBattle, std::optional(BattleMode::GuardMode));
}

TEST_F(GuardScreenTest, AtLevelFiftyTheFightButtonIsHiddenUntilARechallenge) {
  // The run's level and the week's best are separate values; both are set to 50 because a
  // rechallenge resets just the first.
  player->guardModeManager->levelID = 50;
  player->guardModeManager->weekLevelID = 50;
  GuardModeUIControl screen;
  screen.OnOpenBtnClick();
  EXPECT_FALSE(screen.isFightBtnShown);
  EXPECT_TRUE(screen.isAllPassedShown);
  // With all 50 floors won there is no floor 51 to name, so the text stays at 50 instead of going
  // one above the record.
  EXPECT_EQ(screen.levelText, "Floor 50");
  EXPECT_EQ(screen.weekBestText, "Floor 50");
  screen.OnFightBtnClick();
  EXPECT_FALSE(screen.requestBattle);

  screen.OnReChallengeBtnClick();
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0], LanguageSetting::GetString("GuardMode_ReChallenge_Tips"));
  // The screen may pass no cancel action, and calling an empty std::function throws, hence the
  // check.
  if (onCancel) onCancel();  // declined
  EXPECT_EQ(player->GuardModeCurLevelID(), 50);
  EXPECT_FALSE(screen.isFightBtnShown);

  // The stored answer is still callable after the decline, so one dialog serves both outcomes.
  onConfirm();
  EXPECT_EQ(player->GuardModeCurLevelID(), 0);
  EXPECT_TRUE(screen.isFightBtnShown);
  EXPECT_FALSE(screen.isAllPassedShown);
  EXPECT_EQ(screen.levelText, "Floor 1");
  EXPECT_EQ(screen.weekBestText, "Floor 50");  // the week's best stays
}

TEST_F(GuardScreenTest, AWonLevelOffersThreeBuffsToChooseFrom) {
  GuardModeUIControl screen;
  screen.OnOpenBtnClick();
  PassLevel();
  ASSERT_TRUE(screen.isBuffChoiceShown);
  EXPECT_EQ(screen.levelText, "Floor 2");
  // A copy, still there to compare with after the choice has been confirmed.
  const std::vector<GuardBuffInfo> offer = player->CurGuardModeBuffs();
  ASSERT_EQ(offer.size(), 3u);
  // The test expects no particular offer: a text just has to be one of twelve, three attributes
  // times four percentages, such as "Attack +8%".
  std::set<std::string> basics;
  for (const char* name : {"Health", "Attack", "Defense"}) {
    for (const char* percent : {"4", "8", "12", "16"}) basics.insert(std::string(name) + " +" + percent + "%");
  }
  for (const GuardModeBuffUIItem& item : screen.buffItems) {
    EXPECT_TRUE(basics.contains(item.text)) << item.text;
    // A new offer starts with its first option selected, so confirming without a click would take
    // that one.
    EXPECT_EQ(item.isSelected, item.index == 0);
  }
  EXPECT_EQ(screen.buffItems[0].picturePath,
            "Textures/UI/BuffLogo/Buff_" + Vandrel::QM::Core::EnumText(offer[0].AttributeType));
  EXPECT_EQ(screen.buffItems[0].framePath,
            "Textures/UI/ItemGrade_" + Vandrel::QM::Core::EnumText(offer[0].ItemGradeType));

  screen.buffItems[2].OnClick();
  // The click moves the selection, so the old mark must go as the new one appears.
  EXPECT_EQ(screen.buffIndex, 2);
  EXPECT_FALSE(screen.buffItems[0].isSelected);
  EXPECT_TRUE(screen.buffItems[2].isSelected);

  screen.OnBuffConfirmBtnClick();
  EXPECT_FALSE(screen.isBuffChoiceShown);
  // Compares the whole map, so a buff that was offered but not chosen would fail the test too.
  EXPECT_EQ(player->GetGuardModeBasicAllAttributes(),
            (Vandrel::QM::Core::AttributeMap{{offer[2].AttributeType, offer[2].AttributeNum}}));
}

TEST_F(GuardScreenTest, TheRerollNeedsItsGemsAndIsOfferedOnce) {
  GuardModeUIControl screen;
  screen.OnOpenBtnClick();
  PassLevel();
  ASSERT_TRUE(screen.isRefreshBtnShown);
  EXPECT_EQ(screen.refreshPriceText, "10");
  // One gem less than the reroll price of 10, so the offer must stay as it is.
  SetGems(9);
  const std::vector<GuardBuffInfo> offer = player->CurGuardModeBuffs();
  screen.OnBuffRefreshBtnClick();
  EXPECT_EQ(presentation.tips, std::vector<std::string>{"Not enough Gems!"});
  EXPECT_EQ(player->CurGuardModeBuffs(), offer);

  SetGems(10);
  // Moves the selection off the first option, so the index 0 expected below can come only from a
  // reset by the reroll.
  screen.buffItems[1].OnClick();
  screen.OnBuffRefreshBtnClick();
  EXPECT_EQ(player->GemNumber(), 0);
  EXPECT_TRUE(screen.isBuffChoiceShown);
  EXPECT_FALSE(screen.isRefreshBtnShown);
  EXPECT_EQ(screen.buffIndex, 0);  // the new offer starts at its first option
}

TEST_F(GuardScreenTest, TheRewardTableIsBuiltOnceAndMarksThePaidLevels) {
  GuardModeUIControl screen;
  screen.OnOpenBtnClick();
  screen.OnRewardTableBtnClick();
  // Rows run from floor 50 down to floor 1, so a floor sits at index 50 minus its number.
  ASSERT_EQ(screen.rewardRows.size(), 50u);
  EXPECT_EQ(screen.rewardRows.front().layerText, "Floor 50");
  EXPECT_EQ(screen.rewardRows.back().level, 1);
  EXPECT_FALSE(screen.rewardRows.back().rewards.empty());
  EXPECT_FALSE(screen.rewardRows.back().isPaidShown);
  screen.OnCloseTableBtnClick();
  EXPECT_FALSE(screen.isRewardTableShown);

  PassLevel();
  screen.OnRewardTableBtnClick();
  // Reopening must reuse the rows, or there would be 100, and still refresh their paid marks.
  EXPECT_EQ(screen.rewardRows.size(), 50u);
  EXPECT_TRUE(screen.rewardRows.back().isPaidShown);
  // Index 48 is floor 2, which has not been won yet.
  EXPECT_FALSE(screen.rewardRows[48].isPaidShown);
}

TEST_F(GuardScreenTest, CurrentBuffsAsksForTheGuardSummary) {
  int asked = 0;
  EventCenter::AddListener(EGameEvent::eGameEvent_ShowGuardAttributes, Callback<>(this, 2, [&asked] { ++asked; }));
  GuardModeUIControl screen;
  // The window need not be open: the press simply broadcasts one request, and the listener counts
  // it.
  screen.OnCurrentBuffsBtnClick();
  EXPECT_EQ(asked, 1);
}
