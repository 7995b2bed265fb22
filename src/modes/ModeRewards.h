#pragma once
#include <string_view>

#include "core/ConfigTable.h"
#include "core/RewardItem.h"

// A reward cell of the mode tables: "Gem:60,Chest:39", material names and
// amounts in the order listed.
Vandrel::QM::Core::RewardItemList ReadRewardList(const ConfigRow& row, std::string_view column);
