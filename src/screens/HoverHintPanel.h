#pragma once
#include <cstdint>
#include <string>

#include "screens/WidgetTypes.h"

// The pop-up of a hint button: title and content of a HintType, placed at the
// pointer and pushed inside the screen so that it is wholly visible; it hides
// at the next press anywhere.
class HoverHintPanel {
 public:
  // Layout values (screen units, origin top-left).
  static constexpr float ScreenWidth = 540.0f;
  static constexpr float ScreenHeight = 960.0f;
  static constexpr float Width = 360.0f;
  static constexpr float Height = 180.0f;

  void Show(HintType type, float pointerX, float pointerY);
  // A press anywhere; the press of the frame that showed the panel is the one
  // that opened it and does not count.
  void OnPress();

  bool visible = false;
  std::string title;
  std::string content;
  // The panel's centre.
  float x = 0.0f;
  float y = 0.0f;

 private:
  std::uint64_t shownFrame_ = 0;
};
