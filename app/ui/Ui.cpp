/*
 * Turns queued pointer events into taps, drags and scrolling, and draws shapes, texts, buttons,
 * popups and lists into an ImGui draw list. A tappable hashes its key and scope into an id, shifts
 * its rectangle by the current offset, registers it and draws itself. Input is handled before the
 * new frame has any layout, so it is matched against the lists EndFrame kept from the frame
 * before. Later registrations lie on top, so drawing order also decides who gets a tap. Push and
 * Begin calls need their Pop or End within the frame, because BeginFrame resets the stacks.
 */
#include "ui/Ui.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/Engine.h"
#include "screens/sound/ButtonSound.h"
#include "ui/Fonts.h"
#include "ui/Pictures.h"
#include "ui/RichText.h"

namespace ui {
namespace {

// A press that moves further than this is a drag, not a tap.
constexpr float kDragThreshold = 12.0f;

// FNV-1a over the bytes, with the parent scope's hash mixed into the start value, so one key gives
// different ids in different scopes. Zero means "nothing" in pressedId_, tappedId_ and the scroll
// ids, so it is never returned.
std::uint64_t Hash(std::uint64_t seed, std::string_view text) {
  std::uint64_t h = seed ^ 0xcbf29ce484222325ULL;
  for (const char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ULL;
  }
  return h == 0 ? 1 : h;
}

float Distance(ImVec2 a, ImVec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

struct ButtonColors {
  Color top;
  Color bottom;
  Color text;
};

ButtonColors ColorsOf(ButtonKind kind, bool enabled) {
  // Disabled wins over the kind.
  if (!enabled) return {Rgb(96, 98, 106), Rgb(70, 72, 80), theme::kTextDim};
  switch (kind) {
    case ButtonKind::Green: return {Rgb(96, 206, 110), Rgb(48, 150, 66), theme::kText};
    case ButtonKind::Red: return {Rgb(236, 100, 96), Rgb(176, 50, 50), theme::kText};
    case ButtonKind::Grey: return {Rgb(130, 134, 146), Rgb(92, 96, 108), theme::kText};
    case ButtonKind::Gold: return {Rgb(255, 216, 96), Rgb(214, 150, 30), theme::kTextDark};
    case ButtonKind::Plain: return {Rgb(56, 62, 84), Rgb(46, 50, 70), theme::kText};
    case ButtonKind::Blue: break;
  }
  return {Rgb(86, 152, 236), Rgb(44, 96, 186), theme::kText};
}

}  // namespace

Rect Rect::Clipped(const Rect& other) const {
  const float left = std::max(x, other.x);
  const float top = std::max(y, other.y);
  const float right = std::min(Right(), other.Right());
  const float bottom = std::min(Bottom(), other.Bottom());
  // Rects that only touch at an edge count as not meeting. The size is set to zero rather than
  // left negative.
  if (right <= left || bottom <= top) return {left, top, 0.0f, 0.0f};
  return {left, top, right - left, bottom - top};
}

Color WithAlpha(Color color, float alpha) {
  // Scales the alpha the colour already has: alpha 90 at 0.5 becomes 45, not 128.
  const float a = static_cast<float>((color >> IM_COL32_A_SHIFT) & 0xFF) * std::clamp(alpha, 0.0f, 1.0f);
  return (color & ~IM_COL32_A_MASK) | (static_cast<ImU32>(std::lround(a)) << IM_COL32_A_SHIFT);
}

Color Mix(Color a, Color b, float t) {
  const ImVec4 ca = ImGui::ColorConvertU32ToFloat4(a);
  const ImVec4 cb = ImGui::ColorConvertU32ToFloat4(b);
  return ImGui::ColorConvertFloat4ToU32(
      ImVec4(ca.x + (cb.x - ca.x) * t, ca.y + (cb.y - ca.y) * t, ca.z + (cb.z - ca.z) * t, ca.w + (cb.w - ca.w) * t));
}

std::string TappableFamily(std::string_view name) {
  // Only digits after the last colon count: "a:b:7" gives "a:b:", while "rune:" and "rune:x1" are
  // kept whole.
  const std::size_t colon = name.rfind(':');
  const bool numbered = colon != std::string_view::npos && colon + 1 < name.size() &&
                        name.find_first_not_of("0123456789", colon + 1) == std::string_view::npos;
  return std::string(numbered ? name.substr(0, colon + 1) : name);
}

// ---- Input

void Ui::PointerDown(ImVec2 p) { events_.push_back({PointerEvent::Kind::Down, p}); }
void Ui::PointerMove(ImVec2 p) { events_.push_back({PointerEvent::Kind::Move, p}); }
void Ui::PointerUp(ImVec2 p) { events_.push_back({PointerEvent::Kind::Up, p}); }
void Ui::Wheel(ImVec2 p, float dy) { events_.push_back({PointerEvent::Kind::WheelTurn, p, dy}); }

// Walks backwards because what was registered last was drawn on top. It reads the finished list of
// the previous frame; hits_ is still filling while screens draw.
std::uint64_t Ui::TopHit(ImVec2 p) const {
  for (auto it = lastHits_.rbegin(); it != lastHits_.rend(); ++it) {
    if (it->rect.Contains(p)) return it->id;
  }
  return 0;
}

std::uint64_t Ui::TopScroll(ImVec2 p) const {
  for (auto it = lastScrolls_.rbegin(); it != lastScrolls_.rend(); ++it) {
    if (it->rect.Contains(p)) return it->id;
  }
  return 0;
}

// Replays the queue in arrival order, so a press and release that both arrive between two frames
// still make a tap. Tap, press and release flags last for one frame; down_, dragging_ and the
// scroll offsets carry over.
void Ui::ApplyEvents() {
  tappedId_ = 0;
  pressedThisFrame_ = false;
  releasedThisFrame_ = false;
  for (const PointerEvent& e : events_) {
    switch (e.kind) {
      case PointerEvent::Kind::Down:
        pointer_ = pressPos_ = e.p;
        down_ = true;
        dragging_ = false;
        pressedThisFrame_ = true;
        pressedId_ = TopHit(e.p);
        // The list under the press stays the one being dragged, even when the pointer later leaves
        // its area.
        dragScroll_ = TopScroll(e.p);
        break;
      case PointerEvent::Kind::Move:
        // Once a press has become a drag it stays one until the next press or release, so moving
        // back to the start doesn't turn it into a tap.
        if (down_ && !dragging_ && Distance(e.p, pressPos_) > kDragThreshold) dragging_ = true;
        // Uses the step since the last event, so it must run before pointer_ is updated. Moving
        // down from y 300 to 320 lowers the offset by 20 and the content follows the finger. The
        // offset may leave its range here; BeginScroll clamps it.
        if (down_ && dragging_ && dragScroll_ != 0) scrollOffsets_[dragScroll_] -= e.p.y - pointer_.y;
        pointer_ = e.p;
        break;
      case PointerEvent::Kind::Up:
        // A tap needs the same topmost tappable at press and at release. The distance is tested
        // again because the pointer may have jumped without a move event in between.
        if (down_ && !dragging_ && Distance(e.p, pressPos_) <= kDragThreshold && pressedId_ != 0 &&
            TopHit(e.p) == pressedId_) {
          tappedId_ = pressedId_;
        }
        pointer_ = e.p;
        // An up without a press before it isn't reported as a release; one already seen this frame
        // is kept.
        releasedThisFrame_ = releasedThisFrame_ || down_;
        down_ = false;
        dragging_ = false;
        pressedId_ = 0;
        break;
      case PointerEvent::Kind::WheelTurn:
        if (const std::uint64_t scroll = TopScroll(e.p); scroll != 0) scrollOffsets_[scroll] -= e.wheel * 60.0f;
        break;
    }
  }
  events_.clear();
}

// ---- Frame

void Ui::BeginFrame(ImDrawList* drawList) {
  drawList_ = drawList;
  // Must run before any widget is drawn, so that Register can compare ids with a settled
  // tappedId_.
  ApplyEvents();
  hits_.clear();
  scrolls_.clear();
  texts_.clear();
  tappables_.clear();
  blankPictures_.clear();
  hint_.reset();
  surface_ = 0;
  anchors_.clear();
  idUses_.clear();
  // The id, offset and clip stacks start with one base entry, so back() is valid outside any
  // scope. PopId and PopOffset refuse to remove it.
  idStack_.assign(1, 0);
  scopes_.clear();
  offsets_.assign(1, ImVec2(0, 0));
  clips_.assign(1, Rect{0, 0, kWindowWidth, kWindowHeight});
  scrollStack_.clear();
  shownSounds_.clear();
}

void Ui::EndFrame() {
  // Goes first: it reads this frame's hits_ and adds to texts_, and both are handed over by the
  // swaps below.
  DrawHint();
  lastHits_.swap(hits_);
  lastScrolls_.swap(scrolls_);
  lastTexts_.swap(texts_);
  lastTappables_.swap(tappables_);
  lastBlankPictures_.swap(blankPictures_);
  lastAnchors_.swap(anchors_);
  // A button not drawn this frame is hidden: its sound listener goes.
  for (auto it = buttonSounds_.begin(); it != buttonSounds_.end();) {
    // Erasing the entry also means that a button shown again later gets a new listener and another
    // OnEnable.
    if (shownSounds_.count(it->first) == 0) {
      it = buttonSounds_.erase(it);
    } else {
      ++it;
    }
  }
  drawList_ = nullptr;
}

void Ui::PushId(std::string_view scope) {
  // Hashing on top of the enclosing scope makes an id depend on the whole path of names.
  idStack_.push_back(Hash(idStack_.back(), scope));
  scopes_.emplace_back(scope);
}

void Ui::PopId() {
  if (idStack_.size() > 1) idStack_.pop_back();
  if (!scopes_.empty()) scopes_.pop_back();
}

// The first use of a key in a scope keeps the plain hash; later uses in the same frame are hashed
// again with their number. Those ids follow drawing order: if the first of two equal buttons
// disappears, the second takes over its id. Give an explicit id where that matters. Call this once
// per widget, as each call counts as a use.
std::uint64_t Ui::MakeId(std::string_view key) {
  std::uint64_t id = Hash(idStack_.back(), key);
  const int use = idUses_[id]++;
  if (use > 0) id = Hash(id, std::to_string(use));
  return id;
}

Rect Ui::Place(Rect r) const { return r.Moved(offsets_.back().x, offsets_.back().y); }
Rect Ui::ClipRect() const { return clips_.back(); }

// Expects MakeId to have been called for the same name in the same scope, since the repeat number
// is read from its counter. Returns true once for the tap found by ApplyEvents.
bool Ui::Register(std::uint64_t id, Rect placed, bool enabled, std::string_view name) {
  const Rect visible = placed.Clipped(ClipRect());
  // Disabled tappables are entered too, so they still catch taps instead of letting them through
  // to what lies below. Parts scrolled out of view can't be hit.
  if (!visible.Empty()) hits_.push_back({id, visible});
  if (listTappables_ && !name.empty() && !visible.Empty()) {
    // A second tappable of the same name in one screen is another one ("##close@1").
    const int use = idUses_[Hash(idStack_.back(), name)] - 1;
    std::string listed(name.starts_with("##") ? name.substr(2) : name);  // "##close" reads "close" in a script
    if (use > 0) listed += "@" + std::to_string(use);
    tappables_.push_back(
        {scopes_.empty() ? std::string() : scopes_.front(), std::move(listed), visible, id, tappedId_ == id});
  }
  // The listing above has to come before this, because it records tappedId_ before the tap is
  // consumed.
  if (!enabled || tappedId_ != id) return false;
  tappedId_ = 0;  // one tap fires once
  return true;
}

void Ui::Remember(std::string_view text, Rect placed, bool clickable, std::uint64_t id) {
  const Rect visible = placed.Clipped(ClipRect());
  if (visible.Empty()) return;
  const std::string plain = StripRichText(text);
  // A text made only of tags has nothing to find.
  if (plain.empty()) return;
  RegisteredText& entry = texts_.emplace_back();
  entry.text = plain;
  entry.rect = visible;
  entry.clickable = clickable;
  entry.id = id;
}

void Ui::RememberDrawn(std::string_view text, Rect placed, Rect box, const TextStyle& style, bool clickable,
                       std::uint64_t id) {
  const std::size_t before = texts_.size();
  Remember(text, placed, clickable, id);
  // Remember adds nothing for a hidden or empty text; without this check the details would land on
  // the previous entry.
  if (texts_.size() == before) return;
  RegisteredText& entry = texts_.back();
  entry.drawn = true;
  entry.box = box;
  // Takes the same style values as DrawText, so the extent matches the letters drawn. Callers must
  // pass the box they drew into, which may be smaller than the tappable's rect.
  entry.ink = RichTextExtent(fonts_->For(style.size), style.size, box, text, static_cast<int>(style.align),
                             static_cast<int>(style.valign), style.wrap);
  entry.clip = ClipRect();
  entry.surface = surface_;
}

namespace {

// Letters may reach a pixel past their box (rounding), and a line's height has some air above and below.
constexpr float kSlackX = 1.0f;
constexpr float kSlackY = 3.0f;

std::string Describe(const RegisteredText& text) {
  return "\"" + text.text + "\" at (" + std::to_string(static_cast<int>(text.box.x)) + ", " +
         std::to_string(static_cast<int>(text.box.y)) + ")";
}

// The extent is compared unclipped, so a text partly scrolled out of its list isn't taken for one
// that is too big.
bool Overflows(const RegisteredText& text) {
  return text.ink.x < text.box.x - kSlackX || text.ink.Right() > text.box.Right() + kSlackX ||
         text.ink.y < text.box.y - kSlackY || text.ink.Bottom() > text.box.Bottom() + kSlackY;
}

bool Overlap(const RegisteredText& a, const RegisteredText& b) {
  if (a.surface != b.surface) return false;
  // The letters' own height, without the air of the line.
  const Rect inkA = a.ink.Clipped(a.clip).Inset(kSlackY);
  const Rect inkB = b.ink.Clipped(b.clip).Inset(kSlackY);
  return !inkA.Empty() && !inkB.Empty() && !inkA.Clipped(inkB).Empty();
}

}  // namespace

// Compares each pair of drawn texts once, so the cost grows with the square of their number. Texts
// registered only for scripts are left out, as they have no box.
std::vector<LayoutFault> Ui::LastFrameLayoutFaults() const {
  std::vector<LayoutFault> faults;
  for (std::size_t i = 0; i < lastTexts_.size(); ++i) {
    const RegisteredText& text = lastTexts_[i];
    if (!text.drawn) continue;
    if (Overflows(text)) faults.push_back({Describe(text) + " does not fit its box"});
    for (std::size_t j = i + 1; j < lastTexts_.size(); ++j) {
      if (lastTexts_[j].drawn && Overlap(text, lastTexts_[j])) {
        faults.push_back({Describe(text) + " and " + Describe(lastTexts_[j]) + " overlap"});
      }
    }
  }
  for (const Rect& r : lastBlankPictures_) {
    faults.push_back({"a picture without a path at (" + std::to_string(static_cast<int>(r.x)) + ", " +
                      std::to_string(static_cast<int>(r.y)) + ")"});
  }
  return faults;
}

// Goes false as soon as the press turns into a drag, so a button stops looking pressed when its
// list starts to scroll.
bool Ui::IsPressing(std::uint64_t id) const { return down_ && !dragging_ && pressedId_ == id; }

double Ui::Now() const { return Engine::Frames().NowSeconds(); }

// ---- Shapes

void Ui::Fill(Rect r, Color color, float rounding) {
  // Shapes are only shifted here. Clipping them is left to the clip rectangle BeginScroll pushes
  // on the draw list.
  const Rect p = Place(r);
  drawList_->AddRectFilled(p.Min(), p.Max(), color, rounding);
}

void Ui::Frame(Rect r, Color color, float thickness, float rounding) {
  const Rect p = Place(r);
  drawList_->AddRect(p.Min(), p.Max(), color, rounding, 0, thickness);
}

void Ui::Line(ImVec2 a, ImVec2 b, Color color, float thickness) {
  const ImVec2 o = offsets_.back();
  drawList_->AddLine(ImVec2(a.x + o.x, a.y + o.y), ImVec2(b.x + o.x, b.y + o.y), color, thickness);
}

void Ui::Circle(ImVec2 center, float radius, Color color, bool filled, float thickness) {
  const ImVec2 c(center.x + offsets_.back().x, center.y + offsets_.back().y);
  if (filled) {
    drawList_->AddCircleFilled(c, radius, color, 32);
  } else {
    drawList_->AddCircle(c, radius, color, 32, thickness);
  }
}

void Ui::Triangle(ImVec2 a, ImVec2 b, ImVec2 c, Color color) {
  const ImVec2 o = offsets_.back();
  drawList_->AddTriangleFilled(ImVec2(a.x + o.x, a.y + o.y), ImVec2(b.x + o.x, b.y + o.y), ImVec2(c.x + o.x, c.y + o.y),
                               color);
}

void Ui::Polygon(const std::vector<ImVec2>& points, Color color) {
  std::vector<ImVec2> placed;
  placed.reserve(points.size());
  for (const ImVec2 p : points) placed.emplace_back(p.x + offsets_.back().x, p.y + offsets_.back().y);
  // ImGui's fill expects a convex outline; a concave one must be split by the caller.
  drawList_->AddConvexPolyFilled(placed.data(), static_cast<int>(placed.size()), color);
}

void Ui::Image(Rect r, ImTextureID texture, ImVec2 uv0, ImVec2 uv1, Color color) {
  const Rect p = Place(r);
  drawList_->AddImage(texture, p.Min(), p.Max(), uv0, uv1, color);
}

void Ui::Gradient(Rect r, Color top, Color bottom) {
  const Rect p = Place(r);
  // ImGui takes the corners clockwise from the upper left, hence top twice, then bottom twice.
  drawList_->AddRectFilledMultiColor(p.Min(), p.Max(), top, top, bottom, bottom);
}

// ---- Texts

float Ui::TextWidth(std::string_view text, float size) const {
  // The huge wrap width keeps lines from wrapping, so this is the natural width.
  return MeasureRichText(fonts_->For(size), size, text, FLT_MAX).x;
}

void Ui::DrawText(Rect placed, std::string_view text, const TextStyle& style) const {
  DrawRichText(drawList_, fonts_->For(style.size), style.size, placed, text, style.color, static_cast<int>(style.align),
               static_cast<int>(style.valign), style.wrap, style.shadow);
}

void Ui::Text(Rect r, std::string_view text, TextStyle style) {
  const Rect p = Place(r);
  if (style.fit && !style.wrap) {
    const float width = TextWidth(text, style.size);
    // A text 200 wide in a box of 160 is drawn at 0.8, so size 20 becomes 16. At 320 wide the
    // ratio 0.5 is below the floor, so 0.7 is used and the text still sticks out.
    if (width > p.w && width > 0.0f) style.size *= std::max(kFitScale, p.w / width);
  }
  DrawText(p, text, style);
  RememberDrawn(text, p, p, style, false, 0);
}

void Ui::RawText(Rect r, std::string_view text, TextStyle style) { DrawText(Place(r), text, style); }

// ---- Tappables

bool Ui::Button(Rect r, std::string_view label, ButtonStyle style) {
  // The id replaces the label as the key. A label that changes, such as a counter, would otherwise
  // change the button's id between press and release and lose the tap.
  const std::string_view name = style.id.empty() ? label : style.id;
  const std::uint64_t id = MakeId(name);
  const Rect p = Place(r);
  const bool tapped = Register(id, p, style.enabled, name);
  const ButtonColors colors = ColorsOf(style.kind, style.enabled);
  // A disabled button can hold the press but doesn't show it.
  const bool pressing = style.enabled && IsPressing(id);
  const float rounding = std::min(12.0f, p.h * 0.3f);
  drawList_->AddRectFilled(ImVec2(p.x, p.y + 3), ImVec2(p.Right(), p.Bottom() + 3), Rgb(0, 0, 0, 90), rounding);
  const Color top = pressing ? colors.bottom : colors.top;
  drawList_->AddRectFilled(p.Min(), p.Max(), top, rounding);
  // The lower half is painted over the full body. While pressed both halves take the darker
  // colour, so the button looks flat.
  drawList_->AddRectFilled(ImVec2(p.x, p.y + p.h * 0.5f), p.Max(), pressing ? top : colors.bottom, rounding,
                           ImDrawFlags_RoundCornersBottom);
  drawList_->AddRect(p.Min(), p.Max(), Rgb(0, 0, 0, 120), rounding, 0, 1.5f);
  const TextStyle text{.size = style.size, .color = colors.text, .align = Align::Center};
  DrawText(p.Inset(4), label, text);
  // The whole button is the click area, but the label is measured against the inset box it was
  // drawn in.
  RememberDrawn(label, p, p.Inset(4), text, true, id);
  if (style.sound) SoundButton(id, *style.sound, tapped);
  return tapped;
}

bool Ui::Item(Rect r, std::string_view label, ItemStyle style) {
  const std::string_view name = style.id.empty() ? label : style.id;
  const std::uint64_t id = MakeId(name);
  const Rect p = Place(r);
  const bool tapped = Register(id, p, true, name);
  const Color back = IsPressing(id) ? Mix(style.back, theme::kBlack, 0.25f) : style.back;
  drawList_->AddRectFilled(p.Min(), p.Max(), back, 8.0f);
  drawList_->AddRect(p.Min(), p.Max(), style.selected ? theme::kGold : style.frame, 8.0f, 0,
                     style.selected ? 3.0f : 1.5f);
  // An item without a label only draws its frame; the caller can put its own content on top.
  if (!label.empty()) {
    const TextStyle text{.size = style.size, .color = theme::kText, .align = style.align};
    DrawText(p.Inset(6), label, text);
    RememberDrawn(label, p, p.Inset(6), text, true, id);
  }
  if (style.sound) SoundButton(id, *style.sound, tapped);
  return tapped;
}

bool Ui::Tap(Rect r, std::string_view id, std::string_view label) {
  const std::uint64_t key = MakeId(id);
  const Rect p = Place(r);
  const bool tapped = Register(key, p, true, id);
  // Draws nothing itself. The label is only registered so that scripts can find the area by text.
  if (!label.empty()) Remember(label, p, true, key);
  return tapped;
}

bool Ui::CloseButton(Rect r, std::string_view key) {
  const std::uint64_t id = MakeId(key);
  const Rect p = Place(r);
  const bool tapped = Register(id, p, true, key);
  const ImVec2 c = p.Center();
  const float radius = std::min(p.w, p.h) * 0.45f;
  drawList_->AddCircleFilled(c, radius, IsPressing(id) ? Rgb(150, 40, 40) : Rgb(200, 60, 60), 24);
  drawList_->AddCircle(c, radius, Rgb(255, 255, 255, 200), 24, 2.0f);
  const float d = radius * 0.45f;
  drawList_->AddLine(ImVec2(c.x - d, c.y - d), ImVec2(c.x + d, c.y + d), theme::kWhite, 3.0f);
  drawList_->AddLine(ImVec2(c.x - d, c.y + d), ImVec2(c.x + d, c.y - d), theme::kWhite, 3.0f);
  // The cross is made of lines, so a text is registered for scripts to click.
  Remember("X", p, true, id);
  SoundButton(id, Vandrel::QM::Core::AudioType::Close, tapped);
  return tapped;
}

// try_emplace leaves an existing entry alone, so OnEnable runs only on the first frame a button
// appears, and a different sound passed later is ignored while the button stays on screen. Marking
// the id as shown keeps EndFrame from dropping the entry.
void Ui::SoundButton(std::uint64_t id, Vandrel::QM::Core::AudioType sound, bool tapped) {
  shownSounds_.insert(id);
  auto [it, added] = buttonSounds_.try_emplace(id, sound);
  if (added) it->second.OnEnable();
  if (tapped) it->second.OnClick();
}

bool Ui::Block(Rect r) {
  ++surface_;  // what blocks the taps below covers it too
  // Only what is drawn before this call is blocked; tappables drawn afterwards lie above it and
  // work.
  return Register(MakeId("##block"), Place(r), true);
}

// Registers the whole window first and the panel over it. A tap beside the panel reaches the
// window's id and returns true; a tap on bare panel is swallowed. The popup's own widgets must be
// drawn after this call to lie above both.
bool Ui::Panel(Rect r, PanelStyle style) {
  // In window coordinates, not shifted by the current offset.
  const Rect window{0, 0, kWindowWidth, kWindowHeight};
  if (style.dim > 0.0f) drawList_->AddRectFilled(window.Min(), window.Max(), WithAlpha(theme::kBlack, style.dim));
  const bool backgroundTapped = Register(MakeId("##panel-back"), window, true);
  const Rect p = Place(r);
  // The result is dropped on purpose: the entry is there to keep taps on the panel from counting
  // as background taps.
  Register(MakeId("##panel"), p, true);
  ++surface_;
  drawList_->AddRectFilled(ImVec2(p.x + 4, p.y + 6), ImVec2(p.Right() + 4, p.Bottom() + 6), Rgb(0, 0, 0, 110), 14.0f);
  drawList_->AddRectFilled(p.Min(), p.Max(), style.back, 14.0f);
  drawList_->AddRect(p.Min(), p.Max(), style.frame, 14.0f, 0, 2.0f);
  return backgroundTapped;
}

void Ui::Hint(Rect r, std::string_view text) {
  const Rect p = Place(r).Clipped(ClipRect());
  // Call this after the owner's own tappable: hits_.size() marks where later ones start, and an
  // owner registered afterwards would hide its own hint. If several areas hold the pointer, the
  // last call wins.
  if (!text.empty() && p.Contains(pointer_)) hint_ = PendingHint{p, std::string(text), hits_.size()};
}

void Ui::DrawHint() {
  if (!hint_) return;
  // Something tappable drawn later under the pointer, such as a popup, covers the owner, so no
  // bubble is shown.
  for (std::size_t i = hint_->hitsBefore; i < hits_.size(); ++i) {
    if (hits_[i].rect.Contains(pointer_)) return;
  }
  const Rect anchor = hint_->anchor;
  const std::string& text = hint_->text;
  const float w = TextWidth(text, kNormal) + 24;
  const float h = 36;
  const float x = std::clamp(anchor.x + (anchor.w - w) * 0.5f, 4.0f, kWindowWidth - w - 4);
  // Above the anchor when there are at least 44 pixels of room, otherwise below. An anchor at y 30
  // with height 20 gets its bubble at 56.
  const float y = anchor.y >= h + 8 ? anchor.y - h - 6 : anchor.Bottom() + 6;
  const Rect bubble{x, y, w, h};
  ++surface_;
  drawList_->AddRectFilled(bubble.Min(), bubble.Max(), Rgb(12, 14, 20, 235), 8.0f);
  drawList_->AddRect(bubble.Min(), bubble.Max(), theme::kGold, 8.0f, 0, 1.5f);
  const TextStyle style{.align = Align::Center};
  DrawText(bubble, text, style);
  RememberDrawn(text, bubble, bubble, style, false, 0);
}

// ---- Pictures and bars

void Ui::Picture(Rect r, std::string_view path, PictureStyle style) {
  // Noted for LastFrameLayoutFaults; the picture is still passed on for drawing.
  if (path.empty()) blankPictures_.push_back(Place(r));
  DrawPicture(*this, r, path, style);
}

void Ui::Bar(Rect r, float fraction, BarStyle style) {
  const Rect p = Place(r);
  // NaN and infinity, as from a division by a zero maximum, show an empty bar. Clamping alone
  // would let NaN through.
  const float f = std::isfinite(fraction) ? std::clamp(fraction, 0.0f, 1.0f) : 0.0f;
  const float rounding = p.h * 0.5f;
  drawList_->AddRectFilled(p.Min(), p.Max(), style.back, rounding);
  if (f > 0.0f) {
    // Never narrower than the bar is high, so the rounded ends keep their shape: a 200 by 20 bar
    // at 0.02 is filled 20 wide instead of 4.
    const float width = std::max(p.h, p.w * f);
    drawList_->AddRectFilled(p.Min(), ImVec2(p.x + width, p.Bottom()), style.fill, rounding);
    drawList_->AddRectFilled(ImVec2(p.x + 2, p.y + 2), ImVec2(p.x + width - 2, p.y + p.h * 0.4f),
                             WithAlpha(theme::kWhite, 0.25f), rounding);
  }
  drawList_->AddRect(p.Min(), p.Max(), Rgb(0, 0, 0, 160), rounding, 0, 1.5f);
  if (!style.text.empty()) {
    const TextStyle text{.size = style.textSize, .align = Align::Center, .shadow = true};
    DrawText(p, style.text, text);
    RememberDrawn(style.text, p, p, text, false, 0);
  }
}

void Ui::Shade(Rect r, float fraction, Color color) {
  const float f = std::isfinite(fraction) ? std::clamp(fraction, 0.0f, 1.0f) : 0.0f;
  if (f <= 0.0f) return;
  const Rect p = Place(r);
  // Grows from the bottom edge: with height 80 and fraction 0.25 the lowest 20 pixels are shaded.
  drawList_->AddRectFilled(ImVec2(p.x, p.Bottom() - p.h * f), p.Max(), color);
}

// ---- Layout

void Ui::PushOffset(float dx, float dy) { offsets_.emplace_back(offsets_.back().x + dx, offsets_.back().y + dy); }

void Ui::PopOffset() {
  if (offsets_.size() > 1) offsets_.pop_back();
}

// Pushes a clip, an offset and a scroll entry that EndScroll takes off again, so each call needs
// its EndScroll after the content. The offset is stored by id and survives frames in which the
// list isn't drawn.
float Ui::BeginScroll(Rect r, std::string_view id, float contentHeight) {
  const std::uint64_t key = MakeId(id);
  // Clipping to the enclosing area keeps a nested list from taking taps or drawing outside its
  // parent.
  const Rect p = Place(r).Clipped(ClipRect());
  float& offset = scrollOffsets_[key];
  // Content 500 high in a list of 300 can scroll from 0 to 200; content that fits is held at 0.
  // This also pulls the offset back when the content has become shorter.
  offset = std::clamp(offset, 0.0f, std::max(0.0f, contentHeight - r.h));
  scrolls_.push_back({key, p});
  // The list area itself blocks taps below it, and a drag anywhere in it scrolls.
  hits_.push_back({MakeId("##scroll-back"), p});
  clips_.push_back(p);
  // clips_ limits what is registered and this limits what is drawn; both are needed so that hidden
  // rows are neither seen nor tapped.
  drawList_->PushClipRect(p.Min(), p.Max(), true);
  scrollStack_.emplace_back(key, contentHeight);
  PushOffset(0.0f, -offset);
  return offset;
}

void Ui::EndScroll() {
  // A call without an open list does nothing.
  if (scrollStack_.empty()) return;
  PopOffset();
  const auto [key, contentHeight] = scrollStack_.back();
  scrollStack_.pop_back();
  const Rect p = clips_.back();
  clips_.pop_back();
  drawList_->PopClipRect();
  // The scroll thumb is drawn after the clip and offset are gone, so it stays in place over the
  // content.
  if (contentHeight > p.h) {
    const float offset = scrollOffsets_[key];
    const float thumb = std::max(24.0f, p.h * p.h / contentHeight);
    // The thumb's free travel is mapped to the hidden height. For a view of 300, content 600 and
    // offset 150 the thumb is 150 high and starts 75 below the top, in the middle of its travel.
    const float y = p.y + (p.h - thumb) * offset / (contentHeight - p.h);
    drawList_->AddRectFilled(ImVec2(p.Right() - 5, y), ImVec2(p.Right() - 1, y + thumb), Rgb(255, 255, 255, 90), 2.0f);
  }
}

void Ui::Anchor(std::string_view name, Rect r) { anchors_[std::string(name)] = Place(r); }

std::optional<Rect> Ui::AnchorRect(std::string_view name) const {
  // Reads the previous frame's anchors, so a caller finds one whatever the drawing order. The
  // result lags one frame, and an anchor not set in that frame gives nullopt.
  const auto it = lastAnchors_.find(name);
  if (it == lastAnchors_.end()) return std::nullopt;
  return it->second;
}

}  // namespace ui
