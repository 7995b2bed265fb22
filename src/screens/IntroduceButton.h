#pragma once
#include "screens/WidgetTypes.h"

// A hint button: a click shows its HintType on the tip widget's hover panel
// at the pointer.
class IntroduceButton {
 public:
  explicit IntroduceButton(HintType type) : hintType(type) {}

  void OnClick(float pointerX, float pointerY) const;

  HintType hintType;
};
