#pragma once
#include <cmath>
#include <cstdint>

namespace Engine {

// Frame time is kept in whole ticks of 1/3,600,000,000 s: frames of 1/24,
// 1/25, 1/30, 1/48, 1/50, 1/60, 1/90, 1/100, 1/120 and 1/144 s and whole
// microseconds are all whole numbers of them, so sums of frame steps are exact.
using Ticks = std::int64_t;
inline constexpr Ticks kTicksPerSecond = 3'600'000'000;
inline constexpr Ticks kTicksPerMicrosecond = kTicksPerSecond / 1'000'000;

// The exact step of a frame at a steady rate.
inline constexpr Ticks TicksPerFrame(int framesPerSecond) { return kTicksPerSecond / framesPerSecond; }

// A duration given in seconds (a table's or a constant's decimal): rounded to
// whole microseconds, so the float noise of a value like 0.1f never pushes a
// wait past the frame at which its time has passed.
inline Ticks SecondsToTicks(double seconds) {
  return static_cast<Ticks>(std::llround(seconds * 1e6)) * kTicksPerMicrosecond;
}
// A measured frame time in seconds: rounded to the nearest tick.
inline Ticks FrameSecondsToTicks(double seconds) {
  return static_cast<Ticks>(std::llround(seconds * static_cast<double>(kTicksPerSecond)));
}
inline double TicksToSeconds(Ticks ticks) { return static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond); }
// Whole microseconds of frame time (the wall clock's unit), rounded down.
inline constexpr std::int64_t TicksToMicros(Ticks ticks) {
  return ticks >= 0 ? ticks / kTicksPerMicrosecond : -((-ticks + kTicksPerMicrosecond - 1) / kTicksPerMicrosecond);
}

}  // namespace Engine
