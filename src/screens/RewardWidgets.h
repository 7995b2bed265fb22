#pragma once
#include <vector>

#include "battle/UIRewardItem.h"
#include "core/RewardItem.h"

// One reward widget without effect per entry of a list, in order: what the
// mode screens show of the rewards to come.
std::vector<UIRewardItem> MakeRewardWidgets(const Vandrel::QM::Core::RewardItemList& list);
