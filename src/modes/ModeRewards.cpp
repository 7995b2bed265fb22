/*
 * Turns a reward cell into a reward list, keeping the table's order and any repeated material as
 * separate entries.
 */
#include "modes/ModeRewards.h"

using Vandrel::QM::Core::MaterialItemType;
using Vandrel::QM::Core::RewardItem;
using Vandrel::QM::Core::RewardItemList;

RewardItemList ReadRewardList(const ConfigRow& row, std::string_view column) {
  RewardItemList list;
  for (const auto& [type, number] : row.ReadPairs<MaterialItemType, int>(column)) {
    list.rewardItems.emplace_back(type, number);
  }
  return list;
}
