/*
 * Runs the battle command through RunCli and judges it by exit code, printed text and the files it
 * leaves behind. Both tests work under a temporary root made for them and removed afterwards;
 * sub-folders of it serve as the data directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/Json.h"
#include "testsupport/CliRun.h"
#include "testsupport/TestEnv.h"

namespace {

class BattleCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override { root = MakeTempDir("chestbound-battle-cli"); }
  void TearDown() override { std::filesystem::remove_all(root); }

  // The pieces are joined into one command string without quoting, so folder and arguments must
  // not rely on embedded spaces being kept together.
  CliRun Battle(const std::string& folder, const std::string& arguments) {
    return RunCli("battle --data-dir " + root + "/" + folder + " " + arguments);
  }

  std::string root;
};

TEST_F(BattleCommandsTest, MirrorBattleOfAFreshFolderRepeatsForTheSameSeed) {
  const CliRun first = Battle("a", "--mode mirror --seed 7 --json");
  // A second folder is needed: the first run leaves its rolled team saved in "a", so another run
  // there would not start fresh.
  const CliRun second = Battle("b", "--mode mirror --seed 7 --json");
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(first.out, second.out);
  const auto json = ParseJson(first.out);
  ASSERT_TRUE(json) << first.out;
  EXPECT_TRUE((*json)["win"].is_boolean());
  EXPECT_GT((*json)["battleSeconds"].get<double>(), 0.0);
  // Ties the two fields together: no heroes alive exactly when the battle is not won.
  EXPECT_EQ((*json)["heroesAlive"].get<int>() == 0, !(*json)["win"].get<bool>());
  EXPECT_TRUE((*json)["enemiesAlive"].is_number_integer());
  // The rolled team was saved: the folder now has every hero equipped.
  EXPECT_TRUE(std::filesystem::exists(root + "/a/UserData/Server_1/ItemManager.json"));
}

TEST_F(BattleCommandsTest, LogListsTheHitsAndWrongArgumentsPrintUsage) {
  const CliRun logged = Battle("a", "--mode mirror --seed 3 --log");
  ASSERT_EQ(logged.exitCode, 0) << logged.err;
  EXPECT_NE(logged.out.find(" NormalAttack "), std::string::npos);
  EXPECT_NE(logged.out.find(" dies\n"), std::string::npos);
  EXPECT_NE(logged.out.find("mirror battle "), std::string::npos);

  const CliRun wrongMode = Battle("a", "--mode nowhere");
  EXPECT_EQ(wrongMode.exitCode, 2);
  EXPECT_NE((wrongMode.out + wrongMode.err).find("--mode"), std::string::npos);
  // Calls RunCli directly because Battle would add the --data-dir that has to be absent here.
  const CliRun noFolder = RunCli("battle --mode mirror");
  EXPECT_EQ(noFolder.exitCode, 2);
}

}  // namespace
