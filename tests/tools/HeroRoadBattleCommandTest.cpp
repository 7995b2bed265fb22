/*
 * Runs hero-road battles from the command line and checks the exit code, the JSON report and the
 * road saved in the folder. A battle either continues a saved run or takes its difficulty from the
 * arguments, and the second way must not leave a run behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/Json.h"
#include "testsupport/CliRun.h"
#include "testsupport/TestEnv.h"

namespace fs = std::filesystem;

namespace {

class HeroRoadBattleCommandTest : public ::testing::Test {
 protected:
  void SetUp() override { folder = MakeTempDir("chestbound-heroroad-cli"); }
  void TearDown() override { fs::remove_all(folder); }

  Json SavedHeroRoad() const {
    const CliRun run = RunCli("save decrypt " + folder + "/UserData/Server_1/HeroModeManager.json");
    // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return Json::parse(run.out);
  }

  std::string folder;
};

TEST_F(HeroRoadBattleCommandTest, ARunOfTheGivenDifficultyIsFoughtAndTheSavedRoadIsKept) {
  // No difficulty is given and the new folder holds no run, so there is nothing to fight.
  const CliRun none = RunCli("battle --mode heroroad-elite --data-dir " + folder);
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_NE(none.err.find("no hero-road run in progress"), std::string::npos) << none.err;

  for (const char* mode : {"heroroad-elite", "heroroad-boss"}) {
    const CliRun run = RunCli(std::string("battle --json --difficulty 1 --mode ") + mode + " --data-dir " + folder);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json outcome = Json::parse(run.out);
    EXPECT_EQ(outcome.at("mode"), mode);
    EXPECT_FALSE(outcome.at("timedOut").get<bool>());
  }
  // Still null after both battles: neither stored a run.
  EXPECT_TRUE(SavedHeroRoad().at("CurContent").is_null());
}

TEST_F(HeroRoadBattleCommandTest, ADifficultyOutsideTheTableOrForAnotherModeIsAUsageError) {
  // 7 and 0 lie outside the table on either side, while 1 is a valid difficulty given to a mode
  // that takes none.
  for (const char* arguments : {"--mode heroroad-boss --difficulty 7", "--mode heroroad-boss --difficulty 0",
                                "--mode chapter --difficulty 1"}) {
    const CliRun run = RunCli(std::string("battle ") + arguments + " --data-dir " + folder);
    EXPECT_EQ(run.exitCode, 2) << arguments;
    EXPECT_NE(run.err.find("--difficulty"), std::string::npos) << run.err;
  }
}

}  // namespace
