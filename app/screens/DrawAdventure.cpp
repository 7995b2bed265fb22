// The adventure tab: the chapter entry, the elite entry with its level list
// and quick-win panel, and the tiles that open the guard and hero-road screens.
// The home screen opens it for its Adventure function; it leaves the home
// screen's top bar (y < 110) and bottom bar (y >= 860) uncovered.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "GuideWidgets.h"
#include "ModeWidgets.h"
#include "OpenBattle.h"
#include "screens/ClientPictures.h"
#include "screens/InfoBtnItem.h"
#include "screens/LabelSet.h"
#include "screens/ReadyMarks.h"
#include "screens/UIChapterModeEntry.h"
#include "screens/UIEliteModeEntry.h"
#include "screens/UIModeUnlockChecker.h"
#include "screens/guide/GuidePanel.h"
#include "screens/guide/GuideStep.h"
#include "support/TextKeys.h"
#include "ui/Screens.h"
#include "ui/Theme.h"
#include "ui/Ui.h"
#include "ui/Widgets.h"

namespace {

using Vandrel::QM::Core::BattleMode;

constexpr float kTop = 110;
constexpr float kBottom = 860;
// Size passed for a reward on the cards and in the quick-win panel; DrawQuickWin counts 8 more for
// the gap to the next one.
constexpr float kReward = 60;

void Card(ui::Ui& ui, ui::Rect r) {
  ui.Fill(r, ui::theme::kPanel, 12);
  ui.Frame(r, ui::theme::kPanelFrame, 2, 12);
}

void Caption(ui::Ui& ui, ui::Rect r, std::string_view text) {
  ui.Text(r, text, {.size = ui::kSmall, .color = ui::theme::kTextDim});
}

// Draws the whole tab anew each frame and handles taps in the same pass. What is shown comes from
// the public fields of chapter_, elite_ and the lock checkers; taps go back to the two entries as
// On... calls, and Draw opens a battle once an entry holds a request.
class AdventureView final : public ui::Screen {
 public:
  // Passes labels_ the addresses of the string members that Draw reads, and initializes the four
  // locks before the first Draw asks whether they are open.
  AdventureView() {
    labels_.Add(TextKey::UI_Adventure, &title_);
    labels_.Add(TextKey::UI_Enter, &enterText_);
    labels_.Add(TextKey::Common_GuardModeName, &guardTitle_);
    labels_.Add(TextKey::Common_HeroRoadModeName, &heroRoadTitle_);
    for (UIModeUnlockChecker* checker : {&chapterLock_, &eliteLock_, &guardLock_, &heroRoadLock_}) {
      checker->Initialize();
    }
  }

  void Draw(ui::Ui& ui) override {
    ui.Fill({0, kTop, ui::kWindowWidth, kBottom - kTop}, ui::theme::kBackground);
    ui.Block({0, kTop, ui::kWindowWidth, kBottom - kTop});
    ui.Text({0, kTop + 4, ui::kWindowWidth, 40}, title_, {.size = ui::kLarge, .align = ui::Align::Center});
    // The cards stack with gaps of 10: chapter 160 to 400, elite 410 to 620, and the two tiles 630
    // to 850, which ends 10 above kBottom.
    DrawChapter(ui, {10, 160, 520, 240});
    DrawElite(ui, {10, 410, 520, 210});
    ui::DrawModeTile(ui, {10, 630, 255, 220},
                     {guardTitle_, guardInfo_, ClientPictures::ModeTile(ClientPictures::Mode::Guard), guardLock_,
                      enterText_, "GuardMode"});
    ui::DrawModeTile(ui, {275, 630, 255, 220},
                     {heroRoadTitle_, heroRoadInfo_, ClientPictures::ModeTile(ClientPictures::Mode::HeroRoad),
                      heroRoadLock_, enterText_, "HeroRoad", ReadyMarks::IsReady(ReadyMarks::Mark::FreeHeroRoadRun)});
    // Drawn after the cards so that they lie on top. The two flags are tested separately, and the
    // quick-win panel comes last because it can be open over the list.
    if (elite_.isListShown) DrawEliteList(ui);
    if (elite_.isQuickWinPanelShown) DrawQuickWin(ui);
    for (auto* request : {&chapter_.requestBattle, &elite_.requestBattle}) {
      // The exchange empties the request before the screen opens, so one request opens one battle
      // and isn't repeated on the next frame.
      if (const auto mode = std::exchange(*request, std::nullopt)) OpenBattleScreen(*mode);
    }
  }

