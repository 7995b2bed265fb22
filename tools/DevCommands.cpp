// chestbound-cli dev: changes a player's save through the game's own
// operations, for testing by hand and for the benchmarks' late-game folder.
#include <fmt/format.h>

#include <charconv>
#include <ctime>
#include <filesystem>
#include <functional>
#include <iomanip>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Commands.h"
#include "DevPlayer.h"
#include "NumberChecks.h"
#include "core/ConfigLoader.h"
#include "economy/Mission.h"
#include "engine/DataFolderLock.h"
#include "engine/Engine.h"
#include "engine/Paths.h"
#include "growth/BadgeManager.h"
#include "growth/JewelManager.h"
#include "growth/RelicManager.h"
#include "growth/RuneManager.h"
#include "modes/CellPos.h"
#include "modes/HeroRoadContent.h"
#include "player/PlayerManager.h"

using Vandrel::QM::Core::EnumFromName;
using Vandrel::QM::Core::EnumText;
using Vandrel::QM::Core::ItemGrade;
using Vandrel::QM::Core::MaterialItemType;

namespace {

// Counts of things to add or do.
CLI::Validator CountCheck() { return NumberChecks::From<std::int32_t>(0, std::numeric_limits<std::int32_t>::max()); }

// What the late-game player is made of; every draw comes from the seed.
constexpr std::int32_t kLateGameChests = 200;
constexpr std::int32_t kLateGameJewelStars = 1;   // UR jewels in every slot
constexpr std::int32_t kLateGameSpareJewels = 2;  // of each type at each grade below UR
constexpr ItemGrade kLateGameBadgeGrade = ItemGrade::SSR;
constexpr std::int32_t kLateGameRelicRolls = 400;
constexpr std::int32_t kLateGameRunes = 8;
constexpr std::int32_t kLateGameHeroRoadSteps = 3;
constexpr std::int32_t kLateGameMission = 80;  // the mission in play
// Full inventories, added last.
const std::vector<DevPlayer::MaterialAmount> kLateGameInventory{
    {MaterialItemType::Coin, 10'000'000},       {MaterialItemType::Gem, 50'000},
    {MaterialItemType::Chest, 10'000},          {MaterialItemType::Booster, 1'000},
    {MaterialItemType::JewelKey, 500},          {MaterialItemType::AncientDebris, 2'000},
    {MaterialItemType::AncientEssence, 50'000}, {MaterialItemType::HeroProofB, 1'000},
    {MaterialItemType::HeroProofS, 1'000},      {MaterialItemType::HeroProofSSR, 1'000},
    {MaterialItemType::SecretStoneA, 300},      {MaterialItemType::SecretStoneSS, 300},
    {MaterialItemType::ArenaEntry, 3},
};

// The options every dev subcommand has; AddDevCommand binds them.
struct DevOptions {
  std::string dataDir;
  std::uint64_t seed = Engine::Settings{}.seed;
};

// A change of the player, and what to print once it is made.
using Change = std::function<void(PlayerManager&)>;
using Summary = std::function<std::string(const PlayerManager&)>;

// Returns the exit code, so that a caller can report a failure and set the code in one statement.
int DevFail(const std::string& message) {
  std::cerr << "chestbound-cli: dev: " << message << '\n';
  return 1;
}

// Starts the engine on the data folder, loads the player as the game does,
// changes it, saves it and tears the facade down (which saves once more, as
// the game does at exit). A refusal is reported after what was done before it
// is saved; a failed save exits with 1.
int RunOnPlayer(const CliContext& context, const CLI::App& command, const DevOptions& options,
                std::optional<std::int64_t> fixedTime, const Change& change, const Summary& summary) {
  Engine::Settings settings;
  settings.resourcesDir = Engine::ResolveResourcesDir(context.resourcesDir);
  settings.dataDir = options.dataDir;
  settings.seed = options.seed;
  Engine::Start(settings);
  // Set before the player is loaded, so that loading already sees the fixed time. Without one the
  // clock is left alone.
  if (fixedTime) Engine::WallClock().SetFixed(*fixedTime);
  int exitCode = 0;
  // Two levels of try: the inner one catches what the change refuses and lets control go on to the
  // save, while the outer one catches a failed lock or load, after which there is no player to
  // save.
  try {
    // Declared before the player and so released after it: the save made when the player is torn
    // down still happens under the lock.
    const Engine::DataFolderLock lock(options.dataDir);
    PlayerManager player;
    try {
      // If the change throws, the summary is not printed, though the part already done is still
      // saved below.
      change(player);
      std::cout << summary(player);
    } catch (const DevPlayer::WrongArgument& e) {
      // An argument found wrong only once the player is loaded ends like any wrong usage, with the
      // help and code 2.
      std::cerr << "chestbound-cli: dev: " << e.what() << '\n' << command.help();
      exitCode = 2;
    } catch (const DevPlayer::Refused& e) {
      exitCode = DevFail(std::string(command.get_name()) + ": " + e.what());
    }
    const SaveResult saved = player.SaveData();
    // A failed save replaces an earlier code: a wrong argument's 2 becomes 1.
    if (!saved.ok) exitCode = DevFail("saving the player failed: " + saved.error);
  } catch (const std::exception& e) {  // unreadable tables or settings, a data folder in use
    exitCode = DevFail(e.what());
  }
  // Stands after the try block, so the player and the lock are gone by now, and it is reached
  // after a caught error too.
  Engine::Shutdown();
  return exitCode;
}

// A data folder that holds no player's saves yet.
bool HoldsNoSaves(const std::string& dataDir) {
  // A missing server folder and an empty one both count as holding no saves; a single entry of any
  // kind counts as saves. The error_code overloads report instead of throwing, which matters
  // because the late-game callback calls this outside RunOnPlayer's try.
  std::error_code ec;
  const std::filesystem::path server = std::filesystem::path(dataDir) / "UserData" / "Server_1";
  return !std::filesystem::exists(server, ec) || std::filesystem::is_empty(server, ec);
}

// --- option helpers

CLI::App* AddDevCommand(CLI::App* dev, const std::string& name, const std::string& description, DevOptions& options) {
  // The options are bound by reference and written during parsing, so the struct must live until
  // then. The Register functions keep it in a shared DevArguments that the command's callback
  // holds.
  CLI::App* command = dev->add_subcommand(name, description);
  command->add_option("--data-dir", options.dataDir, "Data folder with the player's saves (created if empty)")
      ->required();
  command->add_option("--seed", options.seed, "Seed of the random generator (the same seed, the same draws)");
  return command;
}

// Joins the names for a message: members X and Y give "X, Y", and an empty table gives an empty
// text.
template <class E>
std::string EnumNames(std::span<const Vandrel::QM::Core::EnumEntry<E>> members) {
  std::string names;
  for (const auto& member : members) names += (names.empty() ? "" : ", ") + std::string(member.name);
  return names;
}

// A CLI11 validator answers with an empty text for a good value and with the error message
// otherwise.
CLI::Validator GradeValidator() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        return EnumFromName<ItemGrade>(text)
                   ? ""
                   : "not a grade: " + text + " (" + EnumNames(Vandrel::QM::Core::EnumMembers<ItemGrade>()) + ")";
      },
      "GRADE");
}

