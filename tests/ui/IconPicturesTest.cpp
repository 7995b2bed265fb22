#include <filesystem>

#include "UiScript.h"

namespace {

constexpr const char* kFallbackNote = "drawing the built-in pictures";

// Without the icon set's atlas the client draws its own pictures: it starts,
// plays and shoots as it does with the atlas.
TEST_F(UiScriptTest, WithoutTheIconAtlasTheDrawnPicturesStandIn) {
  std::filesystem::create_directories(dir + "/no-icons");
  const std::string script = WriteScript("frames 400\nclick 270 720\nframes 60\nshot home.png\n");
  const CliRun drawn = RunScript(script, "--icons " + dir + "/no-icons");
  EXPECT_EQ(drawn.exitCode, 0) << drawn.err;
  EXPECT_NE(drawn.err.find(std::string("no icon atlas index in ") + dir + "/no-icons (atlas.json); " + kFallbackNote),
            std::string::npos)
      << drawn.err;
  EXPECT_TRUE(std::filesystem::exists(dir + "/home.png"));

  // A damaged atlas is the same as none.
  std::filesystem::create_directories(dir + "/bad-icons");
  std::ofstream(dir + "/bad-icons/atlas.json") << R"({"cell": 128, "columns": 16, "icons": ["gems"]})";
  std::ofstream(dir + "/bad-icons/atlas.png") << "not a picture";
  const CliRun damaged = RunScript(script, "--icons " + dir + "/bad-icons");
  EXPECT_EQ(damaged.exitCode, 0) << damaged.err;
  EXPECT_NE(damaged.err.find("cannot read the icon atlas"), std::string::npos) << damaged.err;
}

TEST_F(UiScriptTest, TheBuildsIconAtlasIsLoadedWhenThereIsOne) {
  if (!std::filesystem::exists(CHESTBOUND_BINARY_DIR "/icons/atlas.png")) GTEST_SKIP() << "built without the icon set";
  const CliRun run = RunScript(WriteScript("frames 60\n"));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err.find(kFallbackNote), std::string::npos) << run.err;
}

}  // namespace
