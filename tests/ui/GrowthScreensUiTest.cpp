#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "UiScript.h"
#include "core/EnumNames.h"
#include "core/Json.h"
#include "growth/RelicManager.h"

namespace {

using Vandrel::QM::Core::RelicType;

// A late-game player, made once per test in a folder of its own, copied into
// the client's data folder before each run.
class GrowthScreensUiTest : public UiScriptTest {
 protected:
  void SetUp() override {
    UiScriptTest::SetUp();
    prepared = dir + "/prepared";
    const CliRun made = RunCli("dev late-game --data-dir " + prepared + " --seed 1 --time \"2026-01-05 09:00:00\"");
    ASSERT_EQ(made.exitCode, 0) << made.err;
  }

  void ResetData() {
    std::filesystem::remove_all(dir + "/data");
    std::filesystem::copy(prepared, dir + "/data", std::filesystem::copy_options::recursive);
  }

  static Json Record(const std::string& dataDir, const std::string& key) {
    const CliRun run = RunCli("save decrypt " + dataDir + "/UserData/Server_1/" + key + ".json");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return Json::parse(run.out);
  }

  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::string prepared;
};

// Unequipped jewels by (type, grade) number pair.
std::map<std::pair<int, int>, int> InventoryJewels(const Json& record) {
  std::map<std::pair<int, int>, int> counts;
  for (const Json& jewel : record["Jewels"]) {
    if (jewel["EquipState"].get<int>() == 0 && jewel["Star"].get<int>() == 0) {
      ++counts[{jewel["jewelType"].get<int>(), jewel["Grade"].get<int>()}];
    }
  }
  return counts;
}

TEST_F(GrowthScreensUiTest, TwoJewelsAreMergedOnTheSynthesisScreen) {
  constexpr std::pair<int, int> attackC{2, 2};
  constexpr std::pair<int, int> attackB{2, 3};
  const Json before = Record(prepared, "JewelManager");
  ResetData();
  const CliRun run = RunScript(CHESTBOUND_SOURCE_DIR "/tests/ui/scripts/jewel-synthesis.txt");
  ASSERT_EQ(run.exitCode, 0) << run.err;

  const Json after = Record(dir + "/data", "JewelManager");
  auto expected = InventoryJewels(before);
  ASSERT_EQ(expected[attackC], 2);
  expected[attackC] -= 2;
  expected[attackB] += 1;
  std::erase_if(expected, [](const auto& entry) { return entry.second == 0; });
  EXPECT_EQ(InventoryJewels(after), expected);
  EXPECT_EQ(after["DrawCount"].get<int>(), before["DrawCount"].get<int>() + 1);
}

int EquippedJewels(const Json& record) {
  int equipped = 0;
  for (const Json& jewel : record["Jewels"]) equipped += jewel["EquipState"].get<int>() > 0 ? 1 : 0;
  return equipped;
}

TEST_F(GrowthScreensUiTest, AJewelCarriedFromTheBoardIntoTheInventoryIsUnequipped) {
  const Json before = Record(prepared, "JewelManager");
  ResetData();
  const CliRun run = RunScript(CHESTBOUND_SOURCE_DIR "/tests/ui/scripts/jewel-drag.txt");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(EquippedJewels(Record(dir + "/data", "JewelManager")), EquippedJewels(before) - 1);
}

// What the wheel must land on for the roll a run made: the type of its only
// entry, Double for two entries, Multi for more. The entries are read from the
// debris each relic grade received; two entries of one grade (1 and 2 debris)
// sum to 3.
std::string FirstHitOfTheRoll(const Json& before, const Json& after) {
  std::map<int, int> debris;  // relic number -> debris gained
  for (const Json& relic : after["RelicInfo"]) debris[relic["RelicType"].get<int>()] += relic["SumDebris"].get<int>();
  for (const Json& relic : before["RelicInfo"]) debris[relic["RelicType"].get<int>()] -= relic["SumDebris"].get<int>();
  std::map<std::string, int> byGrade;
  for (const auto& [number, gained] : debris) {
    if (gained == 0) continue;
    const std::string name(Vandrel::QM::Core::EnumName(static_cast<RelicType>(number)));  // "RelicSS_2"
    byGrade[name.substr(5, name.find('_') - 5)] += gained;
  }
  int entries = 0;
  for (const auto& [grade, gained] : byGrade) entries += gained == 3 ? 2 : 1;
  if (entries == 1) return byGrade.begin()->first + std::to_string(byGrade.begin()->second);
  return entries == 2 ? "Double" : "Multi";
}

TEST_F(GrowthScreensUiTest, AFortuneWheelRollLandsOnTheSlotOfItsFirstHit) {
  const std::string script = ReadFile(CHESTBOUND_SOURCE_DIR "/tests/ui/scripts/wheel-roll.txt");
  const Json before = Record(prepared, "RelicManager");
  ResetData();
  const CliRun roll = RunScript(WriteScript(script + "quit\n"));
  ASSERT_EQ(roll.exitCode, 0) << roll.err;
  const Json after = Record(dir + "/data", "RelicManager");
  ASSERT_EQ(after["DrawCount"].get<int>(), before["DrawCount"].get<int>() + 1);
  const std::string firstHit = FirstHitOfTheRoll(before, after);

  // The same run again (same seed, same player) must show the wheel on that slot.
  ResetData();
  const CliRun replay = RunScript(WriteScript(script + "expect-text Landed on " + firstHit + "\nquit\n"));
  EXPECT_EQ(replay.exitCode, 0) << "first hit " << firstHit << ": " << replay.err;
}

}  // namespace
