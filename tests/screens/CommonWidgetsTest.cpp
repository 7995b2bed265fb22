/*
 * Checks the small shared widgets: tips, dialogs, the reward list, attribute rows, hints, info
 * buttons and the panel base class. Several are reached only through the event centre or the
 * engine's presentation, so the widget or listener has to exist before the message is sent. Time
 * moves only when a test calls Seconds or Frames, which lets the tests look just before and just
 * after a deadline. Closing a dialog merely marks it, and the pop-up list drops it later.
 */
#include <functional>

#include "ScreensFixture.h"
#include "core/EventCenter.h"
#include "core/RewardItem.h"
#include "screens/AttributeUIItem.h"
#include "screens/ComfirmUIControl.h"
#include "screens/HoverHintPanel.h"
#include "screens/InfoBtnItem.h"
#include "screens/IntroduceButton.h"
#include "screens/RewardListUIControl.h"
#include "screens/TipsUIControl.h"
#include "screens/UIPanel.h"
#include "screens/UIPopups.h"
#include "screens/sound/SoundsManager.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::AttributeType;
using Vandrel::QM::Core::MaterialItemType;
using Vandrel::QM::Core::RewardItem;

namespace {

using TipsTest = ScreensTest;

TEST_F(TipsTest, ThreeTipsStackNewestLowestAndEachLeavesThreeSecondsAfterItsCreation) {
  // Has to be alive for the tips to leave anything in the audio log.
  SoundsManager sounds;
  TipsUIControl tips;
  tips.AddMessage("first");
  Seconds(0.5);
  tips.AddMessage("second");
  Seconds(0.5);
  Engine::Presentation().ShowTip("third");  // the rules' tips arrive here too
  Seconds(TipsUIControl::MoveTime);

  ASSERT_EQ(tips.messages.size(), 3u);
  // Index 0 is the newest message. Index i rests at (SpawnDistance + i) * MessageDistance, so an
  // arriving tip pushes the older ones up by one distance.
  const std::vector<std::string> order{tips.messages[0]->text, tips.messages[1]->text, tips.messages[2]->text};
  EXPECT_EQ(order, (std::vector<std::string>{"third", "second", "first"}));
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(tips.messages[i]->Height(),
                    (TipsUIControl::SpawnDistance + static_cast<float>(i)) * TipsUIControl::MessageDistance);
  }
  EXPECT_EQ(device->audio.log.back(), "play 5");  // each tip sounds CantBuy

  // t = 1.3 now; "first" was created at 0, "second" at 0.5, "third" at 1.0.
  Seconds(1.7 - 1.0 / 60);
  // One frame before t = 3.0 all three are still there, and the next frame removes "first".
  EXPECT_EQ(tips.messages.size(), 3u);
  Frames(1);
  ASSERT_EQ(tips.messages.size(), 2u);
  EXPECT_EQ(tips.messages.back()->text, "second");
  // Now t = 3.5, the end of "second"; the next half second reaches 4.0 and ends "third".
  Seconds(0.5);
  EXPECT_EQ(tips.messages.size(), 1u);
  Seconds(0.5);
  EXPECT_TRUE(tips.messages.empty());
}

TEST_F(TipsTest, AnUnfinishedMoveContinuesFromWhereTheMessageIs) {
  TipsUIControl tips;
  tips.AddMessage("a");
  Seconds(TipsUIControl::MoveTime / 2);
  const float halfway = tips.messages[0]->Height();
  tips.AddMessage("b");
  // The second tip arrives while the first is still moving. The first must not jump: its new move
  // to two distances starts from the height it has reached.
  EXPECT_FLOAT_EQ(tips.messages[1]->Height(), halfway);
  Seconds(TipsUIControl::MoveTime);
  EXPECT_FLOAT_EQ(tips.messages[1]->Height(), 2 * TipsUIControl::MessageDistance);
}

TEST_F(TipsTest, EffectsRunForASecondAndGo) {
  TipsUIControl tips;
  // Goes through the engine's presentation, which the living TipsUIControl receives; the test
  // passes it no pointer.
  Engine::Presentation().PlayEffect("SellCoin");
  ASSERT_EQ(tips.effects.size(), 1u);
  EXPECT_EQ(tips.effects[0]->name, "SellCoin");
  Seconds(TipsUIControl::EffectTime);
  EXPECT_TRUE(tips.effects.empty());
}

using DialogTest = ScreensTest;

TEST_F(DialogTest, ConfirmationWithoutActionsShowsOneCentredButtonThatOnlyCloses) {
  UIPopups popups;
  ComfirmUIControl& dialog = popups.ShowComfirm("Done", nullptr, nullptr);
  EXPECT_FALSE(dialog.cancelVisible);
  EXPECT_TRUE(dialog.confirmCentered);
  // With no action to run, the click only marks the dialog as destroyed. It stays in the list
  // until RemoveClosed.
  dialog.OnConfirmClick();
  EXPECT_TRUE(dialog.destroyed);
  popups.RemoveClosed();
  EXPECT_TRUE(popups.dialogs.empty());
}

