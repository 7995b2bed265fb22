#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "UiScript.h"

namespace {

// The scripts of tests/ui/scripts/screens, one per screen (Home's also covers
// its pop-ups; a battle lost has its own): each opens its screen for a
// late-game player (every feature open and affordable) unless SetUp makes
// another, taps every button the screen draws, checks what each tap changed
// and ends with "check-taps SCREEN" for each screen it covers.
const std::filesystem::path kScreenScripts = CHESTBOUND_SOURCE_DIR "/tests/ui/scripts/screens";

std::vector<std::string> Scripts() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(kScreenScripts)) {
    if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The screens a script's check-taps lines name.
std::vector<std::string> CheckedScreens(const std::filesystem::path& script) {
  std::vector<std::string> screens;
  std::ifstream in(script);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("check-taps ")) screens.push_back(line.substr(line.find(' ') + 1));
  }
  return screens;
}

class ScreenTapsUiTest : public UiScriptTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    UiScriptTest::SetUp();
    if (GetParam() == "Guide") {
      // The chest-upgrade guide starts when the eleventh mission's reward is closed.
      for (const char* tool : {"level --level 5", "chapter --level 16", "missions --up-to 11"}) Dev(tool);
      return;
    }
    if (GetParam() == "BattleLost") {
      // A new player has no hero to fight with: an arena ticket buys a lost battle.
      Dev("materials ArenaEntry=1");
      return;
    }
    if (GetParam() == "TreasureUpgrade") {
      // The late-game chest is at the top level: a player below it, with the coins and boosters of an upgrade.
      for (const char* tool :
           {"level --level 20", "chapter --level 30", "chest --level 5", "materials Coin=100000000 Booster=100"}) {
        Dev(tool);
      }
      return;
    }
    Dev("late-game --time \"2026-01-05 09:00:00\"");
    // The chapter's fight is offered again, at easy levels with a next one.
    if (GetParam() == "Adventure") Dev("chapter --level 100");
    if (GetParam() == "Battle") Dev("chapter --level 10");
    if (GetParam() == "Home") {
      // The game was left on the home screen half an hour before the script starts it again.
      const CliRun left = RunScript(WriteScript("click-text Start\nwait 2\nquit\n"), "--time \"2026-01-05 09:29:30\"");
      ASSERT_EQ(left.exitCode, 0) << left.err;
    }
    if (GetParam() == "LevelUpBanner") {
      // One level short of the top, with more than its experience: the next experience levels up.
      EditRecord("BaseDataManager", [](nlohmann::json& base) {
        base["playerLv"] = 99;
        base["playerExp"] = 100'000'000;
      });
    }
    if (GetParam() == "Relic") {
      // The first relic of the list (the first UR relic) gets the debris of an upgrade; it holds the one slot open.
      EditRecord("RelicManager", [](nlohmann::json& relics) {
        constexpr int kFirstUr = 19;
        relics["UnlockCount"] = 1;
        relics["EquippedRelic"] = {kFirstUr, 0, 0};
        for (nlohmann::json& relic : relics["RelicInfo"]) {
          if (relic["RelicType"] != kFirstUr) continue;
          relic["CurrentDebris"] = relic["CurrentDebris"].get<int>() + 40;
          relic["SumDebris"] = relic["SumDebris"].get<int>() + 40;
        }
      });
    }
  }

  void Dev(const std::string& tool) {
    const CliRun made = RunCli("dev " + tool + " --data-dir " + dir + "/data --seed 1");
    ASSERT_EQ(made.exitCode, 0) << tool << ": " << made.err;
  }
};

TEST_P(ScreenTapsUiTest, EveryButtonOfTheScreenDoesWhatItSays) {
  const std::filesystem::path script = kScreenScripts / (GetParam() + ".txt");
  // A script is named after the screen it covers (BattleLost.txt: Battle).
  const auto checked = CheckedScreens(script);
  ASSERT_TRUE(std::ranges::any_of(checked, [](const std::string& screen) { return GetParam().starts_with(screen); }))
      << script << " must end by checking that every button of the screen it is named after was tapped";
  const CliRun run = RunScript(script.string(), "--time \"2026-01-05 10:00:00\"");
  EXPECT_EQ(run.exitCode, 0) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenTapsUiTest, ::testing::ValuesIn(Scripts()),
                         [](const auto& test) { return test.param; });

TEST_F(UiScriptTest, EveryRegisteredScreenHasAScriptThatTapsItsButtons) {
  std::set<std::string> screens;  // a screen with states no one fixture reaches has a script for each
  for (const std::string& script : Scripts()) {
    for (std::string& screen : CheckedScreens(kScreenScripts / (script + ".txt"))) screens.insert(std::move(screen));
  }
  std::string names;
  for (const std::string& screen : screens) names += " " + screen;
  const CliRun run = RunScript(WriteScript("frames 1\nexpect-screens" + names + "\nquit\n"));
  EXPECT_EQ(run.exitCode, 0) << "the scripts of " << kScreenScripts << " check the taps of:" << names << "\n"
                             << run.err;
}

}  // namespace
