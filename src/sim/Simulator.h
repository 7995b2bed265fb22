#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/Scheduler.h"
#include "sim/SimClock.h"
#include "sim/SimPolicy.h"
#include "sim/SimSession.h"
#include "sim/SimSnapshot.h"

class PlayerManager;

namespace Sim {

// Plays the player for a number of hours with a policy, on the real facade
// and battles, with frame time driving the wall clock. It records a snapshot
// every ten simulated minutes, at the summary's hours and at the end, checks the
// invariants at every snapshot and after saves, and stops with
// InvariantViolation when one breaks.
class Simulator {
 public:
  static constexpr double RowMinutes = 10.0;
  // Snapshots of the summary, besides the end.
  static constexpr double CheckpointHours[] = {1.0, 2.0, 5.0, 10.0, 24.0};
  // Every this many saves the files are read back.
  static constexpr int SaveCheckEvery = 5;

  struct Progress {
    double hours = 0.0;
    double runHours = 0.0;
    Snapshot snapshot;
  };

  // The clock must have been made before the facade (it runs first in every frame).
  Simulator(PlayerManager& player, const SimClock& clock, std::unique_ptr<Policy> policy, double runHours);
  ~Simulator();
  Simulator(const Simulator&) = delete;
  Simulator& operator=(const Simulator&) = delete;

  // Plays until the time is up.
  void Run();

  // Called once every simulated minute.
  std::function<void(const Progress&)> onProgress;

  const std::vector<Snapshot>& Rows() const { return rows_; }
  const std::vector<Snapshot>& Checkpoints() const { return checkpoints_; }
  const Session& GetSession() const { return session_; }
  double RunHours() const { return runHours_; }

 private:
  void OnFrame();
  Snapshot Take() const;
  void CheckInvariants() const;

  PlayerManager& player_;
  const SimClock& clock_;
  std::unique_ptr<Policy> policy_;
  double runHours_;
  Session session_;
  std::vector<Snapshot> rows_;
  std::vector<Snapshot> checkpoints_;
  std::size_t nextCheckpoint_ = 0;
  int nextRow_ = 0;
  int nextMinute_ = 1;
  int checkedSaves_ = 0;
  Engine::Scheduler::FrameListenerId listener_ = 0;
};

}  // namespace Sim
