/*
 * Runs the dev commands of the command line tool on a temporary data folder, then loads that
 * folder in this process to see what became of the player. Dev starts a command, Load starts the
 * engine and builds a facade on the folder, and Close ends both. A test has to call Close before
 * it runs another command on a loaded folder, because a facade saves when it is torn down and
 * could write its older state over the command's result.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Json.h"
#include "economy/Mission.h"
#include "engine/Engine.h"
#include "engine/FileUtil.h"
#include "growth/BadgeManager.h"
#include "growth/JewelManager.h"
#include "growth/RelicManager.h"
#include "growth/RuneManager.h"
#include "modes/CellPos.h"
#include "player/PlayerManager.h"
#include "player/TreasureManager.h"
#include "testsupport/CliRun.h"
#include "testsupport/TestEnv.h"

namespace fs = std::filesystem;
using namespace Vandrel::QM::Core;

namespace {

// The materials that Materials() reads, in this order. Two snapshots are compared position by
// position, so a material left out of the list could change without a test noticing.
const std::vector<MaterialItemType> kCounted{
    MaterialItemType::Coin,           MaterialItemType::Gem,          MaterialItemType::Chest,
    MaterialItemType::Booster,        MaterialItemType::JewelKey,     MaterialItemType::AncientDebris,
    MaterialItemType::AncientEssence, MaterialItemType::HeroProofB,   MaterialItemType::HeroProofS,
    MaterialItemType::HeroProofSSR,   MaterialItemType::SecretStoneA, MaterialItemType::SecretStoneSS,
    MaterialItemType::ArenaEntry,
};

// Contains a space, so the tests wrap it in escaped double quotes to keep it one argument.
constexpr const char* kLateGameTime = "2026-03-02 10:00:00";

// Microseconds since the epoch for a full hour of local time, the unit that SetFixed takes.
// Minutes and seconds stay zero from the initialiser.
std::int64_t LocalMicros(int year, int month, int day, int hour) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&tm)) * 1'000'000;
}

fs::path ServerFolder(const std::string& dataDir) { return fs::path(dataDir) / "UserData" / "Server_1"; }

// Every record file of a data folder with its bytes.
std::map<std::string, std::string> RecordFiles(const std::string& dataDir) {
  return FolderFiles(ServerFolder(dataDir));
}

// Owns the temporary folders and, between Load and Close, a running engine with its facade. It
// starts no engine in SetUp, since most tests first let a command write the folder.
class DevCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override { folder = MakeTempDir("chestbound-dev-cli"); }
  void TearDown() override {
    // The facade may still write to its folder, so it is closed before the folders are deleted.
    Close();
    for (const std::string& dir : folders) fs::remove_all(dir);
    fs::remove_all(folder);
  }

  CliRun Dev(const std::string& command, const std::string& dir) {
    // The folder goes into the command line without quotes, so its path must not contain spaces.
    return RunCli("dev " + command + " --data-dir " + dir);
  }
  CliRun Dev(const std::string& command) { return Dev(command, folder); }
  // Remembers the folder for TearDown and returns a copy of its path, which stays valid when the
  // vector grows.
  std::string NewFolder() { return folders.emplace_back(MakeTempDir("chestbound-dev-cli")); }

  // Loads the folder as the game does; the clock stands at fixedTime when given.
  PlayerManager& Load(const std::string& dir, std::optional<std::int64_t> fixedTime = std::nullopt) {
    // Allows Load to be called again in the same test: the earlier facade and engine end before
    // new settings apply.
    Close();
    Engine::Settings settings;
    settings.resourcesDir = CHESTBOUND_SOURCE_DIR "/data";
    settings.dataDir = dir;
    settings.flushSaves = false;
    Engine::Start(settings);
    // Set before the facade is built, so that everything done while loading already sees this
    // time.
    if (fixedTime) Engine::WallClock().SetFixed(*fixedTime);
    player = std::make_unique<PlayerManager>();
    return *player;
  }
  PlayerManager& Load() { return Load(folder); }
  void Close() {
    // The facade goes first because it saves while being destroyed and needs the engine for that.
    // The check below lets TearDown call Close again after a test has done so.
    player.reset();
    if (Engine::IsRunning()) Engine::Shutdown();
  }

  // Needs a player from Load, as it reads through the pointer without a check.
  std::vector<std::int32_t> Materials() {
    std::vector<std::int32_t> counts;
    for (const MaterialItemType type : kCounted) counts.push_back(player->GetMaterialItemNumber(type));
    return counts;
  }

  std::string folder;
  std::vector<std::string> folders;
  std::unique_ptr<PlayerManager> player;
};

}  // namespace

// Exit code 2 stands for a command line that is wrong in itself, in contrast to the 1 of a refusal
// in the next test. Each message has to name the offending part and also print the usage, which is
// recognised by its mention of --data-dir.
TEST_F(DevCommandsTest, WrongArgumentsPrintTheUsageAndExitWithTwo) {
  struct Case {
    std::string command;
    std::string named;  // what the message names
  };
  const std::vector<Case> cases{
      {"level --level 101", "101"},
      {"level", "--level"},
      {"chest --level 0", "0"},
      {"materials Gold=5", "Gold=5"},
      {"materials Gem=lots", "Gem=lots"},
      {"materials Rune=1", "Rune=1"},
      {"badges --grade C", "grade B"},
      {"jewels --grade Z", "Z"},
      {"jewels --table NoSuchTable", "NoSuchTable"},
      {"jewels --grade A --stars 1", "stars"},
      {"late-game --time yesterday", "yesterday"},
  };
  for (const Case& c : cases) {
    const CliRun run = Dev(c.command);
    EXPECT_EQ(run.exitCode, 2) << c.command << ": " << run.err;
    EXPECT_NE(run.err.find(c.named), std::string::npos) << c.command << ": " << run.err;
    EXPECT_NE(run.err.find("--data-dir"), std::string::npos) << c.command << " prints no usage: " << run.err;
  }
  // Goes through RunCli because Dev would add the folder that is meant to be absent.
  EXPECT_EQ(RunCli("dev level --level 5").exitCode, 2) << "the data folder is required";
}

TEST_F(DevCommandsTest, RefusalsExitWithOneSayWhyAndChangeNothing) {
  struct Case {
    std::string command;
    std::string said;
  };
  // A new player is level 1: every growth system is closed.
  const std::vector<Case> cases{
      {"jewels", "level 15"},        {"badges", "level 40"},
      {"relics", "level 60"},        {"runes", "level 25"},
      {"heroroad", "level 40"},      {"chest --level 3", "level 5"},
      {"materials Gem=-1", "fewer"}, {"materials Coin=7 Gem=-1", "fewer"},
  };
  // The cases share one folder, so each refusal must leave the player at level 1 for the next case
  // to meet the same closed systems.
  for (const Case& c : cases) {
    const CliRun run = Dev(c.command);
    EXPECT_EQ(run.exitCode, 1) << c.command;
    EXPECT_NE(run.err.find(c.said), std::string::npos) << c.command << ": " << run.err;
  }
  // The one command here that succeeds. It gives the following request for level 10 something to
  // fall below, and a saved level to compare afterwards.
  ASSERT_EQ(Dev("level --level 30").exitCode, 0);
  const CliRun lower = Dev("level --level 10");
  EXPECT_EQ(lower.exitCode, 1);
  EXPECT_NE(lower.err.find("only rise"), std::string::npos) << lower.err;

  PlayerManager& loaded = Load();
  EXPECT_EQ(loaded.PlayerLv(), 30);
  // In "Coin=7 Gem=-1" the coins come before the part that is refused, so a count of 0 shows that
  // the 7 were not kept.
  EXPECT_EQ(loaded.CoinNumber(), 0) << "a refused change takes back what it did";
  // A new player's own chests, with nothing added or used.
  EXPECT_EQ(loaded.ChestNumber(), 100);
  EXPECT_EQ(loaded.TreasureLv(), 1);
  EXPECT_FALSE(loaded.HeroRoadHasStart());
}

TEST_F(DevCommandsTest, MaterialsAreAddedAndTaken) {
  CliRun run = Dev("materials Gem=500 Coin=1200 ArenaEntry=9");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("Gem 500"), std::string::npos) << run.out;
  ASSERT_EQ(Dev("materials Gem=-200 --all 5").exitCode, 0);

  PlayerManager& loaded = Load();
  // 500 granted, 200 taken and 5 from --all make 305. The coins are 1200 + 5, and the chests are
  // the 100 of a new player + 5.
  EXPECT_EQ(loaded.GemNumber(), 305);
  EXPECT_EQ(loaded.CoinNumber(), 1205);
  EXPECT_EQ(loaded.ChestNumber(), 105);
  EXPECT_EQ(loaded.SecretStoneSSNumber(), 5);
  EXPECT_EQ(loaded.GetMaterialItemNumber(MaterialItemType::ArenaEntry), 3) << "arena entries stop at their cap";
}

TEST_F(DevCommandsTest, LevelChapterAndChestReachWhatWasAsked) {
  ASSERT_EQ(Dev("level --level 60").exitCode, 0);
  ASSERT_EQ(Dev("chapter --level 120").exitCode, 0);
  // Taken after the level and chapter commands, so whatever those two gave is already in the
  // snapshot and only the chest command is measured.
  const std::vector<std::int32_t> before = [&] {
    Load();
    return Materials();
  }();
  // Ends the facade before the next command changes the folder under it.
  Close();
  const CliRun chest = Dev("chest --level 8");
  ASSERT_EQ(chest.exitCode, 0) << chest.err;
  EXPECT_EQ(chest.out, "chest level 8\n");

  PlayerManager& loaded = Load();
  EXPECT_EQ(loaded.PlayerLv(), 60);
  EXPECT_EQ(loaded.PlayerExp(), 0);
  EXPECT_EQ(loaded.ChapterLevel(), 120);
  // Reaching chapter 120 alone does not pass the mode; further down the same command with --win
  // does.
  EXPECT_FALSE(loaded.IsChapterModePassed());
  EXPECT_EQ(loaded.TreasureLv(), 8);
  EXPECT_FALSE(loaded.CurTreasureUpgradeInfo().isUpgrading);
  EXPECT_EQ(Materials(), before) << "orders and boosters are paid with what the command grants";
  Close();

  ASSERT_EQ(Dev("chapter --level 500 --win").exitCode, 0);
  EXPECT_TRUE(Load().IsChapterModePassed());
  // Load has just refilled player, so the pointer refers to the newly loaded state.
  EXPECT_EQ(player->ChapterLevel(), 500);
}

TEST_F(DevCommandsTest, GrowthCommandsUseOnlyWhatTheyGrant) {
  // High enough for every system tried below; the refusals above name level 60 as the highest they
  // ask for.
  ASSERT_EQ(Dev("level --level 100").exitCode, 0);
  const std::vector<std::int32_t> before = [&] {
    Load();
    return Materials();
  }();
  Close();
  // The list holds plain C strings; the loop variable is a std::string so that the seed can be
  // appended with +.
  for (const std::string command :
       {"jewels --grade S", "badges --grade A", "relics --rolls 60", "runes --count 2 --level 3"}) {
    // A fixed seed makes the random draws repeat from run to run.
    const CliRun run = Dev(command + " --seed 3");
    ASSERT_EQ(run.exitCode, 0) << command << ": " << run.err;
  }

  PlayerManager& loaded = Load();
  EXPECT_EQ(Materials(), before);
  const JewelTableItem& table = loaded.jewelTable();
  EXPECT_EQ(table.jewelTableType, "Balance_UR") << "the best table of level 100";
  // The table says how many jewels of each of the three kinds it takes, so the sum means that
  // every slot is filled.
  EXPECT_EQ(static_cast<std::int32_t>(loaded.EquipJewels().size()),
            table.healthJewelNum + table.attackJewelNum + table.defenseJewelNum);
  for (const auto& jewel : loaded.EquipJewels()) EXPECT_EQ(jewel->Grade, ItemGrade::S);
  // Shows that jewels were merged on the way to the asked grade.
  EXPECT_GT(loaded.JewelMergeCount(), 0);
  for (const auto& [type, badge] : loaded.BadgeInfo()) {
    EXPECT_TRUE(badge->isUnlock) << EnumText(type);
    EXPECT_EQ(badge->BadgeGrade, ItemGrade::A) << EnumText(type);
  }
  EXPECT_EQ(loaded.RelicRollCount(), 120);
  EXPECT_EQ(loaded.RelicNumberLimit(), 3);
  const auto unlocked = std::ranges::count_if(loaded.AllRelics(), [](const auto& relic) { return relic.isUnlock; });
  // How many relics the rolls unlock is left open: with 2 unlocked, 2 must be equipped, and with 5
  // the limit of 3 holds.
  EXPECT_EQ(static_cast<long>(loaded.EquippedRelics().size()), std::min<long>(unlocked, 3));
  ASSERT_NE(loaded.EquipedRune(), nullptr);
  // The asked level 3 is bounded by the rune's own maximum, so a rune that ends at 2 is expected
  // at 2.
  EXPECT_EQ(loaded.EquipedRune()->CurLevel, std::min(3, loaded.EquipedRune()->MaxLevel));
  EXPECT_EQ(loaded.AllRunes().size(), 2u);
  EXPECT_EQ(loaded.ExploringRunes().size(), 2u);
  Close();

  ASSERT_EQ(Dev("heroroad --steps 2").exitCode, 0);
  ASSERT_TRUE(Load().HeroRoadHasStart());
  // The route is left open, so the sum is compared: (2,0), (1,1) and (0,2) all lie two steps from
  // (0,0).
  EXPECT_EQ(player->CurrentRoom().x + player->CurrentRoom().y, 2) << "two rooms towards the boss";
  EXPECT_TRUE(player->HeroRoadCanLeave()) << "the elite battles on the way count as won";
}

// A folder whose record cannot be replaced: a folder stands where the save
// writes the level record's temporary file (named after the writer's process,
// which the shell's exec keeps).
TEST_F(DevCommandsTest, AFailedSaveExitsWithOneAndKeepsTheOldFiles) {
  // Creates the server folder that the mkdir below needs as a parent, and the old records that
  // have to survive.
  ASSERT_EQ(Dev("level --level 5").exitCode, 0);
  // Ends at the dash on purpose. The shell replaces $$ with its process id, say 4711, which makes
  // a folder called BaseDataManager.json.tmp-4711, and exec then runs the tool under that same id.
  const std::string blocker = (ServerFolder(folder) / "BaseDataManager.json.tmp-").string();
  const CliRun run =
      RunCommand("mkdir " + blocker +
                 "$$ && exec " CHESTBOUND_BINARY_DIR "/chestbound-cli dev materials Gem=5 --data-dir " + folder);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("saving the player failed"), std::string::npos) << run.err;
  // Clears the blocking folder away before the player is loaded. It is empty, which fs::remove
  // requires of a folder.
  for (const auto& entry : fs::directory_iterator(ServerFolder(folder))) {
    if (entry.is_directory()) fs::remove(entry.path());
  }
  // The gems of the failed command are absent, while level 5 from the first command is still
  // there.
  EXPECT_EQ(Load().GemNumber(), 0);
  EXPECT_EQ(player->PlayerLv(), 5);
}

TEST_F(DevCommandsTest, LateGameMakesTheSamePlayerForTheSameSeedAndLoadsBack) {
  const std::string options = std::string(" --seed 7 --time \"") + kLateGameTime + "\"";
  const CliRun made = Dev("late-game" + options);
  ASSERT_EQ(made.exitCode, 0) << made.err;
  // Kept in memory from before any load, as the reference for the second folder.
  const auto files = RecordFiles(folder);
  EXPECT_EQ(files.size(), 14u + 1) << "fourteen records and the key check";

  const std::string again = NewFolder();
  ASSERT_EQ(Dev("late-game" + options, again).exitCode, 0);
  // Compares both the file names and their bytes, so a missing or an extra record fails as well.
  EXPECT_EQ(RecordFiles(again), files) << "the same seed and time make the same saves";
  const std::string otherSeed = NewFolder();
  ASSERT_EQ(Dev("late-game --seed 8 --time \"" + std::string(kLateGameTime) + "\"", otherSeed).exitCode, 0);
  const auto otherFiles = RecordFiles(otherSeed);
  EXPECT_NE(otherFiles.at("ItemManager.json"), files.at("ItemManager.json"));

  // Aimed at the folder of seed 8 with the options of seed 7, so an overwrite would show as
  // different bytes in the comparison below.
  const CliRun overwrite = Dev("late-game" + options, otherSeed);
  EXPECT_EQ(overwrite.exitCode, 1);
  EXPECT_NE(overwrite.err.find("holds a player"), std::string::npos) << overwrite.err;
  EXPECT_EQ(RecordFiles(otherSeed), otherFiles);

  // Uses the second folder and leaves the first one as the command made it for the load below.
  const CliRun attributes = Dev("attributes --json", again);
  ASSERT_EQ(attributes.exitCode, 0) << attributes.err;
  const Json dump = Json::parse(attributes.out);
  EXPECT_EQ(dump["heroes"].size(), 8u);
  // The total has to exceed the share of the jewels alone, because other growth adds to it.
  EXPECT_GT(dump["attributes"]["Health"].get<float>(), dump["growth"]["jewel"]["Health"].get<float>());

  // An hour later, as a benchmark would load it.
  PlayerManager& loaded = Load(folder, LocalMicros(2026, 3, 2, 11));
  // Looks at file names after the load: one that contains "unreadable" marks a record that did not
  // load.
  for (const auto& [name, bytes] : RecordFiles(folder)) {
    EXPECT_EQ(name.find("unreadable"), std::string::npos) << name << " could not be read back";
  }
  EXPECT_EQ(loaded.PlayerLv(), 100);
  EXPECT_EQ(loaded.ChapterLevel(), 500);
  EXPECT_TRUE(loaded.IsChapterModePassed());
  EXPECT_EQ(loaded.TreasureLv(), 30);
  EXPECT_EQ(loaded.EquipedItems().size(), 8u);
  EXPECT_NE(loaded.jewelTable().jewelTableType, JewelManager::DefaultJewelTable);
  EXPECT_FALSE(loaded.EquipJewels().empty());
  for (const auto& jewel : loaded.EquipJewels()) EXPECT_EQ(jewel->Grade, ItemGrade::UR);
  EXPECT_GT(loaded.Jewels().size(), loaded.EquipJewels().size()) << "spare jewels in the inventory";
  for (const auto& [type, badge] : loaded.BadgeInfo()) EXPECT_TRUE(badge->isUnlock) << EnumText(type);
  EXPECT_EQ(loaded.RelicNumberLimit(), 3);
  EXPECT_EQ(loaded.EquippedRelics().size(), 3u);
  ASSERT_NE(loaded.EquipedRune(), nullptr);
  EXPECT_EQ(loaded.ExploringRunes().size(), 3u);
  EXPECT_TRUE(loaded.HeroRoadHasStart());
  // The default cell is the start, so the run must have moved on from it.
  EXPECT_NE(loaded.CurrentRoom(), CellPos{});
  const auto mission = loaded.GetTopMission();
  // A null mission is accepted too, and the order of the test keeps ID from being read through it.
  EXPECT_TRUE(mission == nullptr || mission->ID >= 80) << "well along the chain";
  // The amounts are lower bounds, so the test does not depend on the exact sums that this seed
  // leads to.
  EXPECT_GE(loaded.CoinNumber(), 10'000'000);
  EXPECT_GE(loaded.GemNumber(), 50'000);
  EXPECT_GE(loaded.ChestNumber(), 10'000);
  EXPECT_GE(loaded.AncientEssenceNumber(), 50'000);
  EXPECT_EQ(loaded.GetMaterialItemNumber(MaterialItemType::ArenaEntry), 3);
}
