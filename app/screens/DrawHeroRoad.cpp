// The hero road screen: the choice of a difficulty with the start and the
// refresh, or the map of the run with its steps, the run bonus and the quit.
// Elite and boss rooms open the battle screen.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "OpenBattle.h"
#include "screens/ClientPictures.h"
#include "screens/HeroRoadUIControl.h"
#include "screens/InfoBtnItem.h"
#include "screens/IntroduceButton.h"
#include "ui/Screens.h"
#include "ui/Theme.h"
#include "ui/Ui.h"
#include "ui/Widgets.h"

namespace {

// The name is used both for the registration at the end and for the call that closes the screen,
// so the two have to stay the same string.
constexpr const char* kName = "HeroRoad";
constexpr ui::Rect kPanel{10, 60, 520, 860};
constexpr const char* kGemIcon = "Textures/Items/Icon_Gem";

// A price under a button: the free marker at 0, else the gem price.
void PriceLine(ui::Ui& ui, ui::Rect r, bool freeShown, bool priceShown, const std::string& freeText,
               const std::string& price) {
  // The two flags are tested apart from each other: with neither set the line stays empty, and
  // with both set the texts would share one rect, so the state should set at most one.
  if (freeShown) ui.Text(r, freeText, {.color = ui::theme::kGreen, .align = ui::Align::Center});
  if (priceShown) {
    // The icon and the number are centred as a strip of 110. In a rect 200 wide the strip starts
    // 45 in, the icon takes 26, and the text gets the 78 that remain after 32.
    const ui::Rect line = r.Centered(110, r.h);
    ui.Picture({line.x, line.y + (line.h - 26) * 0.5f, 26, 26}, kGemIcon);
    ui.Text({line.x + 32, line.y, line.w - 32, line.h}, price);
  }
}

// Draws from state_ and hands taps back to it. Draw reads the flags anew in each frame, so a
// handler changes what is seen by changing state_; the screen itself keeps no copy of the run.
class HeroRoadScreen final : public ui::Screen {
 public:
  // The adventure tab's hero road tile creates the screen.
  HeroRoadScreen() { state_.OnOpenBtnClick(); }

  void Draw(ui::Ui& ui) override {
    // Closing goes through the state: once isOpen is false, the next Draw closes the screen before
    // drawing anything and returns.
    if (!state_.isOpen) {
      ui::Screens().Close(kName);
      return;
    }
    const ui::Rect p = kPanel;
    // The panel comes first because the header, the choice and the map are drawn over it.
    if (ui.Panel(p)) state_.OnBackgroundClick();
    if (ui::DrawPanelHeader(ui, p, state_.titleText, info_)) state_.OnCloseBtnClick();
    if (state_.choiceShown) DrawChoice(ui, p);
    if (state_.roadShown) DrawRoad(ui, p);
    // The request is emptied as it is read, so one request opens one battle. It stands last so
    // that a request made by a tap in this frame is served in the same frame.
    if (const auto mode = std::exchange(state_.requestBattle, std::nullopt)) OpenBattleScreen(*mode);
  }

 private:
  void DrawChoice(ui::Ui& ui, ui::Rect p) {
    ui.Text({p.x, p.y + 70, p.w, 30}, state_.remainingRunsText,
            {.color = ui::theme::kTextDim, .align = ui::Align::Center});
    // This return also leaves out the start and refresh buttons below, whatever canStart and
    // canRefresh say.
    if (!state_.offersDifficulties) return;
    ui.Text({p.x, p.y + 130, p.w, 36}, state_.chooseText, {.size = ui::kLarge, .align = ui::Align::Center});
    // The width is meant for three cards with four gaps of 20: (520 - 80) / 3 is about 146.7. A
    // fourth card would start at the panel's right edge.
    const float w = (p.w - 80) / 3;
    for (std::size_t i = 0; i < state_.difficultySlots.size(); ++i) {
      const HeroRoadUIControl::DifficultySlot& slot = state_.difficultySlots[i];
      const ui::Rect card{p.x + 20 + static_cast<float>(i) * (w + 20), p.y + 190, w, 260};
      // Only drawn: the difficulty's tap over it takes every tap on the card.
      ui.Fill(card, ui::theme::kPanelLight, 8);
      ui.Frame(card, slot.selectedShown ? ui::theme::kGold : ui::theme::kPanelFrame, slot.selectedShown ? 3.0f : 1.5f,
               8);
      // The picture is centred and then raised by 30, so on a card 260 high it spans 45 to 155 and
      // leaves the lower part to the texts.
      const ui::Rect picture = card.Centered(110, 110).Moved(0, -30);
      ui.Picture(picture, slot.gradeImagePath, {.grey = slot.usedShown});
      // difficulties is read with the slot's index, so it must be in the same order as
      // difficultySlots and at least as long.
      ui.Picture(picture.Inset(16), ClientPictures::HeroRoadDifficulty(state_.difficulties[i]),
                 {.grey = slot.usedShown});
      if (slot.usedShown) {
        // The used marker: which difficulty it was, and a check beside the word.
        ui.Text({card.x, card.Bottom() - 76, card.w, 34}, slot.nameText,
                {.size = ui::kLarge, .color = ui::theme::kTextDim, .align = ui::Align::Center, .fit = true});
        const ui::Rect mark{card.x + 8, card.Bottom() - 38, card.w - 16, 28};
        ui.Fill(mark, ui::WithAlpha(ui::theme::kGreen, 0.25f), 14);
        ui.Text(mark, "✓ " + state_.playedText,
                {.size = ui::kSmall, .color = ui::theme::kGreen, .align = ui::Align::Center});
      } else {
        ui.Text({card.x, card.Bottom() - 60, card.w, 40}, slot.text,
                {.size = ui::kLarge, .align = ui::Align::Center, .fit = true});
      }
      // On top of the card, so that a script finds the slot by its difficulty's name.
      if (ui.Tap(card, "difficulty:" + std::to_string(i), slot.text)) state_.OnDifficultySlotClick(i);
    }
    const float y = p.y + 500;
    if (state_.canStart) {
      if (ui.Button({p.x + 40, y, 200, 70}, state_.startText,
                    {.kind = ui::ButtonKind::Green, .size = ui::kLarge, .id = "road-start"})) {
        // The price line below is drawn after this call and so already shows the state the tap has
        // left.
        state_.OnStartBtnClick();
      }
      PriceLine(ui, {p.x + 40, y + 76, 200, 30}, state_.startFreeShown, state_.startPriceShown, state_.freeText,
                state_.startPriceText);
    }
    if (state_.canRefresh) {
      const ui::Rect refresh{p.Right() - 240, y, 200, 70};
      if (ui.Button(refresh, state_.refreshText, {.size = ui::kLarge, .id = "road-refresh"}))
        state_.OnRefreshBtnClick();
      // The hint sits across the button's top right corner and is therefore drawn after the
      // button.
      ui::HintButton(ui, {refresh.Right() - 14, refresh.y - 14, 30, 30}, refreshHint_);
      PriceLine(ui, {refresh.x, y + 76, 200, 30}, state_.refreshFreeShown, state_.refreshPriceShown, state_.freeText,
                state_.refreshPriceText);
    }
  }

