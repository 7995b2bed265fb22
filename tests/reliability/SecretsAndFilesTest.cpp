// The save key and IV come only from the settings or the environment and never
// show in a log line or an error; saves and preferences are the user's alone;
// the client and the tools write nothing outside the data folder they are given.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/FileUtil.h"
#include "engine/GameLog.h"
#include "persistence/LocalUserDataAccesser.h"
#include "persistence/SaveCrypto.h"
#include "player/PlayerManager.h"
#include "testsupport/CliRun.h"
#include "testsupport/TestEnv.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSettingsKey = "3xDFX9Q/O+M7WBMpAR8WbFqoGx3X4LfRtaeMJVxqAw4=";
constexpr const char* kSettingsIv = "545CEoQZpyRC2cngxsxfXg==";
// Another valid pair, given through the environment.
constexpr const char* kOtherKey = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";
constexpr const char* kOtherIv = "ICEiIyQlJicoKSorLC0uLw==";

std::vector<fs::path> FilesUnder(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) files.push_back(entry.path());
  return files;
}

mode_t Mode(const fs::path& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_mode & 07777;
}

class SecretsAndFilesTest : public TestEnv {
 protected:
  void SetUp() override {
    TestEnv::SetUp();
    GameLog::SetEnabled(true);
    GameLog::SetSink([this](GameLog::Level, std::string_view line) { log.emplace_back(line); });
  }

  // No line of the log or of an error names a key or IV.
  void ExpectNoSecretIn(const std::string& text) const {
    for (const char* secret : {kSettingsKey, kSettingsIv, kOtherKey, kOtherIv}) {
      EXPECT_EQ(text.find(secret), std::string::npos) << text;
      EXPECT_EQ(text.find(std::string(secret).substr(0, 12)), std::string::npos) << text;
    }
  }

  std::vector<std::string> log;
};

}  // namespace

TEST_F(SecretsAndFilesTest, SavesAndPreferencesAreReadableByTheUserOnly) {
  const mode_t umask = ::umask(0);  // modes must not depend on a permissive umask
  {
    PlayerManager player;
    Engine::Preferences().SetInt("MusicVolume", 3);
    ASSERT_TRUE(player.SaveData());
  }
  // A damaged record is kept aside with the same rights.
  const fs::path base = fs::path(dataDir) / "UserData" / "Server_1" / "BaseDataManager.json";
  std::ofstream(base) << "damaged";
  ::chmod(base.c_str(), 0600);
  { PlayerManager player; }
  ::umask(umask);
  int files = 0;
  for (const fs::path& path : FilesUnder(dataDir)) {
    if (fs::is_directory(path)) {
      if (path.filename() == "UserData" || path.filename() == "Server_1") {
        EXPECT_EQ(Mode(path), 0700u) << path;
      }
    } else {
      EXPECT_EQ(Mode(path), 0600u) << path;
      ++files;
    }
  }
  EXPECT_EQ(files, 14 + 3) << "fourteen records, the key check, the kept-aside file and the preferences";
  for (const std::string& line : log) ExpectNoSecretIn(line);
}

TEST_F(SecretsAndFilesTest, TheKeyAndIvComeFromTheEnvironmentBeforeTheSettings) {
  ::setenv(kSaveKeyVariable, kOtherKey, 1);
  ::setenv(kSaveIvVariable, kOtherIv, 1);
  const SaveCryptoSettings fromEnvironment = LoadSaveCryptoSettings();
  ::unsetenv(kSaveKeyVariable);
  ::unsetenv(kSaveIvVariable);
  const SaveCryptoSettings fromSettings = LoadSaveCryptoSettings();
  EXPECT_EQ(fromEnvironment.key, *DecodeBase64(kOtherKey, 32));
  EXPECT_EQ(fromEnvironment.iv, *DecodeBase64(kOtherIv, 16));
  EXPECT_EQ(fromSettings.key, *DecodeBase64(kSettingsKey, 32));
  EXPECT_EQ(fromSettings.iv, *DecodeBase64(kSettingsIv, 16));

  // A malformed value is named in the error, never shown.
  const std::string malformed = std::string(kOtherKey).substr(0, 43);
  ::setenv(kSaveKeyVariable, malformed.c_str(), 1);
  try {
    LoadSaveCryptoSettings();
    ADD_FAILURE() << "a malformed key is refused";
  } catch (const SaveCryptoError& e) {
    EXPECT_NE(std::string(e.what()).find(kSaveKeyVariable), std::string::npos) << e.what();
    EXPECT_EQ(std::string(e.what()).find(malformed.substr(0, 12)), std::string::npos) << e.what();
  }
  ::unsetenv(kSaveKeyVariable);
}