TEST_F(DialogTest, EachButtonDestroysTheDialogFirstThenRunsItsActionOnce) {
  UIPopups popups;
  int confirmed = 0;
  int cancelled = 0;
  bool destroyedWhenRun = false;
  // Declared before the call so that the confirm action can capture it by reference and look at
  // the dialog it belongs to.
  ComfirmUIControl* dialog = nullptr;
  dialog = &popups.ShowComfirm(
      "Sure?",
      [&] {
        ++confirmed;
        destroyedWhenRun = dialog->destroyed;
        // This adds to the dialog list while the first dialog's click is still being handled. The
        // first one is only marked, so the pointer stays usable for the clicks that follow.
        popups.ShowComfirm("Next", nullptr, nullptr);  // an action may open the next dialog
      },
      [&] { ++cancelled; });
  EXPECT_TRUE(dialog->cancelVisible);
  EXPECT_FALSE(dialog->confirmCentered);
  dialog->OnConfirmClick();
  // Further clicks on a destroyed dialog do nothing, so neither action runs again.
  dialog->OnConfirmClick();
  dialog->OnCancelClick();
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(cancelled, 0);
  EXPECT_TRUE(destroyedWhenRun);
  popups.RemoveClosed();
  ASSERT_EQ(popups.dialogs.size(), 1u);
  EXPECT_EQ(popups.dialogs[0]->text, "Next");
}

TEST_F(DialogTest, PurchaseConfirmationShowsPriceAndCurrencyIconOnTheConfirmButton) {
  // Having no cancel action does not stop this from being a purchase; the gem dialog below passes
  // one and therefore shows the cancel button.
  const ComfirmUIControl coins(
      "Buy?", MaterialItemType::Coin, 250, [] {}, nullptr);
  EXPECT_TRUE(coins.isPurchase);
  EXPECT_EQ(coins.priceText, "250");
  EXPECT_EQ(coins.currencyIcon, "Textures/Items/Icon_Gold");
  const ComfirmUIControl gems(
      "Buy?", MaterialItemType::Gem, 30, [] {}, [] {});
  EXPECT_EQ(gems.currencyIcon, "Textures/Items/Icon_Gem");
  EXPECT_TRUE(gems.cancelVisible);
}

using RewardListTest = ScreensTest;

TEST_F(RewardListTest, TwoEntriesShowExactlyTwoCellsAndCloseAnnouncesIt) {
  // The list listens for the broadcast from its construction on, so it must exist before the event
  // is sent.
  RewardListUIControl list;
  int closed = 0;
  const auto onClose = Vandrel::Game::Common::Callback<>(&closed, 1, [&] { ++closed; });
  EventCenter::AddListener(EGameEvent::eGameEvent_CloseRewardListNode, onClose);

  EventCenter::Broadcast(EGameEvent::eGameEvent_ShowRewardList,
                         std::vector<RewardItem>{{MaterialItemType::Gem, 20}, {MaterialItemType::Chest, 5}},
                         std::string("Mission reward"));
  EXPECT_TRUE(list.visible);
  EXPECT_FALSE(list.showsBonus);
  EXPECT_EQ(list.titleText, "Mission reward");
  ASSERT_EQ(list.cells.size(), 2u);
  EXPECT_EQ(list.cells[1].amountText, "5");
  EXPECT_EQ(list.cells[0].iconPath, RewardItem(MaterialItemType::Gem, 20).GetIconPath());

  list.OnCloseClick();
  // The list is already hidden, so the second click announces nothing and the count stays at 1.
  list.OnCloseClick();
  EXPECT_FALSE(list.visible);
  EXPECT_EQ(closed, 1);
}

TEST_F(RewardListTest, BonusAttributesReplaceTheCellsWithRows) {
  RewardListUIControl list;
  // An empty title falls back to "Rewards".
  list.ShowRewardList({{MaterialItemType::Coin, 100}}, "");
  EXPECT_EQ(list.titleText, "Rewards");
  list.ShowBuffReward({{AttributeType::Attack, 0.08f}, {AttributeType::CritChance, 0.05f}});
  EXPECT_TRUE(list.showsBonus);
  // The coin cell from the call before is gone: a list shows either cells or attribute rows.
  EXPECT_TRUE(list.cells.empty());
  ASSERT_EQ(list.attributeRows.size(), 2u);
  EXPECT_EQ(list.attributeRows[0].valueText, "+8%");  // a share of the run, not one point
  EXPECT_EQ(list.attributeRows[1].valueText, "+5%");
  EXPECT_EQ(list.bonusCaption, "Bonus Attributes");
}

using AttributeRowTest = ScreensTest;

