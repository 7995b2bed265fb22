#pragma once
#include <vector>

#include "battle/BattleModeRules.h"
#include "core/Enums.h"
#include "engine/Time.h"

class UIBattleDirector;

// The player's team against copies of itself: each enemy fights with exactly
// what its hero gets in battle (the team-wide attributes and the hero's own
// flat values). A battle that is always available, for tools and benchmarks.
class MirrorBattleRules final : public BattleModeRules {
 public:
  std::vector<HeroAttributes> EnemyTeam() const override;
};

// Runs one battle without a screen on the engine's frame driver.
namespace HeadlessBattle {

struct Outcome {
  bool win = false;
  bool timedOut = false;       // still fighting after maxSeconds
  bool noEnemyTeam = false;    // the mode supplied no enemy
  double battleSeconds = 0.0;  // from the start of the fight to its end
  int heroesAlive = 0;
  int enemiesAlive = 0;
};

// Headless battles and the simulator step frames of exactly 0.1 s.
inline constexpr Engine::Ticks FrameTicks = Engine::kTicksPerSecond / 10;

// Sets the battle up and steps frames until its result shows; the director
// is left with the result on screen.
Outcome Run(UIBattleDirector& director, Vandrel::QM::Core::BattleMode battleMode, double maxSeconds);

}  // namespace HeadlessBattle
