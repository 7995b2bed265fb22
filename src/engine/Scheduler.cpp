#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Engine.h"

namespace Engine {

namespace {

constexpr std::uint32_t SlotOf(Scheduler::TimerId id) { return static_cast<std::uint32_t>(id); }
constexpr std::uint32_t GenerationOf(Scheduler::TimerId id) { return static_cast<std::uint32_t>(id >> 32); }

// The heap functions build a max-heap: ordering by "ends later" puts the
// earliest end on top. A lambda, not a function pointer, so that it inlines.
constexpr auto EndsLater = [](const auto& a, const auto& b) {
  return a.due != b.due ? a.due > b.due : a.order > b.order;
};

}  // namespace

void Scheduler::Tick(Ticks dt) { Advance(dt, true); }

void Scheduler::Step(Ticks dt) { Advance(dt, false); }

void Scheduler::Advance(Ticks dt, bool drawnFrame) {
  // Waits started from here on (listeners, callbacks) belong to this frame.
  const std::uint64_t startedBefore = nextOrder_;
  now_ += std::max<Ticks>(0, dt);
  ++frame_;
  if (drawnFrame) RunFrameListeners(dt);
  FireEnded(startedBefore);
}

void Scheduler::RunFrameListeners(Ticks dt) {
  struct InFrame {
    bool& flag;
    explicit InFrame(bool& f) : flag(f) { flag = true; }
    ~InFrame() { flag = false; }
  };
  {
    const InFrame guard(inFrame_);
    // Indexing, not iterators: nothing is added to this vector while it runs.
    for (std::size_t i = 0; i < frameListeners_.size(); ++i) {
      if (!frameListeners_[i].removed) frameListeners_[i].callback(dt);
    }
  }
  std::erase_if(frameListeners_, [](const Listener& l) { return l.removed; });
  for (auto& added : addedDuringFrame_) frameListeners_.push_back(std::move(added));
  addedDuringFrame_.clear();
}

// Fires ended waits in order of their end time, then of their start. Only a
// wait started during this frame can have ended and still be skipped, and it
// sorts after every older one with the same end.
void Scheduler::FireEnded(std::uint64_t startedBefore) {
  while (!queue_.empty()) {
    const Due top = queue_.front();
    if (IsLive(top) && (top.due > now_ || top.order >= startedBefore)) break;
    std::pop_heap(queue_.begin(), queue_.end(), EndsLater);
    queue_.pop_back();
    if (!IsLive(top)) continue;
    Callback onEnd = std::move(timers_[top.slot].onEnd);
    FreeSlot(top.slot);
    if (onEnd) onEnd();
  }
}

bool Scheduler::IsLive(const Due& entry) const {
  const Timer& timer = timers_[entry.slot];
  return timer.pending && timer.generation == entry.generation;
}

void Scheduler::FreeSlot(std::uint32_t slot) {
  Timer& timer = timers_[slot];
  timer.pending = false;
  timer.onEnd = nullptr;
  freeSlots_.push_back(slot);
  --pending_;
}

Scheduler::TimerId Scheduler::Wait(double seconds, Callback onEnd) {
  std::uint32_t slot;
  if (freeSlots_.empty()) {
    slot = static_cast<std::uint32_t>(timers_.size());
    timers_.emplace_back();
  } else {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  }
  Timer& timer = timers_[slot];
  ++timer.generation;  // never 0, so no id is 0
  timer.onEnd = std::move(onEnd);
  timer.pending = true;
  ++pending_;
  const Ticks due = now_ + std::max<Ticks>(0, SecondsToTicks(seconds));
  queue_.push_back(Due{due, nextOrder_++, slot, timer.generation});
  std::push_heap(queue_.begin(), queue_.end(), EndsLater);
  return (static_cast<TimerId>(timer.generation) << 32) | slot;
}

void Scheduler::Cancel(TimerId id) {
  if (!IsPending(id)) return;
  FreeSlot(SlotOf(id));
  // Far-off cancelled waits would pile up in the heap until their end.
  if (queue_.size() > 2 * pending_ + 64) DropCancelledEntries();
  PopCancelledTop();
}

// Keeps a live wait on top, so that the next end is the top's.
void Scheduler::PopCancelledTop() {
  while (!queue_.empty() && !IsLive(queue_.front())) {
    std::pop_heap(queue_.begin(), queue_.end(), EndsLater);
    queue_.pop_back();
  }
}

std::optional<double> Scheduler::SecondsToNextWait() const {
  if (queue_.empty()) return std::nullopt;
  return TicksToSeconds(std::max<Ticks>(0, queue_.front().due - now_));
}

void Scheduler::DropCancelledEntries() {
  std::erase_if(queue_, [this](const Due& entry) { return !IsLive(entry); });
  std::make_heap(queue_.begin(), queue_.end(), EndsLater);
}

bool Scheduler::IsPending(TimerId id) const {
  const std::uint32_t slot = SlotOf(id);
  return slot < timers_.size() && timers_[slot].pending && timers_[slot].generation == GenerationOf(id);
}

Scheduler::FrameListenerId Scheduler::AddFrameListener(FrameCallback callback) {
  const FrameListenerId id = nextListenerId_++;
  (inFrame_ ? addedDuringFrame_ : frameListeners_).push_back(Listener{id, std::move(callback)});
  return id;
}

void Scheduler::RemoveFrameListener(FrameListenerId id) {
  std::erase_if(addedDuringFrame_, [id](const Listener& l) { return l.id == id; });
  if (inFrame_) {
    // The running listener may be this one: it is dropped after the frame.
    for (auto& l : frameListeners_) l.removed |= l.id == id;
  } else {
    std::erase_if(frameListeners_, [id](const Listener& l) { return l.id == id; });
  }
}

Scheduler& ScopedTimers::Sched() const { return scheduler_ ? *scheduler_ : Engine::Frames(); }

Scheduler::TimerId ScopedTimers::Wait(double seconds, Scheduler::Callback onEnd) {
  // Ended waits are dropped here, or ids_ would grow with each new wait.
  std::erase_if(ids_, [this](Scheduler::TimerId id) { return !Sched().IsPending(id); });
  const auto id = Sched().Wait(seconds, std::move(onEnd));
  ids_.push_back(id);
  return id;
}

void ScopedTimers::CancelAll() {
  // With the engine stopped and no scheduler of its own, the ids are just forgotten instead of
  // asking Engine::Frames().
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
  // A zero duration jumps straight to 1 when the delay ends. With a delay of 500000 ticks and a
  // duration of 1000000, 750000 ticks after the start gives 0.25.
  if (now <= begin) return duration == 0 && now >= begin ? 1.0f : 0.0f;
  if (duration <= 0 || now >= begin + duration) return 1.0f;
  return static_cast<float>(static_cast<double>(now - begin) / static_cast<double>(duration));
}

Tween Tween::Start(float from, float to, double duration, double delay, Scheduler::Callback onEnd) {
  Tween t;
  auto& frames = Engine::Frames();
  t.state_ = TweenState{frames.Now(), SecondsToTicks(delay), SecondsToTicks(duration), from, to};
  t.active_ = true;
  // Ids start at 1, so endTimer_ stays 0 when there is no end callback to cancel.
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