TEST_F(AttributeRowTest, FormatsAndIcons) {
  struct Case {
    AttributeType type;
    float number;
    ValueShowType show;
    std::string name;
    std::string text;
    bool icon;
  };
  // A chance is stored as a fraction and printed as a percentage even in Normal mode, so 0.125
  // becomes "12.5%". Times keeps two decimals. The Percent row expects an empty text, and the two
  // chances have no icon.
  const Case cases[] = {
      {AttributeType::Health, 1234.0f, ValueShowType::Normal, "Health", "1234", true},
      {AttributeType::Defense, 7.0f, ValueShowType::Normal, "Defense", "7", true},
      {AttributeType::CritChance, 0.125f, ValueShowType::Normal, "Crit Chance", "12.5%", false},
      {AttributeType::Attack, 1.5f, ValueShowType::Times, "Attack", "1.50x", true},
      {AttributeType::DodgeChance, 0.2f, ValueShowType::Percent, "Dodge Chance", "", false},
  };
  for (const Case& c : cases) {
    // A new row per case, so nothing is left over from the one before.
    AttributeUIItem row;
    row.SetAttribute(c.type, c.number, c.show);
    EXPECT_EQ(row.nameText, c.name);
    EXPECT_EQ(row.valueText, c.text) << c.name;
    EXPECT_EQ(row.iconVisible, c.icon) << c.name;
  }
  AttributeUIItem row;
  row.SetAttribute(AttributeType::Attack, 3.0f, ValueShowType::Normal);
  EXPECT_EQ(row.iconPath, "Textures/UI/BuffLogo/Buff_Attack");
  row.Clear();
  EXPECT_TRUE(row.nameText.empty());
  EXPECT_TRUE(row.valueText.empty());
}

using HintTest = ScreensTest;

TEST_F(HintTest, PanelNearAnEdgeIsPushedInsideAndHidesAtTheNextPress) {
  TipsUIControl tips;
  // The click is close to the top right corner. The hint's position is its centre, so it is held
  // half a width from the right edge and half a height from the top.
  IntroduceButton(HintType::Coin).OnClick(530.0f, 10.0f);
  const HoverHintPanel& hint = tips.hoverHint;
  EXPECT_TRUE(hint.visible);
  EXPECT_EQ(hint.title, "Coins");
  EXPECT_FALSE(hint.content.empty());
  EXPECT_FLOAT_EQ(hint.x, HoverHintPanel::ScreenWidth - HoverHintPanel::Width / 2);
  EXPECT_FLOAT_EQ(hint.y, HoverHintPanel::Height / 2);

  // A press in the frame that opened the hint is ignored, otherwise the opening click would close
  // it at once. One frame later a press hides it.
  tips.hoverHint.OnPress();  // the press that opened it
  EXPECT_TRUE(hint.visible);
  Frames(1);
  tips.hoverHint.OnPress();
  EXPECT_FALSE(hint.visible);

  tips.hoverHint.Show(HintType::Gem, 270.0f, 480.0f);
  // Far from every edge the requested point is kept unchanged.
  EXPECT_FLOAT_EQ(hint.x, 270.0f);
  EXPECT_FLOAT_EQ(hint.y, 480.0f);
}

using InfoTest = ScreensTest;

TEST_F(InfoTest, InfoButtonAsksForItsFunctionDetail) {
  std::vector<std::pair<std::string, std::string>> shown;
  const auto onShow = Vandrel::Game::Common::Callback<std::string, std::string>(
      &shown, 1, [&](const std::string& title, const std::string& detail) { shown.emplace_back(title, detail); });
  EventCenter::AddListener(EGameEvent::eGameEvent_ShowFunctionDetail, onShow);
  InfoBtnItem(InfoType::Jewel).OnClick();
  // InfoType::None asks for nothing, which is why three clicks give two entries.
  InfoBtnItem(InfoType::None).OnClick();
  InfoBtnItem(InfoType::AttributesIntro).OnClick();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].first, LanguageSetting::GetString("Common_Jewel"));
  EXPECT_EQ(shown[0].second, LanguageSetting::GetString("Jewel_Detail"));
  EXPECT_EQ(shown[1].first, "Attributes");
}

// Writes down which window hooks the base class calls, and in what order.
class RecordingPanel : public UIPanel {
 public:
  std::vector<std::string> calls;

 protected:
  void OnOpenWindow() override { calls.push_back("open"); }
  void OnCloseWindow() override { calls.push_back("close"); }
  void OnUpdateWindow() override { calls.push_back("update"); }
};

TEST(UIPanelTest, UpdateRunsOnlyWhileOpen) {
  RecordingPanel panel;
  // Updates before opening and after closing must not reach the hook, so just one of the three is
  // recorded.
  panel.UpdateWindow();
  panel.OpenWindow();
  EXPECT_TRUE(panel.IsOpen());
  EXPECT_TRUE(panel.IsShown());
  panel.UpdateWindow();
  panel.CloseWindow();
  panel.UpdateWindow();
  EXPECT_FALSE(panel.IsShown());
  EXPECT_EQ(panel.calls, (std::vector<std::string>{"open", "update", "close"}));
}

}  // namespace
