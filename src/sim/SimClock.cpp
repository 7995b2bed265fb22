#include "sim/SimClock.h"

#include "engine/Engine.h"

namespace Sim {

// Frame ticks and clock times are both microseconds.
SimClock::SimClock(std::int64_t startUnixMicros)
    : start_(startUnixMicros),
      frameStart_(Engine::Frames().Now()),
      listener_(Engine::Frames().AddFrameListener(
          [this](float) { Engine::WallClock().SetFixed(start_ + CalendarMicros()); })) {
  Engine::WallClock().SetFixed(start_);
}

SimClock::~SimClock() {
  if (Engine::IsRunning()) Engine::Frames().RemoveFrameListener(listener_);
}

Engine::Ticks SimClock::Elapsed() const { return Engine::Frames().Now() - frameStart_; }

void SimClock::Skip(std::int64_t micros) {
  skipped_ += micros;
  Engine::WallClock().SetFixed(start_ + CalendarMicros());
}

}  // namespace Sim
