// The shared widgets above every screen: effects, pop-ups, dialogs, the hint
// panel and the tips.
#include <algorithm>
#include <cmath>

#include "player/PlayerManager.h"
#include "screens/TipsUIControl.h"
#include "screens/UIPopups.h"
#include "ui/Screens.h"
#include "ui/Ui.h"
#include "ui/Widgets.h"

namespace {

using ui::Align;
using ui::Rect;
using ui::Rgb;
namespace theme = ui::theme;

// Where the tips start, in window pixels; messages rise above it.
constexpr float kTipsBaseY = 560.0f;
// The coin particles of selling fly from the chest to the coin counter.
const ImVec2 kChestCentre{270.0f, 470.0f};
const ImVec2 kCoinCounter{60.0f, 118.0f};

// Works the whole effect out from its progress t, so nothing is kept here between frames. The
// coin-selling effect draws eight coins; an effect of another name draws one ring, which widens
// from 30 to 110 as t goes from 0 to 1 and fades out meanwhile.
void DrawEffect(ui::Ui& ui, const TipsUIControl::Effect& effect) {
  const float t = effect.progress.Progress();
  if (effect.name == PlayerManager::SellCoinEffect) {
    for (int i = 0; i < 8; ++i) {
      // Each coin runs 0.05 behind the one before it: coin 0 lands at t = 0.71, while coin 7
      // leaves at t = 0.25 and lands at about 0.96, so all eight arrive before t reaches 1.
      const float own = std::clamp(t * 1.4f - static_cast<float>(i) * 0.05f, 0.0f, 1.0f);
      // Half a sine wave: no lift at either end, so start and landing stay put, and a peak of 60,
      // 70 or 80 pixels halfway.
      const float lift = std::sin(own * 3.14159f) * (60.0f + 10.0f * static_cast<float>(i % 3));
      const ImVec2 p{kChestCentre.x + (kCoinCounter.x - kChestCentre.x) * own + static_cast<float>(i % 4 - 2) * 14.0f,
                     kChestCentre.y + (kCoinCounter.y - kChestCentre.y) * own - lift};
      ui.Picture({p.x - 14, p.y - 14, 28, 28}, "Textures/Items/Icon_Gold", {.alpha = 1.0f - own * 0.3f});
    }
    return;
  }
  const float radius = 30.0f + 80.0f * t;
  ui.Circle(kChestCentre, radius, ui::WithAlpha(theme::kGold, 1.0f - t), false, 4.0f);
}

void DrawRewardList(ui::Ui& ui, RewardListUIControl& list) {
  constexpr float kCell = 96.0f;
  constexpr int kPerRow = 4;
  const int count = list.showsBonus ? static_cast<int>(list.attributeRows.size()) : static_cast<int>(list.cells.size());
  // Rounds up, so 5 cells take (5 + 3) / 4 = 2 rows.
  const int rows = list.showsBonus ? count : (count + kPerRow - 1) / kPerRow;
  const float body = list.showsBonus ? 40.0f * static_cast<float>(rows) : (kCell + 16.0f) * static_cast<float>(rows);
  // The 160 covers the title and the close button: 5 cells give 160 + 2 * 112 = 384.
  const float height = std::min(760.0f, 160.0f + body);
  const Rect panel{40, (ui::kWindowHeight - height) * 0.5f, 460, height};
  // A tap outside closes the list and leaves at once, so nothing more is drawn from it after its
  // close handler has run.
  if (ui.Panel(panel)) {
    list.OnCloseClick();
    return;
  }
  ui.Text({panel.x, panel.y + 12, panel.w, 40}, list.titleText,
          {.size = ui::kLarge, .color = theme::kGold, .align = Align::Center});
  const float top = panel.y + 64;
  if (list.showsBonus) {
    for (int i = 0; i < count; ++i) {
      ui::DrawAttributeRow(ui, {panel.x + 30, top + 40.0f * static_cast<float>(i), panel.w - 60, 36},
                           list.attributeRows[static_cast<std::size_t>(i)]);
    }
  } else {
    for (int i = 0; i < count; ++i) {
      const int row = i / kPerRow;
      const int inRow = std::min(kPerRow, count - row * kPerRow);
      // Centres each row by its own number of cells; the + 12 takes back the gap after the last
      // one. A full row starts at x = 60, a single leftover cell at x = 222.
      const float left = panel.x + (panel.w - static_cast<float>(inRow) * (kCell + 12.0f) + 12.0f) * 0.5f;
      ui::DrawRewardCell(ui,
                         {left + static_cast<float>(i % kPerRow) * (kCell + 12.0f),
                          top + static_cast<float>(row) * (kCell + 16.0f), kCell, kCell},
                         list.cells[static_cast<std::size_t>(i)].item);
    }
  }
  if (ui.Button({panel.x + 140, panel.Bottom() - 76, 180, 56}, list.closeText,
                {.sound = Vandrel::QM::Core::AudioType::Close, .id = "rewards-close"})) {
    list.OnCloseClick();
  }
}

void DrawAttributeSummary(ui::Ui& ui, CommonAttributesShowUIControl& summary) {
  const float height = std::min(760.0f, 100.0f + 40.0f * static_cast<float>(summary.rows.size()));
  const Rect panel{40, (ui::kWindowHeight - height) * 0.5f, 460, height};
  // Drawing goes on after the close handler, here and in DrawFunctionDetail, so the handler must
  // leave the object alive; it may only mark it or change its contents.
  if (ui.Panel(panel)) summary.OnCloseClick();
  for (std::size_t i = 0; i < summary.rows.size(); ++i) {
    // Name and value share one rect, the name at its left and the value at its right edge.
    const Rect line{panel.x + 30, panel.y + 56 + 40.0f * static_cast<float>(i), panel.w - 60, 36};
    ui.Text(line, summary.rows[i].name, {.color = theme::kTextDim});
    ui.Text(line, summary.rows[i].value, {.align = Align::Right});
  }
  if (ui.CloseButton({panel.Right() - 46, panel.y + 8, 38, 38}, "summary-close")) summary.OnCloseClick();
}

void DrawFunctionDetail(ui::Ui& ui, FunctionDetailPanel& detail) {
  const Rect panel{30, 170, 480, 620};
  if (ui.Panel(panel)) detail.OnCloseClick();
  ui.Text({panel.x + 20, panel.y + 14, panel.w - 80, 44}, detail.title,
          {.size = ui::kLarge, .color = theme::kGold, .align = Align::Center});
  ui.Text({panel.x + 26, panel.y + 74, panel.w - 52, panel.h - 100}, detail.detail,
          {.size = ui::kSmall, .valign = ui::VAlign::Top, .wrap = true});
  if (ui.CloseButton({panel.Right() - 50, panel.y + 10, 40, 40}, "detail-close")) detail.OnCloseClick();
}

// Handles at most one action per frame: each tap that is acted on ends the function before the
// next control is tried.
void DrawDialog(ui::Ui& ui, ComfirmUIControl& dialog) {
  const Rect panel{50, 330, 440, 300};
  // A tap outside is the cancel button's; a notice without one stays until confirmed.
  if (ui.Panel(panel) && dialog.cancelVisible) {
    dialog.OnCancelClick();
    return;
  }
  ui.Text({panel.x + 24, panel.y + 24, panel.w - 48, 170}, dialog.text, {.align = Align::Center, .wrap = true});
  // Alone, the button sits in the middle (130 + 180 + 130 = 440); otherwise it takes the right
  // side, 40 units from the cancel button.
  const Rect confirm = dialog.confirmCentered ? Rect{panel.x + 130, panel.y + 216, 180, 60}
                                              : Rect{panel.x + 240, panel.y + 216, 170, 60};
  const bool priced = dialog.isPurchase;
  const std::string& label = priced ? dialog.priceText : dialog.confirmText;
  if (ui.Button(confirm, label, {.kind = ui::ButtonKind::Green, .id = "confirm"})) {
    dialog.OnConfirmClick();
    return;
  }
  // Drawn after the button so that the currency icon lies on top of it, left of the price.
  if (priced) ui.Picture({confirm.x + 10, confirm.y + 12, 36, 36}, dialog.currencyIcon);
  if (dialog.cancelVisible &&
      ui.Button({panel.x + 30, panel.y + 216, 170, 60}, dialog.cancelText,
                {.kind = ui::ButtonKind::Grey, .sound = Vandrel::QM::Core::AudioType::Close, .id = "cancel"})) {
    dialog.OnCancelClick();
  }
}

void DrawHoverHint(ui::Ui& ui, const HoverHintPanel& hint) {
  // The hint's x and y are the panel's centre, not its corner.
  const Rect panel{hint.x - HoverHintPanel::Width / 2, hint.y - HoverHintPanel::Height / 2, HoverHintPanel::Width,
                   HoverHintPanel::Height};
  ui.Overlay();
  // The shadow goes first, shifted by (3, 4), so the panel covers all but its lower right rim.
  ui.Fill(panel.Moved(3, 4), Rgb(0, 0, 0, 120), 10);
  ui.Fill(panel, Rgb(28, 30, 44, 240), 10);
  ui.Frame(panel, theme::kGold, 2, 10);
  ui.Text({panel.x + 14, panel.y + 8, panel.w - 28, 34}, hint.title, {.color = theme::kGold});
  ui.Text({panel.x + 14, panel.y + 46, panel.w - 28, panel.h - 54}, hint.content,
          {.size = ui::kSmall, .valign = ui::VAlign::Top, .wrap = true});
}

void DrawTips(ui::Ui& ui, const TipsUIControl& tips) {
  for (const auto& message : tips.messages) {
    // Each message brings its own height above the base line, so no stacking is done here.
    const float y = kTipsBaseY - message->Height();
    // Leaves 24 pixels on either side of the text, up to a box of 500.
    const float width = std::min(500.0f, ui.TextWidth(message->text, ui::kNormal) + 48.0f);
    const Rect box{(ui::kWindowWidth - width) * 0.5f, y - 22, width, 44};
    ui.Overlay();
    ui.Fill(box, Rgb(0, 0, 0, 190), 22);
    ui.Text(box, message->text, {.align = Align::Center});
  }
}

// Draws whatever TipsUIControl and UIPopups currently hold and owns no state itself. Either
// instance may be null, and its part is then skipped. The order in Draw() is the stacking order:
// effects, pop-ups, dialogs, then the hint and the tips.
class WidgetsScreen final : public ui::Screen {
 public:
  int Layer() const override { return 20; }

