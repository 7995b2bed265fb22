// Start-up: the headless game started on a late-game folder, one frame and
// its exit save, as a process, in wall time (under 15 ms); the facade loading
// the late-game player's fourteen records with the tables loaded on first
// use, as at every start of the game (under 30 ms of CPU); and the first use
// of the configuration tables on its own.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "BenchSupport.h"
#include "core/ConfigLoader.h"
#include "economy/StoreExchange.h"
#include "player/PlayerManager.h"
#include "support/LanguageSetting.h"

namespace {

using TableId = ConfigLoader::TableId;

// Every table and text the game loads on first use, forgotten.
void ForgetLoadedData() {
  ConfigLoader::Reset();
  LanguageSetting::Reset();
  Vandrel::QM::Core::StoreExchangeSettings::Reset();
}

void LoadData(benchmark::State& state) {
  Bench::LateGameScope scope;
  for (auto _ : state) {
    state.PauseTiming();
    ForgetLoadedData();
    state.ResumeTiming();
    auto player = std::make_unique<PlayerManager>();
    benchmark::DoNotOptimize(player->PlayerLv());
    state.PauseTiming();
    player.reset();  // the teardown saves: not start-up
    state.ResumeTiming();
  }
  Bench::BudgetCpuTime(state, 30e-3);
  state.SetLabel("budget: under 30 ms");
}
BENCHMARK(LoadData)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void HeadlessStartup(benchmark::State& state) {
#ifndef CHESTBOUND_GAME_PATH
  state.SkipWithError("built without the client");
  return;
#else
  for (auto _ : state) {
    state.PauseTiming();
    std::optional<Bench::TempDir> dir(std::in_place);
    Bench::CopyOfLateGame(dir->Path());
    state.ResumeTiming();
    // At the folder's own time: a start that finds nothing to renew.
    if (!Bench::RunQuietly({CHESTBOUND_GAME_PATH, "--headless", "--frames", "1", "--data-dir", dir->Path(), "--time",
                            Bench::LateGameTime})) {
      state.SkipWithError("the headless game failed");
    }
    state.PauseTiming();
    dir.reset();  // the copy's removal is not start-up
    state.ResumeTiming();
  }
  Bench::BudgetAtMost(state, "real_time", 15e-3);
  state.SetLabel("budget: under 15 ms of wall time");
#endif
}
BENCHMARK(HeadlessStartup)->Unit(benchmark::kMillisecond)->UseRealTime();

void ConfigLoaderFirstUse(benchmark::State& state) {
  Bench::LateGameScope scope;
  for (auto _ : state) {
    state.PauseTiming();
    ConfigLoader::Reset();
    state.ResumeTiming();
    for (int id = 0; id < ConfigLoader::TableCount; ++id) {
      benchmark::DoNotOptimize(ConfigLoader::Table(static_cast<TableId>(id)).size());
    }
  }
  Bench::BudgetCpuTime(state, 20e-3);
  state.SetLabel("budget: under 20 ms (part of the start-up's 30 ms)");
}
BENCHMARK(ConfigLoaderFirstUse)->Unit(benchmark::kMillisecond);

}  // namespace
