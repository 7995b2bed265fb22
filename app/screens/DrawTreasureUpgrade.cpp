// The chest upgrade screen, opened over the home screen by its chest-upgrade
// button; it closes itself when its panel is hidden.
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "GuideWidgets.h"
#include "core/EnumNames.h"
#include "screens/LabelSet.h"
#include "screens/TreasureUpgradeUIControl.h"
#include "support/TextKeys.h"
#include "ui/Screens.h"
#include "ui/Theme.h"
#include "ui/Ui.h"

namespace {

using Vandrel::QM::Core::ItemGrade;

// Shows the chest, the odds per grade, the order progress and the action buttons, with a booster
// picker on top while it is open. The data belongs to a shared TreasureUpgradeUIControl, which
// Draw fetches and checks each time and then passes by reference to the drawing methods. The
// screen itself owns only its fixed labels. Taps go back to that control, and a button with a
// guide tells the guide first. While the picker is open, its confirm button is the only guide
// target.
constexpr const char* kName = "TreasureUpgrade";

class TreasureUpgradeScreen final : public ui::Screen {
 public:
  // Each label is registered with the address of a member string, which the drawing methods then
  // only read. A new label needs both the member and an Add call here.
  TreasureUpgradeScreen() {
    labels_.Add(TextKey::UI_ChestUpgrade, &title_);
    labels_.Add(TextKey::UI_GradeOdds, &oddsText_);
    labels_.Add(TextKey::UI_Orders, &ordersText_);
    labels_.Add(TextKey::UI_BuyOrder, &buyText_);
    labels_.Add(TextKey::Common_Upgrade, &upgradeText_);
    labels_.Add(TextKey::UI_TimeLeft, &timeLeftText_);
    labels_.Add(TextKey::UI_SpeedUp, &speedUpText_);
    labels_.Add(TextKey::UI_UseBoosters, &useBoostersText_);
    labels_.Add(TextKey::UI_Confirm, &confirmText_);
  }

  void Draw(ui::Ui& ui) override {
    // Fetched anew on each Draw, so no pointer is kept between passes. The null test has to stand
    // before the panelShown test.
    TreasureUpgradeUIControl* state = TreasureUpgradeUIControl::Instance();
    if (!state || !state->panelShown) {
      ui::Screens().Close(kName);
      return;
    }
    const ui::Rect r{20, 120, 500, 720};
    if (ui.Panel(r)) state->OnCloseBtnClick();
    ui.Text({r.x, r.y + 12, r.w, 44}, title_, {.size = ui::kTitle, .align = ui::Align::Center});
    if (ui.CloseButton({r.Right() - 50, r.y + 10, 40, 40})) state->OnCloseBtnClick();
    ui.Picture({r.x + 20, r.y + 12, 36, 36}, "Textures/Items/Icon_Booster");
    ui.Text({r.x + 60, r.y + 12, 80, 36}, state->boosterNumText);
    DrawChest(ui, *state, {r.x + 190, r.y + 60, 120, 120});
    DrawOdds(ui, *state, {r.x + 20, r.y + 190, r.w - 40, 300});
    DrawOrders(ui, *state, {r.x + 20, r.y + 500, r.w - 40, 120});
    DrawButtons(ui, *state, {r.x + 20, r.y + 630, r.w - 40, 70});
    // Drawn last to lie over the rest. The flag is read after DrawButtons, so a picker opened by a
    // tap there can appear in the same pass.
    if (state->speedNodeShown) DrawPicker(ui, *state);
  }

 private:
  void DrawChest(ui::Ui& ui, TreasureUpgradeUIControl& state, ui::Rect r) {
    // The chest swings by a tenth around its normal side of 120: an animation value of 0.25 gives
    // 132, 0.75 gives 108, and 0.5 gives 120 again. Without an upgrade pending the animation is
    // not read and the size stays fixed.
    const float pulse = state.toUpgrade ? 0.1f * std::sin(2 * std::numbers::pi_v<float> * state.upgradeAni.Value()) : 0;
    const float side = r.w * (1 + pulse);
    if (state.toUpgrade) ui.Circle(r.Center(), r.w * 0.6f, ui::WithAlpha(ui::theme::kGold, 0.4f));
    ui.Picture(r.Centered(side, side), "Textures/Items/Icon_Chest");
  }

