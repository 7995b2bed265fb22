#include <cstdint>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "Commands.h"
#include "battle/BattleLog.h"
#include "battle/HeadlessBattle.h"
#include "battle/UIBattleDirector.h"
#include "core/Item.h"
#include "core/ItemHelper.h"
#include "core/Json.h"
#include "engine/Engine.h"
#include "engine/Paths.h"
#include "player/PlayerManager.h"

using Vandrel::QM::Core::BattleMode;
using Vandrel::QM::Core::HeroAttributes;
using Vandrel::QM::Core::Item;
using Vandrel::QM::Core::ItemHelper;

namespace {

// A battle that has not ended after this much fighting is reported as such.
constexpr double MaxBattleSeconds = 600.0;
constexpr const char* Mirror = "mirror";

const std::map<std::string, BattleMode> kModes{
    {Mirror, BattleMode::Challenge},  // the team against copies of itself
    {"chapter", BattleMode::ChapterMode},
    {"elite", BattleMode::EliteMode},
    {"guard", BattleMode::GuardMode},
    {"heroroad-elite", BattleMode::HeroRoadElite},
    {"heroroad-boss", BattleMode::HeroRoadBoss},
    {"arena", BattleMode::Challenge},
};

struct BattleOptions {
  std::string dataDir;
  std::string mode;
  std::uint64_t seed = Engine::Settings{}.seed;
  bool log = false;
  bool json = false;
};

// A player with nothing equipped gets one rolled hero per class.
void EquipStarterTeam(PlayerManager& player) {
  if (!player.EquipedItems().empty()) return;
  for (const auto itemType : ItemHelper::HeroItemTypes) {
    const auto grade = player.treasureManager->GenRandomGrade();
    player.EquipItem(std::make_shared<Item>(std::make_shared<HeroAttributes>(itemType, player.PlayerLv(), grade)));
  }
}

void Print(const BattleOptions& options, const HeadlessBattle::Outcome& outcome, const BattleLog& log) {
  if (options.log) std::cout << log.ToText();
  if (options.json) {
    Json json;
    json["mode"] = options.mode;
    json["seed"] = options.seed;
    json["win"] = outcome.win;
    json["timedOut"] = outcome.timedOut;
    json["battleSeconds"] = outcome.battleSeconds;
    json["heroesAlive"] = outcome.heroesAlive;
    json["enemiesAlive"] = outcome.enemiesAlive;
    std::cout << json.dump() << '\n';
    return;
  }
  const char* result = outcome.timedOut ? "still fighting" : outcome.win ? "won" : "lost";
  std::cout << fmt::format("{} battle {} after {:.1f} s: {} heroes and {} enemies alive\n", options.mode, result,
                           outcome.battleSeconds, outcome.heroesAlive, outcome.enemiesAlive);
}

int RunBattle(const CliContext& context, const BattleOptions& options) {
  Engine::Settings settings;
  settings.resourcesDir = Engine::ResolveResourcesDir(context.resourcesDir);
  settings.dataDir = options.dataDir;
  settings.seed = options.seed;
  Engine::Start(settings);
  int exitCode = 0;
  {
    PlayerManager player;
    EquipStarterTeam(player);
    UIBattleDirector director;
    if (options.mode == Mirror) director.modeRules = [](BattleMode) { return std::make_unique<MirrorBattleRules>(); };
    BattleLog log;
    if (options.log) director.battleLog = &log;
    const HeadlessBattle::Outcome outcome = HeadlessBattle::Run(director, kModes.at(options.mode), MaxBattleSeconds);
    if (outcome.noEnemyTeam) {
      std::cerr << "chestbound-cli: battle: the " << options.mode << " mode supplies no enemy team\n";
      exitCode = 1;
    } else {
      Print(options, outcome, log);
    }
  }
  Engine::Shutdown();
  return exitCode;
}

}  // namespace

void RegisterBattleCommands(CLI::App& app, CliContext& context) {
  auto options = std::make_shared<BattleOptions>();
  CLI::App* battle = app.add_subcommand(
      "battle", "Fight the current level of a mode headless (frames of 0.1 s) and print the outcome");
  battle->add_option("--data-dir", options->dataDir, "Data folder with the player's saves (created if empty)")
      ->required();
  std::string modeNames;
  for (const auto& [name, mode] : kModes) modeNames += (modeNames.empty() ? "" : ", ") + name;
  battle->add_option("--mode", options->mode, "Battle mode: " + modeNames)
      ->required()
      ->check(CLI::IsMember(kModes));
  battle->add_option("--seed", options->seed, "Seed of the random generator (the same seed, the same battle)");
  battle->add_flag("--log", options->log, "Print every hit and death");
  battle->add_flag("--json", options->json, "Print the outcome as one JSON object");
  battle->callback([&context, options] {
    try {
      context.exitCode = RunBattle(context, *options);
    } catch (const std::exception& e) {  // unreadable tables or settings
      std::cerr << "chestbound-cli: battle: " << e.what() << '\n';
      context.exitCode = 1;
    }
  });
}
