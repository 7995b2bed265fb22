#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "battle/UIRewardItem.h"

// One row of the guard reward table: a level, its weekly rewards and the
// marker shown once they are paid this week.
class GuardRewardUIItem {
 public:
  explicit GuardRewardUIItem(std::int32_t layer);

  // Shows or hides the paid marker.
  void RefreshPaid();

  std::int32_t level;
  std::string layerText;  // "Common_Layer" with the level
  std::vector<UIRewardItem> rewards;
  bool isPaidShown = false;
};
