#pragma once
#include <optional>
#include <stdexcept>
#include <string>

class PlayerManager;

namespace Sim {

// A rule of the player's state that a run found broken.
class InvariantViolation : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The first broken rule of the state in memory, none when all hold: no
// counter negative, every level within its range, the mission in play
// finishable by its kind, every record equal to itself read back from its JSON.
std::optional<std::string> FindViolation(const PlayerManager& player);

// The first record whose save file does not read back equal to the record in
// memory; meaningful right after a save.
std::optional<std::string> FindSaveMismatch(const PlayerManager& player);

}  // namespace Sim