  void Update(float) override {
    // Closed pop-ups are removed here and not in Draw(), which holds references to them while
    // their click handlers run.
    if (UIPopups* popups = UIPopups::Instance()) popups->RemoveClosed();
  }

  void Draw(ui::Ui& ui) override {
    TipsUIControl* tips = TipsUIControl::Instance();
    // The press reaches the hint before anything is drawn, so a change it makes to the hint
    // already counts for the visible check below.
    if (tips != nullptr && ui.Pressed()) tips->hoverHint.OnPress();
    if (tips != nullptr) {
      for (const auto& effect : tips->effects) DrawEffect(ui, *effect);
    }
    if (UIPopups* popups = UIPopups::Instance()) {
      if (popups->rewardList.visible) DrawRewardList(ui, popups->rewardList);
      if (popups->attributes) DrawAttributeSummary(ui, *popups->attributes);
      if (popups->functionDetail) DrawFunctionDetail(ui, *popups->functionDetail);
      // A dialog's action may open the next one: index, not iterators.
      for (std::size_t i = 0; i < popups->dialogs.size(); ++i) {
        // A destroyed dialog can still be in the list and is skipped. The entries are pointers, so
        // a dialog being drawn stays where it is when the list grows, and since size() is read on
        // every pass, a newly added one is drawn in the same frame.
        if (!popups->dialogs[i]->destroyed) DrawDialog(ui, *popups->dialogs[i]);
      }
    }
    if (tips != nullptr) {
      if (tips->hoverHint.visible) DrawHoverHint(ui, tips->hoverHint);
      DrawTips(ui, *tips);
    }
  }
};

// Constructing this constant at program start registers the screen; the lambda makes the instance
// when one is asked for.
const ui::ScreenRegistration kRegistration{"Widgets", [] { return std::make_unique<WidgetsScreen>(); }};

}  // namespace