 private:
  void DrawChapter(ui::Ui& ui, ui::Rect r) {
    Card(ui, r);
    ui.Text({r.x + 16, r.y + 10, 300, 34}, chapter_.titleText, {.size = ui::kLarge, .color = ui::theme::kGold});
    ui.Picture({r.Right() - 84, r.y + 12, 68, 68}, ClientPictures::ModeTile(ClientPictures::Mode::Chapter));
    ui.Text({r.x + 16, r.y + 44, 300, 36}, chapter_.levelText, {.size = ui::kLarge});
    Caption(ui, {r.x + 16, r.y + 86, 240, 22}, chapter_.levelRewardsText);
    ui::DrawRewardWidgets(ui, r.x + 16, r.y + 110, kReward, chapter_.levelRewards);
    Caption(ui, {r.x + 200, r.y + 86, 200, 22}, chapter_.chapterRewardText);
    ui::DrawRewardWidgets(ui, r.x + 200, r.y + 110, kReward, chapter_.chapterRewards);
    // Leaves a margin of 16 at the right and bottom: in the card from (10, 160) to (530, 400) the
    // button starts at (364, 324) and ends at (514, 384).
    const ui::Rect fight{r.Right() - 166, r.Bottom() - 76, 150, 60};
    // Comes after the texts and rewards, so the cover goes over a filled card, and the return
    // keeps the fight button from being drawn or tapped.
    if (!chapterLock_.IsUnlocked()) return ui::DrawLockCover(ui, r, chapterLock_.unlockLvLabel);
    if (!chapter_.isFightButtonShown) return;
    // Uses the same rectangle as the button below, so the guide points at exactly what has to be
    // tapped.
    ui::GuideTarget(ui, chapterFightGuide_, fight);
    if (ui.Button(fight, chapter_.fightText, {.kind = ui::ButtonKind::Green, .size = ui::kLarge, .id = "chapter"})) {
      chapterFightGuide_.OnClick();
      chapter_.OnFightBtnClick();
    }
  }

  void DrawElite(ui::Ui& ui, ui::Rect r) {
    Card(ui, r);
    ui.Text({r.x + 16, r.y + 10, 200, 34}, elite_.titleText, {.size = ui::kLarge, .color = ui::theme::kGold});
    ui::InfoButton(ui, {r.Right() - 46, r.y + 10, 32, 32}, eliteInfo_);
    ui.Picture({r.Right() - 118, r.y + 10, 64, 64}, ClientPictures::ModeTile(ClientPictures::Mode::Elite));
    // Unlike the chapter card, this returns before the level and rewards, so a locked elite card
    // shows only its title, info button and picture under the cover.
    if (!eliteLock_.IsUnlocked()) return ui::DrawLockCover(ui, r, eliteLock_.unlockLvLabel);
    ui.Text({r.x + 16, r.y + 44, 300, 34}, elite_.levelText, {.size = ui::kLarge});
    Caption(ui, {r.x + 16, r.y + 80, 240, 22}, elite_.firstWinRewardsText);
    // The width passed is 520 - 200 = 320, which ends the rewards at x = 346, short of the fight
    // button at 364.
    ui::DrawRewardWidgets(ui, r.x + 16, r.y + 104, kReward, elite_.firstWinRewards, r.w - 200);
    const ui::Rect fight{r.Right() - 166, r.Bottom() - 76, 150, 60};
    if (ui.Button(fight, elite_.fightText, {.kind = ui::ButtonKind::Green, .size = ui::kLarge, .id = "elite"})) {
      elite_.OnFightBtnClick();
    }
    // The quick-win buttons are in the list rows, so the card's button carries the mark for them.
    ui::RedDot(ui, fight, ReadyMarks::IsReady(ReadyMarks::Mark::FreeQuickWin));
  }

