// A full mirror battle of eight equipped heroes against their copies,
// simulated headless. The counter "speedup" is battle time per second of
// computer time (the first target is 5,000).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "battle/HeadlessBattle.h"
#include "battle/UIBattleDirector.h"
#include "core/Item.h"
#include "core/ItemHelper.h"
#include "engine/Engine.h"
#include "player/PlayerManager.h"

namespace {

using Vandrel::QM::Core::BattleMode;
using Vandrel::QM::Core::HeroAttributes;
using Vandrel::QM::Core::Item;
using Vandrel::QM::Core::ItemGrade;
using Vandrel::QM::Core::ItemHelper;

void MirrorBattle(benchmark::State& state) {
  const std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "chestbound-bench-battle";
  std::filesystem::remove_all(dataDir);
  Engine::Settings settings;
  settings.resourcesDir = CHESTBOUND_SOURCE_DATA_DIR;
  settings.dataDir = dataDir.string();
  settings.flushSaves = false;
  Engine::Start(settings);
  double battleSeconds = 0.0;
  {
    PlayerManager player;
    for (const auto itemType : ItemHelper::HeroItemTypes) {
      player.EquipItem(std::make_shared<Item>(std::make_shared<HeroAttributes>(itemType, 20, ItemGrade::S)));
    }
    UIBattleDirector director;
    director.modeRules = [](BattleMode) { return std::make_unique<MirrorBattleRules>(); };
    for (auto _ : state) {
      battleSeconds += HeadlessBattle::Run(director, BattleMode::Challenge, 600.0).battleSeconds;
    }
  }
  Engine::Shutdown();
  std::filesystem::remove_all(dataDir);
  state.counters["battleSeconds"] = benchmark::Counter(battleSeconds / static_cast<double>(state.iterations()));
  state.counters["speedup"] = benchmark::Counter(battleSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(MirrorBattle)->Unit(benchmark::kMillisecond);

}  // namespace
