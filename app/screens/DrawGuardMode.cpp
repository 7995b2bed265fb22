// The guard mode's screen over the adventure tab: time left, floors, the
// buttons of the run, the buff choice and the weekly reward table.
#include <memory>
#include <utility>

#include "ModeWidgets.h"
#include "OpenBattle.h"
#include "screens/ClientPictures.h"
#include "screens/GuardModeUIControl.h"
#include "ui/Screens.h"
#include "ui/Theme.h"
#include "ui/Ui.h"

namespace {

// Draws the guard mode's panel and, over it, the weekly reward table and the buff choice, each
// switched by a flag in GuardModeUIControl. Buttons call that state's handlers and the next frame
// shows the result. A battle is not started by the button itself: the state leaves a request,
// which Draw takes at its end and passes to OpenBattleScreen.
constexpr const char* kName = "GuardMode";
constexpr ui::Rect kPanel{10, 120, 520, 730};

class GuardView final : public ui::Screen {
 public:
  // The adventure tab's open button creates the screen.
  GuardView() { state_.OnOpenBtnClick(); }

  void Draw(ui::Ui& ui) override {
    // Closing is seen here, a frame after the handler ran, and nothing of a closed state is drawn.
    if (!state_.isOpen) {
      ui::Screens().Close(kName);
      return;
    }
    DrawMain(ui);
    if (state_.isRewardTableShown) DrawRewardTable(ui);
    // After the table, so the choice lies on top if both are shown.
    if (state_.isBuffChoiceShown) DrawBuffChoice(ui);
    // Takes the request and empties it in one step. Were it left set, each later frame would open
    // the battle again. It stands after all the drawing, so a press in this frame is answered in
    // this frame.
    if (const auto mode = std::exchange(state_.requestBattle, std::nullopt)) OpenBattleScreen(*mode);
  }

 private:
  void DrawMain(ui::Ui& ui) {
    const ui::Rect p = kPanel;
    if (ui.Panel(p)) state_.OnCloseBtnClick();
    if (ui.CloseButton({p.Right() - 56, p.y + 8, 48, 48})) state_.OnCloseBtnClick();
    ui.Text({p.x, p.y + 12, p.w, 44}, state_.titleText,
            {.size = ui::kTitle, .color = ui::theme::kGold, .align = ui::Align::Center});
    ui.Text({p.x, p.y + 62, p.w, 28}, state_.timeText, {.color = ui::theme::kTextDim, .align = ui::Align::Center});
    ui.Picture({p.x + (p.w - 140) / 2, p.y + 110, 140, 140}, ClientPictures::ModeTile(ClientPictures::Mode::Guard));
    ui.Text({p.x + 40, p.y + 280, 220, 34}, state_.levelLabel, {.color = ui::theme::kTextDim});
    ui.Text({p.x + 260, p.y + 280, 220, 34}, state_.levelText, {.size = ui::kLarge, .align = ui::Align::Right});
    ui.Text({p.x + 40, p.y + 320, 220, 34}, state_.weekBestLabel, {.color = ui::theme::kTextDim});
    ui.Text({p.x + 260, p.y + 320, 220, 34}, state_.weekBestText, {.size = ui::kLarge, .align = ui::Align::Right});
    if (state_.isAllPassedShown) {
      ui.Text({p.x, p.y + 380, p.w, 40}, state_.allPassedText,
              {.size = ui::kLarge, .color = ui::theme::kGreen, .align = ui::Align::Center});
    }
    // The flag is tested first, so a hidden button is neither drawn nor able to take a click.
    if (state_.isFightBtnShown && ui.Button({p.x + (p.w - 220) / 2, p.y + 440, 220, 70}, state_.fightText,
                                            {.kind = ui::ButtonKind::Green, .size = ui::kLarge, .id = "guard-fight"})) {
      state_.OnFightBtnClick();
    }
    // One row of three buttons, 150 wide at 20, 185 and 350: gaps of 15 and a margin of 20 at both
    // ends of the 520 panel.
    const float y = p.Bottom() - 110;
    if (ui.Button({p.x + 20, y, 150, 60}, state_.rewardTableText, {.size = ui::kSmall})) state_.OnRewardTableBtnClick();
    if (ui.Button({p.x + 185, y, 150, 60}, state_.currentBuffsText, {.size = ui::kSmall}))
      state_.OnCurrentBuffsBtnClick();
    if (ui.Button({p.x + 350, y, 150, 60}, state_.reChallengeText, {.kind = ui::ButtonKind::Red, .size = ui::kSmall})) {
      state_.OnReChallengeBtnClick();
    }
  }

