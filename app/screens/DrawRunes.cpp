// The rune screen: the selected rune, the view of the pressed tab (equip,
// upgrade, break down, explore), the runes grouped by grade, the offer screen
// and the exploration slots with their selection.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "ExploreWidgets.h"
#include "core/EnumNames.h"
#include "screens/InfoBtnItem.h"
#include "screens/ReadyMarks.h"
#include "screens/RunesUIControl.h"
#include "ui/Screens.h"
#include "ui/Theme.h"
#include "ui/Ui.h"
#include "ui/Widgets.h"

namespace {

using Vandrel::QM::Core::EnumText;
using Vandrel::QM::Core::MaterialItemType;

// Draws the rune screen anew on each Draw call from the texts, flags and lists in a
// RunesUIControl, and hands taps back to that object's handlers. Draw first checks isOpen, then
// works from the back to the front: header and counters, the upper view, the tabs, the rune list,
// and last the overlays. RunesUIControl::status, read through the class and not through state_,
// picks the upper view, the marked tab and the action under the selected rune. The offer popup
// follows the same pattern with the RunesGetPanel that state_ points to. Handlers run in the
// middle of drawing, so whatever is drawn after a tap already sees the changed state.
constexpr const char* kName = "Rune";
// The blocks in Draw are placed by offsets from this panel: the view ends at 440, the tabs run
// from 452 to 504 and the list from 514 to 850, 10 short of the height of 860. Changing one height
// means shifting the blocks below it.
constexpr ui::Rect kPanel{10, 60, 520, 860};
// DrawList uses kCell + 8 = 82 as the step for columns and rows, both when it adds up the scroll
// height and when it places the cells.
constexpr float kCell = 74;
constexpr int kPerRow = 6;

void Card(ui::Ui& ui, ui::Rect r) {
  ui.Fill(r, ui::theme::kPanelLight, 10);
  ui.Frame(r, ui::theme::kPanelFrame, 2, 10);
}

// The texture path is built from the enum's text, so the icon file has to carry exactly that name.
// The 26-pixel icon is centred in height: in a row 60 high it starts 17 below the top.
void Price(ui::Ui& ui, ui::Rect r, MaterialItemType material, const std::string& text) {
  ui.Picture({r.x, r.y + (r.h - 26) * 0.5f, 26, 26}, "Textures/Icon/Material/Icon_" + EnumText(material));
  ui.Text({r.x + 30, r.y, r.w - 30, r.h}, text);
}

class RunesScreen final : public ui::Screen {
 public:
  void Draw(ui::Ui& ui) override {
    // This test comes before any drawing. A close handler called further down does not stop the
    // current pass; isOpen is looked at again on the next Draw.
    if (!state_.isOpen) {
      ui::Screens().Close(kName);
      return;
    }
    const ui::Rect p = kPanel;
    if (ui.Panel(p)) state_.OnCloseBtnClick();
    if (ui::DrawPanelHeader(ui, p, state_.screenTitle, info_)) state_.OnCloseBtnClick();
    ui::DrawMaterialCounter(ui, {p.x + 20, p.y + 64, 150, 32}, state_.debris);
    ui::DrawMaterialCounter(ui, {p.x + 190, p.y + 64, 150, 32}, state_.essence);
    if (ui.Button({p.Right() - 160, p.y + 60, 144, 40}, state_.offerText,
                  {.kind = ui::ButtonKind::Gold, .size = ui::kSmall})) {
      state_.OnOfferBtnClick();
    }

    const ui::Rect view{p.x + 14, p.y + 110, p.w - 28, 330};
    // Both conditions are needed, as the panel is dereferenced. With the explore status but no
    // panel, the selected rune is drawn instead, without an action button.
    if (RunesUIControl::status == RunesUIStatus::runesExplore && state_.explorePanel) {
      ui::DrawExploreSlots(ui, view, *state_.explorePanel);
    } else {
      DrawSelected(ui, view);
    }
    DrawTabs(ui, {p.x + 14, p.y + 452, p.w - 28, 52});
    DrawList(ui, {p.x + 14, p.y + 514, p.w - 28, p.h - 524});

    // The overlays come last so that they lie over the list, with the offer on top. Both pointers
    // are tested here, right before use, because the handlers called above may have changed them.
    // The exploration selection depends on its panel alone, not on the status.
    if (state_.explorePanel) ui::DrawExploreSelection(ui, *state_.explorePanel);
    if (state_.offerPanel) DrawOffer(ui, *state_.offerPanel);
  }

