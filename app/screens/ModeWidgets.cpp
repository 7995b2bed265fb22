/*
 * Draws reward widgets, singly or in a row, and the cover of locked cards. The row works out a
 * common size and leaves each widget to the single version; nothing is kept between calls.
 */
#include "ModeWidgets.h"

#include <algorithm>
#include <string>

#include "ui/Theme.h"

namespace ui {

void DrawRewardWidget(Ui& ui, Rect r, const UIRewardItem& widget) {
  // The glow reaches 5 units past the widget and goes first, so only its rim shows behind an
  // opaque frame.
  if (widget.isEffectShown) ui.Fill(r.Inset(-5), WithAlpha(theme::kGold, 0.45f), 12);
  // PlainFrame is a marker, not a picture path: it asks for a frame drawn right here.
  if (widget.backgroundPath == UIRewardItem::PlainFrame) {
    ui.Fill(r, Rgb(46, 50, 68), 8);
    ui.Frame(r, theme::kPanelFrame, 1.5f, 8);
  } else {
    ui.Picture(r, widget.backgroundPath);
  }
  ui.Picture(r.Inset(r.w * 0.12f), widget.iconPath);
  ui.Text({r.x, r.Bottom() - 22, r.w - 4, 20}, widget.numberText,
          {.size = kSmall, .align = Align::Right, .shadow = true});
}

void DrawRewardWidgets(Ui& ui, float x, float y, float size, const std::vector<UIRewardItem>& widgets,
                       float width) {
  // n widgets have only n - 1 gaps, hence the added 8. For three in a width of 200, 208 / 3 - 8
  // gives about 61.3, and three of those plus two gaps fill 200 exactly.
  if (width > 0.0f && !widgets.empty()) size = std::min(size, (width + 8) / static_cast<float>(widgets.size()) - 8);
  for (const UIRewardItem& widget : widgets) {
    DrawRewardWidget(ui, {x, y, size, size}, widget);
    x += size + 8;
  }
}

void DrawLockCover(Ui& ui, Rect r, std::string_view unlockText) {
  ui.Fill(r, Rgb(10, 10, 14, 170), 10);
  const ImVec2 c = r.Center();
  ui.Fill({c.x - 14, c.y - 30, 28, 22}, theme::kGrey, 4);  // a padlock
  ui.Circle({c.x, c.y - 32}, 10, theme::kGrey, false, 4);
  ui.Text({r.x, c.y - 4, r.w, 30}, unlockText, {.size = kLarge, .color = theme::kGold, .align = Align::Center});
}

}  // namespace ui
