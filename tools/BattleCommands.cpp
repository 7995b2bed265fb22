/*
 * Adds the battle subcommand and fights one battle without a screen. The parser fills one options
 * struct, the callback turns down options that do not fit the mode, and RunBattle then starts the
 * engine, loads the player and sees to it that there is a team. Arena and hero-road battles need a
 * step of their own first, a challenge or a run to fight in; unless that is refused, each mode
 * ends in Fight, which runs the battle and prints it. The exit code travels back the same way: 0
 * for a battle fought, even a lost one, 1 for a refusal or an error, 2 for wrong usage.
 */
#include <fmt/format.h>

#include <cstdint>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Commands.h"
#include "battle/BattleLog.h"
#include "battle/HeadlessBattle.h"
#include "battle/UIBattleDirector.h"
#include "core/Item.h"
#include "core/ItemHelper.h"
#include "core/Json.h"
#include "engine/DataFolderLock.h"
#include "engine/Engine.h"
#include "engine/Paths.h"
#include "modes/HeroModeManager.h"
#include "modes/HeroRoadContent.h"
#include "modes/SimPVPManager.h"
#include "player/PlayerManager.h"
#include "player/TreasureManager.h"

using Vandrel::QM::Core::BattleMode;
using Vandrel::QM::Core::HeroAttributes;
using Vandrel::QM::Core::Item;
using Vandrel::QM::Core::ItemHelper;
using Vandrel::QM::Core::MaterialItemType;

namespace {

// A battle that has not ended after this much fighting is reported as such.
constexpr double MaxBattleSeconds = 600.0;
// Both names stand for the same BattleMode in kModes, so the mode's text, not the enum, has to
// tell these two apart.
constexpr const char* Mirror = "mirror";
constexpr const char* Arena = "arena";

// The keys are the values --mode accepts and the list in its help. As the parser admits no other
// name, the at() in Fight finds its entry.
const std::map<std::string, BattleMode> kModes{
    {Mirror, BattleMode::Challenge},  // the team against copies of itself
    {"chapter", BattleMode::ChapterMode},
    {"elite", BattleMode::EliteMode},
    {"guard", BattleMode::GuardMode},
    {"heroroad-elite", BattleMode::HeroRoadElite},
    {"heroroad-boss", BattleMode::HeroRoadBoss},
    {Arena, BattleMode::Challenge},
};

// The two optionals keep "not given" apart from a number, which the callback needs to refuse them
// in other modes.
struct BattleOptions {
  std::string dataDir;
  std::string mode;
  // Taken from the engine's settings, so the default here follows the engine's.
  std::uint64_t seed = Engine::Settings{}.seed;
  std::optional<std::int32_t> opponent;    // arena only
  std::optional<std::int32_t> difficulty;  // hero road only
  bool log = false;
  bool json = false;
};

// A player with nothing equipped gets one rolled hero per class.
void EquipStarterTeam(PlayerManager& player) {
  // One equipped item is enough to keep the team as it is: the gaps of a partial team are not
  // filled.
  if (!player.EquipedItems().empty()) return;
  for (const auto itemType : ItemHelper::HeroItemTypes) {
    const auto grade = player.treasureManager->GenRandomGrade();
    player.EquipItem(std::make_shared<Item>(std::make_shared<HeroAttributes>(itemType, player.PlayerLv(), grade)));
  }
}

// With both --log and --json the log's text comes first and the JSON object is the last line, so a
// reader of the JSON has to skip what precedes it.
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
  // The time limit is looked at before win, so a battle cut off by it is called neither won nor
  // lost.
  const char* result = outcome.timedOut ? "still fighting" : outcome.win ? "won" : "lost";
  std::cout << fmt::format("{} battle {} after {:.1f} s: {} heroes and {} enemies alive\n", options.mode, result,
                           outcome.battleSeconds, outcome.heroesAlive, outcome.enemiesAlive);
}

// The arena's challenge action on an offered opponent (the first one unless
// chosen): it spends one arena entry. False, with a message, when refused.
bool StartArenaChallenge(PlayerManager& player, const BattleOptions& options) {
  const SimPVPManager::FakePlayerList offered = player.GetChallengePlayerList();
  if (offered.empty()) {
    std::cerr << "chestbound-cli: battle: the arena offers no opponent\n";
    return false;
  }
  // value_or evaluates its argument even when --opponent was given, so front() needs the check for
  // an empty list above in both cases.
  const std::int32_t id = options.opponent.value_or(offered.front()->Id);
  if (player.StartChallenge(id)) return true;
  // StartChallenge says only that it refused. The reason is worked out afterwards: a missing entry
  // is named first, and otherwise the Id is taken to be one not offered.
  if (player.GetMaterialItemNumber(MaterialItemType::ArenaEntry) < 1) {
    std::cerr << "chestbound-cli: battle: no arena entry left\n";
    return false;
  }
  std::string ids;
  for (const auto& opponent : offered) ids += (ids.empty() ? "" : ", ") + std::to_string(opponent->Id);
  std::cerr << fmt::format("chestbound-cli: battle: opponent {} is not offered (offered: {})\n", id, ids);
  return false;
}

bool IsHeroRoad(const std::string& mode) { return mode.starts_with("heroroad-"); }