 private:
  void DrawSelected(ui::Ui& ui, ui::Rect r) {
    Card(ui, r);
    const ui::Rect icon{r.x + 16, r.y + 16, 120, 120};
    ui::DrawRuneIcon(ui, icon, state_.selectedFramePath, state_.selectedIconPath);
    // The frame fades as the effect advances: at a value of 0.25 its opacity is 0.75. Inset(-6)
    // puts it 6 outside the icon.
    if (state_.equipHighlight.Running()) {
      ui.Frame(icon.Inset(-6), ui::WithAlpha(ui::theme::kGold, 1.0f - state_.equipHighlight.Value()), 5, 12);
    }
    if (state_.upgradeEffect.Running()) {
      // The plus sign rises with the effect: at a value of 0.5 it stands 20 above its starting
      // place.
      const float lift = 40 * state_.upgradeEffect.Value();
      ui.Text({icon.x, icon.y - lift, icon.w, 30}, "+",
              {.size = ui::kTitle, .color = ui::theme::kGreen, .align = ui::Align::Center});
    }
    ui.Text({icon.x, icon.Bottom() + 6, icon.w, 26}, state_.levelText, {.align = ui::Align::Center});
    ui.Text({icon.x, icon.Bottom() + 32, icon.w, 22}, state_.maxLevelText,
            {.size = ui::kSmall, .color = ui::theme::kTextDim, .align = ui::Align::Center});
    const float x = r.x + 156;
    ui.Text({x, r.y + 14, r.Right() - x - 14, 34}, state_.titleText, {.size = ui::kLarge, .color = ui::theme::kGold});
    // Lines are 30 apart, and nothing here limits their number. Six of them end 234 below the
    // card's top, clear of the action row at 254; a seventh would run into that row.
    for (std::size_t i = 0; i < state_.attributeLines.size(); ++i) {
      ui::DrawAttributeRow(ui, {x, r.y + 56 + 30.0f * static_cast<float>(i), r.Right() - x - 16, 28},
                           state_.attributeLines[i]);
    }
    DrawViewAction(ui, {r.x + 16, r.Bottom() - 76, r.w - 32, 60});
  }

  void DrawViewAction(ui::Ui& ui, ui::Rect r) {
    const ui::Rect button{r.Right() - 200, r.y, 200, r.h};
    switch (RunesUIControl::status) {
      case RunesUIStatus::runesEquip: {
        // The colour follows the button path chosen by the state, not the label: only the red path
        // gives a red button, and every other path a green one.
        const bool red = state_.equipBtnPath == RunesUIControl::RedButtonPath;
        if (ui.Button(button, state_.equipBtnText,
                      {.kind = red ? ui::ButtonKind::Red : ui::ButtonKind::Green, .id = "rune-equip"})) {
          state_.OnEquipBtnClick();
        }
        break;
      }
      case RunesUIStatus::runesUpgrade:
        ui.Text({r.x, r.y, 90, r.h}, state_.costLabel, {.color = ui::theme::kTextDim});
        Price(ui, {r.x + 90, r.y, 150, r.h}, MaterialItemType::AncientEssence, state_.costText);
        if (ui.Button(button, state_.upgradeText, {.kind = ui::ButtonKind::Green, .id = "rune-upgrade"}))
          state_.OnUpgradeBtnClick();
        break;
      case RunesUIStatus::runesBreak:
        ui.Text({r.x, r.y, 90, r.h}, state_.gainLabel, {.color = ui::theme::kTextDim});
        Price(ui, {r.x + 90, r.y, 150, r.h}, MaterialItemType::AncientEssence, state_.gainText);
        if (ui.Button(button, state_.breakText, {.kind = ui::ButtonKind::Red, .id = "rune-break"}))
          state_.OnBreakBtnClick();
        break;
      // Reached only when the explore status is set without a panel, since Draw otherwise shows
      // the exploration slots.
      case RunesUIStatus::runesExplore: break;
    }
  }

