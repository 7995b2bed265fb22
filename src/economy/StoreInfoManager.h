#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/DateTime.h"
#include "economy/GemExchangeDaily.h"
#include "economy/Store.h"

namespace Vandrel::QM::Core {

// The store's state: the day's mystery goods and limited exchanges, renewed
// at the first look after local midnight.
class StoreInfoManager {
 public:
  static constexpr const char* UserDataKey = "StoreInfoManager";
  static constexpr std::size_t StoreCount = 6;
  static constexpr std::int32_t DailyFreeRefresh = 5;

  // The offers of a first day, renewed now.
  static StoreInfoManager Default();

  // timeSpan: from now to the midnight that ends the day of ResetDataTime.
  // True while that lies ahead; otherwise the offers are renewed and false.
  [[nodiscard]] bool NeedCheckTime(TimeSpan& timeSpan);
  // Six new goods and full exchange counts, dated now.
  void ResetData();

  std::vector<Store> TodayStores;
  std::int32_t FreeRefresh = DailyFreeRefresh;  // no rule reads it
  // A record that lacks it renews at the first look.
  DateTime ResetDataTime = DateTime::MinValue;
  GemExchangeDaily gemExchangeDailyInfo;
};

}  // namespace Vandrel::QM::Core
