// The chest loop's core step with the late-game player: open a chest and sell
// what it gave. At least 200,000 a second.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "core/Enums.h"
#include "player/PlayerManager.h"

namespace {

using Vandrel::QM::Core::MaterialItemType;

constexpr std::int32_t RefillChests = 100'000;

void OpenChestAndSellItem(benchmark::State& state) {
  Bench::LateGameScope scope;
  PlayerManager player;
  for (auto _ : state) {
    if (player.ChestNumber() == 0) player.AddMaterialItem(MaterialItemType::Chest, RefillChests);
    const auto item = player.OpenChest();
    player.SellItem(*item);
    benchmark::DoNotOptimize(item.get());
  }
  state.SetItemsProcessed(state.iterations());
  Bench::BudgetAtLeast(state, "items_per_second", 200'000);
  state.SetLabel("budget: at least 200,000 per second");
}
BENCHMARK(OpenChestAndSellItem);

}  // namespace
