/*
 * Describes how rewards, reward lists and daily records are saved, as tables of fields that the
 * generic SaveForm code walks for both writing and reading.
 */
#pragma once
#include "core/RewardItem.h"
#include "core/SaveForm.h"

template <>
struct SaveForm<Vandrel::QM::Core::RewardItem> {
  using T = Vandrel::QM::Core::RewardItem;
  static constexpr const char* what = "a reward";
  static constexpr auto fields =
      std::tuple{SaveField("rewardItemType", &T::rewardItemType), SaveField("number", &T::number)};
};

template <>
struct SaveForm<Vandrel::QM::Core::RewardItemList> {
  using T = Vandrel::QM::Core::RewardItemList;
  static constexpr const char* what = "a reward list";
  // Entries are appended to those the list already holds, and an entry that is not a JSON object
  // throws.
  static constexpr auto fields =
      std::tuple{SaveField("rewardItems", &T::rewardItems, AsRecordList<Vandrel::QM::Core::RewardItem>{"a reward"})};
};

template <>
struct SaveForm<Vandrel::QM::Core::DailyInfo> {
  using T = Vandrel::QM::Core::DailyInfo;
  static constexpr const char* what = "a day's record";
  static constexpr auto fields = std::tuple{SaveField("DataString", &T::DateString)};  // spelled as saved games hold it
};
