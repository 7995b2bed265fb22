/*
 * Runs the whole simulation: for each sitting it opens a game on a new facade, lets the policy
 * play rounds until the time is up, then saves, checks and closes. Recording hangs on a frame
 * listener, so rows, checkpoints and checks happen inside the frames that the policy's actions
 * step. The listener and the session both use the facade and must be gone before it is destroyed.
 * A broken invariant leaves Run as an exception.
 */
#include "sim/Simulator.h"

#include <stdexcept>

#include "battle/HeadlessBattle.h"
#include "engine/Engine.h"
#include "player/PlayerManager.h"
#include "sim/SimInvariants.h"

namespace Sim {
namespace {

constexpr Engine::Ticks TicksPerMinute = 60 * Engine::kTicksPerSecond;
constexpr double SecondsPerHour = 3600.0;
constexpr double HoursPerDay = 24.0;
constexpr double MicrosPerHour = SecondsPerHour * 1'000'000.0;

std::vector<double> CheckpointHours(ScheduleKind schedule, double runHours) {
  std::vector<double> hours;
  if (schedule == ScheduleKind::Nonstop) {
    for (const double h : Simulator::NonstopCheckpointHours) hours.push_back(h);
  } else {
    for (const double d : Simulator::ScheduleCheckpointDays) hours.push_back(d * HoursPerDay);
  }
  // Hours at or past the end are dropped, since Run records the end itself: a nonstop run of 24
  // hours keeps 1, 2, 5 and 10.
  std::erase_if(hours, [runHours](double h) { return h >= runHours; });
  return hours;
}

}  // namespace

Simulator::Simulator(SimClock& clock, std::unique_ptr<Policy> policy, ScheduleKind schedule, double runHours)
    : clock_(clock),
      policy_(std::move(policy)),
      schedule_(schedule),
      runHours_(runHours),
      checkpointHours_(CheckpointHours(schedule, runHours)),
      session_(clock) {
  if (!policy_) throw std::invalid_argument("the simulator needs a policy");
}

Simulator::~Simulator() {
  // The facade is still here only when Run was left by an exception; CloseGame has otherwise
  // removed the listener already.
  if (player_ && Engine::IsRunning()) Engine::Frames().RemoveFrameListener(listener_);
  session_.Close();
}

double Simulator::Hours() const { return clock_.CalendarSeconds() / SecondsPerHour; }

void Simulator::Run() {
  const auto runMicros = static_cast<std::int64_t>(runHours_ * MicrosPerHour);
  const std::vector<Sitting> sittings = Sittings(schedule_, clock_.StartUnixMicros(), runMicros);
  for (std::size_t i = 0; i < sittings.size(); ++i) {
    OpenGame(sittings[i]);
    if (i == 0) OnFrame();  // the state at the start
    PlaySitting();
    const bool last = i + 1 == sittings.size();
    if (last) {
      // The end, after what the last round did at its last instant (which may have had its row).
      Snapshot end = Take();
      // Two rows with the same play time would describe one instant, so the later state replaces
      // the earlier.
      if (!rows_.empty() && rows_.back().activeHours == end.activeHours) rows_.pop_back();
      rows_.push_back(end);
      TakeCheckpoints(runHours_, true);
      // A checkpoint labelled at or after the last row's hour already holds the final state, so
      // the end is not added twice.
      if (checkpoints_.empty() || checkpoints_.back().hours < rows_.back().hours) checkpoints_.push_back(rows_.back());
    } else {
      // Nothing but the clock moves until the next sitting: the state now is the state then.
      TakeCheckpoints(static_cast<double>(sittings[i + 1].from) / MicrosPerHour, true);
    }
    CloseGame();
  }
}

void Simulator::OpenGame(const Sitting& sitting) {
  const std::int64_t closed = sitting.from - clock_.CalendarMicros();
  // A sitting that ran past the start of the next leaves nothing to skip; the clock is not turned
  // back.
  if (closed > 0) clock_.Skip(closed);
  player_ = std::make_unique<PlayerManager>();
  listener_ = Engine::Frames().AddFrameListener([this](Engine::Ticks) { OnFrame(); });  // after the facade's step
  // Counting starts from the new facade's own number, so only saves made from here on trigger a
  // read-back.
  checkedSaves_ = player_->SaveCount();
  session_.Open(*player_, static_cast<double>(sitting.to - sitting.from) / 1'000'000.0);
}

void Simulator::CloseGame() {
  // Saving comes first so that the files hold the present state when they are compared with the
  // player.
  const SaveResult saved = player_->SaveData();
  if (!saved.ok) throw InvariantViolation("closing the game, the save failed: " + saved.error);
  CheckInvariants();
  if (auto mismatch = FindSaveMismatch(*player_)) throw InvariantViolation(*mismatch);
  session_.Close();
  Engine::Frames().RemoveFrameListener(listener_);
  player_.reset();
}

void Simulator::PlaySitting() {
  while (!session_.TimeUp()) {
    // A round that steps no frame would leave the clock standing and this loop would never end, so
    // one frame is stepped for it.
    const Engine::Ticks before = clock_.Elapsed();
    policy_->PlayRound(session_);
    if (clock_.Elapsed() == before) Engine::Frames().Tick(HeadlessBattle::FrameTicks);  // every round takes time
  }
}

Snapshot Simulator::Take() const { return TakeSnapshot(session_, Hours(), clock_.ElapsedSeconds() / SecondsPerHour); }

void Simulator::TakeCheckpoints(double upToHours, bool atTheirHour) {
  while (nextCheckpoint_ < checkpointHours_.size() && checkpointHours_[nextCheckpoint_] <= upToHours) {
    Snapshot snapshot = Take();
    // The state is taken now but carries the checkpoint's hour: when a sitting ends at hour 22 and
    // the next starts at 32, the 24-hour snapshot shows the state of hour 22. Its activeHours stay
    // as they are.
    if (atTheirHour) snapshot.hours = checkpointHours_[nextCheckpoint_];
    checkpoints_.push_back(snapshot);
    ++nextCheckpoint_;
  }
}

void Simulator::CheckInvariants() const {
  if (player_->FailedSaveCount() > 0) throw InvariantViolation("a save of the player failed");
  if (auto violation = FindViolation(*player_)) throw InvariantViolation(*violation);
}

// After the facade's own step: snapshots every ten minutes of play, the
// invariants, the save files after every few saves, and what has opened.
void Simulator::OnFrame() {
  const Engine::Ticks elapsed = clock_.Elapsed();
  const double hours = Hours();
  session_.features.Observe(*player_, clock_.ElapsedSeconds());
  const auto rowTicks = static_cast<Engine::Ticks>(RowMinutes) * TicksPerMinute;
  if (elapsed >= nextRow_ * rowTicks) {
    ++nextRow_;
    // The row is stored before the checks, so a state that breaks an invariant is still found in
    // Rows().
    rows_.push_back(Take());
    CheckInvariants();
  }
  TakeCheckpoints(hours, false);
  // Without this comparison a count resting on a multiple of five would read the files back in
  // every frame.
  if (player_->SaveCount() != checkedSaves_) {
    checkedSaves_ = player_->SaveCount();
    if (checkedSaves_ % SaveCheckEvery == 0) {
      if (auto mismatch = FindSaveMismatch(*player_)) throw InvariantViolation(*mismatch);
    }
  }
  // nextMinute_ starts at 1, so the call made at the very start reports no progress.
  if (onProgress && elapsed >= nextMinute_ * TicksPerMinute) {
    ++nextMinute_;
    onProgress({hours, runHours_, Take()});
  }
}

}  // namespace Sim