// The check runs before the function that stores the grade, so the optional dereferenced there
// holds a value. Without the option on the command line, grade keeps what it had, which makes the
// initial value the default. The option is returned so that a caller can chain a further check, as
// badges does.
CLI::Option* AddGradeOption(CLI::App* command, const std::string& name, ItemGrade& grade, const std::string& help) {
  return command
      ->add_option_function<std::string>(
          name, [&grade](const std::string& text) { grade = *EnumFromName<ItemGrade>(text); }, help)
      ->check(GradeValidator());
}

// Two hurdles: the name must belong to the enum, and the type must be in the list of counted
// materials. A valid enum name outside that list is turned down as well.
std::optional<MaterialItemType> CountedMaterial(const std::string& name) {
  const auto type = EnumFromName<MaterialItemType>(name);
  const auto& counted = DevPlayer::CountedMaterials();
  if (!type || std::ranges::find(counted, *type) == counted.end()) return std::nullopt;
  return type;
}

// "Gem=500" or "Coin=-100"; none for anything else.
std::optional<DevPlayer::MaterialAmount> ParseMaterialAmount(const std::string& text) {
  const std::size_t equals = text.find('=');
  if (equals == std::string::npos) return std::nullopt;
  const auto type = CountedMaterial(text.substr(0, equals));
  std::int32_t number = 0;
  // One past the equals sign: in "Gem=500" the sign is at 3 and the digits begin at 4. With
  // nothing after the sign, begin equals end.
  const char* begin = text.data() + equals + 1;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(begin, end, number);
  // The whole rest must be one number that fits 32 bits. "Coin=-100" gives -100; "Gem=" is empty,
  // "Gem=5x" stops at the x before the end, and a number too large sets ec, so all three give
  // none. A leading plus is refused too, since from_chars does not take it.
  if (!type || begin == end || ec != std::errc{} || ptr != end) return std::nullopt;
  return DevPlayer::MaterialAmount{*type, number};
}

