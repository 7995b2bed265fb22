/*
 * Sets the engine's wall clock afresh from the start, elapsed and skipped totals on every frame
 * and skip.
 */
#include "sim/SimClock.h"

#include <algorithm>

#include "engine/Engine.h"

namespace Sim {

SimClock::SimClock(std::int64_t startUnixMicros)
    : start_(startUnixMicros), listener_(Engine::Frames().AddFrameListener([this](Engine::Ticks dt) {
        // A negative step counts as zero, so frames never turn the clock back.
        elapsed_ += std::max<Engine::Ticks>(0, dt);
        Engine::WallClock().SetFixed(start_ + CalendarMicros());
      })) {
  Engine::WallClock().SetFixed(start_);
}

SimClock::~SimClock() {
  // The listener captures this, so it must not outlive the object while frames run.
  if (Engine::IsRunning()) Engine::Frames().RemoveFrameListener(listener_);
}

void SimClock::Skip(std::int64_t micros) {
  skipped_ += micros;
  Engine::WallClock().SetFixed(start_ + CalendarMicros());
}

}  // namespace Sim
