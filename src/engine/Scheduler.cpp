#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Engine.h"

namespace Engine {

void Scheduler::Tick(float dt) { Advance(dt, true); }

void Scheduler::Step(float dt) { Advance(dt, false); }

void Scheduler::Advance(float dt, bool drawnFrame) {
  now_ += std::max<Ticks>(0, SecondsToTicks(dt));
  ++frame_;

  // Listeners added during this frame start on the next one.
  if (drawnFrame) {
    const auto listeners = frameListeners_;
    for (const auto& [id, callback] : listeners) {
      const bool stillThere = std::any_of(frameListeners_.begin(), frameListeners_.end(),
                                          [id = id](const auto& l) { return l.first == id; });
      if (stillThere) callback(dt);
    }
  }

  // Fire ended waits in order of their end time, then of their start. Only
  // a wait started during this frame can have ended and still be skipped.
  for (;;) {
    auto next = timers_.begin();
    while (next != timers_.end() && next->first.first <= now_ && next->second.startFrame >= frame_) ++next;
    if (next == timers_.end() || next->first.first > now_) break;
    Callback onEnd = std::move(next->second.onEnd);
    dueOf_.erase(next->first.second);
    timers_.erase(next);
    if (onEnd) onEnd();
  }
}

Scheduler::TimerId Scheduler::Wait(double seconds, Callback onEnd) {
  const TimerId id = nextId_++;
  const Ticks due = now_ + std::max<Ticks>(0, SecondsToTicks(seconds));
  timers_.emplace(std::pair{due, id}, Timer{frame_, std::move(onEnd)});
  dueOf_.emplace(id, due);
  return id;
}

void Scheduler::Cancel(TimerId id) {
  const auto it = dueOf_.find(id);
  if (it == dueOf_.end()) return;
  timers_.erase(std::pair{it->second, id});
  dueOf_.erase(it);
}

std::optional<double> Scheduler::SecondsToNextWait() const {
  if (timers_.empty()) return std::nullopt;
  return TicksToSeconds(std::max<Ticks>(0, timers_.begin()->first.first - now_));
}

bool Scheduler::IsPending(TimerId id) const { return dueOf_.count(id) != 0; }

Scheduler::FrameListenerId Scheduler::AddFrameListener(FrameCallback callback) {
  const FrameListenerId id = nextId_++;
  frameListeners_.emplace_back(id, std::move(callback));
  return id;
}

void Scheduler::RemoveFrameListener(FrameListenerId id) {
  std::erase_if(frameListeners_, [id](const auto& l) { return l.first == id; });
}

Scheduler& ScopedTimers::Sched() const { return scheduler_ ? *scheduler_ : Engine::Frames(); }

Scheduler::TimerId ScopedTimers::Wait(double seconds, Scheduler::Callback onEnd) {
  std::erase_if(ids_, [this](Scheduler::TimerId id) { return !Sched().IsPending(id); });
  const auto id = Sched().Wait(seconds, std::move(onEnd));
  ids_.push_back(id);
  return id;
}

void ScopedTimers::CancelAll() {
  if (!Engine::IsRunning() && !scheduler_) {
    ids_.clear();
    return;
  }
  for (auto id : ids_) Sched().Cancel(id);
  ids_.clear();
}

std::size_t ScopedTimers::Pending() const {
  return static_cast<std::size_t>(
      std::count_if(ids_.begin(), ids_.end(), [this](Scheduler::TimerId id) { return Sched().IsPending(id); }));
}

float TweenState::Progress(Ticks now) const {
  const Ticks begin = start + delay;
  if (now <= begin) return duration == 0 && now >= begin ? 1.0f : 0.0f;
  if (duration <= 0 || now >= begin + duration) return 1.0f;
  return static_cast<float>(static_cast<double>(now - begin) / static_cast<double>(duration));
}

Tween Tween::Start(float from, float to, double duration, double delay, Scheduler::Callback onEnd) {
  Tween t;
  auto& frames = Engine::Frames();
  t.state_ = TweenState{frames.Now(), SecondsToTicks(delay), SecondsToTicks(duration), from, to};
  t.active_ = true;
  if (onEnd) t.endTimer_ = frames.Wait(delay + duration, std::move(onEnd));
  return t;
}

float Tween::Value() const { return state_.Value(Engine::Frames().Now()); }
float Tween::Progress() const { return state_.Progress(Engine::Frames().Now()); }
bool Tween::Done() const { return state_.Done(Engine::Frames().Now()); }

void Tween::Kill() {
  if (endTimer_ != 0 && Engine::IsRunning()) Engine::Frames().Cancel(endTimer_);
  endTimer_ = 0;
  active_ = false;
}

}  // namespace Engine
