/*
 * Checks how a picture path is resolved to an icon, a tint and a grade, and how faulty rows are
 * reported. Tables are built from short JSON texts, so each test shows the rows it depends on.
 */
#include <gtest/gtest.h>

#include "core/Json.h"
#include "screens/IconTable.h"

using Vandrel::QM::Core::ItemGrade;

namespace {

// The parse result is dereferenced unchecked, so the text must be well-formed JSON; the faults
// under test lie in the rows.
ConfigTable Table(const char* json) { return ConfigTable("Icons", *ParseJson(json)); }

TEST(IconTableTest, AnExactRowWinsThenTheLongestPrefix) {
  const IconTable table(Table(R"({
    "Textures/Items/*": {"icon": "chest", "tint": "#102030"},
    "Textures/Items/Runes/*": {"icon": "rune-stone", "tint": "grade"},
    "Textures/Items/Runes/Ember_S": {"icon": "flame", "tint": "#FF0000"},
    "Textures/UI/ItemGrade_*": {"icon": "drawn", "tint": "#FFFFFF"}
  })"));
  struct Case {
    const char* path;
    const char* icon;
    std::optional<ItemGrade> grade;
  };
  for (const Case& c : {Case{"Textures/Items/Runes/Ember_S", "flame", ItemGrade::S},
                        Case{"Textures/Items/Runes/Ember_SSR", "rune-stone", ItemGrade::SSR},
                        Case{"Textures/Items/Icon_Gem", "chest", std::nullopt},
                        Case{"Textures/UI/ItemGrade_C", "drawn", ItemGrade::C}}) {
    const auto picture = table.Find(c.path);
    ASSERT_TRUE(picture) << c.path;
    EXPECT_EQ(picture->icon, c.icon) << c.path;
    EXPECT_EQ(picture->grade, c.grade) << c.path;
  }
  // The tint #102030 has green 0x20, which is 32 of 255.
  EXPECT_FLOAT_EQ(table.Find("Textures/Items/Icon_Gem")->tint->g, 0x20 / 255.0f);
  EXPECT_FALSE(table.Find("Textures/Items/Runes/Ember_S")->drawn());
  EXPECT_TRUE(table.Find("Textures/UI/ItemGrade_C")->drawn());
  // A grade tint needs a grade in the path; a path no row serves has no picture.
  EXPECT_FALSE(table.Find("Textures/Items/Runes/Ember"));
  EXPECT_FALSE(table.Find("Textures/Skills/NormalAttack"));

  std::vector<std::string> icons;
  for (const auto& use : table.Icons()) icons.push_back(use.icon);
  // The list is sorted by name and leaves out "drawn", which stands for no icon of its own.
  EXPECT_EQ(icons, (std::vector<std::string>{"chest", "flame", "rune-stone"}));
}

TEST(IconTableTest, ARowWithoutIconOrWithABadTintIsNamed) {
  // The message must name table, row and column, and comes from the constructor, before any
  // lookup.
  for (const auto& [json, message] : {
           std::pair{R"({"A": {"icon": "", "tint": "#FFFFFF"}})", R"(Icons, row "A", column "icon": names no icon)"},
           std::pair{R"({"B": {"icon": "x", "tint": "red"}})", R"(Icons, row "B", column "tint": 'red' is neither)"},
           std::pair{R"({"C": {"icon": "x", "tint": "#12345G"}})", R"(Icons, row "C", column "tint")"},
           std::pair{R"({"D": {"tint": "grade"}})", R"(Icons, row "D", column "icon": no such column)"},
       }) {
    try {
      IconTable table(Table(json));
      ADD_FAILURE() << json;
    } catch (const ConfigError& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
}

// A grade counts only as a whole piece between slashes or underscores. RelicSS_1 has letters
// directly before SS, so it yields none.
TEST(IconTableTest, TheGradeOfAPathStandsBetweenSeparators) {
  EXPECT_EQ(GradeInPath("Textures/Items/Badge/Health_SSR"), ItemGrade::SSR);
  EXPECT_EQ(GradeInPath("Textures/Icon/Jewel/Attack/UR_3"), ItemGrade::UR);
  EXPECT_EQ(GradeInPath("Textures/UI/Other/Title_B"), ItemGrade::B);
  EXPECT_EQ(GradeInPath("Textures/Items/Relics/RelicSS_1"), std::nullopt);
  EXPECT_EQ(GradeInPath("Textures/Skills/NormalAttack"), std::nullopt);
}

}  // namespace
