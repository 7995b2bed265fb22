// The team's attributes recomputed for the late-game player (eight heroes,
// jewels, badges and a rune), as every equip and growth change does. It runs
// inside a frame of the automatic chest loop: under 50 us.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "growth/BadgeManager.h"
#include "growth/JewelManager.h"
#include "player/ItemManager.h"
#include "player/PlayerManager.h"

namespace {

void GetRecalculatedAttributes(benchmark::State& state) {
  Bench::LateGameScope scope;
  PlayerManager player;
  const GrowthContributions growth{player.jewelManager->attributes, player.badgeManager->AllAttributes(),
                                   player.RuneAttribute()};
  for (auto _ : state) {
    auto attributes = player.itemManager->GetRecalculatedAttributes(growth);
    benchmark::DoNotOptimize(attributes);
  }
  Bench::BudgetCpuTime(state, 50e-6);
  state.SetLabel("budget: under 50 us");
}
BENCHMARK(GetRecalculatedAttributes)->Unit(benchmark::kMicrosecond);

// The facade's whole recomputation: the growth totals collected, the record
// rebuilt and eGameEvent_AttributeChange broadcast.
void RefreshAttributes(benchmark::State& state) {
  Bench::LateGameScope scope;
  PlayerManager player;
  for (auto _ : state) player.RefreshAttributes();
  Bench::BudgetCpuTime(state, 50e-6);
  state.SetLabel("budget: under 50 us");
}
BENCHMARK(RefreshAttributes)->Unit(benchmark::kMicrosecond);

}  // namespace
