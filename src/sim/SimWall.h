#pragma once
#include <optional>

namespace Sim {

class Session;

// A mode the player keeps losing: three losses in a row close it until the
// team has grown a little stronger or a while has passed.
class Wall {
 public:
  static constexpr int LossesInARow = 3;
  static constexpr double RetrySeconds = 20.0 * 60.0;
  // The mean growth of team health, attack and defense that is worth a retry.
  static constexpr double StrongerBy = 0.02;

  bool IsOpen(const Session& session) const;
  void Record(bool won, const Session& session);

 private:
  struct Power {
    double health = 0.0;
    double attack = 0.0;
    double defense = 0.0;
  };
  static Power TeamPower(const Session& session);

  int losses_ = 0;
  std::optional<double> closedAt_;
  Power closedPower_;
};

}  // namespace Sim
