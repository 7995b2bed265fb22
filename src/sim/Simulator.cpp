/*
 * Drives a whole run: Run asks the policy for round after round, and the frames stepped inside
 * those rounds call OnFrame, which records and checks. Observation thus goes on in the middle of a
 * battle or a wait, without the policy's help. Run adds the closing snapshot itself.
 */
#include "sim/Simulator.h"

#include <iterator>
#include <stdexcept>

#include "battle/HeadlessBattle.h"
#include "engine/Engine.h"
#include "player/PlayerManager.h"
#include "sim/SimInvariants.h"

namespace Sim {
namespace {

constexpr Engine::Ticks TicksPerMinute = 60 * Engine::kTicksPerSecond;
constexpr double SecondsPerHour = 3600.0;

}  // namespace

Simulator::Simulator(PlayerManager& player, const SimClock& clock, std::unique_ptr<Policy> policy, double runHours)
    : player_(player),
      clock_(clock),
      policy_(std::move(policy)),
      runHours_(runHours),
      session_(player, clock, runHours * SecondsPerHour),
      checkedSaves_(player.SaveCount()) {
  // Checked before the listener is added, because a constructor that throws runs no destructor to
  // remove it.
  if (!policy_) throw std::invalid_argument("the simulator needs a policy");
  listener_ = Engine::Frames().AddFrameListener([this](float) { OnFrame(); });
}

Simulator::~Simulator() {
  // The engine may have been shut down first, and then there is no listener to remove.
  if (Engine::IsRunning()) Engine::Frames().RemoveFrameListener(listener_);
}

void Simulator::Run() {
  OnFrame();  // the state at the start
  while (!session_.TimeUp()) {
    const Engine::Ticks before = clock_.Elapsed();
    policy_->PlayRound(session_);
    // Without this frame, a policy that does nothing would keep the loop going forever.
    if (clock_.Elapsed() == before) Engine::Frames().Tick(HeadlessBattle::FrameSeconds);  // every round takes time
  }
  // The end, after what the last round did at its last instant.
  rows_.push_back(Take());
  // A 5 hour run has checkpoints at 1 and 2 hours, and the end stands in for the one at 5.
  if (checkpoints_.empty() || checkpoints_.back().hours < runHours_) checkpoints_.push_back(rows_.back());
  CheckInvariants();
}

Snapshot Simulator::Take() const {
  return TakeSnapshot(player_, session_.battles, clock_.ElapsedSeconds() / SecondsPerHour);
}

void Simulator::CheckInvariants() const {
  if (player_.FailedSaveCount() > 0) throw InvariantViolation("a save of the player failed");
  if (auto violation = FindViolation(player_)) throw InvariantViolation(*violation);
}

// After the facade's own step: snapshots on the minute, the invariants, the
// save files after every few saves, and what has opened.
void Simulator::OnFrame() {
  const Engine::Ticks elapsed = clock_.Elapsed();
  const double hours = clock_.ElapsedSeconds() / SecondsPerHour;
  session_.features.Observe(player_, clock_.ElapsedSeconds());
  const auto rowTicks = static_cast<Engine::Ticks>(RowMinutes) * TicksPerMinute;
  // The row number is multiplied, not added to the last time, so late frames do not shift later
  // rows. Starting at 0, it gives rows at 0, 10 and 20 minutes; the end is left to Run.
  if (elapsed >= nextRow_ * rowTicks && hours < runHours_) {
    ++nextRow_;
    rows_.push_back(Take());
    CheckInvariants();
  }
  constexpr std::size_t checkpointCount = std::size(CheckpointHours);
  // A loop, so one long frame can pass several checkpoints.
  while (nextCheckpoint_ < checkpointCount && CheckpointHours[nextCheckpoint_] < runHours_ &&
         hours >= CheckpointHours[nextCheckpoint_]) {
    ++nextCheckpoint_;
    checkpoints_.push_back(Take());
  }
  // Remembering the count keeps the files from being read again on each frame until the next save.
  if (player_.SaveCount() != checkedSaves_) {
    checkedSaves_ = player_.SaveCount();
    if (checkedSaves_ % SaveCheckEvery == 0) {
      if (auto mismatch = FindSaveMismatch(player_)) throw InvariantViolation(*mismatch);
    }
  }
  // Counting from 1 puts the first report after one full minute.
  if (onProgress && elapsed >= nextMinute_ * TicksPerMinute) {
    ++nextMinute_;
    onProgress({hours, runHours_, Take()});
  }
}

}  // namespace Sim
