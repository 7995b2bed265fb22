#pragma once
#include <imgui.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/Enums.h"
#include "screens/sound/ButtonSound.h"
#include "ui/Theme.h"

namespace ui {

class Fonts;
class Icons;

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float w = 0.0f;
  float h = 0.0f;

  float Right() const { return x + w; }
  float Bottom() const { return y + h; }
  ImVec2 Min() const { return {x, y}; }
  ImVec2 Max() const { return {x + w, y + h}; }
  ImVec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  bool Contains(ImVec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  Rect Inset(float d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
  Rect Moved(float dx, float dy) const { return {x + dx, y + dy, w, h}; }
  // The part of this rect inside other (empty when they do not meet).
  Rect Clipped(const Rect& other) const;
  bool Empty() const { return w <= 0.0f || h <= 0.0f; }
  // A rect of size (w, h) centred on this one.
  Rect Centered(float width, float height) const {
    return {x + (w - width) * 0.5f, y + (h - height) * 0.5f, width, height};
  }
};

enum class Align { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
  float size = kNormal;
  Color color = theme::kText;
  Align align = Align::Left;
  VAlign valign = VAlign::Middle;
  bool wrap = false;    // break lines at the rect's width
  bool shadow = false;  // a dark copy one pixel below (texts over pictures)
  bool fit = false;     // a line too wide for the rect is drawn smaller, down to kFitScale of its size
};

inline constexpr float kFitScale = 0.7f;

enum class ButtonKind { Blue, Green, Red, Grey, Gold, Plain };

struct ButtonStyle {
  ButtonKind kind = ButtonKind::Blue;
  bool enabled = true;  // a disabled button is drawn grey and never fires
  std::optional<Vandrel::QM::Core::AudioType> sound = Vandrel::QM::Core::AudioType::Click;
  float size = kNormal;
  std::string_view id = {};  // tells apart buttons with equal labels in one screen
};

struct ItemStyle {
  Color back = theme::kPanelLight;
  Color frame = theme::kPanelFrame;
  bool selected = false;  // a gold frame
  std::optional<Vandrel::QM::Core::AudioType> sound = std::nullopt;
  float size = kNormal;
  Align align = Align::Center;
  std::string_view id = {};
};

struct PictureStyle {
  Color tint = theme::kWhite;  // multiplies the picture's own colours
  float alpha = 1.0f;
  bool grey = false;  // locked look
};

struct BarStyle {
  Color fill = theme::kGreen;
  Color back = theme::kBarBack;
  std::string_view text = {};  // drawn centred and registered
  float textSize = kSmall;
};

struct PanelStyle {
  Color back = theme::kPanel;
  Color frame = theme::kPanelFrame;
  float dim = 0.6f;  // darkening of everything below (0: none)
};

// One text or tappable of the last frame, as the script runner sees it.
struct RegisteredText {
  std::string text;  // without rich-text tags
  Rect rect;         // on screen, clipped
  bool clickable = false;
  std::uint64_t id = 0;
  // Drawn texts only (a tappable's label for scripts is not drawn): the box the
  // text was given and where its letters went, both on screen and unclipped.
  bool drawn = false;
  Rect box;
  Rect ink;
  Rect clip;        // the visible area it was drawn in (a scrolled list's)
  int surface = 0;  // texts under a popup are on a lower surface than the popup's
};

// A tappable of the last frame, as a script's check for untapped buttons sees it.
struct DrawnTappable {
  std::string screen;  // the screen that drew it
  std::string name;    // its id, else its label ("close" for a close button), "@N" for the Nth repeat
  Rect rect;           // on screen, clipped
  std::uint64_t id = 0;
  bool tapped = false;  // a tap landed on it (a disabled button too, which then does nothing)
};

// The name a tappable is counted under: an entry of a list ("rune:12") counts as
// its list ("rune:"), so one tap on any entry covers the entries.
std::string TappableFamily(std::string_view name);

// A fault of the last frame's layout: a text beyond its box, two texts on one
// another, or a picture with no path (drawn as "?").
struct LayoutFault {
  std::string what;
};

// The drawing toolkit every screen uses. Immediate mode: every frame each screen
// draws its state again. Texts and tappables register their text and rectangle
// each frame, so scripts find them (click-text, expect-text); taps go to the
// topmost tappable under the pointer, judged on the previous frame's layout.
class Ui {
 public:
  explicit Ui(Fonts* fonts) : fonts_(fonts) {}

  // ---- Input, fed by the client before BeginFrame.
  void PointerDown(ImVec2 p);
  void PointerMove(ImVec2 p);
  void PointerUp(ImVec2 p);
  void Wheel(ImVec2 p, float dy);

  void BeginFrame(ImDrawList* drawList);
  void EndFrame();

  // Scope of ids (the navigator pushes each screen's name).
  void PushId(std::string_view scope);
  void PopId();

  // ---- Shapes.
  void Fill(Rect r, Color color, float rounding = 0.0f);
  void Frame(Rect r, Color color, float thickness = 2.0f, float rounding = 0.0f);
  void Line(ImVec2 a, ImVec2 b, Color color, float thickness = 2.0f);
  void Circle(ImVec2 center, float radius, Color color, bool filled = true, float thickness = 2.0f);
  void Triangle(ImVec2 a, ImVec2 b, ImVec2 c, Color color);
  void Polygon(const std::vector<ImVec2>& points, Color color);
  void Gradient(Rect r, Color top, Color bottom);

  // ---- Texts.
  void Text(Rect r, std::string_view text, TextStyle style = {});
  // Draws without registering (letters inside pictures).
  void RawText(Rect r, std::string_view text, TextStyle style = {});
  float TextWidth(std::string_view text, float size = kNormal) const;

  // ---- Tappables: true on the frame they are tapped (a button whose tap is not read does nothing).
  [[nodiscard]] bool Button(Rect r, std::string_view label, ButtonStyle style = {});
  [[nodiscard]] bool Item(Rect r, std::string_view label, ItemStyle style = {});
  [[nodiscard]] bool Tap(Rect r, std::string_view id, std::string_view label = {});
  // id tells apart the close buttons of one screen (a popup's from the screen's).
  [[nodiscard]] bool CloseButton(Rect r, std::string_view id = "##close");
  // Blocks taps to everything below inside r; true when tapped.
  bool Block(Rect r);
  // A modal popup: dims the window, blocks taps below, draws the panel;
  // true when the background outside the panel was tapped.
  bool Panel(Rect r, PanelStyle style = {});

  // Shows text in a bubble over r while the pointer hovers or holds there, above everything
  // else of the frame (a short count's exact value).
  void Hint(Rect r, std::string_view text);

  // What is drawn after this sits over what came before, on a backdrop of its own (a tip, a
  // banner): its texts are not judged as lying on the texts below.
  void Overlay() { ++surface_; }

  // ---- Pictures and bars.
  void Picture(Rect r, std::string_view path, PictureStyle style = {});
  // Part of a texture, stretched over r.
  void Image(Rect r, ImTextureID texture, ImVec2 uv0, ImVec2 uv1, Color color);
  void Bar(Rect r, float fraction, BarStyle style = {});
  // A cooldown shade over the bottom fraction of r.
  void Shade(Rect r, float fraction, Color color = Rgb(0, 0, 0, 150));

  // ---- Layout helpers.
  void PushOffset(float dx, float dy);
  void PopOffset();
  // A clipped, vertically scrolled list; content y starts at r.y. Returns the offset.
  float BeginScroll(Rect r, std::string_view id, float contentHeight);
  void EndScroll();
  void Anchor(std::string_view name, Rect r);
  std::optional<Rect> AnchorRect(std::string_view name) const;

  // ---- State.
  double Now() const;
  bool Pressed() const { return pressedThisFrame_; }
  // The pointer is held after this frame's input (a drag in progress).
  bool Down() const { return down_; }
  // The pointer was let go this frame (also when it was pressed in the same frame).
  bool Released() const { return releasedThisFrame_; }
  ImVec2 Pointer() const { return pointer_; }
  const std::vector<RegisteredText>& LastFrameTexts() const { return lastTexts_; }
  // Tappables are listed only while a script asks for them (it costs every frame).
  void ListTappables(bool on) { listTappables_ = on; }
  const std::vector<DrawnTappable>& LastFrameTappables() const { return lastTappables_; }
  std::vector<LayoutFault> LastFrameLayoutFaults() const;
  // The topmost tappable under p in the last frame (0 for none).
  std::uint64_t TopHit(ImVec2 p) const;
  ImDrawList* DrawList() const { return drawList_; }
  Fonts* FontSet() const { return fonts_; }
  // The icon set's pictures; none (or an empty set) draws the built-in ones.
  void SetIcons(const Icons* icons) { icons_ = icons; }
  const Icons* IconSet() const { return icons_; }

 private:
  struct Hit {
    std::uint64_t id;
    Rect rect;
  };
  struct Scroll {
    std::uint64_t id;
    Rect rect;
  };
  struct PointerEvent {
    enum class Kind { Down, Move, Up, WheelTurn } kind;
    ImVec2 p;
    float wheel = 0.0f;
  };

  std::uint64_t MakeId(std::string_view key);
  Rect Place(Rect r) const;  // applies the offset
  Rect ClipRect() const;
  // Registers a tappable and tells whether it was tapped this frame; a named one
  // is listed for scripts.
  bool Register(std::uint64_t id, Rect placed, bool enabled, std::string_view name = {});
  void Remember(std::string_view text, Rect placed, bool clickable, std::uint64_t id);
  // Remembers a drawn text with its box and the extent of its letters.
  void RememberDrawn(std::string_view text, Rect placed, Rect box, const TextStyle& style, bool clickable,
                     std::uint64_t id);
  // Keeps the click sound of a button shown this frame and plays it on a tap.
  void SoundButton(std::uint64_t id, Vandrel::QM::Core::AudioType sound, bool tapped);
  bool IsPressing(std::uint64_t id) const;
  void DrawText(Rect placed, std::string_view text, const TextStyle& style) const;
  void ApplyEvents();
  void DrawHint();
  std::uint64_t TopScroll(ImVec2 p) const;

  Fonts* fonts_;
  const Icons* icons_ = nullptr;
  ImDrawList* drawList_ = nullptr;

  std::vector<PointerEvent> events_;
  ImVec2 pointer_{-1.0f, -1.0f};
  bool down_ = false;
  bool dragging_ = false;
  ImVec2 pressPos_{};
  std::uint64_t pressedId_ = 0;
  std::uint64_t dragScroll_ = 0;
  std::uint64_t tappedId_ = 0;
  bool pressedThisFrame_ = false;
  bool releasedThisFrame_ = false;

  std::vector<std::uint64_t> idStack_;
  std::vector<std::string> scopes_;  // the names pushed; the first is the drawing screen's
  std::unordered_map<std::uint64_t, int> idUses_;
  std::vector<ImVec2> offsets_;
  std::vector<Rect> clips_;
  std::vector<std::pair<std::uint64_t, float>> scrollStack_;  // id, content height

  std::vector<Hit> hits_, lastHits_;
  std::vector<Scroll> scrolls_, lastScrolls_;
  std::vector<RegisteredText> texts_, lastTexts_;
  bool listTappables_ = false;
  std::vector<DrawnTappable> tappables_, lastTappables_;
  std::vector<Rect> blankPictures_, lastBlankPictures_;
  struct PendingHint {
    Rect anchor;
    std::string text;
    std::size_t hitsBefore;  // a tappable drawn later over the pointer covers the hint's owner
  };
  std::optional<PendingHint> hint_;
  int surface_ = 0;
  std::map<std::string, Rect, std::less<>> anchors_, lastAnchors_;
  std::unordered_map<std::uint64_t, float> scrollOffsets_;
  // Click sounds of the buttons shown this frame.
  std::unordered_map<std::uint64_t, ButtonSound> buttonSounds_;
  std::unordered_set<std::uint64_t> shownSounds_;
};

}  // namespace ui