// Built from the list CountedMaterial checks against, so the help follows that list when it
// changes.
std::string MaterialNames() {
  std::string names;
  for (const MaterialItemType type : DevPlayer::CountedMaterials())
    names += (names.empty() ? "" : ", ") + EnumText(type);
  return names;
}

// --- summaries

std::string MaterialsSummary(const PlayerManager& player) {
  // Materials the player has none of are listed too, with a 0. Like the other summaries this one
  // ends its own line, so they can be joined as they are.
  std::string text;
  for (const MaterialItemType type : DevPlayer::CountedMaterials()) {
    text += fmt::format("{}{} {}", text.empty() ? "" : ", ", EnumText(type), player.GetMaterialItemNumber(type));
  }
  return text + "\n";
}

std::string LevelSummary(const PlayerManager& player) {
  return fmt::format("player level {} ({}/{} experience)\n", player.PlayerLv(), player.PlayerExp(),
                     player.LevelUpExp());
}

std::string ChapterSummary(const PlayerManager& player) {
  return fmt::format("chapter level {} {}{}\n", player.ChapterLevel(), player.ChapterLevelName(),
                     player.IsChapterModePassed() ? " (every level passed)" : "");
}

std::string ChestSummary(const PlayerManager& player) { return fmt::format("chest level {}\n", player.TreasureLv()); }

// The second number counts all the jewels the player owns, the equipped ones being the first.
std::string JewelSummary(const PlayerManager& player) {
  return fmt::format("jewel table {}: {} of {} jewels equipped, {} merges\n", player.jewelTable().jewelTableType,
                     player.EquipJewels().size(), player.Jewels().size(), player.JewelMergeCount());
}

// The heading doubles as the first separator: it is written while the text is still empty, and
// later badges get a comma instead.
std::string BadgeSummary(const PlayerManager& player) {
  std::string text;
  for (const auto& [type, badge] : player.BadgeInfo()) {
    text += fmt::format("{}{} {}", text.empty() ? "badges: " : ", ", EnumText(type),
                        badge->isUnlock ? EnumText(badge->BadgeGrade) : "locked");
  }
  return text + "\n";
}

// The equipped relics are joined first because they close the line; an empty list shows as "none".
std::string RelicSummary(const PlayerManager& player) {
  std::string equipped;
  for (const auto* relic : player.EquippedRelics()) {
    equipped +=
        fmt::format("{}{} Lv.{}", equipped.empty() ? "" : ", ", EnumText(relic->relicType), relic->CurrentLevel);
  }
  const auto unlocked = std::ranges::count_if(player.AllRelics(), [](const auto& relic) { return relic.isUnlock; });
  return fmt::format("relics: {} of {} unlocked, {} rolls, {} slots: {}\n", unlocked, player.AllRelics().size(),
                     player.RelicRollCount(), player.RelicNumberLimit(), equipped.empty() ? "none" : equipped);
}

// The rune may be null when none is equipped; its fields are read only on the other branch.
std::string RuneSummary(const PlayerManager& player) {
  const auto rune = player.EquipedRune();
  return fmt::format("runes: {} owned, equipped {}, {} exploring\n", player.AllRunes().size(),
                     rune ? fmt::format("{} Lv.{}", rune->RuneMarker, rune->CurLevel) : "none",
                     player.ExploringRunes().size());
}

