// The chest loop's core step: open a chest and sell what it gave.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/EventCenter.h"
#include "engine/Engine.h"
#include "player/PlayerManager.h"

namespace {

std::string MakeDataDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "chestbound-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  return pattern;
}

void OpenAndSellChest(benchmark::State& state) {
  const std::string dataDir = MakeDataDir();
  Engine::Settings settings;
  settings.resourcesDir = CHESTBOUND_SOURCE_DATA_DIR;
  settings.dataDir = dataDir;
  settings.flushSaves = false;
  Engine::Start(settings);
  {
    PlayerManager player;
    for (auto _ : state) {
      if (player.ChestNumber() == 0) player.AddMaterialItem(Vandrel::QM::Core::MaterialItemType::Chest, 1000);
      const auto item = player.OpenChest();
      player.SellItem(*item);
      benchmark::DoNotOptimize(item.get());
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["player_level"] = player.PlayerLv();
  }
  Vandrel::Game::Common::EventCenter::Cleanup();
  Engine::Shutdown();
  std::filesystem::remove_all(dataDir);
}

}  // namespace

BENCHMARK(OpenAndSellChest);