// Sets the battle up and fights it to its result, which stays unclaimed.
int Fight(const BattleOptions& options) {
  UIBattleDirector director;
  // Only the mirror replaces the director's rules; an arena battle has the same BattleMode but
  // keeps the director's own.
  if (options.mode == Mirror) director.modeRules = [](BattleMode) { return std::make_unique<MirrorBattleRules>(); };
  BattleLog log;
  // Without --log the director gets no log, and the empty one passed to Print is not read.
  if (options.log) director.battleLog = &log;
  const HeadlessBattle::Outcome outcome = HeadlessBattle::Run(director, kModes.at(options.mode), MaxBattleSeconds);
  if (outcome.noEnemyTeam) {
    std::cerr << "chestbound-cli: battle: the " << options.mode << " mode supplies no enemy team\n";
    return 1;
  }
  Print(options, outcome, log);
  return 0;
}

// The room battle of the run in progress or, with --difficulty, of a new run
// of that difficulty at the player's level; the saved run is kept either way.
int FightHeroRoad(PlayerManager& player, const BattleOptions& options) {
  // No difficulty means the saved run, which must have been started; a difficulty never looks at
  // whether there is one.
  if (!options.difficulty) {
    if (player.HeroRoadHasStart()) return Fight(options);
    std::cerr << "chestbound-cli: battle: no hero-road run in progress (--difficulty N fights one of difficulty N)\n";
    return 1;
  }
  auto& road = *player.heroModeManager;
  auto scratch = std::make_shared<Vandrel::QM::Core::HeroRoadContent>();
  scratch->InitHeroRoad(*options.difficulty, player.PlayerLv());
  // Puts the saved run back when the function is left, also when Fight throws. This happens before
  // RunBattle destroys the player, so the scratch run is gone from the manager by then.
  struct RestoreRun {
    Vandrel::QM::Core::HeroModeManager& road;
    std::shared_ptr<Vandrel::QM::Core::HeroRoadContent> saved;
    ~RestoreRun() { road.Content = std::move(saved); }
  } restore{road, std::exchange(road.Content, scratch)};
  return Fight(options);
}

int RunBattle(const CliContext& context, const BattleOptions& options) {
  // Declared first, so the folder stays locked until after the engine has shut down.
  const Engine::DataFolderLock lock(options.dataDir);
  Engine::Settings settings;
  settings.resourcesDir = Engine::ResolveResourcesDir(context.resourcesDir);
  settings.dataDir = options.dataDir;
  settings.seed = options.seed;
  Engine::Start(settings);
  // Stays 1 when the arena challenge is refused, as Fight is then not called.
  int exitCode = 1;
  {
    // The inner block destroys the player before Engine::Shutdown; without it the player would
    // outlive the engine.
    PlayerManager player;
    EquipStarterTeam(player);
    if (IsHeroRoad(options.mode)) {
      exitCode = FightHeroRoad(player, options);
    } else if (options.mode != Arena || StartArenaChallenge(player, options)) {
      exitCode = Fight(options);
    }
  }
  Engine::Shutdown();
  return exitCode;
}

}  // namespace

void RegisterBattleCommands(CLI::App& app, CliContext& context) {
  // Parsing happens after this function has returned. The callback's copy of the pointer keeps
  // alive the fields that the options write to.
  auto options = std::make_shared<BattleOptions>();
  CLI::App* battle = app.add_subcommand(
      "battle", "Fight the current level of a mode headless (frames of 0.1 s) and print the outcome");
  battle->add_option("--data-dir", options->dataDir, "Data folder with the player's saves (created if empty)")
      ->required();
  std::string modeNames;
  for (const auto& [name, mode] : kModes) modeNames += (modeNames.empty() ? "" : ", ") + name;
  battle->add_option("--mode", options->mode, "Battle mode: " + modeNames)->required()->check(CLI::IsMember(kModes));
  battle->add_option("--seed", options->seed, "Seed of the random generator (the same seed, the same battle)");
  battle->add_option("--opponent", options->opponent,
                     "Arena: the Id of the offered opponent to challenge (default: the first offered)");
  battle
      ->add_option("--difficulty", options->difficulty,
                   "Hero road: fight a new run of this difficulty instead of the run in progress (which is kept)")
      ->check(CLI::Range(1, 6));
  battle->add_flag("--log", options->log, "Print every hit and death");
  battle->add_flag("--json", options->json, "Print the outcome as one JSON object");
  battle->callback([&context, options, battle] {
    // These checks involve two options, so they wait until both are parsed. They come before
    // RunBattle, and wrong usage leaves the data folder untouched.
    if (options->opponent && options->mode != Arena) {
      std::cerr << "chestbound-cli: battle: --opponent is for the arena mode only\n" << battle->help();
      context.exitCode = 2;
      return;
    }
    if (options->difficulty && !IsHeroRoad(options->mode)) {
      std::cerr << "chestbound-cli: battle: --difficulty is for the hero-road modes only\n" << battle->help();
      context.exitCode = 2;
      return;
    }
    try {
      context.exitCode = RunBattle(context, *options);
    } catch (const std::exception& e) {  // unreadable tables or settings, a data folder in use
      std::cerr << "chestbound-cli: battle: " << e.what() << '\n';
      context.exitCode = 1;
    }
  });
}
