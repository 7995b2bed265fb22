/*
 * Runs the icon atlas command on a copy of the shipped data with a small picture table and a small
 * icon set, then compares the written index and SVG with exact fragments. The sets are kept tiny
 * so that each cell's position and view box can be worked out by hand. Failing sets are tried on
 * the same folder and must leave no index.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/Json.h"
#include "testsupport/CliRun.h"
#include "testsupport/TestEnv.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The shipped data with a picture table of three rows, and a small icon set.
class IconAtlasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = MakeTempDir("chestbound-atlas");
    // A real copy, so that writing the picture table next leaves the source tree as it was.
    fs::copy(CHESTBOUND_SOURCE_DIR "/data", root + "/data", fs::copy_options::recursive);
    // The third row names "drawn", which the set below does not hold. The atlas is still expected
    // to succeed, so that word is not looked up as an icon.
    std::ofstream(root + "/data/Config/Icons/GameResources_Icons.json") << R"({
      "Textures/Items/Icon_Gem": {"icon": "gems", "tint": "#3CD2EB"},
      "Textures/Items/Runes/*": {"icon": "axe", "tint": "grade"},
      "Textures/UI/ItemGrade_*": {"icon": "drawn", "tint": "#FFFFFF"}
    })";
    // "gems" states no size and is expected with a view box of 512 by 512, while "axe" brings its
    // own 24 by 24.
    WriteSet(R"({"icons": {
      "gems": {"body": "<path fill=\"currentColor\" d=\"M1 1h10v10z\"/>"},
      "axe": {"body": "<path d=\"M2 2h5\"></path>", "width": 24, "height": 24},
      "unused": {"body": "<path d=\"M0 0\"/>"}
    }})");
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(root, ec);
  }

  // Replaces the earlier set; the unnamed stream closes at once, so the command reads the complete
  // file.
  void WriteSet(const std::string& json) const { std::ofstream(root + "/icons.json") << json; }
  CliRun Atlas() const {
    return RunCli("icons atlas --resources " + root + "/data --set " + root + "/icons.json --out " + root + "/out");
  }

  std::string root;
};

TEST_F(IconAtlasTest, EveryIconTheTableNamesIsOneCellInNameOrder) {
  const CliRun run = Atlas();
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto index = ParseJson(ReadFile(root + "/out/atlas.json"));
  ASSERT_TRUE(index);
  // "axe" comes first by name although the table and the set both list "gems" before it.
  EXPECT_EQ((*index)["icons"], Json::parse(R"(["axe", "gems"])"));
  const std::string svg = ReadFile(root + "/out/atlas.svg");
  // Cells are 128 wide and follow the name order, so "axe" starts at x = 0 and "gems" at x = 128.
  EXPECT_NE(svg.find(R"(<svg x="0" y="0" width="128" height="128" viewBox="0 0 24 24"><path d="M2 2h5"></path></svg>)"),
            std::string::npos)
      << svg;
  EXPECT_NE(svg.find(R"(<svg x="128" y="0" width="128" height="128" viewBox="0 0 512 512">)"), std::string::npos)
      << svg;
  // This path belongs to "unused" alone, so finding it would mean that the whole set was drawn.
  EXPECT_EQ(svg.find("M0 0"), std::string::npos) << "an icon no row names";
}

TEST_F(IconAtlasTest, AMissingOrUnsafeIconFailsNamingItsRowAndWritesNothing) {
  // Each set has one thing wrong: "axe" missing, an element other than a path, a path with a
  // style, and a list where an object belongs. "gems" stays valid in the first three, so the
  // message has to single out "axe".
  for (const auto& [set, message] : {
           std::pair{R"({"icons": {"gems": {"body": "<path d=\"M1 1\"/>"}}})",
                     R"(row "Textures/Items/Runes/*", column "icon": 'axe' is not in the icon set)"},
           std::pair{R"({"icons": {"gems": {"body": "<path d=\"M1 1\"/>"},
                                   "axe": {"body": "<image href=\"/etc/passwd\"/>"}}})",
                     R"('axe' is not made of plain paths)"},
           std::pair{R"({"icons": {"gems": {"body": "<path d=\"M1 1\"/>"},
                                   "axe": {"body": "<path style=\"fill:url(file:///x)\"/>"}}})",
                     R"('axe' is not made of plain paths)"},
           std::pair{R"([1, 2])", R"(is not an icon set)"},
       }) {
    WriteSet(set);
    const CliRun run = Atlas();
    EXPECT_EQ(run.exitCode, 1) << set;
    EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    // The output folder is shared by the cases, so this also confirms that no earlier one wrote an
    // index.
    EXPECT_FALSE(fs::exists(root + "/out/atlas.json")) << set;
  }
}

}  // namespace