  void DrawTabs(ui::Ui& ui, ui::Rect r) {
    // The labels are references into state_, which outlives this local array. The member pointer
    // lets one loop serve all the tabs; a new tab needs an entry here and a new divisor for the
    // width.
    struct Tab {
      RunesUIStatus status;
      const std::string& label;
      void (RunesUIControl::*onClick)();
    };
    const Tab tabs[] = {{RunesUIStatus::runesEquip, state_.equipTabText, &RunesUIControl::OnEquipTabClick},
                        {RunesUIStatus::runesUpgrade, state_.upgradeTabText, &RunesUIControl::OnUpgradeTabClick},
                        {RunesUIStatus::runesBreak, state_.breakTabText, &RunesUIControl::OnBreakTabClick},
                        {RunesUIStatus::runesExplore, state_.exploreTabText, &RunesUIControl::OnExploreTabClick}};
    // Three gaps of 6 make the 18: a row of 492 gives tabs 118.5 wide.
    const float w = (r.w - 18) / 4;
    for (std::size_t i = 0; i < std::size(tabs); ++i) {
      const bool marked = RunesUIControl::status == tabs[i].status;
      const ui::Rect tab{r.x + static_cast<float>(i) * (w + 6), r.y, w, r.h};
      if (ui.Button(
              tab, tabs[i].label,
              {.kind = marked ? ui::ButtonKind::Gold : ui::ButtonKind::Blue, .id = "rune-tab" + std::to_string(i)})) {
        (state_.*tabs[i].onClick)();
      }
    }
  }

  void DrawList(ui::Ui& ui, ui::Rect r) {
    ui.Fill(r, ui::theme::kBarBack, 10);
    // The scroll height is needed before the first cell is drawn, so it is added up in advance
    // with the same steps as the drawing below. A group of 7 runes has (7 + 5) / 6 = 2 rows and
    // takes 34 + 2 * 82 = 198. An empty group still takes 34 for its heading.
    float height = 8;
    for (const auto& group : state_.groups) {
      const auto rows = (group.entries.size() + kPerRow - 1) / kPerRow;
      height += 34 + static_cast<float>(rows) * (kCell + 8);
    }
    ui.BeginScroll(r.Inset(4), "rune-list", height);
    // A tap rebuilds the list: it is handled after drawing it.
    std::optional<RunesPackageControl> tapped;
    float y = r.y + 8;
    for (const auto& group : state_.groups) {
      ui.Text({r.x + 14, y, 200, 30}, EnumText(group.grade),
              {.size = ui::kLarge, .color = ui::GradeColor(group.grade)});
      y += 34;
      for (std::size_t i = 0; i < group.entries.size(); ++i) {
        const RunesPackageControl& entry = group.entries[i];
        // Entry 7 of a group falls in column 1 of row 1, so it sits 82 to the right of and 82
        // below entry 0.
        const ui::Rect cell{r.x + 12 + static_cast<float>(i % kPerRow) * (kCell + 8),
                            y + static_cast<float>(i / kPerRow) * (kCell + 8), kCell, kCell};
        ui::DrawRuneIcon(ui, cell, entry.gradeFramePath, entry.iconPath);
        ui.Text({cell.x, cell.Bottom() - 22, cell.w - 6, 20}, entry.levelText,
                {.size = ui::kSmall, .align = ui::Align::Right, .shadow = true});
        if (entry.isEquipped) ui.Circle({cell.Right() - 10, cell.y + 10}, 7, ui::theme::kGreen);
        if (entry.isSelected) ui.Frame(cell.Inset(-3), ui::theme::kGold, 3, 8);
        // The entry is copied, not pointed to, so OnClick has a living object to work on even when
        // the list it came from is replaced. The id uses RuneId rather than the position, so it
        // stays with the rune when the order changes. Every entry needs a non-null rune.
        if (ui.Tap(cell, "rune:" + std::to_string(entry.rune->RuneId))) tapped = entry;
      }
      y += static_cast<float>((group.entries.size() + kPerRow - 1) / kPerRow) * (kCell + 8);
    }
    ui.EndScroll();
    if (tapped) tapped->OnClick();
  }

