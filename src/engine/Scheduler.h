#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Time.h"

namespace Engine {

// The frame driver. Everything time-driven advances from Tick(dt).
//
// A wait of t seconds ends on the first frame at which t has passed since it
// began; the overshoot is not carried over (a wait started from a callback
// begins at the current frame time). A wait started during a frame is first
// checked on the next frame, even when its duration is 0.
class Scheduler {
 public:
  using TimerId = std::uint64_t;
  using FrameListenerId = std::uint64_t;
  using Callback = std::function<void()>;
  using FrameCallback = std::function<void(Ticks dt)>;

  // Advances frame time by exactly dt ticks: runs the frame listeners in the
  // order they were added, then every wait that has ended, in order of its
  // end time.
  void Tick(Ticks dt);
  // The same for a frame time measured in seconds, rounded to the nearest tick.
  void TickSeconds(double dt) { Tick(FrameSecondsToTicks(dt)); }
  // A further logic step of dt within the same drawn frame (a battle played
  // faster): frame time and waits advance exactly as in Tick, but the frame
  // listeners do not run, so what keeps real time (the autosave, the clock
  // of a scripted run) is not sped up.
  void Step(Ticks dt);
  // Seconds go through TickSeconds: a float here would be cut to 0 ticks.
  void Tick(float) = delete;
  void Tick(double) = delete;
  void Step(float) = delete;
  void Step(double) = delete;

  Ticks Now() const { return now_; }
  double NowSeconds() const { return TicksToSeconds(now_); }
  std::uint64_t FrameCount() const { return frame_; }

  TimerId Wait(double seconds, Callback onEnd);
  void Cancel(TimerId id);
  bool IsPending(TimerId id) const;
  std::size_t PendingCount() const { return pending_; }
  // Frame time until the first pending wait ends (0 when one has ended); none without a wait.
  std::optional<double> SecondsToNextWait() const;

  FrameListenerId AddFrameListener(FrameCallback callback);
  void RemoveFrameListener(FrameListenerId id);

 private:
  // Waits live in reused slots and a binary heap of their end times, so a
  // battle's steady stream of short waits allocates nothing once warm. A
  // cancelled wait leaves its heap entry behind (never on top); the slot's
  // generation tells it apart from a later wait in the same slot.
  struct Timer {
    Callback onEnd;
    std::uint32_t generation = 0;
    bool pending = false;
  };
  struct Due {
    Ticks due;
    std::uint64_t order;  // start order: ties end in the order they began
    std::uint32_t slot;
    std::uint32_t generation;
  };
  struct Listener {
    FrameListenerId id;
    FrameCallback callback;
    bool removed = false;
  };

  void Advance(Ticks dt, bool drawnFrame);
  bool IsLive(const Due& entry) const;
  void FreeSlot(std::uint32_t slot);
  void RunFrameListeners(Ticks dt);
  void FireEnded(std::uint64_t startedBefore);
  void DropCancelledEntries();
  void PopCancelledTop();

  Ticks now_ = 0;
  std::uint64_t frame_ = 0;
  std::uint64_t nextOrder_ = 0;
  std::size_t pending_ = 0;
  std::vector<Timer> timers_;
  std::vector<std::uint32_t> freeSlots_;
  std::vector<Due> queue_;  // a min-heap on (due, order)
  FrameListenerId nextListenerId_ = 1;
  std::vector<Listener> frameListeners_;
  // Listeners added while the listeners run start on the next frame.
  std::vector<Listener> addedDuringFrame_;
  bool inFrame_ = false;
};

// Cancels its waits when it goes away: an object that schedules callbacks on
// itself holds one, so nothing runs after it is destroyed.
class ScopedTimers {
 public:
  explicit ScopedTimers(Scheduler* scheduler = nullptr) : scheduler_(scheduler) {}
  ScopedTimers(const ScopedTimers&) = delete;
  ScopedTimers& operator=(const ScopedTimers&) = delete;
  ~ScopedTimers() { CancelAll(); }

  Scheduler::TimerId Wait(double seconds, Scheduler::Callback onEnd);
  void CancelAll();
  std::size_t Pending() const;

 private:
  Scheduler& Sched() const;
  Scheduler* scheduler_;
  std::vector<Scheduler::TimerId> ids_;
};

// A tween is a timed request that the client animates; logic reads its
// progress and may get a callback at its end.
struct TweenState {
  Ticks start = 0;
  Ticks delay = 0;
  Ticks duration = 0;
  float from = 0.0f;
  float to = 1.0f;

  // 0 before the delay has passed, 1 at and after the end.
  float Progress(Ticks now) const;
  float Value(Ticks now) const { return from + (to - from) * Progress(now); }
  bool Done(Ticks now) const { return now >= start + delay + duration; }
};

class Tween {
 public:
  Tween() = default;
  // Starts at the scheduler's current time; onEnd (optional) runs at the end.
  static Tween Start(float from, float to, double duration, double delay = 0.0, Scheduler::Callback onEnd = nullptr);
  float Value() const;
  float Progress() const;
  bool Done() const;
  bool Running() const { return active_ && !Done(); }
  double Duration() const { return TicksToSeconds(state_.duration); }
  double Delay() const { return TicksToSeconds(state_.delay); }
  const TweenState& State() const { return state_; }
  void Kill();

 private:
  TweenState state_;
  Scheduler::TimerId endTimer_ = 0;
  bool active_ = false;
};

}  // namespace Engine
