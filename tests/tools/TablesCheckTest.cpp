/*
 * Checks that the table check of the command-line program accepts the shipped data and names each
 * fault put into a copy of it. A fixture test edits tables in its own copy through EditTable, runs
 * Check on that copy, then searches the report for the table, row and column it spoiled. Several
 * faults go in before one run, so the check has to carry on past the first one it finds.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/Json.h"
#include "testsupport/TestEnv.h"

namespace fs = std::filesystem;

namespace {

struct CliRun {
  // Stays -1 when the command could not be started or did not exit normally, for example when a
  // signal ended it.
  int exitCode = -1;
  std::string output;  // stdout and stderr
};

CliRun RunCli(const std::string& arguments) {
  // popen captures standard output only; the redirection brings the error text into the same pipe.
  const std::string command = std::string(CHESTBOUND_BINARY_DIR "/chestbound-cli ") + arguments + " 2>&1";
  CliRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  // The loop below ends when fread returns 0, and appends by length, so output longer than the
  // buffer or holding zero bytes is kept whole.
  char buffer[4096];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
  // pclose waits for the program and returns a wait status, not the exit code, which has to be
  // unpacked from it.
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// A copy of the shipped data that a test may spoil.
class TablesCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = MakeTempDir("chestbound-tables");
    // Copies what is inside data straight into root, so a table name such as
    // Config/Skills/Attributes_Skills resolves from root.
    fs::copy(CHESTBOUND_SOURCE_DIR "/data", root, fs::copy_options::recursive);
  }
  void TearDown() override {
    // With an error code the removal does not throw on a file system error, so a failed cleanup
    // does not fail the test.
    std::error_code ec;
    fs::remove_all(root, ec);
  }

  // Takes the table name without its extension, the same form the report uses.
  fs::path TablePath(const std::string& table) const { return fs::path(root) / (table + ".json"); }
  Json ReadTable(const std::string& table) const {
    std::ifstream in(TablePath(table));
    std::stringstream text;
    text << in.rdbuf();
    // The table must hold valid JSON, because the parse result is dereferenced directly.
    return *ParseJson(text.str());
  }
  // The temporary stream closes at the end of the statement, so a following Check reads the
  // complete file.
  void WriteTable(const std::string& table, const Json& json) const { std::ofstream(TablePath(table)) << json.dump(1); }
  template <class Edit>
  void EditTable(const std::string& table, Edit&& edit) const {
    // The edit changes the parsed table in place. Each call starts from the file on disk, so later
    // edits of one table add to earlier ones.
    Json json = ReadTable(table);
    edit(json);
    WriteTable(table, json);
  }

  CliRun Check() const { return RunCli("tables check --resources " + root); }

  std::string root;
};

TEST_F(TablesCheckTest, ShippedDataIsClean) {
  // Runs without --resources, so the copy in root plays no part here.
  const CliRun run = RunCli("tables check");
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(TablesCheckTest, MissingRowColumnOrBadCellIsNamed) {
  EditTable("Config/TreasureAttributes/Attributes_TreasureAttributes", [](Json& t) { t.erase("17"); });
  EditTable("Config/Skills/Attributes_Skills", [](Json& t) { t["MageClassSkill"].erase("cdTime"); });
  // The cell begins with a valid number; the trailing comma must still make it a bad float.
  EditTable("Config/HeroBaseAttributes/Attributes_HeroBaseAttributes", [](Json& t) { t["3"]["Health"] = "1.5,"; });

  const CliRun run = Check();
  EXPECT_EQ(run.exitCode, 1);
  for (const char* line : {
           "Config/TreasureAttributes/Attributes_TreasureAttributes, row \"17\": no such row\n",
           "Config/Skills/Attributes_Skills, row \"MageClassSkill\", column \"cdTime\": no such column\n",
           "Config/HeroBaseAttributes/Attributes_HeroBaseAttributes, row \"3\", column \"Health\": '1.5,' is not a "
           "float\n",
       }) {
    EXPECT_NE(run.output.find(line), std::string::npos) << line << run.output;
  }
}

TEST_F(TablesCheckTest, ValuesThatWouldStallOrMisleadTheRulesAreNamed) {
  EditTable("Config/Skills/Attributes_Skills", [](Json& t) {
    // From here on the cells are well formed, but their values break a rule of the game.
    t["PriestClassSkill"]["cdTime"] = "0";
    t["WarlockClassSkill"]["parameters"] = "0.5,5";
  });
  // 0.251 has no exact binary form. Times 1000 it lands just below 251, and cutting off the
  // fraction leaves 250.
  EditTable("Config/TreasureAttributes/Attributes_TreasureAttributes", [](Json& t) { t["2"]["Grade_1"] = "0.251"; });
  EditTable("Config/Levels/Attributes_Levels_HeroMode",
            [](Json& t) { t["4"]["hiddenCellWeights"] = "randomRewards:3,treasure:3,eliteFight:4"; });
  // Row 7 gets a kind one above the range 1 to 10. Row 8 gets a valid kind with a target of 500,
  // one more than the 499 such a mission can reach.
  EditTable("Config/Missions/Attributes_Missions", [](Json& t) {
    t["7"]["missionType"] = "11";
    t["8"]["missionType"] = "3";
    t["8"]["targetValue"] = "500";
  });
  EditTable("Config/Localization/English_Common", [](Json& t) {
    t.erase("Common_NotEnough");
    t.erase("UI_Breakdown");  // a key only a screen names
  });

  const CliRun run = Check();
  EXPECT_EQ(run.exitCode, 1);
  for (const char* part : {
           "Attributes_Skills, row \"PriestClassSkill\", column \"cdTime\": the cool-down must be above 0",
           "Attributes_Skills, row \"WarlockClassSkill\", column \"parameters\": the skill reads 3 parameters, the "
           "cell holds 2",
           "Attributes_TreasureAttributes, row \"2\", column \"Grade_1\": 0.251 x 1000 truncates to 250",
           "Attributes_Levels_HeroMode, row \"4\", column \"hiddenCellWeights\": 'treasure' is not a room kind",
           "Attributes_Missions, row \"7\", column \"missionType\": 11 is not a mission kind 1 to 10",
           "Attributes_Missions, row \"8\", column \"targetValue\": a mission of kind 3 never gets past 499",
           "Config/Localization/English_Common, row \"Common_NotEnough\": no such key",
           "Config/Localization/English_Common, row \"UI_Breakdown\": no such key",
       }) {
    EXPECT_NE(run.output.find(part), std::string::npos) << part << "\n" << run.output;
  }
}

TEST_F(TablesCheckTest, APicturePathWithoutAnIconIsNamed) {
  // A row ending in * covers a family of paths, so erasing one such row must bring up the single
  // paths it served, such as Ember_D and Ember_UR. The Store row stays in the table but must be
  // reported too, since its path has no grade to take a tint from.
  EditTable("Config/Icons/GameResources_Icons", [](Json& t) {
    t.erase("Textures/Items/Relics/RelicUR_3");  // one relic
    t.erase("Textures/Items/Runes/Ember_*");     // a whole family
    t["Textures/UI/Other/Title_*"]["tint"] = "grade";
    t["Textures/UI/MainTab/Store"]["tint"] = "grade";  // a grade tint for a path without a grade
  });

  const CliRun run = Check();
  EXPECT_EQ(run.exitCode, 1);
  const std::string table = "Config/Icons/GameResources_Icons, row ";
  for (const std::string& part : {
           table + "\"Textures/Items/Relics/RelicUR_3\": no picture",
           table + "\"Textures/Items/Runes/Ember_D\": no picture",
           table + "\"Textures/Items/Runes/Ember_UR\": no picture",
           table + "\"Textures/UI/MainTab/Store\": no picture",
       }) {
    EXPECT_NE(run.output.find(part), std::string::npos) << part << "\n" << run.output;
  }
  // The Title family does carry a grade, so its grade tint must raise no complaint.
  EXPECT_EQ(run.output.find("Title_S\""), std::string::npos) << run.output;
  // A bad cell stops the picture check before any path is judged.
  EditTable("Config/Icons/GameResources_Icons", [](Json& t) { t["Textures/Items/Badge/Health_*"]["tint"] = "#FFF"; });
  // The table still has the faults from above; the new one is looked for by its own row and
  // column.
  const CliRun bad = Check();
  EXPECT_NE(bad.output.find(table + "\"Textures/Items/Badge/Health_*\", column \"tint\": '#FFF' is neither"),
            std::string::npos)
      << bad.output;
}

TEST(TablesCheckUsageTest, WrongArgumentsPrintUsageAndFail) {
  // The last case ends on an option that lacks its value.
  for (const char* arguments : {"tables check --bogus", "tables", "tables check --resources"}) {
    const CliRun run = RunCli(arguments);
    EXPECT_NE(run.exitCode, 0) << arguments;
    EXPECT_NE(run.output.find("Usage"), std::string::npos) << arguments << "\n" << run.output;
  }
}

}  // namespace