  void DrawEliteList(ui::Ui& ui) {
    // Called before any text of the list is read in this frame.
    elite_.FollowLanguage();
    const ui::Rect panel{10, kTop + 10, 520, kBottom - kTop - 20};
    // A true result from Panel closes the list through the same handler as the close button.
    if (ui.Panel(panel)) elite_.OnListCloseBtnClick();
    ui.Text({panel.x, panel.y + 10, panel.w, 40}, elite_.titleText, {.size = ui::kLarge, .align = ui::Align::Center});
    if (ui.CloseButton({panel.Right() - 56, panel.y + 8, 48, 48})) elite_.OnListCloseBtnClick();
    constexpr float rowHeight = 150;
    const ui::Rect list{panel.x + 10, panel.y + 64, panel.w - 20, panel.h - 74};
    // The content height counts a full 150 for each row: 10 rows make 1500, against a visible
    // height of 656. Rows are then placed from the top of the list with no scroll offset of their
    // own, and EndScroll must close the block.
    ui.BeginScroll(list, "elite-list", rowHeight * static_cast<float>(elite_.rows.size()));
    float y = list.y;
    for (const auto& row : elite_.rows) {
      // The row is drawn 8 shorter than its step of 150, which leaves the gap between rows.
      DrawEliteRow(ui, {list.x, y, list.w, rowHeight - 8}, *row);
      y += rowHeight;
    }
    ui.EndScroll();
  }

  void DrawEliteRow(ui::Ui& ui, ui::Rect r, const EliteModeUIItem& row) {
    ui.Fill(r, ui::theme::kPanelLight, 10);
    ui.Picture({r.x + 10, r.y + 10, 56, 56}, row.picturePath);
    ui.Text({r.x + 76, r.y + 10, 240, 30}, row.nameText, {.size = ui::kLarge});
    ui::DrawRewardWidgets(ui, r.x + 76, r.y + 50, 56, row.rewards, r.w - 230);
    // One column at the right of the row, centred in height: in a row 142 high it starts 43 down.
    // The pass mark, the lock text and a lone button all use it, and the row's flags decide which
    // of them appear.
    const ui::Rect action{r.Right() - 140, r.y + (r.h - 56) / 2, 128, 56};
    // With both a quick win and a fight on offer they share the action column, one above the other.
    const bool both = row.isQuickWinBtnShown && row.isFightBtnShown;
    // Moving by 32 each way puts the two buttons 64 apart; at a height of 56 that leaves a gap of
    // 8, and both still fit within a row of 142.
    const ui::Rect quickWin = both ? action.Moved(0, -32) : action;
    const ui::Rect fight = both ? action.Moved(0, 32) : action;
    // Goes into the button ids so that the same button in different rows has a different id.
    const std::string level = std::to_string(row.levelID);
    if (row.isPassMarkerShown) {
      ui.Text(action, row.passText, {.size = ui::kLarge, .color = ui::theme::kGreen, .align = ui::Align::Center});
    }
    // The flag is tested first, so a hidden button is neither drawn nor able to take a tap.
    if (row.isQuickWinBtnShown &&
        ui.Button(quickWin, row.quickWinText + " " + row.costText,
                  {.kind = ui::ButtonKind::Gold, .size = ui::kSmall, .id = "row-quickwin:" + level})) {
      row.OnQuickWinBtnClick();
    }
    ui::RedDot(ui, action, row.isQuickWinBtnShown && ReadyMarks::IsReady(ReadyMarks::Mark::FreeQuickWin));
    if (row.isLockShown) {
      ui.Text(action, row.lockText, {.size = ui::kLarge, .color = ui::theme::kTextDim, .align = ui::Align::Center});
    }
    if (row.isFightBtnShown) {
      if (ui.Button(fight, row.fightText,
                    {.kind = ui::ButtonKind::Green, .enabled = row.isFightBtnEnabled, .id = "row-fight:" + level})) {
        row.OnFightBtnClick();
      }
    }
  }