  void DrawRoad(ui::Ui& ui, ui::Rect p) {
    ui.Text({p.x + 24, p.y + 66, 120, 36}, state_.stepsLabel, {.color = ui::theme::kTextDim});
    ui.Text({p.x + 120, p.y + 62, 80, 44}, state_.stepsText, {.size = ui::kTitle, .color = ui::theme::kGold});
    ui.Text({p.x + 200, p.y + 66, p.w - 224, 36}, state_.remainingStepsText, {.align = ui::Align::Right});

    // The column count divides and takes the remainder below, so a count of 0 is raised to 1.
    const int columns = std::max(state_.columns, 1);
    // Cells shrink to fit the 480 inside the margins but never exceed 96: five columns give 96,
    // six give 80. Narrower grids are centred, so four columns start 68 from the panel's left
    // edge.
    const float cell = std::min(96.0f, (p.w - 40) / static_cast<float>(columns));
    const float left = p.x + (p.w - cell * static_cast<float>(columns)) / 2;
    const float top = p.y + 130;
    // A tap redraws the grid: it is handled after drawing it.
    std::optional<std::size_t> tapped;
    for (std::size_t k = 0; k < state_.cellItems.size(); ++k) {
      const HeroRoadUIItem& item = state_.cellItems[k];
      // A hidden cell is skipped but keeps its place, because the position comes from k alone:
      // with five columns, k = 7 is row 1, column 2.
      if (!item.shown) continue;
      const auto row = static_cast<float>(k / static_cast<std::size_t>(columns));
      const auto column = static_cast<float>(k % static_cast<std::size_t>(columns));
      const ui::Rect r{left + column * cell, top + row * cell, cell, cell};
      ui.Picture(r, item.backgroundPath);
      if (!item.roomImagePath.empty()) ui.Picture(r.Inset(cell * 0.18f), item.roomImagePath);
      const std::string label = "room " + std::to_string(item.vt.x) + "," + std::to_string(item.vt.y);
      // The id is built from the index in the list, the label from the room's own coordinates. If
      // two cells reported a tap in one frame, the later one would count.
      if (ui.Tap(r, "room:" + std::to_string(k), label)) tapped = k;
    }
    if (tapped) state_.cellItems[*tapped].OnClick();

    const float y = p.Bottom() - 96;
    if (state_.runModifierBtnShown && ui.Button({p.x + 30, y, 210, 64}, state_.runBonusText, {.id = "road-bonus"})) {
      state_.OnRunModifierBtnClick();
    }
    if (state_.quitBtnShown &&
        ui.Button({p.Right() - 240, y, 210, 64}, state_.quitText, {.kind = ui::ButtonKind::Red, .id = "road-quit"})) {
      state_.OnQuitBtnClick();
    }
  }

  HeroRoadUIControl state_;
  InfoBtnItem info_{InfoType::HeroRoadMode};
  IntroduceButton refreshHint_{HintType::HeroRoadRoll};
};

// The factory builds a new screen with a new state, which the constructor has already opened
// before the first Draw.
const ui::ScreenRegistration kRegistration{kName, [] { return std::make_unique<HeroRoadScreen>(); }};

}  // namespace
