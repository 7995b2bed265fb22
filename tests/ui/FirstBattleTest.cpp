#include <gtest/gtest.h>

#include "UiScript.h"

namespace {

// Chests opened and heroes equipped through the home screen until the
// adventure tab opens; the first chapter battle is won and its reward claimed.
TEST_F(UiScriptTest, AFreshTeamWinsTheFirstChapterBattleAndClaimsItsReward) {
  const CliRun run = RunScript(CHESTBOUND_SOURCE_DIR "/tests/ui/scripts/first-battle.txt");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(std::filesystem::exists(dir + "/first-battle-result.png"));
  EXPECT_TRUE(std::filesystem::exists(dir + "/first-battle-claimed.png"));
}

}  // namespace
