/*
 * Reads the time in microseconds and relates it to local time. A value in fixed_ takes the place
 * of the system clock until it is cleared. The offset and text conversions are static: they ignore
 * a frozen clock and use the process's time zone.
 */
#include "engine/Clock.h"

#include <chrono>
#include <ctime>
#include <iomanip>
#include <sstream>

namespace Engine {

std::int64_t Clock::NowUnixMicros() const {
  if (fixed_) return *fixed_;
  using namespace std::chrono;
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t Clock::LocalOffsetSeconds(std::int64_t unixMicros) {
  std::int64_t seconds = unixMicros / 1'000'000;
  // Division rounds toward zero, so a fraction before 1970 needs one second less: -1 microsecond
  // gives 0, then -1.
  if (unixMicros % 1'000'000 < 0) --seconds;
  const auto t = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return 0;
  return local.tm_gmtoff;
}

std::optional<std::int64_t> Clock::ParseLocalTime(const std::string& text) {
  std::tm tm{};
  std::istringstream in(text);
  in >> std::get_time(&tm, "%Y-%m-%d %H:%M:%S");
  if (in.fail() || in.peek() != std::char_traits<char>::eof()) return std::nullopt;
  // A negative flag lets mktime work out whether daylight saving applies.
  tm.tm_isdst = -1;
  const std::tm asRead = tm;
  const std::time_t t = std::mktime(&tm);
  if (t == static_cast<std::time_t>(-1)) return std::nullopt;
  // mktime moves an impossible date (February 30th, hour 25) or a time skipped by daylight saving to another one.
  const bool moved = tm.tm_year != asRead.tm_year || tm.tm_mon != asRead.tm_mon || tm.tm_mday != asRead.tm_mday ||
                     tm.tm_hour != asRead.tm_hour || tm.tm_min != asRead.tm_min || tm.tm_sec != asRead.tm_sec;
  if (moved) return std::nullopt;
  return static_cast<std::int64_t>(t) * 1'000'000;
}

void Clock::Advance(std::int64_t micros) {
  // A running clock freezes at the present moment first, and from then on moves only by hand.
  if (!fixed_) fixed_ = NowUnixMicros();
  *fixed_ += micros;
}

}  // namespace Engine
