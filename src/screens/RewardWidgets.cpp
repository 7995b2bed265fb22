/*
 * Creates all widgets first, then initializes each from the entry at its index; an empty list
 * gives an empty vector.
 */
#include "screens/RewardWidgets.h"

std::vector<UIRewardItem> MakeRewardWidgets(const Vandrel::QM::Core::RewardItemList& list) {
  std::vector<UIRewardItem> widgets(list.rewardItems.size());
  for (std::size_t i = 0; i < widgets.size(); ++i) widgets[i].Initialize(list.rewardItems[i], false);
  return widgets;
}
