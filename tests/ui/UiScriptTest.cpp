#include <fstream>
#include <string>

#include "UiScript.h"

namespace {

// The width and height a PNG file's header gives.
std::pair<int, int> PngSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  const auto word = [&](int at) {
    return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
  };
  return {word(16), word(20)};
}

TEST_F(UiScriptTest, FreshGamePassesTheBootScreenToTheHomeScreen) {
  const CliRun run =
      RunScript(CHESTBOUND_SOURCE_DIR "/tests/ui/scripts/boot-to-home.txt", "--screenshot " + dir + "/last.png");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(PngSize(dir + "/boot-to-home.png"), std::make_pair(540, 960));
  EXPECT_EQ(PngSize(dir + "/last.png"), std::make_pair(540, 960));
}

TEST_F(UiScriptTest, WithoutAnAudioDeviceTheGameRunsSilent) {
  // The third argument replaces the dummy audio driver with a name SDL does not know.
  const CliRun run = RunScript(WriteScript("click-text Start\nwait 2\nquit\n"), "", "no-such-driver");
  EXPECT_EQ(run.exitCode, 0) << run.err;
}

TEST_F(UiScriptTest, AFailingCommandNamesItsLineAndWhatItLookedFor) {
  struct Case {
    std::string script;
    std::string message;
  };
  const Case cases[] = {
      {"frames 2\n# a comment\nexpect-text No such words\n",
       "script.txt:3: expect-text: \"No such words\" is not on screen"},
      {"click-text Start\nwait 2\nclick-text Start\n",
       "script.txt:3: click-text: no visible button or item labelled \"Start\""},
      {"frames 1\nfrobnicate 3\n", "script.txt:2: unknown command \"frobnicate\""},
      {"wait soon\n", "script.txt:1: expected: wait SECONDS"},
      // A button drawn but never tapped, a count that did not change as said, a screen list that is not the registry's.
      {"click-text Start\nwait 2\ncheck-taps Home\n",
       "script.txt:3: check-taps: drawn but never tapped: + chest claim"},
      // Those left out are not asked for, but one left out must be one drawn.
      {"frames 2\nuntapped Boot Start\nuntapped Boot warp\ncheck-taps Boot\n",
       "script.txt:4: check-taps: left untapped but never drawn: warp"},
      {"click-text Start\nwait 2\ncount level 40 48\nexpect-change level +1\n",
       "script.txt:4: expect-change: level is 1, expected 2 (was 1)"},
      {"frames 1\nexpect-screens Boot Home\n",
       "script.txt:2: expect-screens: the registered screens are Adventure Badge"},
  };
  for (const Case& c : cases) {
    const CliRun run = RunScript(WriteScript(c.script));
    EXPECT_EQ(run.exitCode, 1) << c.script;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

}  // namespace