  void DrawRewardTable(ui::Ui& ui) {
    const ui::Rect p{20, 140, 500, 690};
    if (ui.Panel(p)) state_.OnCloseTableBtnClick();
    // Needs its own id, as the main panel beneath draws a close button with the default one in the
    // same frame.
    if (ui.CloseButton({p.Right() - 56, p.y + 8, 48, 48}, "table-close")) state_.OnCloseTableBtnClick();
    ui.Text({p.x, p.y + 12, p.w, 40}, state_.rewardTableText, {.size = ui::kLarge, .align = ui::Align::Center});
    ui.Text({p.x, p.y + 52, p.w, 28}, state_.weekBestLabel + ": " + state_.weekBestText,
            {.color = ui::theme::kTextDim, .align = ui::Align::Center});
    constexpr float rowHeight = 84;
    const ui::Rect list{p.x + 10, p.y + 90, p.w - 20, p.h - 100};
    // The scroll height has to match what the loop adds to y: 84 a row, of which 78 is filled and
    // 6 is the gap.
    ui.BeginScroll(list, "guard-rewards", rowHeight * static_cast<float>(state_.rewardRows.size()));
    float y = list.y;
    for (const GuardRewardUIItem& row : state_.rewardRows) {
      ui.Fill({list.x, y, list.w, rowHeight - 6}, ui::theme::kPanelLight, 8);
      ui.Text({list.x + 12, y + 8, 120, 34}, row.layerText, {.size = ui::kLarge});
      if (row.isPaidShown) ui.Text({list.x + 12, y + 42, 120, 28}, state_.paidText, {.color = ui::theme::kGreen});
      // The widgets are 62 high, which leaves 8 above and below in the row's 78. They may use 334
      // of the width and so end 10 before the row's edge.
      ui::DrawRewardWidgets(ui, list.x + 136, y + 8, rowHeight - 22, row.rewards, list.w - 146);
      y += rowHeight;
    }
    ui.EndScroll();
  }

  void DrawBuffChoice(ui::Ui& ui) {
    const ui::Rect p{20, 250, 500, 460};
    ui.Panel(p, {.dim = 0.7f});  // a choice must be made: the background does not close it
    ui.Text({p.x, p.y + 14, p.w, 40}, state_.chooseBuffText, {.size = ui::kLarge, .align = ui::Align::Center});
    for (std::size_t i = 0; i < state_.buffItems.size(); ++i) {
      const GuardModeBuffUIItem& option = state_.buffItems[i];
      // Options step by 158, so three start at 20, 178 and 336 and the last ends at 480 of 500. A
      // fourth would fall outside the panel.
      const ui::Rect r{p.x + 20 + static_cast<float>(i) * 158, p.y + 70, 144, 230};
      // The empty label makes the index the id. The option's pictures and text are read after the
      // click, so OnClick must leave buffItems in place.
      if (ui.Item(r, "", {.selected = option.isSelected, .id = "buff:" + std::to_string(i)})) option.OnClick();
      ui.Picture({r.x + 22, r.y + 14, 100, 100}, option.framePath);
      ui.Picture({r.x + 37, r.y + 29, 70, 70}, option.picturePath);
      ui.Text({r.x + 4, r.y + 130, r.w - 8, 90}, option.text, {.align = ui::Align::Center, .wrap = true});
    }
    if (ui.Button({p.x + 40, p.Bottom() - 90, 190, 64}, state_.confirmText,
                  {.kind = ui::ButtonKind::Green, .id = "buff-ok"})) {
      state_.OnBuffConfirmBtnClick();
    }
    // The label carries the price, which can change, so the id is fixed. The button mirrors
    // Confirm with the same margin of 40, and Confirm keeps its place when this one is hidden.
    if (state_.isRefreshBtnShown &&
        ui.Button({p.Right() - 230, p.Bottom() - 90, 190, 64}, state_.refreshText + "  " + state_.refreshPriceText,
                  {.kind = ui::ButtonKind::Gold, .id = "buff-reroll"})) {
      state_.OnBuffRefreshBtnClick();
    }
  }

  GuardModeUIControl state_;
};

// Built during start-up, this ties the name to a factory; GuardView's constructor then opens the
// state each time a screen is made.
const ui::ScreenRegistration kRegistration{kName, [] { return std::make_unique<GuardView>(); }};

}  // namespace