  // One row per grade: its name, this level's odds and the next level's.
  void DrawOdds(ui::Ui& ui, const TreasureUpgradeUIControl& state, ui::Rect r) {
    ui.Fill(r, ui::theme::kPanelLight, 10);
    // The grade names take 100, and the two odds columns share the rest: 180 each at a width of
    // 460.
    const float column = (r.w - 100) / 2;
    ui.Text({r.x + 10, r.y + 4, 90, 28}, oddsText_, {.size = ui::kSmall, .color = ui::theme::kTextDim});
    ui.Text({r.x + 100, r.y + 4, column, 28}, state.currentLevelText, {.size = ui::kSmall, .align = ui::Align::Center});
    ui.Text({r.x + 100 + column, r.y + 4, column, 28}, state.nextLevelText,
            {.size = ui::kSmall, .color = ui::theme::kGold, .align = ui::Align::Center});
    // Rows are 32 apart from 36 down, so eight end at 290 within the card's 300; a ninth would not
    // fit.
    for (std::size_t i = 0; i < TreasureUpgradeUIControl::GradeCount; ++i) {
      const float y = r.y + 36 + 32.0f * static_cast<float>(i);
      // The odds arrays count from 0 and the grades shown from 1, so entry 0 belongs to the grade
      // with value 1, and the grade with value 0 gets no row.
      const auto grade = static_cast<ItemGrade>(i + 1);
      ui.Text({r.x + 10, y, 90, 30}, Vandrel::QM::Core::EnumText(grade), {.color = ui::GradeColor(grade)});
      ui.Text({r.x + 100, y, column, 30}, state.currentOddsTexts[i], {.align = ui::Align::Center});
      ui.Text({r.x + 100 + column, y, column, 30}, state.nextOddsTexts[i], {.align = ui::Align::Center});
    }
  }

  // The order bar with a mark per order, and the order price.
  void DrawOrders(ui::Ui& ui, const TreasureUpgradeUIControl& state, ui::Rect r) {
    ui.Text({r.x, r.y, 200, 28}, ordersText_, {.color = ui::theme::kTextDim});
    const ui::Rect bar{r.x + (r.w - TreasureUpgradeUIControl::OrderBarWidth) * 0.5f, r.y + 34,
                       TreasureUpgradeUIControl::OrderBarWidth, TreasureUpgradeUIControl::OrderBarHeight};
    // The state holds the filled part as a width, so it is divided by the full width to give the
    // share Bar is passed.
    ui.Bar(bar, state.orderBarWidth / TreasureUpgradeUIControl::OrderBarWidth, {.fill = ui::theme::kGold});
    // Marks are drawn only between orders, not at the ends: four orders give lines at 1/4, 1/2 and
    // 3/4. With 0 or 1 the loop does not run, so there is no division by zero.
    for (int i = 1; i < state.shownOrderMarks; ++i) {
      const float x = bar.x + bar.w * static_cast<float>(i) / static_cast<float>(state.shownOrderMarks);
      ui.Line({x, bar.y + 4}, {x, bar.Bottom() - 4}, ui::theme::kPanelFrame, 2);
    }
    // With no orders the empty bar's frame of title and bar stays, and only the price is left out.
    if (state.shownOrderMarks == 0) return;
    ui.Picture({r.x + r.w * 0.5f - 60, r.y + 84, 30, 30}, "Textures/Items/Icon_Gold");
    ui.Text({r.x + r.w * 0.5f - 26, r.y + 84, 120, 30}, state.orderPriceText);
  }

