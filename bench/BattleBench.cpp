// Whole battles simulated headless (frames of 0.1 s, no screen) with the
// late-game team: its current chapter level, and a mirror battle against
// copies of itself. A 30-second chapter battle must take under 0.6 ms, a
// mirror battle under 3 ms. The counter "cpu_per_30s" is the process's CPU
// time (the save writer's thread included) per 30 seconds of battle (set-up
// and the autosaves that come due included), "speedup" the battle time per
// second of CPU time, "allocations" the heap allocations of one battle.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "BenchSupport.h"
#include "battle/HeadlessBattle.h"
#include "battle/UIBattleDirector.h"
#include "player/PlayerManager.h"

namespace {
std::atomic<std::uint64_t> allocations{0};
}  // namespace

// Every allocation of the program is counted. GCC takes the pairing of this
// operator new with free for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using Vandrel::QM::Core::BattleMode;

constexpr double MaxBattleSeconds = 600.0;
constexpr double BudgetBattleSeconds = 30.0;

void RunBattles(benchmark::State& state, BattleMode battleMode, UIBattleDirector::RulesSource rules,
                double budgetSecondsPer30Seconds) {
  Bench::LateGameScope scope;
  PlayerManager player;
  UIBattleDirector director;
  if (rules) director.modeRules = std::move(rules);
  double battleSeconds = 0.0;
  const std::uint64_t allocationsBefore = allocations;
  for (auto _ : state) {
    const auto outcome = HeadlessBattle::Run(director, battleMode, MaxBattleSeconds);
    if (outcome.timedOut || outcome.noEnemyTeam) state.SkipWithError("the battle did not end");
    battleSeconds += outcome.battleSeconds;
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["battle_seconds"] = battleSeconds / iterations;
  state.counters["allocations"] = static_cast<double>(allocations - allocationsBefore) / iterations;
  state.counters["speedup"] = benchmark::Counter(battleSeconds, benchmark::Counter::kIsRate);
  // CPU time / (battle time / 30 s).
  state.counters["cpu_per_30s"] = benchmark::Counter(battleSeconds / BudgetBattleSeconds,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  Bench::BudgetAtMost(state, "cpu_per_30s", budgetSecondsPer30Seconds);
  state.SetLabel(fmt::format("budget: a 30 s battle under {} ms", budgetSecondsPer30Seconds * 1e3));
}

void ChapterBattle(benchmark::State& state) { RunBattles(state, BattleMode::ChapterMode, nullptr, 0.6e-3); }
BENCHMARK(ChapterBattle)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void MirrorBattle(benchmark::State& state) {
  RunBattles(
      state, BattleMode::Challenge, [](BattleMode) { return std::make_unique<MirrorBattleRules>(); }, 3e-3);
}
BENCHMARK(MirrorBattle)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
