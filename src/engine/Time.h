#pragma once
#include <cmath>
#include <cstdint>

namespace Engine {

// Frame time is kept in whole microseconds so that sums of frame steps are exact.
using Ticks = std::int64_t;
inline constexpr Ticks kTicksPerSecond = 1'000'000;

inline Ticks SecondsToTicks(double seconds) {
  return static_cast<Ticks>(std::llround(seconds * static_cast<double>(kTicksPerSecond)));
}
inline double TicksToSeconds(Ticks ticks) {
  return static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond);
}

}  // namespace Engine
