// Whole battles simulated headless (frames of 0.1 s, no screen) with the
// late-game team: its current chapter level, and a mirror battle against
// copies of itself. A 30-second battle must take under 3 ms, 10,000 times
// faster than real time. The counter "cpu_per_30s" is the CPU time per 30
// seconds of battle (set-up included), "speedup" the battle time per second of
// CPU time.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchSupport.h"
#include "battle/HeadlessBattle.h"
#include "battle/UIBattleDirector.h"
#include "player/PlayerManager.h"

namespace {

using Vandrel::QM::Core::BattleMode;

constexpr double MaxBattleSeconds = 600.0;
constexpr double BudgetBattleSeconds = 30.0;
constexpr double BudgetSecondsPer30Seconds = 3e-3;

void RunBattles(benchmark::State& state, BattleMode battleMode, UIBattleDirector::RulesSource rules) {
  Bench::LateGameScope scope;
  PlayerManager player;
  UIBattleDirector director;
  if (rules) director.modeRules = std::move(rules);
  double battleSeconds = 0.0;
  for (auto _ : state) {
    const auto outcome = HeadlessBattle::Run(director, battleMode, MaxBattleSeconds);
    if (outcome.timedOut || outcome.noEnemyTeam) state.SkipWithError("the battle did not end");
    battleSeconds += outcome.battleSeconds;
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["battle_seconds"] = battleSeconds / iterations;
  state.counters["speedup"] = benchmark::Counter(battleSeconds, benchmark::Counter::kIsRate);
  // CPU time / (battle time / 30 s).
  state.counters["cpu_per_30s"] = benchmark::Counter(battleSeconds / BudgetBattleSeconds,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  Bench::BudgetAtMost(state, "cpu_per_30s", BudgetSecondsPer30Seconds);
  state.SetLabel("budget: a 30 s battle under 3 ms");
}

void ChapterBattle(benchmark::State& state) { RunBattles(state, BattleMode::ChapterMode, nullptr); }
BENCHMARK(ChapterBattle)->Unit(benchmark::kMillisecond);

void MirrorBattle(benchmark::State& state) {
  RunBattles(state, BattleMode::Challenge, [](BattleMode) { return std::make_unique<MirrorBattleRules>(); });
}
BENCHMARK(MirrorBattle)->Unit(benchmark::kMillisecond);

}  // namespace
