/*
 * Plays the guide and arena scripts, first preparing the saves with dev commands where a script
 * needs a player who is further along.
 */
#include <string>

#include "UiScript.h"

namespace {

TEST_F(UiScriptTest, TheMissionAndChapterGuidesLeadANewPlayerToTheFirstBattle) {
  const CliRun run = RunScript(CHESTBOUND_SOURCE_DIR "/tests/ui/scripts/tutorial-guides.txt");
  ASSERT_EQ(run.exitCode, 0) << run.err;
}

TEST_F(UiScriptTest, TheChestUpgradeGuideLeadsFromMissionElevensRewardToTheBoosters) {
  // Has to be the folder RunScript opens, or the client would start with a new player.
  const std::string player = "--data-dir " + dir + "/data --seed 1";
  // Each tool works on the saves the previous one left.
  for (const std::string tool : {"level --level 5", "chapter --level 16", "missions --up-to 11"}) {
    const CliRun made = RunCli("dev " + tool + " " + player);
    ASSERT_EQ(made.exitCode, 0) << made.err;
  }
  const CliRun run = RunScript(CHESTBOUND_SOURCE_DIR "/tests/ui/scripts/chest-upgrade-guide.txt");
  ASSERT_EQ(run.exitCode, 0) << run.err;
}

TEST_F(UiScriptTest, TheArenaShowsTheLadderAndSpendsATicketPerChallenge) {
  // Puts an arena ticket into the saves for the script to spend.
  const CliRun ticket = RunCli("dev materials --data-dir " + dir + "/data --seed 1 ArenaEntry=1");
  ASSERT_EQ(ticket.exitCode, 0) << ticket.err;
  const CliRun run = RunScript(CHESTBOUND_SOURCE_DIR "/tests/ui/scripts/arena.txt");
  ASSERT_EQ(run.exitCode, 0) << run.err;
}

}  // namespace
