// One frame of the game at 60 frames per second with the late-game player:
// idle on the home screen, and during a battle of eight against eight on the
// battle screen. The frame budget at 60 fps is 16.7 ms; the logic must leave
// nearly all of it to drawing.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchSupport.h"
#include "battle/HeadlessBattle.h"
#include "player/PlayerManager.h"
#include "screens/BattleScreen.h"
#include "screens/HomeUIControl.h"

namespace {

using Vandrel::QM::Core::BattleMode;

constexpr float FrameSeconds = 1.0f / 60.0f;

void FrameStep_Idle(benchmark::State& state) {
  Bench::LateGameScope scope;
  PlayerManager player;
  HomeUIControl home;
  Engine::Scheduler& frames = Engine::Frames();
  for (auto _ : state) frames.Tick(FrameSeconds);
  Bench::BudgetCpuTime(state, 20e-6);
  state.SetLabel("budget: under 20 us");
}
BENCHMARK(FrameStep_Idle)->Unit(benchmark::kMicrosecond);

// The team against its mirror copies: eight against eight, evenly matched,
// so the fight lasts. A new battle starts (untimed) whenever one ends.
void FrameStep_Battle8v8(benchmark::State& state) {
  Bench::LateGameScope scope;
  PlayerManager player;
  HomeUIControl home;
  auto screen = std::make_unique<BattleScreen>();
  screen->director.modeRules = [](BattleMode) { return std::make_unique<MirrorBattleRules>(); };
  Engine::Scheduler& frames = Engine::Frames();
  auto startBattle = [&] {
    screen->Show(BattleMode::Challenge);
    // Past the start delay: every frame measured is one of the fight.
    while (screen->director.playerCharacters.empty() || !screen->director.playerCharacters.front()->IsAttacking()) {
      frames.Tick(FrameSeconds);
    }
  };
  startBattle();
  for (auto _ : state) {
    frames.Tick(FrameSeconds);
    if (screen->director.isBattleOver) {
      state.PauseTiming();
      screen->director.ExitBattle();
      startBattle();
      state.ResumeTiming();
    }
  }
  Bench::BudgetCpuTime(state, 100e-6);
  state.SetLabel("budget: under 100 us");
}
BENCHMARK(FrameStep_Battle8v8)->Unit(benchmark::kMicrosecond);

}  // namespace
