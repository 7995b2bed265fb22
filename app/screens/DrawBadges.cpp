// The badge screen: the hero proofs held, the tier reached and the next one,
// every badge with its grade and orders, and the detail with its one action.
#include <memory>
#include <string>

#include "core/EnumNames.h"
#include "core/EventCenter.h"
#include "screens/BadgeUIManager.h"
#include "screens/InfoBtnItem.h"
#include "ui/Screens.h"
#include "ui/Theme.h"
#include "ui/Ui.h"
#include "ui/Widgets.h"

namespace {

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::AudioType;
using Vandrel::QM::Core::EnumText;
using Vandrel::QM::Core::MaterialItemType;

// Draws the badge screen anew each frame from a BadgeUIManager and passes clicks straight back to
// it, so no badge rule is decided here. Draw stacks the proof counts, up to two tier bands and a
// scrolling grid of cards, each taking the height left by what stands above it. The badge detail
// is painted last, over the rest. Closing goes through the state: the handlers run first, and the
// screen leaves when a later Draw finds isOpen false.
constexpr const char* kName = "Badge";
constexpr ui::Rect kPanel{10, 60, 520, 860};
constexpr int kPerRow = 4;

// Everything scales from the height: the radius of half of it gives round ends and the icon is a
// square of that side. At 110 by 32 the count gets 68 units and stops 6 short of the right edge.
void Proof(ui::Ui& ui, ui::Rect r, MaterialItemType material, const std::string& count) {
  ui.Fill(r, ui::Rgb(0, 0, 0, 110), r.h * 0.5f);
  // The enum's text becomes part of the file name, so a material's text and its picture have to
  // match.
  ui.Picture({r.x, r.y, r.h, r.h}, "Textures/Icon/Material/Icon_" + EnumText(material));
  ui.Text({r.x + r.h + 4, r.y, r.w - r.h - 10, r.h}, count, {.align = ui::Align::Right});
}

// Splits the band into three equal columns: at a width of 492 each is 156 wide, with 142 used for
// text. A fourth line would start at the band's right padding and run out of it.
void DrawTier(ui::Ui& ui, ui::Rect r, const BadgeUIManager::TierArea& area, ui::Color titleColor) {
  ui.Fill(r, ui::theme::kPanelLight, 10);
  ui.Text({r.x + 12, r.y + 4, r.w - 24, 30}, area.titleText, {.size = ui::kSmall, .color = titleColor});
  const float w = (r.w - 24) / 3;
  for (std::size_t i = 0; i < area.lines.size(); ++i) {
    const ui::Rect line{r.x + 12 + static_cast<float>(i) * w, r.y + 34, w - 14, 28};
    ui.Text(line, area.lines[i].nameText, {.size = ui::kSmall, .color = ui::theme::kTextDim});
    // The value shares the name's rectangle and is set to its right end, so a long name and a long
    // value would meet.
    ui.Text(line, area.lines[i].valueText, {.size = ui::kSmall, .align = ui::Align::Right});
  }
}

class BadgeScreen final : public ui::Screen {
 public:
  // The open handler has to run before the first Draw, which closes the screen when isOpen is
  // false.
  BadgeScreen() { state_.OnBadgeFunctionClick(); }

  void Draw(ui::Ui& ui) override {
    if (!state_.isOpen) {
      ui::Screens().Close(kName);
      return;
    }
    const ui::Rect p = kPanel;
    if (ui.Panel(p)) state_.OnCloseBtnClick();
    if (ui::DrawPanelHeader(ui, p, state_.titleText, info_)) state_.OnCloseBtnClick();

    ui.Text({p.x + 20, p.y + 62, 140, 32}, state_.proofsLabel, {.color = ui::theme::kTextDim});
    Proof(ui, {p.x + 150, p.y + 62, 110, 32}, MaterialItemType::HeroProofB, state_.heroProofBText);
    Proof(ui, {p.x + 270, p.y + 62, 110, 32}, MaterialItemType::HeroProofS, state_.heroProofSText);
    Proof(ui, {p.x + 390, p.y + 62, 110, 32}, MaterialItemType::HeroProofSSR, state_.heroProofSSRText);

    // The running top of the next block. Each shown tier takes 76, its 68 of height and a gap of
    // 8; with both shown the grid starts at 318 and is 590 high, with neither at 166 and 742 high.
    float y = p.y + 106;
    if (state_.lastTier.shown) {
      DrawTier(ui, {p.x + 14, y, p.w - 28, 68}, state_.lastTier, ui::theme::kGreen);
      y += 76;
    }
    if (state_.nextTier.shown) {
      DrawTier(ui, {p.x + 14, y, p.w - 28, 68}, state_.nextTier, ui::theme::kGold);
      y += 76;
    }
    DrawBadges(ui, {p.x + 14, y, p.w - 28, p.Bottom() - y - 12});
    if (state_.detail.visible) DrawDetail(ui, state_.detail);
  }

