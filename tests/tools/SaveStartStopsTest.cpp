// A start that cannot read the saves for a reason other than damaged bytes
// (another save key, a table that does not load, a file that cannot be
// opened) stops with one message naming the cause and the file, exits with 1
// and changes no file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "engine/FileUtil.h"
#include "testsupport/CliRun.h"
#include "testsupport/TestEnv.h"

namespace fs = std::filesystem;

namespace {

class SaveStartStopsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dataDir = MakeTempDir("chestbound-start-stops");
    const CliRun dev = RunCli("dev late-game --seed 1 --time \"2026-01-05 09:00:00\" --data-dir " + dataDir);
    ASSERT_EQ(dev.exitCode, 0) << dev.err;
  }
  void TearDown() override { fs::remove_all(dataDir); }

  fs::path Folder() const { return fs::path(dataDir) / "UserData" / "Server_1"; }
  std::map<std::string, std::string> Files() const { return FolderFiles(Folder()); }

  std::string dataDir;
};

// The front ends that read every record at their start.
const std::string kStarts[] = {CHESTBOUND_BINARY_DIR "/chestbound --headless --frames 1 --data-dir ",
                               CHESTBOUND_BINARY_DIR "/chestbound-cli sim --hours 0.1 --quiet --data-dir ",
                               CHESTBOUND_BINARY_DIR "/chestbound-cli dev materials Coin=1 --data-dir "};

// What runs a command as a user whom a file of mode 000 keeps out. Root opens
// any file, so root runs it as nobody, who is given the data folder; nullopt
// when root has no way to do that.
std::optional<std::string> AsUserKeptOutByModes(const std::string& dataDir) {
  if (::geteuid() != 0) return "";
  if (std::system("command -v setpriv >/dev/null 2>&1") != 0 || std::system("id nobody >/dev/null 2>&1") != 0) {
    return std::nullopt;
  }
  if (std::system(("chown -R nobody:nogroup " + dataDir).c_str()) != 0) return std::nullopt;
  return "setpriv --reuid=nobody --regid=nogroup --clear-groups ";
}

// Another key of the right length.
constexpr const char* kOtherKey = "CHESTBOUND_SAVE_KEY=AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8= ";

}  // namespace

TEST_F(SaveStartStopsTest, AnotherSaveKeyStopsEveryFrontEndAndChangesNothing) {
  ASSERT_TRUE(fs::exists(Folder() / "SaveKey.check"));
  const auto before = Files();
  for (const bool withKeyCheck : {true, false}) {
    SCOPED_TRACE(withKeyCheck ? "with the key check" : "a folder from before the key check");
    if (!withKeyCheck) fs::remove(Folder() / "SaveKey.check");
    auto files = before;
    if (!withKeyCheck) files.erase("SaveKey.check");
    for (const std::string& run : kStarts) {
      const CliRun start = RunCommand(kOtherKey + run + dataDir);
      EXPECT_EQ(start.exitCode, 1) << run;
      EXPECT_NE(start.err.find("save key"), std::string::npos) << start.err;
      EXPECT_NE(start.err.find(Folder().string()), std::string::npos) << start.err;
      EXPECT_EQ(start.out, "") << run << " prints only its error";
      EXPECT_EQ(Files(), files) << run << " changed no file";
    }
  }
  const CliRun rightKey = RunCli("dev materials Coin=1 --data-dir " + dataDir);
  EXPECT_EQ(rightKey.exitCode, 0) << rightKey.err;
  EXPECT_TRUE(fs::exists(Folder() / "SaveKey.check")) << "the folder gets its key check";
}

TEST_F(SaveStartStopsTest, ATableThatDoesNotLoadStopsTheStartAndChangesNothing) {
  const std::string resources = dataDir + "/resources";
  fs::copy(CHESTBOUND_SOURCE_DIR "/data", resources, fs::copy_options::recursive);
  const fs::path skills = fs::path(resources) / "Config/Skills/Attributes_Skills.json";
  std::string table = Engine::ReadWholeFile(skills.string()).value();
  table.replace(table.find("\"1.5\""), 5, "\"fast\"");
  std::ofstream(skills, std::ios::trunc) << table;
  const auto before = Files();

  const CliRun start = RunCli("--resources " + resources + " dev materials Coin=1 --data-dir " + dataDir);
  EXPECT_EQ(start.exitCode, 1);
  EXPECT_NE(start.err.find("Attributes_Skills"), std::string::npos) << start.err;
  EXPECT_NE(start.err.find(".json"), std::string::npos) << start.err;
  EXPECT_EQ(Files(), before) << "no record is kept aside or replaced";
}

TEST_F(SaveStartStopsTest, ARecordThatCannotBeOpenedStopsTheStartAndChangesNothing) {
  const std::optional<std::string> asUser = AsUserKeptOutByModes(dataDir);
  if (!asUser) GTEST_SKIP() << "running as root without setpriv or the user nobody: a file of mode 000 opens";
  const fs::path items = Folder() / "ItemManager.json";
  fs::permissions(items, fs::perms::none);
  const auto before = Files();
  for (const std::string& run : kStarts) {
    const CliRun start = RunCommand(*asUser + run + dataDir);
    EXPECT_EQ(start.exitCode, 1) << run;
    EXPECT_NE(start.err.find("the save file " + items.string() + " cannot be opened (Permission denied)"),
              std::string::npos)
        << run << "\n"
        << start.err;
    EXPECT_EQ(start.out, "") << run << " prints only its error";
    EXPECT_EQ(Files(), before) << run << " changed no file";
  }
}
