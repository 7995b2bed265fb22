/*
 * Holds the day's store offers and exchange counts, and replaces them together when the calendar
 * day of the last reset has ended.
 */
#include "economy/StoreInfoManager.h"

#include <utility>

#include "core/JsonConventions.h"

namespace Vandrel::QM::Core {

StoreInfoManager StoreInfoManager::Default() {
  StoreInfoManager record;
  record.ResetData();
  return record;
}

bool StoreInfoManager::NeedCheckTime(TimeSpan& timeSpan) {
  ResetDataTime = DateTime::NowIfLater(ResetDataTime);
  // A reset at 20:00 leaves 2.5 hours at 21:30; at 00:10 the next day the span is minus 10
  // minutes, which triggers the renewal.
  timeSpan = ResetDataTime.Date().AddDays(1) - DateTime::Now();
  if (timeSpan > TimeSpan::Zero) return true;
  ResetData();
  return false;
}

void StoreInfoManager::ResetData() {
  // Drawn first: a store table that fails leaves the old offers.
  std::vector<Store> stores;
  for (std::size_t i = 0; i < StoreCount; ++i) stores.push_back(Store::NewStore());
  FreeRefresh = DailyFreeRefresh;
  TodayStores = std::move(stores);
  ResetDataTime = DateTime::Now();
  gemExchangeDailyInfo = GemExchangeDaily();
}

}  // namespace Vandrel::QM::Core