  void DrawQuickWin(ui::Ui& ui) {
    const ui::Rect panel{50, 300, 440, 360};
    if (ui.Panel(panel)) elite_.OnQuickWinCloseBtnClick();
    // Has its own id because the list's close button can be drawn in the same frame.
    if (ui.CloseButton({panel.Right() - 56, panel.y + 8, 48, 48}, "quickwin-close")) elite_.OnQuickWinCloseBtnClick();
    ui.Text({panel.x, panel.y + 16, panel.w, 40}, elite_.quickWinText,
            {.size = ui::kLarge, .align = ui::Align::Center});
    // Natural width of the row, without a gap after the last reward, capped at 400. Three rewards
    // take 3 * 68 - 8 = 196 and start at x = 172, centred in the panel; six take exactly 400, and
    // seven would need 468 and are held to 400.
    const float width = std::min(panel.w - 40, static_cast<float>(elite_.quickWinRewards.size()) * (kReward + 8) - 8);
    ui::DrawRewardWidgets(ui, panel.x + (panel.w - width) / 2, panel.y + 80, kReward, elite_.quickWinRewards, width);
    ui.Text({panel.x, panel.y + 160, panel.w, 30}, elite_.remainingCountText, {.align = ui::Align::Center});
    const ui::Rect price{panel.x, panel.y + 200, panel.w, 40};
    // Either the free text or a gem with the price is shown, in the same line of the panel. The
    // gem and the price are placed around the panel's middle.
    if (elite_.isFreeShown) {
      ui.Text(price, elite_.freeText, {.size = ui::kLarge, .color = ui::theme::kGreen, .align = ui::Align::Center});
    } else {
      ui.Picture({panel.x + panel.w / 2 - 50, price.y + 4, 32, 32}, "Textures/Items/Icon_Gem");
      ui.Text({panel.x + panel.w / 2 - 10, price.y, 120, 40}, elite_.priceText, {.size = ui::kLarge});
    }
    if (ui.Button({panel.x + (panel.w - 180) / 2, panel.Bottom() - 84, 180, 60}, elite_.confirmText,
                  {.kind = ui::ButtonKind::Green, .id = "quickwin"})) {
      elite_.OnQuickWinConfirmBtnClick();
    }
  }

  UIChapterModeEntry chapter_;
  UIEliteModeEntry elite_;
  // One checker per mode; the hero-road tile opens with the HeroRoadElite mode.
  UIModeUnlockChecker chapterLock_{BattleMode::ChapterMode};
  UIModeUnlockChecker eliteLock_{BattleMode::EliteMode};
  UIModeUnlockChecker guardLock_{BattleMode::GuardMode};
  UIModeUnlockChecker heroRoadLock_{BattleMode::HeroRoadElite};
  Vandrel::Client::Game::GamePlay::GuideStep chapterFightGuide_{2, GuideControls::ChapterFight};
  InfoBtnItem eliteInfo_{InfoType::EliteMode};
  InfoBtnItem guardInfo_{InfoType::GuardMode};
  InfoBtnItem heroRoadInfo_{InfoType::HeroRoadMode};
  LabelSet labels_;
  // Filled through the pointers given to labels_, so these strings must stay at the same address
  // while the view lives.
  std::string title_, enterText_, guardTitle_, heroRoadTitle_;
};

// Registers a factory rather than a view, so the constructor with its label and lock setup runs
// when the screen is created, not during static initialization.
const ui::ScreenRegistration kRegistration{"Adventure", [] { return std::make_unique<AdventureView>(); }};

}  // namespace
