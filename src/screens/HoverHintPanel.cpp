/*
 * Fills the pop-up with a hint's localized texts, clamps its centre to the screen, and compares
 * frame numbers to tell the opening press from a later one.
 */
#include "screens/HoverHintPanel.h"

#include <algorithm>

#include "engine/Engine.h"
#include "support/LanguageSetting.h"

using Vandrel::QM::Core::EnumText;

void HoverHintPanel::Show(HintType type, float pointerX, float pointerY) {
  const std::string name = EnumText(type);
  title = LanguageSetting::GetString("HintTitle_" + name);
  content = LanguageSetting::GetString("HintContent_" + name);
  // The centre stays between 180 and 360, so a pointer at x = 20 gives 180.
  x = std::clamp(pointerX, Width / 2, ScreenWidth - Width / 2);
  y = std::clamp(pointerY, Height / 2, ScreenHeight - Height / 2);
  visible = true;
  shownFrame_ = Engine::Frames().FrameCount();
}

void HoverHintPanel::OnPress() {
  if (visible && Engine::Frames().FrameCount() != shownFrame_) visible = false;
}