 private:
  void DrawBadges(ui::Ui& ui, ui::Rect r) {
    constexpr float cardHeight = 176;
    // Four cards share the width less three gaps of 8: (492 - 24) / 4 = 117.
    const float w = (r.w - 8.0f * (kPerRow - 1)) / kPerRow;
    // Rounds up, so a part-filled last row still counts: 9 entries give 12 / 4 = 3 rows and a
    // scroll height of 552, and no entries give 0.
    const auto rows = (state_.entries.size() + kPerRow - 1) / kPerRow;
    ui.BeginScroll(r, "badges", static_cast<float>(rows) * (cardHeight + 8));
    for (std::size_t i = 0; i < state_.entries.size(); ++i) {
      const BadgeUIItem& entry = state_.entries[i];
      // The two lists run in parallel: attributeLines needs a line for each entry, in the same
      // order.
      const BadgeUIManager::AttributeLine& line = state_.attributeLines[i];
      // The remainder picks the column and the quotient the row: entry 5 lands in column 1, row 1,
      // at 125 across and 184 down.
      const ui::Rect card{r.x + static_cast<float>(i % kPerRow) * (w + 8),
                          r.y + static_cast<float>(i / kPerRow) * (cardHeight + 8), w, cardHeight};
      // The card has no label, so its index makes the id. The entry is read again below, so
      // OnClick must not rebuild the entries.
      if (ui.Item(card, "", {.id = "badge:" + std::to_string(i)})) entry.OnClick();
      const ui::Rect icon = ui::Rect{card.x, card.y + 8, card.w, 80}.Centered(80, 80);
      // The negative inset grows the frame to 88 around the 80 icon, while the picture shrinks to
      // 64 inside it. The frame goes first so that the picture and the lock lie over it.
      if (!entry.gradeFramePath.empty()) ui.Picture(icon.Inset(-4), entry.gradeFramePath);
      ui.Picture(icon.Inset(8), entry.picturePath, {.grey = entry.lockShown});
      if (entry.lockShown) ui.Picture(icon.Centered(36, 36), "Textures/UI/Other/Lock");
      ui.Text({card.x, card.y + 92, card.w, 24}, entry.progressText, {.size = ui::kSmall, .align = ui::Align::Center});
      if (line.shown) {
        ui.Text({card.x + 4, card.y + 112, card.w - 8, 38}, line.row.nameText,
                {.size = ui::kSmall, .color = ui::theme::kTextDim, .align = ui::Align::Center, .wrap = true});
        ui.Text({card.x + 4, card.y + 148, card.w - 8, 26}, line.row.valueText, {.align = ui::Align::Center});
      }
    }
    ui.EndScroll();
  }

  void DrawDetail(ui::Ui& ui, BadgeInfoPop& detail) {
    const ui::Rect p{40, 220, 460, 520};
    if (ui.Panel(p)) {
      // The background closes it with the close sound, as its "X" does.
      EventCenter::Broadcast(EGameEvent::eGameEvent_PlaySound, AudioType::Close);
      detail.OnCloseBtnClick();
      // Leaves at once, so a detail that has just been closed is not drawn further and its action
      // cannot be pressed in the same frame.
      return;
    }
    if (ui.CloseButton({p.Right() - 52, p.y + 8, 44, 44}, "detail-close")) {
      detail.OnCloseBtnClick();
      return;
    }
    // The grade's title ribbon.
    const ui::Rect title{p.x + (p.w - 160) / 2, p.y + 14, 160, 38};
    ui.Fill(title, ui::WithAlpha(ui::FromGameColor(detail.nameColor), 0.35f), 19);
    ui.Frame(title, ui::FromGameColor(detail.nameColor), 2, 19);
    ui.Text(title, detail.gradeText, {.size = ui::kLarge, .align = ui::Align::Center, .shadow = true});
    const ui::Rect icon{p.x + (p.w - 120) / 2, p.y + 62, 120, 120};
    ui.Picture(icon, detail.gradeFramePath);
    ui.Picture(icon.Inset(14), detail.picturePath);
    ui.Text({p.x, p.y + 192, p.w, 36}, detail.nameText,
            {.size = ui::kLarge, .color = ui::FromGameColor(detail.nameColor), .align = ui::Align::Center});
    ui.Text({p.x, p.y + 230, p.w, 28}, detail.progressText, {.color = ui::theme::kTextDim, .align = ui::Align::Center});

    const ui::Rect values{p.x + 30, p.y + 270, p.w - 60, 40};
    ui.Text({values.x, values.y, 150, values.h}, detail.currentValue.nameText, {.color = ui::theme::kTextDim});
    ui.Text({values.x + 160, values.y, 90, values.h}, detail.currentValue.valueText,
            {.size = ui::kLarge, .align = ui::Align::Right});
    // With a next grade the row reads current value, arrow, next value; without one the current
    // value keeps its place.
    if (detail.nextShown) {
      ui.Text({values.x + 256, values.y, 40, values.h}, "->", {.color = ui::theme::kGold, .align = ui::Align::Center});
      ui.Text({values.x + 300, values.y, 100, values.h}, detail.nextValue.valueText,
              {.size = ui::kLarge, .color = ui::theme::kGreen});
    }
    // The price and the button are the last things drawn, so this return skips just them. Parts
    // that are needed without an action belong above it.
    if (!detail.actionShown) return;
    ui.Picture({p.x + 120, p.Bottom() - 150, 40, 40}, detail.priceIconPath);
    ui.Text({p.x + 168, p.Bottom() - 150, 180, 40}, detail.priceText, {.size = ui::kLarge});
    if (ui.Button({p.x + (p.w - 220) / 2, p.Bottom() - 96, 220, 64}, detail.actionText,
                  {.kind = ui::ButtonKind::Green, .size = ui::kLarge, .id = "badge-action"})) {
      detail.OnActionBtnClick();
    }
  }

  BadgeUIManager state_;
  InfoBtnItem info_{InfoType::Badge};
};

const ui::ScreenRegistration kRegistration{kName, [] { return std::make_unique<BadgeScreen>(); }};

}  // namespace
