/*
 * Writes small JSON tables into a temporary resources folder and checks how the config loader
 * finds rows, parses their string cells and words its errors. A table has to be on disk before the
 * loader is asked for it, as it is loaded at first use and then kept until a reset or a change of
 * folder. ErrorOf turns a raised ConfigError into its text, so tests can compare whole messages
 * with table, row and column. The cell parsers are covered by a list of cases, each run against a
 * table of one cell.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/Attributes.h"
#include "core/ConfigLoader.h"
#include "core/Json.h"
#include "engine/Engine.h"
#include "testsupport/TestEnv.h"

using namespace Vandrel::QM::Core;

namespace {

// A resources folder of its own, holding only the tables a test writes.
class ConfigLoaderTest : public TestEnv {
 protected:
  void SetUp() override {
    TestEnv::SetUp();
    root = MakeTempDir("chestbound-config");
    // Set after the base's set-up, so that this folder is the one in force when the test body
    // runs.
    Engine::Res().SetRoot(root);
  }
  void TearDown() override {
    // With an error code remove_all reports a failure there instead of throwing, so a folder that
    // can't be deleted does not fail the test.
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    TestEnv::TearDown();
  }

  // The resource path has no extension and may lie in subfolders, hence the added ".json" and the
  // created parents. Writing the same table again replaces its file, but not what the loader
  // already holds.
  void WriteTable(ConfigLoader::TableId id, const std::string& json) {
    const auto path = std::filesystem::path(root) / (std::string(ConfigLoader::ResourcePath(id)) + ".json");
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // loader reads it.
    std::ofstream(path) << json;
  }

  // Message of the error a call raises, or "" when it raises none.
  template <class F>
  static std::string ErrorOf(F&& call) {
    // Just ConfigError becomes text; another kind of exception leaves this function and fails the
    // test.
    try {
      call();
    } catch (const ConfigError& e) {
      return e.what();
    }
    return "";
  }

  // The folder TearDown deletes. A test that points it to a second folder has to delete the first
  // one itself.
  std::string root;
};

// Numbers are written as JSON strings, as the loader demands. The rogue row is bad on purpose:
// "abc" is no number, and the comma at the end of "1.5," leaves an empty last element. There is no
// hunter row, which another test relies on.
constexpr const char* kSkills = R"({
  "NormalAttack": {"cdTime": "1.1", "parameters": "1"},
  "MageClassSkill": {"cdTime": "8", "parameters": "2.5,3"},
  "RogueClassSkill": {"cdTime": "abc", "parameters": "1.5,"}
})";

TEST_F(ConfigLoaderTest, LooksUpRowsByMemberNameAndDecimalText) {
  WriteTable(ConfigLoader::TableId::Skills, kSkills);
  WriteTable(ConfigLoader::TableId::HeroBaseAttributes, R"({"7": {"lv": "7", "Health": "120.5"}})");

  // The enumeration member's name is the row key, while a numeric lookup such as 7 below uses the
  // key "7".
  const ConfigRow& mage = ConfigLoader::GetSkillsCfgDict(SkillType::MageClassSkill);
  EXPECT_EQ(mage.Key(), "MageClassSkill");
  EXPECT_FLOAT_EQ(mage.Float("cdTime"), 8.0f);
  EXPECT_EQ(mage.ReadList<float>("parameters"), (std::vector<float>{2.5f, 3.0f}));
  EXPECT_FLOAT_EQ(ConfigLoader::GetHeroBaseAttributesCfgDict(7).Float("Health"), 120.5f);
}

TEST_F(ConfigLoaderTest, NumbersReadAgainAreTheSameAndABadCellFailsAtEveryRead) {
  WriteTable(ConfigLoader::TableId::Skills, kSkills);
  WriteTable(ConfigLoader::TableId::HeroBaseAttributes, R"({"7": {"lv": "7"}, "08": {"lv": "8"}})");
  const ConfigRow& seven = ConfigLoader::GetHeroBaseAttributesCfgDict(7);
  // Reads one cell as two types, twice over, so a value kept from one read can't come back wrong
  // in a later read or as the other type.
  for (int read = 0; read < 2; ++read) {
    EXPECT_EQ(seven.Int("lv"), 7);
    EXPECT_FLOAT_EQ(seven.Float("lv"), 7.0f);
  }
  // Only the decimal text of a number is its row.
  EXPECT_EQ(ErrorOf([] { ConfigLoader::GetHeroBaseAttributesCfgDict(8); }),
            "Config/HeroBaseAttributes/Attributes_HeroBaseAttributes, row \"8\": no such row");
  // A row with a bad cell is still handed out; the error comes when that cell is read.
  const auto& rogue = ConfigLoader::GetSkillsCfgDict(SkillType::RogueClassSkill);
  // The second read must fail with the same text, so a failed read may not leave behind a value
  // that later passes as good.
  const std::string error = ErrorOf([&] { rogue.Float("cdTime"); });
  EXPECT_NE(error, "");
  EXPECT_EQ(ErrorOf([&] { rogue.Float("cdTime"); }), error);
}

TEST_F(ConfigLoaderTest, ErrorsNameTableRowAndColumn) {
  WriteTable(ConfigLoader::TableId::Skills, kSkills);
  const std::string table = "Config/Skills/Attributes_Skills";
  const auto& rogue = ConfigLoader::GetSkillsCfgDict(SkillType::RogueClassSkill);

  EXPECT_EQ(ErrorOf([] { ConfigLoader::GetSkillsCfgDict(SkillType::HunterClassSkill); }),
            table + ", row \"HunterClassSkill\": no such row");
  EXPECT_EQ(ErrorOf([&] { rogue.Text("iconName"); }),
            table + ", row \"RogueClassSkill\", column \"iconName\": no such column");
  EXPECT_EQ(ErrorOf([&] { rogue.Float("cdTime"); }),
            table + ", row \"RogueClassSkill\", column \"cdTime\": 'abc' is not a float");
  // The cell is split at its comma into "1.5" and "", and the message quotes the failing piece,
  // not the whole cell.
  EXPECT_EQ(ErrorOf([&] { rogue.ReadList<float>("parameters"); }),
            table + ", row \"RogueClassSkill\", column \"parameters\": '' is not a float");
  // Nothing else of the table is spoiled by a bad cell.
  EXPECT_EQ(ErrorOf([] { ConfigLoader::GetSkillsCfgDict(SkillType::NormalAttack).Float("cdTime"); }), "");
}

TEST_F(ConfigLoaderTest, SkillRowsThatWouldStallTheAttackLoopAreErrors) {
  // Both rows hold readable numbers, so parsing alone would not refuse them: one has a cool-down
  // of 0, the other two parameters where the skill reads three.
  WriteTable(ConfigLoader::TableId::Skills, R"({
    "PriestClassSkill": {"cdTime": "0", "parameters": "0.2"},
    "WarlockClassSkill": {"cdTime": "8", "parameters": "0.5,5"}})");
  const std::string table = "Config/Skills/Attributes_Skills";
  // Constructing the skill is what runs these checks; the object itself is not needed, so it is
  // discarded.
  EXPECT_EQ(ErrorOf([] { static_cast<void>(Skill(SkillType::PriestClassSkill)); }),
            table + ", row \"PriestClassSkill\", column \"cdTime\": the cool-down must be above 0");
  EXPECT_EQ(
      ErrorOf([] { static_cast<void>(Skill(SkillType::WarlockClassSkill)); }),
      table + ", row \"WarlockClassSkill\", column \"parameters\": the skill reads 3 parameters, the cell holds 2");
}

TEST_F(ConfigLoaderTest, MissingOrMalformedResourceIsAnErrorNamingIt) {
  // No table has been written yet. The test looks for a part of the message, so text around it may
  // vary.
  EXPECT_NE(ErrorOf([] {
              ConfigLoader::GetMissionIDDict(1);
            }).find("Config/Missions/Attributes_Missions: resource not found"),
            std::string::npos);
  // The value is a bare 5, not "5". No reset is needed after the failed lookup above: a missing
  // table is not remembered as missing.
  WriteTable(ConfigLoader::TableId::Missions, R"({"1": {"targetValue": 5}})");
  // The lookup itself fails here, before any cell is read.
  EXPECT_EQ(ErrorOf([] { ConfigLoader::GetMissionIDDict(1); }),
            "Config/Missions/Attributes_Missions, row \"1\", column \"targetValue\": the cell is not a JSON string");
  // The text breaks off after the colon, so it can't be parsed at all and the message names no
  // row.
  WriteTable(ConfigLoader::TableId::Store, R"({"Coin": )");
  EXPECT_EQ(ErrorOf([] { ConfigLoader::storeDailyDict(); }),
            "Config/Store/Attributes_Store: the resource is not valid JSON");
}

TEST_F(ConfigLoaderTest, RowsAndCellsKeepFileOrder) {
  WriteTable(ConfigLoader::TableId::JewelTables, R"({
    "Balance_C": {"grade": "C"}, "Attack_A": {"grade": "A"}, "Aegis_B": {"grade": "B", "unlockLv": "5"}})");
  // The rows are written in an order that is not alphabetical; a sorted container would put
  // "Aegis_B" first.
  EXPECT_EQ(ConfigLoader::GetJewelTableTypes(), (std::vector<std::string>{"Balance_C", "Attack_A", "Aegis_B"}));
  const auto& cells = ConfigLoader::GetJewelTableDict("Aegis_B").Cells();
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0].first, "grade");
  EXPECT_EQ(cells[1].first, "unlockLv");
}

TEST_F(ConfigLoaderTest, AnotherResourcesFolderOrResetLoadsAfresh) {
  WriteTable(ConfigLoader::TableId::Missions, R"({"1": {"targetValue": "5"}})");
  EXPECT_EQ(ConfigLoader::GetMissionIDDict(1).Int("targetValue"), 5);

  // The new file is on disk, but the loader goes on answering from the table it holds until Reset.
  WriteTable(ConfigLoader::TableId::Missions, R"({"1": {"targetValue": "6"}})");
  EXPECT_EQ(ConfigLoader::GetMissionIDDict(1).Int("targetValue"), 5);  // loaded once
  ConfigLoader::Reset();
  EXPECT_EQ(ConfigLoader::GetMissionIDDict(1).Int("targetValue"), 6);

  // Keeps the first folder's name, since root is about to name another one.
  const std::string other = root;
  root = MakeTempDir("chestbound-config");
  // No Reset follows: the change of folder alone must make the loader read the table again and
  // give 7 instead of 6.
  Engine::Res().SetRoot(root);
  WriteTable(ConfigLoader::TableId::Missions, R"({"1": {"targetValue": "7"}})");
  EXPECT_EQ(ConfigLoader::GetMissionIDDict(1).Int("targetValue"), 7);
  std::filesystem::remove_all(other);
}

// Each cell is read by the named reader; error is "" for a cell that reads.
struct CellCase {
  const char* text;
  const char* reader;
  // Just the last part of the message; the test puts the table, row and column in front of it.
  const char* error;
};

// Adds the parameter through the interface class because the fixture already is a gtest test;
// TestWithParam would bring in a second test base.
class CellReaderTest : public ConfigLoaderTest, public ::testing::WithParamInterface<CellCase> {};

// Chooses the template instance by name at run time. A case has to use one of these exact names,
// since another one reads nothing.
void ReadWith(const ConfigRow& row, const std::string& reader) {
  if (reader == "int") row.Int("c");
  if (reader == "float") row.Float("c");
  if (reader == "grade") row.Read<ItemGrade>("c");
  if (reader == "range") row.Read<IntRange>("c");
  if (reader == "int list") row.ReadList<int>("c");
  if (reader == "min max") row.ReadMinMax<float>("c");
  if (reader == "pair") row.ReadPair<AttributeType, float>("c");
  if (reader == "rewards") row.ReadPairs<MaterialItemType, int>("c");
  if (reader == "weights") row.ReadPairs<std::string, float>("c");
}

TEST_P(CellReaderTest, ParsesStrictly) {
  const CellCase& c = GetParam();
  // Building the JSON through the library escapes the cell text correctly, whatever characters a
  // case holds.
  WriteTable(ConfigLoader::TableId::Runes, Json{{"r", {{"c", c.text}}}}.dump());
  const std::string error = ErrorOf([&] { ReadWith(ConfigLoader::GetRunesInfo("r"), c.reader); });
  const std::string prefix = "Config/Runes/Attributes_Runes, row \"r\", column \"c\": ";
  // A first character of '\0' means an empty error, so the cell must read without one.
  EXPECT_EQ(error, *c.error ? prefix + c.error : "") << c.reader << " of '" << c.text << "'";
}

// Cells are not trimmed, so " 3" fails, and a plus sign is refused. 2147483648 is one more than
// the largest 32-bit int. Grades are accepted by exact name or by number, up to 8. An empty
// rewards cell is a valid empty list, but "Coin:5," fails because its comma promises another pair.
INSTANTIATE_TEST_SUITE_P(
    Cells, CellReaderTest,
    ::testing::Values(
        CellCase{"-12", "int", ""}, CellCase{"007", "int", ""}, CellCase{"1.5", "int", "'1.5' is not an int"},
        CellCase{"abc", "int", "'abc' is not an int"}, CellCase{"+3", "int", "'+3' is not an int"},
        CellCase{" 3", "int", "' 3' is not an int"}, CellCase{"", "int", "'' is not an int"},
        CellCase{"2147483648", "int", "'2147483648' is not an int"}, CellCase{"0.052", "float", ""},
        CellCase{"1e-3", "float", ""}, CellCase{"1.5,", "float", "'1.5,' is not a float"},
        CellCase{"1,5", "float", "'1,5' is not a float"}, CellCase{"inf", "float", "'inf' is not a float"},
        CellCase{"nan", "float", "'nan' is not a float"}, CellCase{"UR", "grade", ""}, CellCase{"8", "grade", ""},
        CellCase{"9", "grade", "'9' is not a member name of the enumeration"},
        CellCase{"ur", "grade", "'ur' is not a member name of the enumeration"}, CellCase{"3", "range", ""},
        CellCase{"2-5", "range", ""}, CellCase{"2-", "range", "'2-' is not an int or a range min-max"},
        CellCase{"1,2,3", "int list", ""}, CellCase{"1, 2", "int list", "' 2' is not an int"},
        CellCase{"1,2,", "int list", "'' is not an int"}, CellCase{"0.1,0.3", "min max", ""},
        CellCase{"0.1", "min max", "'0.1' is not two values separated by ','"}, CellCase{"CritChance:0.05", "pair", ""},
        CellCase{"CritChance", "pair", "'CritChance' is not a pair name:value"},
        CellCase{"Coin:5,Gem:2", "rewards", ""}, CellCase{"", "rewards", ""},
        CellCase{"Coin5", "rewards", "'Coin5' is not a pair name:value"},
        CellCase{"Coin:5,", "rewards", "'' is not a pair name:value"},
        CellCase{"Coins:5", "rewards", "'Coins' is not a member name of the enumeration"},
        CellCase{"buff:0.5,eliteFight:0.25", "weights", ""}));

TEST_F(ConfigLoaderTest, ReadersReturnTheValues) {
  WriteTable(ConfigLoader::TableId::HeroMode, R"({"1": {
    "bossSpecialAttributesCount": "1,3", "bossRewards": "Coin:100-200,Gem:5", "eliteTeamGrades": "S,8",
    "hiddenCellWeights": "randomRewards:0.4,buff:0.3"}})");
  const ConfigRow& row = ConfigLoader::GetHeroModeCfgDict(1);
  EXPECT_EQ(row.ReadMinMax<int>("bossSpecialAttributesCount"), std::make_pair(1, 3));
  const auto rewards = row.ReadPairs<MaterialItemType, IntRange>("bossRewards");
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_EQ(rewards[0], std::make_pair(MaterialItemType::Coin, IntRange{100, 200}));
  // A single number becomes a range with equal ends, so "5" reads as 5 to 5.
  EXPECT_EQ(rewards[1], std::make_pair(MaterialItemType::Gem, IntRange{5, 5}));
  // The list mixes both spellings of a grade: "S" by name, and "8" as the number of UR.
  EXPECT_EQ(row.ReadList<ItemGrade>("eliteTeamGrades"), (std::vector<ItemGrade>{ItemGrade::S, ItemGrade::UR}));
  const auto weights = row.ReadPairs<std::string, float>("hiddenCellWeights");
  ASSERT_EQ(weights.size(), 2u);
  // Pairs keep the order of the cell: "buff" stays second, though it would sort before
  // "randomRewards".
  EXPECT_EQ(weights[1].first, "buff");
  EXPECT_FLOAT_EQ(weights[1].second, 0.3f);
}

}  // namespace
