#pragma once
#include <cstdint>

#include "engine/Scheduler.h"

// The hint on the mission bar: it pulses once each time a mission advances,
// so that the player notices the progress.
class UIMissionHint {
 public:
  static constexpr double PulseTime = 0.6;
  // The hint's largest scale, halfway through a pulse.
  static constexpr float PulseScale = 1.25f;

  UIMissionHint();
  ~UIMissionHint();
  UIMissionHint(const UIMissionHint&) = delete;
  UIMissionHint& operator=(const UIMissionHint&) = delete;

  void OnAdvanceNewTask(std::int32_t Id);
  // 1 at rest, rising to PulseScale and back during a pulse.
  float Scale() const;
  bool IsPulsing() const { return pulse.Running(); }

  // 0 to 1 over PulseTime; a new advance restarts it.
  Engine::Tween pulse;
};
