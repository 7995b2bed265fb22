/*
 * Draws the mission bar with its finish banner and connects drawn controls to the tutorial. The
 * state lives in MissionUIControl: the bar reads its texts, flags and banner position each frame
 * and returns claim taps to it. GuideTarget() is the link other screens use as well, and the claim
 * button here shows the full pattern of marking the rect, drawing the button and passing on the
 * tap.
 */
#include "GuideWidgets.h"

#include <algorithm>

#include "ModeWidgets.h"
#include "ui/Theme.h"

namespace ui {

// The rect is anchored before Update(), so a marker that takes the spotlight now finds this
// frame's position under its control's name.
void GuideTarget(Ui& ui, Vandrel::Client::Game::GamePlay::GuideStep& marker, Rect r) {
  ui.Anchor(marker.control, r);
  marker.Update();
}

namespace {

constexpr float kBannerWidth = 350.0f;
constexpr float kBannerHeight = 56.0f;

void DrawBanner(Ui& ui, const MissionUIControl& bar, Rect r) {
  const float x = bar.bannerX.Value();
  // At -350 the banner's right edge just touches the window's left edge.
  if (x <= -kBannerWidth) return;  // out of sight
  // 210 units from the bar's top, towards the middle of the window.
  const float away = r.Center().y < kWindowHeight / 2 ? -MissionUIControl::BannerY : MissionUIControl::BannerY;
  const Rect box{x, r.y + away, kBannerWidth, kBannerHeight};
  ui.Overlay();
  ui.Fill(box.Moved(3, 4), Rgb(0, 0, 0, 110), 12);
  ui.Fill(box, Rgb(44, 80, 52, 240), 12);
  ui.Frame(box, theme::kGold, 2, 12);
  ui.Text({box.x + 24, box.y, box.w - 36, box.h}, bar.bannerText, {.color = theme::kGold, .wrap = true});
}

// The "!" that pulses when the mission advances.
void DrawHint(Ui& ui, const UIMissionHint& hint, ImVec2 centre) {
  const float radius = 13.0f * hint.Scale();
  // Drawn before the solid disc, which leaves a halo 6 units wide around it.
  if (hint.IsPulsing()) ui.Circle(centre, radius + 6.0f, WithAlpha(theme::kGold, 0.35f));
  ui.Circle(centre, radius, theme::kGold);
  ui.RawText({centre.x - radius, centre.y - radius, radius * 2, radius * 2}, "!",
             {.size = kNormal * hint.Scale(), .color = theme::kTextDark, .align = Align::Center});
}

}  // namespace

void DrawMissionBar(Ui& ui, MissionUIControl& bar, Rect r) {
  // Comes first so that the texts read below are already in the current language.
  bar.FollowLanguage();
  if (bar.rootShown) {
    ui.Fill(r, Rgb(30, 34, 48, 235), 12);
    ui.Frame(r, bar.finishedHighlight ? theme::kGold : theme::kPanelFrame, bar.finishedHighlight ? 3.0f : 1.5f, 12);
    DrawHint(ui, bar.hint, {r.x + 20, r.y + 20});
    // A strip 76 high gets the full 56; one 60 high gets 48.
    const float cell = std::min(56.0f, r.h - 12);
    DrawRewardWidgets(ui, r.x + 40, r.y + (r.h - cell) / 2, cell, bar.rewardItems);
    const float textX = r.x + 48 + cell;
    const Rect claim{r.Right() - 112, r.y + (r.h - 48) / 2, 100, 48};
    ui.Text({textX, r.y + 4, claim.x - textX - 8, 20}, bar.titleText, {.size = kSmall, .color = theme::kTextDim});
    ui.Text({textX, r.y + 22, claim.x - textX - 8, 28}, bar.nameText, {.size = kNormal});
    ui.Text({textX, r.y + 48, claim.x - textX - 8, 22}, bar.progressText,
            {.size = kSmall, .color = bar.finishedHighlight ? theme::kGreen : theme::kText});
    // Decides only the colour. The button stays enabled, so OnClaimBtnClick() also receives taps
    // when there is no mission or nothing to claim.
    const bool claimable = bar.nowMission && bar.nowMission->isFinish && !bar.nowMission->isReward;
    GuideTarget(ui, bar.claimGuide, claim);
    // The bar plays the click itself.
    if (ui.Button(claim, bar.claimText,
                  {.kind = claimable ? ButtonKind::Green : ButtonKind::Grey, .sound = std::nullopt, .id = "claim"})) {
      // The guide marker hears of the tap before the claim is handled.
      bar.claimGuide.OnClick();
      bar.OnClaimBtnClick();
    }
  }
  // Outside the rootShown block, so the banner can still slide while the bar is hidden.
  DrawBanner(ui, bar, r);
}

}  // namespace ui
