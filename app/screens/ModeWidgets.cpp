/*
 * Draws reward widgets, the lock cover and the mode tiles from data their owners prepared, and
 * keeps no state. A tile is painted from the card upwards and ends either in the lock cover or in
 * the button that opens its screen.
 */
#include "ModeWidgets.h"

#include <algorithm>
#include <string>

#include "ui/Screens.h"
#include "ui/Theme.h"
#include "ui/Widgets.h"

namespace ui {

void DrawRewardWidget(Ui& ui, Rect r, const UIRewardItem& widget) {
  // Painted first and 5 units larger than the widget, so only a glowing rim stays visible.
  if (widget.isEffectShown) ui.Fill(r.Inset(-5), WithAlpha(theme::kGold, 0.45f), 12);
  // PlainFrame is a marker and not a picture to look up; its frame is drawn from shapes.
  if (widget.backgroundPath == UIRewardItem::PlainFrame) {
    ui.Fill(r, Rgb(46, 50, 68), 8);
    ui.Frame(r, theme::kPanelFrame, 1.5f, 8);
  } else {
    ui.Picture(r, widget.backgroundPath);
  }
  ui.Picture(r.Inset(r.w * 0.12f), widget.iconPath);
  ui.Text({r.x, r.Bottom() - 22, r.w - 4, 20}, widget.numberText,
          {.size = kSmall, .align = Align::Right, .shadow = true, .fit = true});
  ui.Hint(r, widget.exactText);
}

void DrawRewardWidgets(Ui& ui, float x, float y, float size, const std::vector<UIRewardItem>& widgets, float width) {
  // Solves n * size + (n - 1) * 8 = width: 5 widgets in 300 get 308 / 5 - 8 = 53.6 each. The empty
  // check keeps the division from meeting zero.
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

void DrawModeTile(Ui& ui, Rect r, const ModeTile& tile) {
  ui.Fill(r, theme::kPanel, 12);
  ui.Frame(r, theme::kPanelFrame, 2, 12);
  ui.Text({r.x + 16, r.y + 10, r.w - 70, 34}, tile.title, {.size = kLarge, .color = theme::kGold});
  InfoButton(ui, {r.Right() - 46, r.y + 10, 32, 32}, tile.info);
  ui.Picture({r.x + (r.w - 80) / 2, r.y + 54, 80, 80}, tile.picturePath);
  // A locked mode ends here, so neither the enter button nor its red dot exists under the cover.
  if (!tile.lock.IsUnlocked()) return DrawLockCover(ui, r, tile.lock.unlockLvLabel);
  const std::string screen(tile.screen);
  const Rect enter{r.x + (r.w - 150) / 2, r.Bottom() - 70, 150, 56};
  // A screen name nobody registered leaves the button disabled, so Open() is not reached with it.
  if (ui.Button(enter, tile.enterText, {.enabled = IsRegistered(screen), .id = screen})) Screens().Open(screen);
  RedDot(ui, enter, tile.ready);
}

}  // namespace ui
