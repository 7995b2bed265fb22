#pragma once
#include <string>
#include <vector>

#include "core/Enums.h"
#include "core/RewardItem.h"

// One reward widget: what it shows of a RewardItem.
class UIRewardItem {
 public:
  static constexpr const char* PlainFrame = "Textures/UI/Frame_Reward";
  static constexpr const char* GradeFramePrefix = "Textures/UI/ItemGrade_";

  void Initialize(const Vandrel::QM::Core::RewardItem& rewardItem, bool isEffectEnabled);
  // Shows each item in turn, so it ends showing the last one.
  void Initialize(const std::vector<Vandrel::QM::Core::RewardItem>& rewardItems, bool isEffectEnabled);

  std::string numberText;  // short
  std::string exactText;   // in full, where the player holds or hovers
  std::string iconPath;
  std::string backgroundPath;
  // The hint button explains this material.
  Vandrel::QM::Core::MaterialItemType hintType{};
  bool isEffectShown = false;
};
