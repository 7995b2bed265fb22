#include "screens/UISkillSlot.h"

#include <algorithm>

// A p of 0.25 leaves a shade of 0.75; 1.5 is clamped to 0.
void UISkillSlot::SetCDProgress(float p) { shade = std::clamp(1.0f - p, 0.0f, 1.0f); }

void UISkillSlot::SetSkillImg(const std::string& SkillName) { picturePath = PicturePrefix + SkillName; }