// Without a run in progress the function returns before it asks for a room or the run's content.
std::string HeroRoadSummary(const PlayerManager& player) {
  if (!player.HeroRoadHasStart()) return "hero road: no run in progress\n";
  const auto room = player.CurrentRoom();
  // The list may name a room more than once.
  const std::set<Vandrel::QM::Core::CellPos> resolved(player.FinishedSlot().begin(), player.FinishedSlot().end());
  // Rooms are counted from the set: a list of (1, 0), (1, 1) and (1, 0) again makes 2 rooms
  // resolved.
  return fmt::format("hero road: difficulty {}, in room ({}, {}), {} rooms resolved, {} free steps\n",
                     player.HeroRoadDifficulty(), room.x, room.y, resolved.size(),
                     player.HeroRoadContent()->FreeSlotMove);
}

// No top mission means that the chain has been claimed to its end.
std::string MissionSummary(const PlayerManager& player) {
  const auto mission = player.GetTopMission();
  if (!mission) return "missions: the chain is done\n";
  return fmt::format("missions: mission {} in play{}\n", mission->ID, mission->isFinish ? " (finished)" : "");
}

// Joins the summaries of the single commands; only the count of equipped heroes is made here.
std::string LateGameSummary(const PlayerManager& player) {
  return LevelSummary(player) + ChestSummary(player) + ChapterSummary(player) +
         fmt::format("{} heroes equipped\n", player.EquipedItems().size()) + JewelSummary(player) +
         BadgeSummary(player) + RelicSummary(player) + RuneSummary(player) + HeroRoadSummary(player) +
         MissionSummary(player) + MaterialsSummary(player);
}

// The order matters. The player level comes first because the jewel table is chosen by it, and the
// inventory comes last so that no earlier step can spend from it. The steps also share one seeded
// random generator, so moving one, or changing how much it draws, gives different saves for the
// same seed.
void MakeLateGamePlayer(PlayerManager& player) {
  DevPlayer::RaisePlayerLevel(player, ConfigLoader::MaxPlayerLv);
  DevPlayer::RaiseChestLevel(player, ConfigLoader::MaxTreasureLv);
  DevPlayer::OpenChestsForTeam(player, kLateGameChests);
  // Skipping to the last level only makes it the next one to fight; the win that follows is what
  // passes the mode.
  DevPlayer::SkipToChapterLevel(player, ConfigLoader::ChapterModeLevelCount);
  DevPlayer::WinChapterLevel(player);
  DevPlayer::PassEliteLevels(player);
  // No table is named, which leaves the choice to the default: the best one the player's level
  // allows.
  DevPlayer::FillJewelTable(player, std::nullopt, ItemGrade::UR, kLateGameJewelStars);
  DevPlayer::AddSpareJewels(player, kLateGameSpareJewels, ItemGrade::UR);
  DevPlayer::RaiseBadges(player, kLateGameBadgeGrade);
  DevPlayer::RollRelics(player, kLateGameRelicRolls);
  DevPlayer::CollectRunes(player, kLateGameRunes, std::nullopt);
  DevPlayer::WalkHeroRoad(player, kLateGameHeroRoadSteps);
  DevPlayer::AdvanceMissions(player, kLateGameMission);
  DevPlayer::ChangeMaterials(player, kLateGameInventory);
}

// --- the commands

struct DevArguments {
  // One struct serves every command. Each registration makes its own instance and binds only the
  // fields it needs, so a field's meaning depends on the command.
  DevOptions options;
  std::vector<std::string> materials;
  // Optional, so that a given 0 differs from no --all.
  std::optional<std::int32_t> all;
  // The player, chapter or chest level, or for missions the mission to stop at.
  std::int32_t level = 1;
  bool win = false;
  std::optional<std::string> table;
  ItemGrade grade = ItemGrade::UR;
  // Stars, relic rolls, runes or hero-road steps. Commands with a default other than 0 set it
  // before they add the option.
  std::int32_t count = 0;
  std::optional<std::int32_t> runeLevel;
  bool json = false;
  // Kept as text: the validator only tests it, and the late-game callback parses it again.
  std::optional<std::string> time;
};

