#pragma once
#include <any>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Enums.h"
#include "core/GameUtil.h"

namespace Vandrel::QM::Core {

// One (material, amount) entry of what a mode, mission or purchase gives.
class RewardItem {
 public:
  RewardItem() = default;
  RewardItem(MaterialItemType type, std::int32_t count);

  // "Icon_{0}" with the material's member name.
  std::string IconName() const;
  // The special icon when isSpecial, else the material's icon; empty for a
  // material that has none.
  std::string GetIconPath() const;

  MaterialItemType rewardItemType{};
  std::int32_t number = 0;

  // Display only; never saved.
  bool isSpecial = false;
  std::string specialIconPath;
  ItemGrade specialItemGrade{};
  std::any ExtraParam;
};

class RewardItemList {
 public:
  RewardItemList() = default;
  explicit RewardItemList(std::vector<RewardItem> list) : rewardItems(std::move(list)) {}

  int Count() const { return static_cast<int>(rewardItems.size()); }
  void AddRewards(const std::vector<RewardItem>& list);

  std::vector<RewardItem> rewardItems;
};

// Base of the daily records: their counters are valid for the local date
// DateString ("yyyy-MM-dd").
class DailyInfo {
 public:
  virtual ~DailyInfo() = default;
  // Dates the record today; derived records also reset their own counters.
  virtual void CreateInit();
  bool IsToday() const { return DateString == GameUtil::TodayDateString(); }

  std::string DateString;
};

// The daily reset: a missing record, or one of another day, is replaced by a
// fresh one dated today. Works with unique_ptr and shared_ptr; returns
// whether the record was replaced.
template <class Pointer>
bool RenewDailyInfo(Pointer& record) {
  using Record = typename Pointer::element_type;
  static_assert(std::is_base_of_v<DailyInfo, Record>, "daily records derive from DailyInfo");
  if (record && record->IsToday()) return false;
  record.reset(new Record());
  record->CreateInit();
  return true;
}

}  // namespace Vandrel::QM::Core
