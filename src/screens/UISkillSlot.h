#pragma once
#include <string>

// A combatant's skill slot: the skill's picture and a cooldown shade.
class UISkillSlot {
 public:
  static constexpr const char* PicturePrefix = "Textures/Skills/";

  // The shade covers 1 - p of the slot.
  void SetCDProgress(float p);
  // The picture named after the skill type.
  void SetSkillImg(const std::string& SkillName);

  std::string picturePath;
  float shade = 0.0f;  // share of the slot covered, 0 to 1
  bool isShown = true;
};