// Runs the change on the player when the command is given.
void OnCommand(CLI::App* command, CliContext& context, std::shared_ptr<DevArguments> arguments,
               std::function<Change()> makeChange, Summary summary) {
  // makeChange is called inside the callback, after parsing. Called at registration it would copy
  // the defaults into the change, and the command line would have no effect. The context is held
  // by reference and has to outlive the parse.
  command->callback([command, &context, arguments, makeChange = std::move(makeChange), summary = std::move(summary)] {
    context.exitCode = RunOnPlayer(context, *command, arguments->options, std::nullopt, makeChange(), summary);
  });
}

void RegisterMaterials(CLI::App* dev, CliContext& context) {
  auto arguments = std::make_shared<DevArguments>();
  CLI::App* command =
      AddDevCommand(dev, "materials", "Add (or take, with a minus) counted materials", arguments->options);
  command->add_option("AMOUNTS", arguments->materials, "TYPE=N, of " + MaterialNames())
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            // The same parser that later reads the amounts, so what passes here can be read there.
            return ParseMaterialAmount(text) ? "" : "not TYPE=N with a counted material: " + text;
          },
          "TYPE=N"));
  command->add_option("--all", arguments->all, "Add N of every counted material")->check(CountCheck());
  OnCommand(
      command, context, arguments,
      [arguments] {
        // The entries of --all come first and the named ones after them. With "--all 100 Gem=5"
        // the list holds Gem twice, once with 100 and once with 5. With neither given it is empty,
        // and the command just prints the counts.
        std::vector<DevPlayer::MaterialAmount> amounts;
        if (arguments->all) {
          for (const MaterialItemType type : DevPlayer::CountedMaterials()) amounts.emplace_back(type, *arguments->all);
        }
        // Dereferenced without a test because the option's check has already refused every text
        // that does not parse.
        for (const std::string& text : arguments->materials) amounts.push_back(*ParseMaterialAmount(text));
        return [amounts](PlayerManager& player) { DevPlayer::ChangeMaterials(player, amounts); };
      },
      MaterialsSummary);
}

// Each of the three commands has its own arguments: they all bind --level to the same field, and a
// shared instance would mix them up.
void RegisterLevels(CLI::App* dev, CliContext& context) {
  auto arguments = std::make_shared<DevArguments>();
  CLI::App* level =
      AddDevCommand(dev, "level", "Raise the player level with the experience it needs", arguments->options);
  level->add_option("--level", arguments->level, "Player level")
      ->required()
      ->check(CLI::Range(1, ConfigLoader::MaxPlayerLv));
  OnCommand(
      level, context, arguments,
      [arguments] { return [lv = arguments->level](PlayerManager& p) { DevPlayer::RaisePlayerLevel(p, lv); }; },
      LevelSummary);

  auto chapterArguments = std::make_shared<DevArguments>();
  CLI::App* chapter = AddDevCommand(dev, "chapter", "Skip to a chapter level (the levels before it count as passed)",
                                    chapterArguments->options);
  chapter->add_option("--level", chapterArguments->level, "Chapter level to fight next")
      ->required()
      ->check(CLI::Range(1, ConfigLoader::ChapterModeLevelCount));
  chapter->add_flag("--win", chapterArguments->win,
                    "Then claim a win of that level (paid; at the last level the mode is passed)");
  OnCommand(
      chapter, context, chapterArguments,
      [chapterArguments] {
        // The win comes second because it is for the level just skipped to: "--level 10 --win"
        // skips to level 10 and then wins that one.
        return [lv = chapterArguments->level, win = chapterArguments->win](PlayerManager& p) {
          DevPlayer::SkipToChapterLevel(p, lv);
          if (win) DevPlayer::WinChapterLevel(p);
        };
      },
      ChapterSummary);

  auto chestArguments = std::make_shared<DevArguments>();
  CLI::App* chest = AddDevCommand(dev, "chest", "Raise the chest level through orders and finished upgrades",
                                  chestArguments->options);
  chest->add_option("--level", chestArguments->level, "Chest level")
      ->required()
      ->check(CLI::Range(1, ConfigLoader::MaxTreasureLv));
  OnCommand(
      chest, context, chestArguments,
      [chestArguments] {
        return [lv = chestArguments->level](PlayerManager& p) { DevPlayer::RaiseChestLevel(p, lv); };
      },
      ChestSummary);
}

