#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "economy/StoreInfoManager.h"
#include "engine/Scheduler.h"
#include "screens/GemExchangeUIItem.h"
#include "screens/MysteryStoreUIItem.h"

// The exchange pages of the store: the day's six mystery goods with the
// countdown to their renewal and the material exchange rows. While shown it
// looks at the time every second and fills everything again after a renewal.
class GemExchangeUIDirector {
 public:
  static constexpr double TickSeconds = 1.0;

  GemExchangeUIDirector();
  ~GemExchangeUIDirector();
  GemExchangeUIDirector(const GemExchangeUIDirector&) = delete;
  GemExchangeUIDirector& operator=(const GemExchangeUIDirector&) = delete;

  // "{0}:{1}:{2}": hours (whole days as 24 each), minutes and seconds, two digits at least.
  static std::string CountdownText(const TimeSpan& timeLeft);

  // The page is shown: renews the offers when their day has passed and fills the goods and rows.
  void OnShow();
  // Stops looking at the time.
  void OnHide();
  // Once a second while shown: the countdown, or everything filled again after a renewal.
  void Tick();
  void FillAll();

  bool shown = false;
  std::array<MysteryStoreUIItem, Vandrel::QM::Core::StoreInfoManager::StoreCount> mysteryItems;
  std::vector<GemExchangeUIItem> exchangeRows;
  TimeSpan timeLeft;
  std::string countdownText;

 private:
  void ScheduleTick();
  // Renews the offers when their day has passed and shows the time left; true after a renewal.
  [[nodiscard]] bool CheckTime();

  Engine::ScopedTimers timers_;
};
