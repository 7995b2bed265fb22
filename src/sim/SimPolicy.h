#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Sim {

class Session;
class Wall;

// How the simulated player plays: one round at a time, each round doing what
// there is to do now and stepping frames as it goes.
class Policy {
 public:
  virtual ~Policy() = default;
  virtual void PlayRound(Session& session) = 0;
};

inline constexpr const char* DefaultPolicyName = "default";
inline constexpr const char* ChestsOnlyPolicyName = "chests-only";

// The simulated player's way with an action the rules may refuse: it tries,
// and on a refusal (which changes nothing) it moves on; the next round looks
// again.
template <class Result>
void TryAndMoveOn(const Result& /*refusedOrDone*/) {}

// How long a player with nothing to do waits before looking again.
inline constexpr double IdleSeconds = 30.0;

std::vector<std::string> PolicyNames();
// nullptr for a name that is none of PolicyNames.
std::unique_ptr<Policy> MakePolicy(const std::string& name);

// Fights the chapter's next level when the chapter is open, not passed and
// not walled; false when there was no battle to fight.
[[nodiscard]] bool FightChapter(Session& session, Wall& wall);

}  // namespace Sim
