#pragma once
#include <cstdint>

#include "engine/Scheduler.h"

namespace Sim {

// Ties the engine's wall clock to frame time: from the start instant on, the
// clock shows the start plus the frame time that has passed plus the time
// skipped while the game was closed, so everything that runs on the local
// clock (chest upgrades, rune exploration, the daily and weekly renewals)
// happens as it would over that much play. It counts drawn frames only, so a
// battle played faster does not hurry the clock. Made before the player
// facade, its frame step runs first in every frame.
class SimClock {
 public:
  explicit SimClock(std::int64_t startUnixMicros);
  ~SimClock();
  SimClock(const SimClock&) = delete;
  SimClock& operator=(const SimClock&) = delete;

  std::int64_t StartUnixMicros() const { return start_; }
  // Frame time of the drawn frames since the start: the time of play.
  Engine::Ticks Elapsed() const { return elapsed_; }
  double ElapsedSeconds() const { return Engine::TicksToSeconds(Elapsed()); }
  // Clock time since the start: play and the time skipped.
  std::int64_t CalendarMicros() const { return Engine::TicksToMicros(Elapsed()) + skipped_; }
  double CalendarSeconds() const { return static_cast<double>(CalendarMicros()) / 1'000'000.0; }
  // Moves the clock on without frames (the game is closed meanwhile).
  void Skip(std::int64_t micros);

 private:
  std::int64_t start_;
  Engine::Ticks elapsed_ = 0;
  std::int64_t skipped_ = 0;
  Engine::Scheduler::FrameListenerId listener_;
};

}  // namespace Sim
