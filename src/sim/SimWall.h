#pragma once
#include <cstdint>
#include <optional>

namespace Sim {

class Session;

// A mode the player keeps losing. Three losses in a row close it; it opens
// again for three more tries once the team is a little stronger, or for a
// single retry once a wait of play has passed or a new day has begun. Each
// lost retry without growth doubles the wait (20, 40, then every 80 minutes
// of play); a win or growth starts over. A player who keeps losing the same
// fight stops trying until something has changed, and tries less often the
// longer nothing does.
class Wall {
 public:
  static constexpr int LossesInARow = 3;
  static constexpr double FirstWaitSeconds = 20.0 * 60.0;
  static constexpr double LongestWaitSeconds = 80.0 * 60.0;
  // The mean growth of team health, attack and defense that is worth a retry.
  static constexpr double StrongerBy = 0.02;

  struct Power {
    double health = 0.0;
    double attack = 0.0;
    double defense = 0.0;
  };
  // What the wall reads of the game: seconds of play, the local day, the team.
  struct Moment {
    double elapsed = 0.0;
    std::int64_t day = 0;
    Power team;
  };
  static Moment Now(const Session& session);

  bool IsOpen(const Moment& now) const;
  void Record(bool won, const Moment& now);
  bool IsOpen(const Session& session) const { return IsOpen(Now(session)); }
  void Record(bool won, const Session& session) { Record(won, Now(session)); }

 private:
  bool HasGrown(const Power& team) const;

  int losses_ = 0;
  double waitSeconds_ = FirstWaitSeconds;
  std::optional<Moment> closed_;
};

}  // namespace Sim
