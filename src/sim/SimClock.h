#pragma once
#include <cstdint>

#include "engine/Scheduler.h"

namespace Sim {

// Ties the engine's wall clock to frame time: from the start instant on, the
// clock shows the start plus the frame time that has passed, so everything
// that runs on the local clock (chest upgrades, rune exploration, the daily
// and weekly renewals) happens as it would over that much play. Made before
// the player facade, its frame step runs first in every frame.
class SimClock {
 public:
  explicit SimClock(std::int64_t startUnixMicros);
  ~SimClock();
  SimClock(const SimClock&) = delete;
  SimClock& operator=(const SimClock&) = delete;

  std::int64_t StartUnixMicros() const { return start_; }
  // Frame time since the start.
  Engine::Ticks Elapsed() const;
  double ElapsedSeconds() const { return Engine::TicksToSeconds(Elapsed()); }

 private:
  std::int64_t start_;
  Engine::Ticks frameStart_;
  Engine::Scheduler::FrameListenerId listener_;
};

}  // namespace Sim