  void DrawOffer(ui::Ui& ui, RunesGetPanel& offer) {
    const ui::Rect p{30, 200, 480, 490};
    if (ui.Panel(p)) state_.OnOfferCloseBtnClick();
    ui.Text({p.x, p.y + 12, p.w, 44}, offer.titleText,
            {.size = ui::kLarge, .color = ui::theme::kGold, .align = ui::Align::Center});
    if (ui.CloseButton({p.Right() - 54, p.y + 8, 46, 46}, "offer-close")) {
      state_.OnOfferCloseBtnClick();
      return;
    }
    ui::DrawMaterialCounter(ui, {p.x + 20, p.y + 64, 150, 32}, offer.debris);
    // The 80 is two margins and two gaps of 20, which makes three cards of about 133 in a panel of
    // 480. A fourth entry would land outside the panel.
    const float w = (p.w - 80) / 3;
    for (std::size_t i = 0; i < offer.entries.size(); ++i) {
      const RunesGetPanel::OfferEntry& entry = offer.entries[i];
      const ui::Rect card{p.x + 20 + static_cast<float>(i) * (w + 20), p.y + 112, w, 230};
      if (ui.Item(card, "", {.id = "offer:" + std::to_string(i)})) offer.OnOfferClick(i);
      ui::DrawRuneIcon(ui, card.Centered(110, 110).Moved(0, -40), entry.gradeFramePath, entry.iconPath);
      Price(ui, {card.x + 24, card.Bottom() - 86, card.w - 30, 30}, MaterialItemType::AncientDebris, entry.priceText);
      // The veil goes over the icon and price drawn before it. A taken card still reports taps, so
      // OnOfferClick is called for it as well.
      if (entry.taken) {
        ui.Fill(card, ui::Rgb(0, 0, 0, 140), 10);
        ui.Text({card.x, card.Bottom() - 50, card.w, 36}, offer.takenText,
                {.color = ui::theme::kGreen, .align = ui::Align::Center});
      }
    }
    const float y = p.y + 370;
    const ui::Rect normalRefresh{p.x + 30, y, 200, 64};
    if (ui.Button(normalRefresh, offer.normalRefreshText, {.id = "offer-normal"})) offer.OnNormalRefreshClick();
    // The dot follows ReadyMarks, while the free label below follows normalFreeShown, so the two
    // come from separate sources.
    ui::RedDot(ui, normalRefresh, ReadyMarks::IsReady(ReadyMarks::Mark::FreeRuneRefresh));
    if (offer.normalFreeShown) {
      ui.Text({p.x + 30, y + 68, 200, 30}, offer.freeText, {.color = ui::theme::kGreen, .align = ui::Align::Center});
    } else {
      Price(ui, {p.x + 80, y + 68, 150, 30}, MaterialItemType::Coin, offer.normalPriceText);
    }
    if (ui.Button({p.Right() - 230, y, 200, 64}, offer.specialRefreshText,
                  {.kind = ui::ButtonKind::Gold, .id = "offer-special"})) {
      offer.OnSpecialRefreshClick();
    }
    Price(ui, {p.Right() - 180, y + 68, 150, 30}, MaterialItemType::Gem, offer.specialPriceText);
    if (offer.infoIndex) DrawOfferInfo(ui, offer);
  }

  void DrawOfferInfo(ui::Ui& ui, RunesGetPanel& offer) {
    const ui::Rect p{60, 250, 420, 440};
    // Returning at once keeps the buy button from acting in the same pass in which the box was
    // closed.
    if (ui.Panel(p)) {
      offer.OnInfoCloseClick();
      return;
    }
    ui::DrawRuneIcon(ui, {p.x + 20, p.y + 20, 100, 100}, offer.infoFramePath, offer.infoIconPath);
    ui.Text({p.x + 136, p.y + 40, p.w - 150, 40}, offer.infoNameText, {.size = ui::kLarge, .color = ui::theme::kGold});
    // Seven lines end 356 below the top, just above the buy button at 368; an eighth would overlap
    // it.
    for (std::size_t i = 0; i < offer.infoLines.size(); ++i) {
      ui::DrawAttributeRow(ui, {p.x + 24, p.y + 136 + 32.0f * static_cast<float>(i), p.w - 48, 28}, offer.infoLines[i]);
    }
    if (offer.infoBuyShown) {
      Price(ui, {p.x + 30, p.Bottom() - 64, 150, 44}, MaterialItemType::AncientDebris, offer.infoCostText);
      if (ui.Button({p.Right() - 210, p.Bottom() - 72, 190, 60}, offer.buyText,
                    {.kind = ui::ButtonKind::Green, .id = "offer-buy"})) {
        offer.OnBuyClick();
      }
    }
    if (ui.CloseButton({p.Right() - 50, p.y + 8, 42, 42}, "offer-info-close")) offer.OnInfoCloseClick();
  }

  RunesUIControl state_;
  InfoBtnItem info_{InfoType::Rune};
};

// Each call of the factory makes a new screen with its own state_. The name has to be the one Draw
// passes to Close, so both use kName.
const ui::ScreenRegistration kRegistration{kName, [] { return std::make_unique<RunesScreen>(); }};

}  // namespace
