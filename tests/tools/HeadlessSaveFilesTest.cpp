/*
 * Plays ten frames of the game without a window and checks that the openssl tool alone can open
 * every save file it leaves. Each file is decrypted twice, by openssl and by the tool's own
 * command, and both texts must agree.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "persistence/IUserDataAccess.h"
#include "persistence/SaveCrypto.h"
#include "testsupport/CliRun.h"
#include "testsupport/TestEnv.h"

namespace fs = std::filesystem;

// The game run without a window writes save files that the standard tools read.
TEST(HeadlessSaveFilesTest, EveryRecordFileDecryptsWithOpensslToJson) {
  const std::string dataDir = MakeTempDir("chestbound-headless");
  const CliRun game = RunBuilt("chestbound", "--headless --frames 10 --data-dir " + dataDir);
  ASSERT_EQ(game.exitCode, 0) << game.err;
  const fs::path folder = fs::path(dataDir) / "UserData" / "Server_1";
  ASSERT_TRUE(fs::is_directory(folder));

  Engine::Settings settings;
  settings.resourcesDir = CHESTBOUND_SOURCE_DIR "/data";
  // The engine runs here only so that the key settings can be loaded; they are held by value past
  // the shutdown.
  Engine::Start(settings);
  const SaveCryptoSettings crypto = LoadSaveCryptoSettings();
  Engine::Shutdown();
  int records = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string file = entry.path().string();
    // openssl expects key and IV as hexadecimal digits, 64 and 32 of them for this cipher.
    const CliRun openssl =
        RunCommand("openssl enc -d -aes-256-cbc -K " + Hex(crypto.key) + " -iv " + Hex(crypto.iv) + " -in " + file);
    ASSERT_EQ(openssl.exitCode, 0) << file << ": " << openssl.err;
    EXPECT_TRUE(ParseRecordText(openssl.out)) << file;
    EXPECT_EQ(RunCli("save decrypt " + file).out, openssl.out) << file;
    ++records;
  }
  // Without this an empty folder would pass, as the loop would check nothing.
  EXPECT_GE(records, 3);
  fs::remove_all(dataDir);
}
