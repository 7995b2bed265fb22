#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "UiScript.h"

namespace {

// A new player's first thirty minutes, played with the mouse as a player would:
// chests opened and equipped, every mission claimed as it finishes, the
// chapter battles up to 2-6 won, each open tab looked at, the chest-upgrade
// guide followed and the next upgrade watched. Every screen on the way is
// checked for texts beyond their boxes or on one another and for rewards
// without a picture. The seed of the run (7) fixes the heroes and the fights.
class FirstSessionScript {
 public:
  FirstSessionScript& Line(const std::string& line) {
    text_ += line + "\n";
    return *this;
  }
  FirstSessionScript& Chests(int count) {
    for (int i = 0; i < count; ++i) {
      Line("click-text Tap the chest").Line("wait 0.6");
      if (i == 0) Line("check-layout");  // the comparison of the item out
      Line("click-text Equip").Line("wait 0.4");
    }
    return Line("check-layout");
  }
  // The equipment view, with the chest and the mission bar.
  FirstSessionScript& Heroes() { return Line("click-text Heroes").Line("wait 0.5"); }
  // The mission bar's claim of the named mission, and its reward list closed.
  FirstSessionScript& Claim(const std::string& mission) {
    Line("expect-text " + mission).Line("check-layout").Line("click-text Claim").Line("wait 0.5");
    // The reward list: no reward without its picture, every count in its box.
    Line("check-layout").Line("click-text Close").Line("wait 0.5");
    return Line("check-layout");
  }
  // The chapter level on offer, won and claimed.
  FirstSessionScript& Fights(int count) {
    for (int i = 0; i < count; ++i) {
      Line("click-text Adventure").Line("wait 0.5").Line("click-text Fight").Line("wait 25");
      Line("expect-text Victory!").Line("check-layout").Line("click-text Claim").Line("wait 1");
    }
    return *this;
  }
  // Every open tab of the bottom bar has its content, laid out without a fault.
  FirstSessionScript& Tabs(const std::string& shot, bool adventureOpen) {
    std::vector<std::pair<std::string, std::string>> tabs{{"Arena", "Arena Tickets"}, {"Explore", "Rune Exploration"}};
    if (adventureOpen) tabs.emplace_back("Adventure", "Chapter");
    for (const auto& [tab, content] : tabs) {
      Line("click-text " + tab).Line("wait 0.5").Line("expect-text " + content);
      Line("check-layout").Line("shot " + shot + "-" + tab + ".png");
    }
    return Heroes();
  }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

TEST_F(UiScriptTest, ANewPlayersFirstSessionFromTheFirstChestToTheChestUpgrade) {
  FirstSessionScript script;
  script.Line("click-text Start").Line("wait 2").Line("check-layout").Tabs("level1", false).Chests(10);
  script.Claim("Open 10 chests").Chests(17);  // the claim is guided at level 1
  // Level 3: the chapter guide leads to the first battle.
  script.Line("wait 1").Fights(1).Heroes().Claim("Reach player level 3").Claim("Clear chapter level 1-1");
  script.Chests(20).Claim("Open 20 chests").Fights(2).Heroes().Claim("Clear chapter level 1-3");
  script.Claim("Reach player level 4").Fights(2).Heroes().Claim("Clear chapter level 1-5").Fights(5);
  script.Heroes().Chests(20).Claim("Open 20 chests").Claim("Clear chapter level 1-10");
  // The arena is open from the start; its tickets come later, from missions.
  script.Line("click-text Arena").Line("wait 0.5").Line("expect-text My Name Here");
  script.Line("expect-text Arena Tickets 0/3");
  script.Fights(5).Heroes().Claim("Clear chapter level 2-5");
  // Claiming the level-5 mission starts the chest-upgrade guide.
  script.Claim("Reach player level 5").Line("expect-text Tap here to open the chest upgrade.");
  script.Line("click-text Upgrade").Line("wait 0.6");
  for (int i = 0; i < 3; ++i) script.Line("click-text Buy order").Line("wait 0.6");
  script.Line("click-text Upgrade").Line("wait 0.6").Line("click-text Speed up").Line("wait 0.6");
  // The upgrade screen sees the finished upgrade at its next one-second tick.
  script.Line("expect-text Confirm to spend the boosters.").Line("click-text Confirm").Line("wait 1.2");
  // One booster finishes the first upgrade: the chest is at level 2 and its mission is done.
  script.Line("expect-text CURRENT: Lv.2").Line("click-text X").Line("wait 0.5");
  script.Claim("Upgrade the chest to level 2").Fights(1).Line("expect-text Level 2-7").Tabs("level5", true);
  // The next mission waits on the chest's next upgrade: the player opens the chests left and
  // looks in now and then while it runs (thirty minutes of play in all).
  script.Chests(60).Line("click-text Upgrade").Line("wait 0.6").Line("check-layout").Line("click-text X");
  for (int look = 0; look < 4; ++look) script.Line("wait 300").Line("check-layout").Tabs("later", true);
  script.Line("quit");

  const CliRun run = RunScript(WriteScript(script.Text()));
  ASSERT_EQ(run.exitCode, 0) << run.err;
}

}  // namespace