  // The buttons under the picker are not tappable, so they take no part in the guide then.
  void DrawButtons(ui::Ui& ui, TreasureUpgradeUIControl& state, ui::Rect r) {
    // The buy button and the remaining time share the left place, the upgrade and speed-up buttons
    // the right one. Setting both flags of a pair would draw one over the other.
    const ui::Rect left{r.x, r.y, 210, 60};
    const ui::Rect right{r.Right() - 210, r.y, 210, 60};
    const bool guided = !state.speedNodeShown;
    if (state.buyBtnShown) {
      if (guided) ui::GuideTarget(ui, state.buyGuide, left);
      if (ui.Button(left, buyText_, {.kind = ui::ButtonKind::Gold, .sound = std::nullopt, .size = ui::kLarge})) {
        // The guide hears of the tap before the action runs, while the state is still the one the
        // player tapped on. The other guided buttons keep this order too.
        state.buyGuide.OnClick();
        state.OnBuyBtnClick();
      }
    }
    if (state.upgradeBtnShown) {
      // The enabled flag is tested as well, so the guide does not point at a button that cannot be
      // used.
      if (guided && state.upgradeBtnEnabled) ui::GuideTarget(ui, state.upgradeGuide, right);
      if (ui.Button(right, upgradeText_,
                    {.kind = ui::ButtonKind::Green,
                     .enabled = state.upgradeBtnEnabled,
                     .size = ui::kLarge,
                     .id = "upgrade"})) {
        state.upgradeGuide.OnClick();
        state.OnUpgradeBtnClick();
      }
    }
    if (state.timeGroupShown) {
      ui.Text({left.x, left.y, left.w, 26}, timeLeftText_, {.size = ui::kSmall, .color = ui::theme::kTextDim});
      ui.Text({left.x, left.y + 24, left.w, 36}, state.timeText, {.size = ui::kLarge});
    }
    if (state.speedUpBtnShown) {
      if (guided) ui::GuideTarget(ui, state.speedUpGuide, right);
      if (ui.Button(right, speedUpText_, {.kind = ui::ButtonKind::Blue, .size = ui::kLarge})) {
        state.speedUpGuide.OnClick();
        state.OnSpeedUpClick();
      }
    }
  }

  void DrawPicker(ui::Ui& ui, TreasureUpgradeUIControl& state) {
    const ui::Rect r{60, 360, 420, 300};
    if (ui.Panel(r)) state.OnCloseSpeedNode();
    ui.Text({r.x, r.y + 12, r.w, 40}, useBoostersText_, {.size = ui::kLarge, .align = ui::Align::Center});
    // The main panel's close button is drawn in the same pass, so this one carries an id of its
    // own.
    if (ui.CloseButton({r.Right() - 48, r.y + 8, 40, 40}, "picker-close")) state.OnCloseSpeedNode();
    // Minus and plus are not disabled at either end of the range, so any limit on the number is up
    // to their handlers.
    if (ui.Button({r.x + 60, r.y + 70, 60, 60}, "-", {.kind = ui::ButtonKind::Grey, .size = ui::kTitle})) {
      state.OnReduceBoosterBtnClick();
    }
    ui.Picture({r.x + 150, r.y + 76, 48, 48}, "Textures/Items/Icon_Booster");
    ui.Text({r.x + 200, r.y + 70, 80, 60}, state.useBoosterNumText, {.size = ui::kTitle});
    if (ui.Button({r.Right() - 120, r.y + 70, 60, 60}, "+",
                  {.kind = ui::ButtonKind::Grey, .sound = std::nullopt, .size = ui::kTitle})) {
      state.OnAddBoosterBtnClick();
    }
    ui.Text({r.x, r.y + 146, r.w, 40}, state.speedUpTimeText,
            {.size = ui::kLarge, .color = ui::theme::kGreen, .align = ui::Align::Center});
    // Centred in the box: (420 - 180) / 2 = 120 from its left edge. The guide and the button share
    // this rectangle, so the mark stays on the button when it moves.
    const ui::Rect confirm{r.x + (r.w - 180) * 0.5f, r.Bottom() - 84, 180, 60};
    ui::GuideTarget(ui, state.confirmGuide, confirm);
    if (ui.Button(confirm, confirmText_, {.kind = ui::ButtonKind::Green, .sound = std::nullopt, .size = ui::kLarge})) {
      state.confirmGuide.OnClick();
      state.OnComfirmSpeedUpBtnClick();
    }
  }

  LabelSet labels_;
  std::string title_, oddsText_, ordersText_, buyText_, upgradeText_, timeLeftText_, speedUpText_, useBoostersText_,
      confirmText_;
};

// Each call builds a new screen, whose constructor registers the labels again.
const ui::ScreenRegistration kRegistration{kName, [] { return std::make_unique<TreasureUpgradeScreen>(); }};

}  // namespace
