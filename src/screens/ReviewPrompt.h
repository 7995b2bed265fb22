#pragma once
#include "engine/Scheduler.h"

// The store's review prompt, asked for once per installation when the player
// reaches level 16 (the preference remembers it); the request goes to the
// device 0.1 s later and its failure is ignored.
class ReviewPrompt {
 public:
  static constexpr int PromptLevel = 16;
  static constexpr double Delay = 0.1;

  // From the home screen's level-up reaction.
  void OnPlayerLevelUp(int newLevel);

 private:
  Engine::ScopedTimers timers_;
};
