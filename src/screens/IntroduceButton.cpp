/*
 * Forwards a click to the tip widget's hover panel, if one exists.
 */
#include "screens/IntroduceButton.h"

#include "screens/TipsUIControl.h"

void IntroduceButton::OnClick(float pointerX, float pointerY) const {
  if (TipsUIControl* tips = TipsUIControl::Instance()) tips->hoverHint.Show(hintType, pointerX, pointerY);
}
