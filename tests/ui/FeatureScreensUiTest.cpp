#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "UiScript.h"
#include "core/Json.h"

namespace {

// A late-game player (every feature open) in the test's data folder, whose
// saved records a test may change before the client starts.
class FeatureScreensUiTest : public UiScriptTest {
 protected:
  void SetUp() override {
    UiScriptTest::SetUp();
    const CliRun run = RunCli("dev late-game --data-dir " + dir + "/data --seed 1 --time \"2026-01-05 09:00:00\"");
    ASSERT_EQ(run.exitCode, 0) << run.err;
  }

  std::string Script(const std::string& name) { return CHESTBOUND_SOURCE_DIR "/tests/ui/scripts/" + name; }

  // Runs a script of tests/ui/scripts an hour after the player was made.
  void ExpectScriptRuns(const std::string& name) {
    const CliRun run = RunScript(Script(name), "--time \"2026-01-05 10:00:00\"");
    ASSERT_EQ(run.exitCode, 0) << run.err;
  }
};

// The kind of a cell of the saved run.
void SetRoom(nlohmann::json& heroRoad, int x, int y, int kind) {
  for (nlohmann::json& entry : heroRoad["CurContent"]["Map"]) {
    if (entry["Item1"]["x"] == x && entry["Item1"]["y"] == y) entry["Item2"] = kind;
  }
}

TEST_F(FeatureScreensUiTest, AHeroRoadRunWalksABuffRoomAndWinsAnEliteRoom) {
  // The late-game run stands in room (3, 0) with five free steps.
  EditRecord("HeroModeManager", [](nlohmann::json& heroRoad) {
    ASSERT_EQ(heroRoad["CurContent"]["currentSlot"], (nlohmann::json{{"x", 3}, {"y", 0}}));
    SetRoom(heroRoad, 3, 1, 2);  // buffSlot
    SetRoom(heroRoad, 4, 1, 5);  // eliteSlot
  });
  const CliRun run = RunScript(Script("hero-road-two-rooms.txt"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(std::filesystem::exists(dir + "/hero-road-walked.png"));
}

TEST_F(FeatureScreensUiTest, AMysteryGoodIsBoughtForGemsAndShowsAsBought) {
  const CliRun run = RunScript(Script("buy-mystery-good.txt"), "--time \"2026-01-05 10:00:00\"");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(std::filesystem::exists(dir + "/mystery-good-bought.png"));
}

TEST_F(FeatureScreensUiTest, LateGameCountsFitAndTheTeamAttributesPopupTakesTheTaps) {
  ExpectScriptRuns("late-home.txt");
}

TEST_F(FeatureScreensUiTest, TheExploreTabShowsTheRuneExplorationAndTheHeroRoad) {
  ExpectScriptRuns("explore-tab.txt");
  EXPECT_TRUE(std::filesystem::exists(dir + "/explore-tab.png"));
}

TEST_F(FeatureScreensUiTest, TheEliteListFitsItsActionsAndFollowsTheLanguage) { ExpectScriptRuns("elite-list.txt"); }

TEST_F(FeatureScreensUiTest, AStartTimeThatIsNoLocalTimeIsRefused) {
  const CliRun run = RunScript(WriteScript("quit\n"), "--time \"2026-13-05 10:00\"");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("not a local time"), std::string::npos) << run.err;
}

}  // namespace
