// The boot screen: the start button, then the loading bar.
#include "screens/SceneLoader.h"
#include "ui/Screens.h"
#include "ui/Ui.h"

namespace {

// Shows the title with a start button or a loading bar as SceneLoader's flags direct: the
// constructor starts the loader, Update advances it, and Draw reads its texts and progress and
// reports the start press.
class BootScreen final : public ui::Screen {
 public:
  BootScreen() { state_.Start(); }

  void Update(float) override { state_.Update(); }

  void Draw(ui::Ui& ui) override {
    ui.Gradient({0, 0, ui::kWindowWidth, ui::kWindowHeight}, ui::Rgb(34, 40, 70), ui::Rgb(12, 12, 20));
    ui.Text({0, 220, ui::kWindowWidth, 60}, "Chestbound",
            {.size = ui::kTitle * 1.4f, .color = ui::theme::kGold, .align = ui::Align::Center, .shadow = true});
    ui.Picture({170, 340, 200, 200}, "Textures/Items/Icon_Chest");
    if (state_.startButtonVisible &&
        ui.Button({150, 680, 240, 72}, state_.startText, {.kind = ui::ButtonKind::Gold, .size = ui::kLarge})) {
      state_.OnStartClick();
    }
    // Tested after the button, so a press that changes this flag shows the bar in the same frame.
    if (state_.loadingVisible) {
      ui.Bar({70, 700, 400, 28}, state_.progressBarValue, {.fill = ui::theme::kGold});
      ui.Text({70, 740, 400, 30}, state_.loadingText, {.color = ui::theme::kTextDim, .align = ui::Align::Center});
    }
  }

 private:
  SceneLoader state_;
};

const ui::ScreenRegistration kRegistration{"Boot", [] { return std::make_unique<BootScreen>(); }};

}  // namespace
