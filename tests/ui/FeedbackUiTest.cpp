#include <gtest/gtest.h>

#include <string>

#include "UiScript.h"

namespace {

class FeedbackUiTest : public UiScriptTest {
 protected:
  void MakePlayer(const std::string& tool) {
    const CliRun made = RunCli("dev " + tool + " --data-dir " + dir + "/data --seed 1");
    ASSERT_EQ(made.exitCode, 0) << made.err;
  }
};

// Closing the game for ten minutes during a chest upgrade: the next start
// shows the welcome-back summary with the upgrade, which closes on a tap outside.
TEST_F(FeedbackUiTest, ClosingTheGameDuringAnUpgradeShowsTheWelcomeBackWithIt) {
  MakePlayer("level --level 10");
  MakePlayer("missions --up-to 20");
  MakePlayer("materials Coin=1000000");
  const CliRun started = RunScript(WriteScript(R"(click-text Start
wait 2
click-text Upgrade
wait 0.6
click-text Buy order
wait 0.4
click-text Buy order
wait 0.4
click-text Buy order
wait 0.4
click-text Upgrade
wait 0.6
expect-text Time left
click-text X
wait 0.5
expect-text Upgrading: 00:00:
expect-no-text Welcome back!
quit
)"),
                                   "--time \"2026-01-07 09:00:00\"");
  ASSERT_EQ(started.exitCode, 0) << started.err;

  const CliRun back = RunScript(WriteScript(R"(click-text Start
wait 2
expect-text Welcome back!
expect-text You were away for 0 h 10 min.
expect-text The chest upgrade to Lv.2 has finished.
click 270 80
wait 0.3
expect-no-text Welcome back!
quit
)"),
                                "--time \"2026-01-07 09:11:00\"");
  ASSERT_EQ(back.exitCode, 0) << back.err;
}

// The "i" of a function opens its detail, and a tap outside closes it like every pop-up.
TEST_F(FeedbackUiTest, AFunctionDetailClosesOnATapOutside) {
  MakePlayer("level --level 12");
  MakePlayer("missions --up-to 20");
  const CliRun run = RunScript(WriteScript(R"(click-text Start
wait 2
click-text Adventure
wait 0.5
click 500 436
wait 0.3
expect-text Twenty hard levels
click 270 130
wait 0.3
expect-no-text Twenty hard levels
quit
)"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
}

}  // namespace
