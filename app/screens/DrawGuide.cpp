// The tutorial overlay: the screen darkened but for a hole around the target
// control, which alone takes taps; the marker and arrow at the hole, and the
// tip box. Open for the whole main scene; it draws only while the guide panel
// is open.
#include <algorithm>
#include <cmath>
#include <memory>

#include "screens/LanguageWatch.h"
#include "screens/guide/GuidePanel.h"
#include "ui/Screens.h"
#include "ui/Theme.h"
#include "ui/Ui.h"

namespace {

using ui::Rect;
namespace theme = ui::theme;

constexpr Rect kWindow{0, 0, ui::kWindowWidth, ui::kWindowHeight};
constexpr float kTipWidth = 440.0f;
constexpr float kTipHeight = 120.0f;
constexpr float kArrowGap = 14.0f;

Rect Lerp(const Rect& a, const Rect& b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.w + (b.w - a.w) * t, a.h + (b.h - a.h) * t};
}

Rect Scaled(const Rect& r, float scale) { return r.Centered(r.w * scale, r.h * scale); }

ui::Color ToColor(const Vandrel::QM::Core::Color& c) {
  const auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return ui::Rgb(channel(c.r), channel(c.g), channel(c.b), channel(c.a));
}

bool Overlaps(const Rect& a, const Rect& b) { return !a.Clipped(b).Empty(); }

class GuideScreen final : public ui::Screen {
 public:
  int Layer() const override { return 10; }

  void Draw(ui::Ui& ui) override {
    GuidePanel* guide = GuidePanel::Instance();
    if (guide == nullptr) return;
    guide->LateUpdate();  // every screen below has drawn its controls
    if (!guide->panelOpen) return;
    if (language_.Changed()) guide->RefreshTexts();
    const Rect hole = Hole(ui, *guide);
    DrawMask(ui, *guide, hole);
    if (hole.w < kWindow.w || hole.h < kWindow.h) DrawPointers(ui, *guide, hole);
    DrawTipBox(ui, *guide, hole);
  }

 private:
  // The target's rect (the whole window for the background or a control not on
  // screen), closing in from SpotlightScale times its size; from wherever the
  // hole was when the spotlight last moved.
  Rect Hole(const ui::Ui& ui, const GuidePanel& guide) {
    const auto anchored = guide.spotlightControl.empty() ? std::nullopt : ui.AnchorRect(guide.spotlightControl);
    const Rect target = anchored ? *anchored : kWindow;
    const auto start = guide.spotlightScale.State().start;
    if (start != moveStart_ || guide.spotlightControl != control_) {
      moveStart_ = start;
      control_ = guide.spotlightControl;
      from_ = last_;
    }
    const float t = guide.spotlightScale.Progress();
    last_ = Lerp(from_, Scaled(target, guide.spotlightScale.Value()), t).Clipped(kWindow);
    return last_;
  }

  static void DrawMask(ui::Ui& ui, const GuidePanel& guide, const Rect& hole) {
    const ui::Color dark = ToColor(guide.maskColor);
    const Rect parts[] = {{0, 0, kWindow.w, hole.y},
                          {0, hole.Bottom(), kWindow.w, kWindow.h - hole.Bottom()},
                          {0, hole.y, hole.x, hole.h},
                          {hole.Right(), hole.y, kWindow.w - hole.Right(), hole.h}};
    for (const Rect& part : parts) {
      if (part.Empty()) continue;
      ui.Fill(part, dark);
      ui.Block(part);
    }
  }

  static void DrawPointers(ui::Ui& ui, const GuidePanel& guide, const Rect& hole) {
    const float pulse = 0.5f + 0.5f * static_cast<float>(std::sin(ui.Now() * 6.0));
    ui.Frame(hole.Inset(-3), ui::WithAlpha(theme::kGold, 0.6f + 0.4f * pulse), 3, 8);
    const ImVec2 c = hole.Center();
    if (guide.targetMarkerShown) ui.Circle(c, 10 + 6 * pulse, ui::WithAlpha(theme::kGold, 0.45f));
    const float bob = 8.0f * pulse;
    if (guide.downArrowShown) {
      const float tip = hole.y - kArrowGap - bob;
      ui.Triangle({c.x - 22, tip - 34}, {c.x + 22, tip - 34}, {c.x, tip}, theme::kGold);
    }
    if (guide.upArrowShown) {
      const float tip = hole.Bottom() + kArrowGap + bob;
      ui.Triangle({c.x - 22, tip + 34}, {c.x + 22, tip + 34}, {c.x, tip}, theme::kGold);
    }
  }

  // At its place from the centre (y upwards), moved clear of the hole if it would cover it.
  static void DrawTipBox(ui::Ui& ui, const GuidePanel& guide, const Rect& hole) {
    Rect box{(kWindow.w - kTipWidth) / 2 + guide.tipBoxX, (kWindow.h - kTipHeight) / 2 - guide.tipBoxY, kTipWidth,
             kTipHeight};
    const float clearance = 34.0f + 2 * kArrowGap;
    if (Overlaps(box, hole.Inset(-clearance))) {
      const bool roomAbove = hole.y - clearance - kTipHeight >= 0;
      box.y = roomAbove ? hole.y - clearance - kTipHeight : hole.Bottom() + clearance;
    }
    ui.Fill(box.Moved(3, 4), ui::Rgb(0, 0, 0, 120), 14);
    ui.Fill(box, ui::Rgb(30, 34, 52, 245), 14);
    ui.Frame(box, theme::kGold, 2, 14);
    ui.Text(box.Inset(16), guide.tipText, {.align = ui::Align::Center, .wrap = true});
  }

  LanguageWatch language_;
  Engine::Ticks moveStart_ = -1;
  std::string control_;
  Rect from_ = kWindow;
  Rect last_ = kWindow;
};

const ui::ScreenRegistration kRegistration{"Guide", [] { return std::make_unique<GuideScreen>(); }};

}  // namespace
