#pragma once
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/Enums.h"
#include "core/Item.h"
#include "screens/HomeUIControl.h"
#include "screens/UIPopups.h"
#include "sim/SimClock.h"
#include "sim/SimFeatures.h"

class PlayerManager;

namespace Sim {

// The simulation itself went wrong (a screen never showed what it should).
class SimError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct BattleCount {
  struct Tally {
    int won = 0;
    int lost = 0;
  };
  void Add(Vandrel::QM::Core::BattleMode battleMode, bool isWin);

  int won = 0;
  int lost = 0;
  std::map<Vandrel::QM::Core::BattleMode, Tally> byMode;
};

// Whether a sensible player keeps the candidate over the item equipped in
// its slot: on average better in Health, Attack and Defense.
bool IsUpgrade(const Vandrel::QM::Core::Item& candidate, const Vandrel::QM::Core::Item* equipped);

// Coins, boosters and ancient essence paid so far, counted at every change.
struct Spending {
  std::int64_t coins = 0;
  std::int64_t boosters = 0;
  std::int64_t essence = 0;
};

// The simulated player's hands and the run's time: the home screen with the
// shared dialogs, battles on the frame driver, and what was done so far.
// Everything that takes time steps frames of HeadlessBattle::FrameTicks
// and stops early once the sitting's time is up. Between sittings the game
// is closed: the screens go with the facade, the tallies stay.
class Session {
 public:
  // A battle still fighting after this long is left.
  static constexpr double MaxBattleSeconds = 600.0;

  explicit Session(const SimClock& clock);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The game opened on this facade, to be played for the seconds given.
  void Open(PlayerManager& player, double playSeconds);
  void Close();
  bool IsOpen() const { return player_ != nullptr; }

  PlayerManager& Player() const { return *player_; }
  HomeUIControl& Home() { return *home_; }

  // Seconds of play (time of closed game not counted).
  double Elapsed() const { return clock_.ElapsedSeconds(); }
  // The local calendar day now (days since 1970-01-01), for the daily renewals.
  std::int64_t LocalDay() const;
  double Remaining() const { return sittingEnd_ - Elapsed(); }
  bool TimeUp() const { return Remaining() <= 0.0; }
  void Wait(double seconds);
  // Steps frames until done() holds or the time is up; SimError after
  // limitSeconds.
  void WaitUntil(const std::function<bool()>& done, double limitSeconds, const std::string& what);

  // Taps confirm on every open dialog (newest first) and closes the reward list.
  void ConfirmDialogs();

  // Opens every chest on the home screen, automatically once that is
  // unlocked, equipping upgrades and selling the rest.
  void OpenChests();

  // One battle of the mode; a win is claimed, a loss left. True for a win.
  [[nodiscard]] bool Fight(Vandrel::QM::Core::BattleMode battleMode);

  void Used(Feature feature) { features.Used(feature, Elapsed()); }

  FeatureLog features;
  BattleCount battles;
  Spending spent;

 private:
  struct Held {
    std::int32_t coins = 0;
    std::int32_t boosters = 0;
    std::int32_t essence = 0;
  };
  Held HeldNow() const;
  void OnMaterialChanged();

  void OpenOneChest();
  void AutoOpenChests();
  void DecideOnItemOut();
  Vandrel::QM::Core::ItemGrade AutoOpenGrade() const;

  const SimClock& clock_;
  PlayerManager* player_ = nullptr;
  double sittingEnd_ = 0.0;
  std::unique_ptr<UIPopups> popups_;
  std::unique_ptr<HomeUIControl> home_;
  Held held_;
};

}  // namespace Sim