TEST_F(SecretsAndFilesTest, TheToolsNeverPrintTheKeyNorTheIv) {
  const std::string folder = dataDir + "/made";
  const std::string runs[] = {
      "dev late-game --data-dir " + folder + " --seed 2 --time '2026-01-05 09:00:00'",
      "save show " + folder + "/UserData/Server_1",
      "save decrypt " + folder + "/prefs.json",
      "save decrypt " + dataDir + "/missing.json",
  };
  for (const std::string& arguments : runs) {
    const CliRun run = RunCli(arguments);
    ExpectNoSecretIn(run.out);
    ExpectNoSecretIn(run.err);
  }
  const CliRun wrongKey =
      RunCommand(std::string(kSaveKeyVariable) + "=" + std::string(kOtherKey).substr(0, 40) + " " +
                 CHESTBOUND_BINARY_DIR "/chestbound-cli save show " + folder + "/UserData/Server_1");
  EXPECT_NE(wrongKey.exitCode, 0);
  EXPECT_NE(wrongKey.err.find(kSaveKeyVariable), std::string::npos) << wrongKey.err;
  ExpectNoSecretIn(wrongKey.err);
}

// The client and the tools run in an empty working folder with an empty home;
// afterwards both are still empty: no ImGui ini, no preference path of SDL.
TEST_F(SecretsAndFilesTest, NothingIsWrittenOutsideTheDataFolder) {
  const std::string work = dataDir + "/work";
  const std::string home = dataDir + "/home";
  const std::string data = dataDir + "/data";
  fs::create_directories(work);
  fs::create_directories(home);
  const std::string script = dataDir + "/script.txt";
  std::ofstream(script) << "frames 5\nclick 270 480\nframes 5\nquit\n";
  const std::string environment = "cd " + work + " && HOME=" + home + " XDG_DATA_HOME=" + home +
                                  "/share XDG_CONFIG_HOME=" + home + "/config SDL_AUDIODRIVER=dummy ";
  const std::string runs[] = {
      environment + CHESTBOUND_BINARY_DIR "/chestbound --headless --frames 30 --data-dir " + data,
      environment + "CHESTBOUND_DATA_DIR=" + data + " " CHESTBOUND_BINARY_DIR "/chestbound --headless --frames 30",
      environment + "SDL_VIDEODRIVER=dummy " CHESTBOUND_BINARY_DIR "/chestbound --data-dir " + data + " --script " +
          script,
      environment + CHESTBOUND_BINARY_DIR "/chestbound-cli sim --data-dir " + data + " --hours 1 --quiet",
      environment + CHESTBOUND_BINARY_DIR "/chestbound-cli dev materials --data-dir " + data + " Coin=5",
  };
  for (const std::string& command : runs) {
    const CliRun run = RunCommand(command);
    EXPECT_EQ(run.exitCode, 0) << command << "\n" << run.err;
    EXPECT_EQ(FilesUnder(work), std::vector<fs::path>{}) << command;
    EXPECT_EQ(FilesUnder(home), std::vector<fs::path>{}) << command;
  }
  EXPECT_TRUE(fs::exists(data + "/UserData/Server_1/BaseDataManager.json"));
}
