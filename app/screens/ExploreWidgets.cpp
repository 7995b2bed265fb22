/*
 * Draws the rune exploration from an ExploreSubPanel and hands taps back to it; the panel holds
 * the state and the ready-made texts, and these functions keep nothing between frames. A tap on a
 * slot goes to OnSlotClick(), and while the panel has a selectionSlot the choice of runes is drawn
 * as a popup. Choosing or closing there goes back to the panel too, whose new state shows in later
 * drawing.
 */
#include "ExploreWidgets.h"

#include <string>

#include "screens/ReadyMarks.h"
#include "ui/Theme.h"
#include "ui/Widgets.h"

namespace ui {

// An empty path leaves out its part, so a frame can stand without an icon. The frame goes first
// because the icon lies inside it, inset by 16% of the width.
void DrawRuneIcon(Ui& ui, Rect r, const std::string& framePath, const std::string& iconPath) {
  if (!framePath.empty()) ui.Picture(r, framePath);
  if (!iconPath.empty()) ui.Picture(r.Inset(r.w * 0.16f), iconPath);
}

void DrawExploreSlots(Ui& ui, Rect r, ExploreSubPanel& panel) {
  ui.Fill(r, theme::kPanelLight, 10);
  ui.Frame(r, theme::kPanelFrame, 2, 10);
  // The 64 is four gaps of 16, two outside and two between: a width of 460 gives slots of 132 at
  // 16, 164 and 312.
  const float w = (r.w - 64) / 3;
  for (std::size_t i = 0; i < panel.slots.size(); ++i) {
    const ExploreSubPanel::Slot& slot = panel.slots[i];
    const Rect box{r.x + 16 + static_cast<float>(i) * (w + 16), r.y + 16, w, 170};
    ui.Fill(box, theme::kPanel, 10);
    const Rect icon = Rect{box.x, box.y + 10, box.w, 100}.Centered(100, 100);
    if (slot.rune) {
      DrawRuneIcon(ui, icon, slot.gradeFramePath, slot.iconPath);
    } else {
      ui.Frame(icon, theme::kPanelFrame, 2, 10);
      ui.Text(icon, "+", {.size = kTitle, .color = theme::kTextDim, .align = Align::Center});
    }
    if (slot.markerShown) ui.Circle({icon.Right() - 8, icon.y + 8}, 8, theme::kCyan);
    ui.Text({box.x, box.Bottom() - 50, box.w, 40}, slot.incomeText, {.align = Align::Center});
    // Filled and empty slots can both be tapped; the index in the id keeps the three apart.
    if (ui.Tap(box, "explore-slot:" + std::to_string(i))) panel.OnSlotClick(i);
  }
  ui.Text({r.x + 16, r.y + 196, r.w - 32, 28}, panel.incomeLabel, {.color = theme::kTextDim});
  ui.Bar({r.x + 16, r.y + 226, r.w - 32, 28}, panel.incomeFraction, {.fill = theme::kCyan, .text = panel.incomeText});
  const Rect collect{r.x + (r.w - 200) / 2, r.Bottom() - 68, 200, 56};
  if (ui.Button(collect, panel.collectText, {.kind = ButtonKind::Green, .id = "explore-collect"})) {
    panel.OnCollectClick();
  }
  RedDot(ui, collect, ReadyMarks::IsReady(ReadyMarks::Mark::EssenceWaiting));
}

void DrawExploreSelection(Ui& ui, ExploreSubPanel& panel) {
  if (!panel.selectionSlot) return;
  const Rect p{40, 170, 460, 620};
  // Closing does not leave the function, so the rest is still drawn once from the options the
  // panel then has.
  if (ui.Panel(p)) panel.OnSelectionCloseClick();
  ui.Text({p.x, p.y + 12, p.w, 40}, panel.chooseText, {.size = kLarge, .align = Align::Center});
  if (ui.CloseButton({p.Right() - 52, p.y + 8, 44, 44}, "explore-close")) panel.OnSelectionCloseClick();
  constexpr float rowHeight = 72;
  const Rect list{p.x + 14, p.y + 64, p.w - 28, p.h - 78};
  // The scroll area needs the full content height: 7 options (504) fit in the 542 units of the
  // list, 8 (576) have to scroll.
  ui.BeginScroll(list, "explore-options", rowHeight * static_cast<float>(panel.options.size()));
  for (std::size_t i = 0; i < panel.options.size(); ++i) {
    const ExploreSubPanel::Option& option = panel.options[i];
    const Rect row{list.x, list.y + rowHeight * static_cast<float>(i), list.w, rowHeight - 6};
    if (ui.Item(row, "", {.id = "explore-option:" + std::to_string(i)})) {
      panel.OnOptionClick(i);
      // The click may change the options, which would leave the option reference and the loop
      // stale. It is a break and not a return so that EndScroll() still closes BeginScroll().
      break;
    }
    DrawRuneIcon(ui, {row.x + 8, row.y + 4, row.h - 8, row.h - 8}, option.gradeFramePath, option.iconPath);
    // The name ends exactly where the income column begins, 110 units from the row's right edge.
    ui.Text({row.x + row.h + 10, row.y, row.w - row.h - 120, row.h}, option.nameText);
    ui.Text({row.Right() - 110, row.y, 100, row.h}, option.incomeText, {.color = theme::kCyan, .align = Align::Right});
  }
  ui.EndScroll();
}

}  // namespace ui