void RegisterGrowth(CLI::App* dev, CliContext& context) {
  auto jewelArguments = std::make_shared<DevArguments>();
  CLI::App* jewels =
      AddDevCommand(dev, "jewels", "Buy and equip a jewel table and fill its slots with jewels merged to a grade",
                    jewelArguments->options);
  // Left unset, the table reaches FillJewelTable as no value, which is different from an empty
  // name.
  jewels->add_option("--table", jewelArguments->table, "Jewel table (default: the best the player's level allows)");
  AddGradeOption(jewels, "--grade", jewelArguments->grade, "Grade of the jewels (default UR)");
  jewels->add_option("--stars", jewelArguments->count, "Stars of UR jewels (default 0)")->check(CLI::Range(0, 3));
  OnCommand(
      jewels, context, jewelArguments,
      [jewelArguments] {
        // The values are copied into the change, so it does not depend on the arguments once it is
        // made.
        return [table = jewelArguments->table, grade = jewelArguments->grade,
                stars = jewelArguments->count](PlayerManager& p) { DevPlayer::FillJewelTable(p, table, grade, stars); };
      },
      JewelSummary);

  auto badgeArguments = std::make_shared<DevArguments>();
  CLI::App* badges =
      AddDevCommand(dev, "badges", "Unlock every badge and raise each to a grade", badgeArguments->options);
  // The second check is added to the one from AddGradeOption and runs after it, so an unknown name
  // gets the message that lists the grades.
  AddGradeOption(badges, "--grade", badgeArguments->grade, "Grade of every badge, B to UR (default UR)")
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            // Compares by the enum's order. An optional without a value is less than any grade, so
            // an unknown name would not pass here either.
            return EnumFromName<ItemGrade>(text) >= ItemGrade::B ? "" : "badges start at grade B";
          },
          ""));
  OnCommand(
      badges, context, badgeArguments,
      [badgeArguments] {
        return [grade = badgeArguments->grade](PlayerManager& p) { DevPlayer::RaiseBadges(p, grade); };
      },
      BadgeSummary);

  auto relicArguments = std::make_shared<DevArguments>();
  // Set before the option is added; without --rolls this value stays.
  relicArguments->count = 100;
  CLI::App* relics =
      AddDevCommand(dev, "relics", "Roll the relic wheels, unlock and level relics, buy the slots and equip the best",
                    relicArguments->options);
  relics->add_option("--rolls", relicArguments->count, "Junior and senior rolls of each (default 100)")
      ->check(CountCheck());
  OnCommand(
      relics, context, relicArguments,
      [relicArguments] {
        return [rolls = relicArguments->count](PlayerManager& p) { DevPlayer::RollRelics(p, rolls); };
      },
      RelicSummary);

  auto runeArguments = std::make_shared<DevArguments>();
  runeArguments->count = 3;
  CLI::App* runes =
      AddDevCommand(dev, "runes", "Take runes from special offers, raise and equip the best and send three exploring",
                    runeArguments->options);
  runes->add_option("--count", runeArguments->count, "Runes to take (default 3)")->check(CountCheck());
  // Unset means the highest level, so no number has to be reserved for it.
  runes->add_option("--level", runeArguments->runeLevel, "Level of the best rune (default its highest)")
      ->check(CountCheck());
  OnCommand(
      runes, context, runeArguments,
      [runeArguments] {
        return [count = runeArguments->count, level = runeArguments->runeLevel](PlayerManager& p) {
          DevPlayer::CollectRunes(p, count, level);
        };
      },
      RuneSummary);
}

void RegisterHeroRoad(CLI::App* dev, CliContext& context) {
  auto arguments = std::make_shared<DevArguments>();
  arguments->count = 3;
  CLI::App* heroRoad =
      AddDevCommand(dev, "heroroad", "Start a hero-road run and walk rooms towards the boss, winning the elite rooms",
                    arguments->options);
  heroRoad->add_option("--steps", arguments->count, "Rooms to walk (default 3)")->check(CountCheck());
  OnCommand(
      heroRoad, context, arguments,
      [arguments] { return [steps = arguments->count](PlayerManager& p) { DevPlayer::WalkHeroRoad(p, steps); }; },
      HeroRoadSummary);
}

