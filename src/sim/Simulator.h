#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/Scheduler.h"
#include "sim/SimClock.h"
#include "sim/SimPolicy.h"
#include "sim/SimSchedule.h"
#include "sim/SimSession.h"
#include "sim/SimSnapshot.h"

class PlayerManager;

namespace Sim {

// Plays the player with a policy on a schedule of sittings, on the real facade
// and battles, with frame time driving the wall clock. Each sitting opens the
// game (a new facade on the saved player) and closes it again; between
// sittings only the clock moves. It records a snapshot every ten minutes of
// play, at the summary's moments and at the end, checks the invariants at
// every snapshot, after saves and at every close, and stops with
// InvariantViolation when one breaks.
class Simulator {
 public:
  static constexpr double RowMinutes = 10.0;
  // Snapshots of the summary, besides the end, in calendar hours.
  static constexpr double NonstopCheckpointHours[] = {1.0, 2.0, 5.0, 10.0, 24.0};
  static constexpr double ScheduleCheckpointDays[] = {1.0, 2.0, 5.0, 10.0, 20.0, 30.0, 45.0, 60.0};
  // Every this many saves the files are read back.
  static constexpr int SaveCheckEvery = 5;

  struct Progress {
    double hours = 0.0;  // calendar
    double runHours = 0.0;
    Snapshot snapshot;
  };

  // The clock must have been made before any facade (it runs first in every frame).
  Simulator(SimClock& clock, std::unique_ptr<Policy> policy, ScheduleKind schedule, double runHours);
  ~Simulator();
  Simulator(const Simulator&) = delete;
  Simulator& operator=(const Simulator&) = delete;

  // Plays every sitting.
  void Run();

  // Called once every minute of play.
  std::function<void(const Progress&)> onProgress;

  const std::vector<Snapshot>& Rows() const { return rows_; }
  const std::vector<Snapshot>& Checkpoints() const { return checkpoints_; }
  const Session& GetSession() const { return session_; }
  double RunHours() const { return runHours_; }
  ScheduleKind Schedule() const { return schedule_; }
  // Calendar hours so far.
  double Hours() const;

 private:
  void OpenGame(const Sitting& sitting);
  void CloseGame();
  void PlaySitting();
  void OnFrame();
  // The summary's snapshots due by this calendar hour (the game is open).
  void TakeCheckpoints(double upToHours, bool atTheirHour);
  Snapshot Take() const;
  void CheckInvariants() const;

  SimClock& clock_;
  std::unique_ptr<Policy> policy_;
  ScheduleKind schedule_;
  double runHours_;
  std::vector<double> checkpointHours_;
  std::unique_ptr<PlayerManager> player_;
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
