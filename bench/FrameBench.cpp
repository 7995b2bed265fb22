// One frame of the game at 60 frames per second with the late-game player:
// idle on the home screen, and during a battle of eight against eight on the
// battle screen. The frame budget at 60 fps is 16.7 ms; the logic must leave
// nearly all of it to drawing, also on the frame that autosaves. CPU times
// are the process's, the save writer's thread included.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "BenchSupport.h"
#include "battle/HeadlessBattle.h"
#include "player/PlayerManager.h"
#include "screens/BattleScreen.h"
#include "screens/HomeUIControl.h"

namespace {

using Vandrel::QM::Core::BattleMode;

constexpr Engine::Ticks FrameTicks = Engine::TicksPerFrame(60);

void FrameStep_Idle(benchmark::State& state) {
  Bench::LateGameScope scope;
  PlayerManager player;
  HomeUIControl home;
  Engine::Scheduler& frames = Engine::Frames();
  for (auto _ : state) frames.Tick(FrameTicks);
  Bench::BudgetCpuTime(state, 20e-6);
  state.SetLabel("budget: under 20 us");
}
BENCHMARK(FrameStep_Idle)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// What a player feels: the slowest of two minutes of idle frames, the
// autosave's frame among them, with the saves flushed as the game does, in
// wall time on the machine's own disk.
void IdleFrames_Worst(benchmark::State& state) {
  constexpr int Frames = 7200;
  Bench::LateGameScope scope(/*flushSaves=*/true);
  PlayerManager player;
  HomeUIControl home;
  Engine::Scheduler& frames = Engine::Frames();
  using Clock = std::chrono::steady_clock;
  Clock::duration worst{};
  for (auto _ : state) {
    for (int i = 0; i < Frames; ++i) {
      const auto start = Clock::now();
      frames.Tick(FrameTicks);
      worst = std::max(worst, Clock::now() - start);
    }
  }
  state.counters["worst_frame_ms"] = std::chrono::duration<double, std::milli>(worst).count();
  Bench::BudgetAtMost(state, "worst_frame_ms", 2.0);
  state.SetLabel("budget: the worst of 7,200 frames under 2 ms of wall time");
}
BENCHMARK(IdleFrames_Worst)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime();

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
      frames.Tick(FrameTicks);
    }
  };
  startBattle();
  for (auto _ : state) {
    frames.Tick(FrameTicks);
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
BENCHMARK(FrameStep_Battle8v8)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

}  // namespace
