/*
 * Plays the first-chest script on a fresh data folder and expects exit code 0.
 */
#include <string>

#include "UiScript.h"

namespace {

TEST_F(UiScriptTest, TheFirstChestsHeroIsEquippedIntoItsSlot) {
  const CliRun run = RunScript(CHESTBOUND_SOURCE_DIR "/tests/ui/scripts/first-chest.txt");
  ASSERT_EQ(run.exitCode, 0) << run.err;
}

}  // namespace
