// The explore tab: the rune exploration slots with their waiting essence and
// the way into the rune screen, and the hero road, the mode that explores a
// map. The home screen opens it for its Explore function; it leaves the home
// screen's top bar (y < 110) and bottom bar (y >= 860) uncovered.
#include <memory>
#include <string>

#include "ExploreWidgets.h"
#include "ModeWidgets.h"
#include "screens/ClientPictures.h"
#include "screens/ExploreUIControl.h"
#include "screens/InfoBtnItem.h"
#include "screens/LabelSet.h"
#include "screens/ReadyMarks.h"
#include "screens/UIModeUnlockChecker.h"
#include "support/TextKeys.h"
#include "ui/Screens.h"
#include "ui/Theme.h"
#include "ui/Ui.h"
#include "ui/Widgets.h"

namespace {

using Vandrel::QM::Core::BattleMode;

// Fills the band between the home screen's bars with the rune slots above and the hero road tile
// below. Draw first updates ExploreUIControl and then reads it, so the whole frame shows one
// state. Its explorePanel decides the upper half: when it is empty a lock notice stands there,
// otherwise the slots and the way to the runes, with the selection laid over everything at the
// end.
constexpr float kTop = 110;
constexpr float kBottom = 860;

class ExploreView final : public ui::Screen {
 public:
  ExploreView() {
    // The label set gets pointers to the member strings, and Draw reads those strings for the
    // tile.
    labels_.Add(TextKey::Common_HeroRoadModeName, &heroRoadTitle_);
    labels_.Add(TextKey::UI_Enter, &enterText_);
    heroRoadLock_.Initialize();
  }

  void Draw(ui::Ui& ui) override {
    // Must come before any drawing, as it may change explorePanel, which is tested twice below.
    state_.Update();
    ui.Fill({0, kTop, ui::kWindowWidth, kBottom - kTop}, ui::theme::kBackground);
    ui.Block({0, kTop, ui::kWindowWidth, kBottom - kTop});
    ui.Text({0, kTop + 4, ui::kWindowWidth, 40}, state_.titleText, {.size = ui::kLarge, .align = ui::Align::Center});
    DrawRunes(ui, {10, 160, 520, 440});
    ui::DrawModeTile(ui, {10, 612, 520, 236},
                     {heroRoadTitle_, heroRoadInfo_, ClientPictures::ModeTile(ClientPictures::Mode::HeroRoad),
                      heroRoadLock_, enterText_, "HeroRoad", ReadyMarks::IsReady(ReadyMarks::Mark::FreeHeroRoadRun)});
    // Last, so that the selection covers both the slots and the tile.
    if (state_.explorePanel) ui::DrawExploreSelection(ui, *state_.explorePanel);
  }

 private:
  void DrawRunes(ui::Ui& ui, ui::Rect r) {
    ui.Fill(r, ui::theme::kPanel, 12);
    ui.Frame(r, ui::theme::kPanelFrame, 2, 12);
    ui.Text({r.x + 16, r.y + 10, r.w - 200, 34}, state_.runesTitleText,
            {.size = ui::kLarge, .color = ui::theme::kGold});
    ui::InfoButton(ui, {r.Right() - 46, r.y + 10, 32, 32}, runeInfo_);
    // Leaves 54 for the header and 10 at the sides and bottom: 500 by 376 here.
    const ui::Rect slots{r.x + 10, r.y + 54, r.w - 20, r.h - 64};
    // The return also keeps the rune button and the slots, which need the panel, from being
    // reached.
    if (!state_.explorePanel) {
      ui.Picture(slots.Centered(120, 120).Moved(0, -60), "Textures/Items/Runes/Rune", {.grey = true});
      ui.Text({slots.x, slots.y + slots.h * 0.5f + 20, slots.w, 60}, state_.lockText,
              {.color = ui::theme::kTextDim, .align = ui::Align::Center, .wrap = true});
      return;
    }
    if (ui.Button({r.Right() - 190, r.y + 8, 130, 38}, state_.runesText,
                  {.kind = ui::ButtonKind::Gold, .size = ui::kSmall, .id = "runes"})) {
      ui::Screens().Open("Rune");
    }
    ui::DrawExploreSlots(ui, slots, *state_.explorePanel);
  }

  ExploreUIControl state_;
  // The elite mode stands for the whole hero road in the unlock check.
  UIModeUnlockChecker heroRoadLock_{BattleMode::HeroRoadElite};
  InfoBtnItem runeInfo_{InfoType::Rune};
  InfoBtnItem heroRoadInfo_{InfoType::HeroRoadMode};
  LabelSet labels_;
  std::string heroRoadTitle_, enterText_;
};

const ui::ScreenRegistration kRegistration{"Explore", [] { return std::make_unique<ExploreView>(); }};

}  // namespace
