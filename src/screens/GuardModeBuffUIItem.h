#pragma once
#include <cstdint>
#include <string>

#include "modes/GuardBuffInfo.h"

// One option of the guard buff choice. It marks itself when the raised
// eGameEvent_ChangeGuardModeBuffIndex names its index.
class GuardModeBuffUIItem {
 public:
  static constexpr const char* PicturePrefix = "Textures/UI/BuffLogo/Buff_";
  static constexpr const char* FramePrefix = "Textures/UI/ItemGrade_";

  explicit GuardModeBuffUIItem(std::int32_t buffIndex);
  ~GuardModeBuffUIItem();
  GuardModeBuffUIItem(const GuardModeBuffUIItem&) = delete;
  GuardModeBuffUIItem& operator=(const GuardModeBuffUIItem&) = delete;

  // Shows an offered buff: its attribute's picture, its rarity's frame and "{0} +{1}%".
  void Initialize(const GuardBuffInfo& buff);
  // Raises eGameEvent_ChangeGuardModeBuffIndex with its index.
  void OnClick() const;
  void OnChangeBuffIndex(std::int32_t buffIndex);

  std::int32_t index;
  std::string picturePath;
  std::string framePath;
  std::string text;
  bool isSelected = false;
};