void RegisterMissions(CLI::App* dev, CliContext& context) {
  auto arguments = std::make_shared<DevArguments>();
  // One past the number of missions stands for the end of the chain, and --up-to accepts it as
  // well. A smaller number stops the claiming when that mission comes into play.
  arguments->level = ConfigLoader::MissonsCount + 1;
  CLI::App* missions =
      AddDevCommand(dev, "missions", "Claim finished missions (doing what counting missions count) along the chain",
                    arguments->options);
  missions->add_option("--up-to", arguments->level, "Stop when this mission is in play (default: the chain's end)")
      ->check(CLI::Range(1, ConfigLoader::MissonsCount + 1));
  OnCommand(
      missions, context, arguments,
      [arguments] { return [id = arguments->level](PlayerManager& p) { DevPlayer::AdvanceMissions(p, id); }; },
      MissionSummary);
}

void RegisterAttributes(CLI::App* dev, CliContext& context) {
  auto arguments = std::make_shared<DevArguments>();
  CLI::App* attributes =
      AddDevCommand(dev, "attributes", "Print the team's attributes and where they come from", arguments->options);
  attributes->add_flag("--json", arguments->json, "Print them as one JSON object");
  // The change does nothing, yet the command takes the same path as the others: the player is
  // loaded, printed and saved. The summary holds the arguments because it has to know at printing
  // time whether JSON was asked for.
  OnCommand(
      attributes, context, arguments, [] { return [](PlayerManager&) {}; },
      [arguments](const PlayerManager& p) {
        return arguments->json ? DevPlayer::AttributesJson(p).dump() + "\n" : DevPlayer::AttributesText(p);
      });
}

void RegisterLateGame(CLI::App* dev, CliContext& context) {
  auto arguments = std::make_shared<DevArguments>();
  CLI::App* lateGame = AddDevCommand(
      dev, "late-game", "Make a late-game player in an empty data folder (the same seed and time, the same saves)",
      arguments->options);
  lateGame
      ->add_option("--time", arguments->time, "Local time the player is made at, \"yyyy-MM-dd HH:mm:ss\" (default now)")
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            return Engine::Clock::ParseLocalTime(text) ? "" : "not a local time \"yyyy-MM-dd HH:mm:ss\": " + text;
          },
          "TIME"));
  // Does not go through OnCommand, which neither checks the folder first nor passes a fixed time.
  lateGame->callback([lateGame, &context, arguments] {
    // Checked before RunOnPlayer, which itself saves a player into the folder. A second run on the
    // same folder is therefore refused with 1.
    if (!HoldsNoSaves(arguments->options.dataDir)) {
      context.exitCode = DevFail("late-game: " + arguments->options.dataDir + " holds a player's saves already");
      return;
    }
    // One instant for the whole making, so that the saves follow from the seed and the time.
    std::optional<std::int64_t> time = arguments->time ? Engine::Clock::ParseLocalTime(*arguments->time) : std::nullopt;
    // Without --time the present moment is read once and then fixed like a given one, so the clock
    // stands still while the player is made.
    if (!time) time = Engine::Clock{}.NowUnixMicros();
    context.exitCode = RunOnPlayer(context, *lateGame, arguments->options, time, MakeLateGamePlayer, LateGameSummary);
  });
}

}  // namespace

void RegisterDevCommands(CLI::App& app, CliContext& context) {
  CLI::App* dev = app.add_subcommand("dev", "Developer tools: change a player through the game's own operations");
  // Exactly one subcommand: dev alone is wrong usage, and so are two at once.
  dev->require_subcommand(1);
  RegisterMaterials(dev, context);
  RegisterLevels(dev, context);
  RegisterGrowth(dev, context);
  RegisterHeroRoad(dev, context);
  RegisterMissions(dev, context);
  RegisterAttributes(dev, context);
  RegisterLateGame(dev, context);
}
