/*
 * Tests the play simulator from outside and from inside. SimCliTest runs the command line in
 * temporary folders and judges it by exit code, printed summary, CSV and SVG, which the free
 * functions split into rows, cells and elements. The plain tests call the schedule, the arena
 * choice and the wall directly. SimInvariantTest works on the player saved in dataDir: where a run
 * follows, a PlayerManager in an inner scope sets up the state and must be destroyed first,
 * because its teardown writes the state that the Simulator then loads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/Checked.h"
#include "core/GeneralSettings.h"
#include "economy/MissionManager.h"
#include "growth/BadgeManager.h"
#include "modes/ChapterModeManager.h"
#include "modes/FakePlayer.h"
#include "modes/GuardBuffInfo.h"
#include "modes/GuardModeManager.h"
#include "player/BaseDataManager.h"
#include "player/PlayerManager.h"
#include "sim/SimClock.h"
#include "sim/SimDefaultPolicy.h"
#include "sim/SimInvariants.h"
#include "sim/SimReport.h"
#include "sim/SimSchedule.h"
#include "sim/SimWall.h"
#include "sim/Simulator.h"
#include "testsupport/CliRun.h"
#include "testsupport/TestEnv.h"

namespace fs = std::filesystem;
using namespace Vandrel::QM::Core;

namespace {

// Short enough to be quick, long enough to clear the first chapter levels.
constexpr const char* kRunHours = "0.5";
// Other times here are counted from this one: the continued run starts half an hour later at
// 09:30, and 12:30 on the calendar is hour 3.500 of a run.
constexpr const char* kStart = "2026-01-05T09:00:00";

// Reads in binary so that two files compare byte for byte. A file that cannot be opened gives an
// empty text, so callers also check the content or the number of rows.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A line break at the very end adds no empty line: "a\nb\n" gives two lines, and an empty text
// gives none.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Splits at each comma and knows no quoting, so it suits only rows whose cells hold no commas.
// "a,,b" gives three cells, but an empty cell at the end is dropped: "a,b," gives two.
std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells;
  std::istringstream in(row);
  for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
  return cells;
}

// A CSV row's player state: the columns after the time up to the run's own counts.
std::vector<std::string> PlayerColumns(const std::string& header, const std::string& row) {
  const auto names = Cells(header);
  const auto cells = Cells(row);
  // The index of the first run count serves as the end of the range. With the header
  // "hours,player_level,chapter,battles_won" it is 3, so cells 1 and 2 are returned. The row must
  // have at least as many cells as that index.
  const auto runCounts = std::find(names.begin(), names.end(), "battles_won") - names.begin();
  return {cells.begin() + 1, cells.begin() + runCounts};
}

// A well-formedness check for the SVG: every tag closed in order, every
// attribute quoted. Returns the names of the elements in document order.
std::vector<std::string> XmlElements(const std::string& xml, std::string& error) {
  // The stack of elements still waiting for their closing tag, innermost last.
  std::vector<std::string> open;
  std::vector<std::string> elements;
  // Group 1 is the slash of a closing tag, 2 the name, 3 the attributes and 4 the slash of a
  // self-closing tag. The second alternative matches the XML declaration and leaves group 2 empty.
  const std::regex tag(R"(<(/?)([A-Za-z_][\w:.-]*)((?:\s+[\w:.-]+="[^"<]*")*)\s*(/?)>|<\?xml[^>]*\?>)");
  std::size_t at = 0;
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), tag); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    // The regex search silently skips what it cannot match, so the next "<" after the last tag
    // must be where this match begins. In <a b=1><c/> the first match is <c/> at offset 7, but the
    // first "<" is at 0, and the unquoted attribute is reported.
    if (xml.find('<', at) != static_cast<std::size_t>(m.position())) {
      error = "stray markup before offset " + std::to_string(m.position());
      return {};
    }
    at = static_cast<std::size_t>(m.position() + m.length());
    if (m[2].length() == 0) continue;  // the declaration
    if (m[1] == "/") {
      // A closing tag may only close the innermost open element, so <a><b></a> fails at </a>. The
      // empty check comes first because back() needs an element.
      if (open.empty() || open.back() != m[2]) {
        error = "unbalanced </" + m[2].str() + ">";
        return {};
      }
      open.pop_back();
    } else {
      // Names are recorded at the opening tag, which puts a parent before its children. A
      // self-closing element is recorded too but never waits on the stack.
      elements.push_back(m[2]);
      if (m[4] != "/") open.push_back(m[2]);
    }
  }
  // Catches what the loop cannot see: elements never closed, and a malformed tag after the last
  // match or in a text without any match.
  if (!open.empty() || xml.find('<', at) != std::string::npos) error = "unclosed elements";
  return elements;
}

class SimCliTest : public ::testing::Test {
 protected:
  // Runs after a failed ASSERT as well, so the folders go away whatever the outcome.
  void TearDown() override {
    for (const auto& dir : dirs_) fs::remove_all(dir);
  }
  // Returns a copy of the path, so a later call that makes the vector grow does not disturb the
  // paths a test already holds.
  fs::path NewDir() { return dirs_.emplace_back(MakeTempDir("chestbound-sim")); }

  // Fixes length, seed and start, so that two calls differ only in their folder and in what extra
  // asks for.
  CliRun Sim(const fs::path& dir, const std::string& extra) {
    return RunCli("sim --quiet --data-dir " + dir.string() + " --hours " + kRunHours + " --seed 1 --start " + kStart +
                  " " + extra);
  }

 private:
  std::vector<fs::path> dirs_;
};

// Each run needs a folder of its own, because a folder that holds a player is continued instead of
// started anew. Only the first run draws a plot, so equal CSVs also show that plotting does not
// change the play.
TEST_F(SimCliTest, SameSeedAndStartGiveTheSameCsvAndTheSummaryShowsProgress) {
  const fs::path a = NewDir();
  const fs::path b = NewDir();
  const CliRun first = Sim(a, "--csv " + (a / "run.csv").string() + " --plot " + (a / "run.svg").string());
  const CliRun second = Sim(b, "--csv " + (b / "run.csv").string());
  ASSERT_EQ(first.exitCode, 0) << first.err;
  ASSERT_EQ(second.exitCode, 0) << second.err;

  const std::string csv = ReadText(a / "run.csv");
  EXPECT_EQ(csv, ReadText(b / "run.csv"));
  const auto rows = Lines(csv);
  ASSERT_EQ(rows.size(), 1u + 4u);  // the header, then minutes 0, 10, 20 and 30
  EXPECT_TRUE(rows[0].starts_with("hours,player_level,chapter,"));
  // The new player before any play: hour 0, level 1, no chapter level passed. The comma after each
  // number keeps level 1 from matching 10.
  EXPECT_TRUE(rows[1].starts_with("0.000,1,0,"));
  EXPECT_TRUE(rows[4].starts_with("0.500,"));

  EXPECT_NE(first.out.find("player level"), std::string::npos);
  std::smatch level;
  // The match holds iterators into first.out, so that string has to outlive it; a temporary would
  // not do.
  ASSERT_TRUE(std::regex_search(first.out, level, std::regex(R"(player level\s+(\d+))")));
  // A loose lower bound: it shows that the player gets on without tying the test to the exact
  // balance of the game.
  EXPECT_GT(std::stoi(level[1]), 3);
  std::smatch chapter;
  ASSERT_TRUE(std::regex_search(first.out, chapter, std::regex(R"(chapter levels passed\s+(\d+))")));
  EXPECT_GT(std::stoi(chapter[1]), 0);
  EXPECT_NE(first.out.find("first use"), std::string::npos);

  std::string error;
  const auto elements = XmlElements(ReadText(a / "run.svg"), error);
  EXPECT_EQ(error, "");
  ASSERT_FALSE(elements.empty());
  EXPECT_EQ(elements.front(), "svg");
  // At least three curves, with room for more to be drawn later.
  EXPECT_GE(std::count(elements.begin(), elements.end(), "polyline"), 3);
}

// The second run takes another seed and starts at 09:30, where the first half hour ended. With a
// different seed, equal player columns can only come from the saved state.
TEST_F(SimCliTest, AFolderWithAPlayerIsContinued) {
  const fs::path dir = NewDir();
  const CliRun first = Sim(dir, "--csv " + (dir / "first.csv").string());
  ASSERT_EQ(first.exitCode, 0) << first.err;
  // Written out in full because Sim() fixes the hours, the seed and the start, which all differ
  // here.
  const CliRun next = RunCli("sim --quiet --data-dir " + dir.string() + " --hours 0.2 --seed 2 --start " +
                             "2026-01-05T09:30:00 --csv " + (dir / "next.csv").string());
  ASSERT_EQ(next.exitCode, 0) << next.err;
  const auto firstRows = Lines(ReadText(dir / "first.csv"));
  const auto nextRows = Lines(ReadText(dir / "next.csv"));
  // The header and the row of minute 0, which are both read below.
  ASSERT_GE(nextRows.size(), 2u);
  // The continued run starts where the first ended.
  EXPECT_EQ(PlayerColumns(nextRows[0], nextRows[1]), PlayerColumns(firstRows[0], firstRows.back()));
}

// Rows every ten minutes of play, timed on the calendar: the casual player
// plays 12:30-12:45 and 20:00-20:15, and the game is closed in between.
TEST_F(SimCliTest, AScheduleTimesItsRowsOnTheCalendar) {
  const fs::path dir = NewDir();
  const CliRun run = RunCli("sim --quiet --data-dir " + dir.string() + " --schedule casual --days 1 --seed 1 --start " +
                            kStart + " --csv " + (dir / "run.csv").string());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto rows = Lines(ReadText(dir / "run.csv"));
  const auto names = Cells(rows[0]);
  // The column is looked up by name, so new columns may be added before it. A missing name gives
  // names.size(), which the next check stops before a row is indexed with it.
  const std::size_t active = Checked::ToSize(std::find(names.begin(), names.end(), "active_hours") - names.begin());
  ASSERT_LT(active, names.size());
  std::vector<std::pair<std::string, std::string>> times;
  for (std::size_t i = 1; i < rows.size(); ++i) times.emplace_back(Cells(rows[i])[0], Cells(rows[i])[active]);
  // Play time is carried over the break. Ten minutes after 12:30 the second row falls at 3.667;
  // the five minutes left until 12:45 need five more from 20:00, so the third row comes at 20:05,
  // which is hour 11.083 with 20 minutes played. The last is 20:15, hour 11.250, after half an
  // hour of play.
  const std::vector<std::pair<std::string, std::string>> expected{
      {"3.500", "0.000"}, {"3.667", "0.167"}, {"11.083", "0.333"}, {"11.250", "0.500"}};
  EXPECT_EQ(times, expected);
  // The run's last sitting ends at hour 11.25, and 11.25 / 24 is 0.469 of a day.
  EXPECT_NE(run.out.find("day 0.469"), std::string::npos) << run.out;  // the summary counts calendar days
}

TEST(SimScheduleTest, SittingsFollowTheLocalDayAndAreCutToTheRun) {
  // Sittings go by local time of day, and the time zone belongs to the whole process. Setting the
  // variable and calling tzset must both come before the first call, or the expected hours would
  // depend on the machine.
  setenv("TZ", "UTC", 1);
  tzset();
  // Times are in microseconds: 3,600 seconds of 1,000,000 each.
  const std::int64_t hour = 3'600'000'000;
  const std::int64_t minute = hour / 60;
  const std::int64_t start = 1'767'603'600'000'000;  // 2026-01-05 09:00 UTC
  const auto daily = Sim::Sittings(Sim::ScheduleKind::Daily, start, 24 * hour);
  ASSERT_EQ(daily.size(), 3u);  // the day from 09:00 holds 12:30, 20:00 and the next 08:00
  // Sittings are offsets from the start of the run, not clock times: 12:30 is 3 h 30 min after
  // 09:00, 21:20 is 12 h 20 min, and 08:00 the next day is 23 h.
  EXPECT_EQ(daily[0].from, 3 * hour + 30 * minute);
  EXPECT_EQ(daily[1].to, 12 * hour + 20 * minute);
  EXPECT_EQ(daily[2].from, 23 * hour);
  std::int64_t played = 0;
  for (const auto& sitting : daily) played += sitting.to - sitting.from;
  EXPECT_EQ(played, 2 * hour);
  // A run ending inside a window plays its part.
  const auto cut = Sim::Sittings(Sim::ScheduleKind::Casual, start, 11 * hour + 10 * minute);
  // The run ends at 20:10, so the evening sitting from 20:00 to 20:15 keeps ten of its fifteen
  // minutes.
  ASSERT_EQ(cut.size(), 2u);
  EXPECT_EQ(cut[1].to - cut[1].from, 10 * minute);
  EXPECT_EQ(Sim::Sittings(Sim::ScheduleKind::Nonstop, start, 5 * hour).size(), 1u);
}

// The ladder offers the same levels whatever the player's: once it outgrows
// them it takes on the strongest it outlevels, not the weakest.
TEST(SimArenaChoiceTest, ThePlayerChallengesTheStrongestItOutlevelsElseTheWeakest) {
  auto opponent = [](int id, float level) {
    auto o = std::make_shared<FakePlayer>();
    o->Id = id;
    o->LevelPrograss = level;
    return o;
  };
  // The levels are out of order, so the position in the list cannot give the answer, and the empty
  // entry has to be passed over.
  const std::vector<std::shared_ptr<FakePlayer>> offered{opponent(1, 23.0f), nullptr, opponent(2, 19.5f),
                                                         opponent(3, 21.0f), opponent(4, 15.0f)};
  // An equal level counts as outlevelled: 23 takes on 23.0. A fraction does not keep an opponent
  // out either: 19 takes on 19.5. At 22 the opponent of 23.0 is out of reach and 21.0 is the
  // strongest left, while 10 is below them all and gets the weakest, 15.0.
  const struct {
    int playerLevel;
    int expectedId;
  } cases[] = {{30, 1}, {23, 1}, {22, 3}, {20, 2}, {19, 2}, {16, 4}, {15, 4}, {10, 4}};
  for (const auto& c : cases) {
    const auto chosen = Sim::ArenaOpponent(offered, c.playerLevel);
    ASSERT_NE(chosen, nullptr) << c.playerLevel;
    EXPECT_EQ(chosen->Id, c.expectedId) << c.playerLevel;
  }
  // A list with nothing but empty entries has no opponent to give, and the answer is null.
  EXPECT_EQ(Sim::ArenaOpponent({nullptr}, 30), nullptr);
}

// Each case plays battles and checks at moments of (minutes of play, day,
// team strength as a factor of the first): 'L' a loss, 'W' a win, 'o' the
// mode open, 'x' closed.
TEST(SimWallTest, ThreeLossesCloseTheModeUntilTheTeamGrowsTimePassesOrADayBegins) {
  struct Step {
    double minute;
    int day;
    double team;
    char what;
  };
  // The first wait is 20 minutes and doubles with each lost retry up to 80: losses at 0, 20, 60
  // and 140 reopen the mode at 20, 60, 140 and 220. Growth reopens it at 2 percent, so 1.01 stays
  // shut and 1.02 opens. A lost retry on a new day doubles the wait as well: lost at 5, open at
  // 45.
  const struct {
    const char* name;
    std::vector<Step> steps;
  } cases[] = {
      {"two losses leave it open, the third closes it",
       {{0, 1, 1.0, 'L'}, {1, 1, 1.0, 'L'}, {2, 1, 1.0, 'o'}, {2, 1, 1.0, 'L'}, {3, 1, 1.0, 'x'}}},
      {"a retry on time alone is one battle, and each lost one doubles the wait up to 80 minutes",
       {{0, 1, 1.0, 'L'},
        {0, 1, 1.0, 'L'},
        {0, 1, 1.0, 'L'},
        {19, 1, 1.0, 'x'},
        {20, 1, 1.0, 'o'},
        {20, 1, 1.0, 'L'},
        {21, 1, 1.0, 'x'},
        {59, 1, 1.0, 'x'},
        {60, 1, 1.0, 'o'},
        {60, 1, 1.0, 'L'},
        {139, 1, 1.0, 'x'},
        {140, 1, 1.0, 'o'},
        {140, 1, 1.0, 'L'},
        {219, 1, 1.0, 'x'},
        {220, 1, 1.0, 'o'}}},
      {"a stronger team gets three tries again",
       {{0, 1, 1.0, 'L'},
        {0, 1, 1.0, 'L'},
        {0, 1, 1.0, 'L'},
        {1, 1, 1.01, 'x'},
        {1, 1, 1.02, 'o'},
        {1, 1, 1.02, 'L'},
        {1, 1, 1.02, 'L'},
        {1, 1, 1.02, 'o'},
        {1, 1, 1.02, 'L'},
        {2, 1, 1.02, 'x'}}},
      {"growth counts from the team that first lost, over lost retries",
       {{0, 1, 1.0, 'L'},
        {0, 1, 1.0, 'L'},
        {0, 1, 1.0, 'L'},
        {20, 1, 1.01, 'L'},
        {21, 1, 1.01, 'x'},
        {22, 1, 1.02, 'o'}}},
      {"a new day gets one retry",
       {{0, 1, 1.0, 'L'},
        {0, 1, 1.0, 'L'},
        {0, 1, 1.0, 'L'},
        {5, 2, 1.0, 'o'},
        {5, 2, 1.0, 'L'},
        {6, 2, 1.0, 'x'},
        {44, 2, 1.0, 'x'},
        {45, 2, 1.0, 'o'}}},
      {"a win starts over",
       {{0, 1, 1.0, 'L'},
        {0, 1, 1.0, 'L'},
        {0, 1, 1.0, 'L'},
        {20, 1, 1.0, 'L'},
        {60, 1, 1.0, 'W'},
        {60, 1, 1.0, 'L'},
        {60, 1, 1.0, 'L'},
        {60, 1, 1.0, 'L'},
        {79, 1, 1.0, 'x'},
        {80, 1, 1.0, 'o'}}},
  };
  for (const auto& c : cases) {
    // A new wall for each case, since its state builds up over the steps and they must run in
    // order.
    Sim::Wall wall;
    for (const Step& step : c.steps) {
      // Minutes become seconds, and the three strengths grow by the same factor, so a team of 1.02
      // is 2 percent stronger in each.
      const Sim::Wall::Moment now{
          step.minute * 60.0, step.day, {1000.0 * step.team, 100.0 * step.team, 50.0 * step.team}};
      if (step.what == 'L' || step.what == 'W') {
        wall.Record(step.what == 'W', now);
      } else {
        EXPECT_EQ(wall.IsOpen(now), step.what == 'o') << c.name << ", at minute " << step.minute;
      }
    }
  }
}

TEST_F(SimCliTest, WrongArgumentsPrintTheUsage) {
  const fs::path dir = NewDir();
  // In turn: an unknown policy, a length of zero, a month and day that do not exist, a schedule
  // with hours, an unknown schedule, both days and hours, and no length at all.
  for (const std::string& arguments :
       {std::string("--hours 1 --policy lazy"), std::string("--hours 0"),
        std::string("--hours 1 --start 2026-13-45T09:00:00"), std::string("--schedule daily --hours 1"),
        std::string("--schedule weekly --days 1"), std::string("--days 1 --hours 1"), std::string("--seed 1")}) {
    const CliRun run = RunCli("sim --data-dir " + dir.string() + " " + arguments);
    EXPECT_EQ(run.exitCode, 2) << arguments;
    // The two streams are joined, so the usage may be printed on either.
    EXPECT_NE((run.out + run.err).find("--policy"), std::string::npos) << arguments;
  }
}

class SimInvariantTest : public TestEnv {};

TEST_F(SimInvariantTest, AHealthyPlayerBreaksNone) {
  PlayerManager player;
  EXPECT_EQ(Sim::FindViolation(player), std::nullopt);
  // The mismatch check compares the player with what is on disk, so the save has to come first.
  ASSERT_TRUE(player.SaveData().ok);
  EXPECT_EQ(Sim::FindSaveMismatch(player), std::nullopt);
}

TEST_F(SimInvariantTest, CorruptedStatesAreFound) {
  // The corruption is made by found's counterpart, corrupt, and found is a piece of the message
  // expected, so the wording around it may change.
  struct Case {
    const char* corruption;
    std::function<void(PlayerManager&)> corrupt;
    const char* found;
  };
  const std::vector<Case> cases{
      {"negative coins", [](PlayerManager& p) { p.baseDataManager->coinNum = -5; }, "Coin counter is negative"},
      {"chapter past the campaign", [](PlayerManager& p) { p.chapterModeManager->levelID = 501; }, "chapter level"},
      {"guard above the week's best", [](PlayerManager& p) { p.guardModeManager->levelID = 3; }, "week's best"},
      {"badge past its orders",
       [](PlayerManager& p) { p.badgeManager->Badges.begin()->second->CurrentNeededOrderCount = 99; },
       "badge's orders"},
      {"unfinishable mission",
       [](PlayerManager& p) {
         // A reference into the active list, so the change reaches the player. It needs a new
         // player to have at least one active mission.
         auto& mission = *p.missionManager->ActiveMissons.front();
         mission.ID = 3;  // a chapter mission
         mission.targetValue = 500;
       },
       "reaches at most 499"},
  };
  for (const Case& c : cases) {
    {
      // The player lives in a scope of its own because its teardown saves the corrupted state.
      // Removing the folder before that would let the state return in the next case.
      PlayerManager player;
      c.corrupt(player);
      const auto violation = Sim::FindViolation(player);
      ASSERT_TRUE(violation.has_value()) << c.corruption;
      EXPECT_NE(violation->find(c.found), std::string::npos) << c.corruption << ": " << *violation;
    }
    fs::remove_all(fs::path(dataDir) / "UserData");  // the next case starts from a new player
  }
}

TEST_F(SimInvariantTest, ASaveThatNoLongerMatchesIsFound) {
  PlayerManager player;
  ASSERT_TRUE(player.SaveData().ok);
  // Changes the gems in memory only, so the player is one gem ahead of its file.
  player.AddMaterialItem(MaterialItemType::Gem, 1);
  const auto mismatch = Sim::FindSaveMismatch(player);
  ASSERT_TRUE(mismatch.has_value());
  EXPECT_NE(mismatch->find("BaseDataManager"), std::string::npos);
}

TEST_F(SimInvariantTest, ARunOnACorruptedStateStops) {
  Sim::SimClock clock(Engine::WallClock().NowUnixMicros());
  {
    // Each value within its range, the two together beyond the rules (a
    // week's best below the level reached); loading repairs single values.
    PlayerManager player;
    player.guardModeManager->levelID = 5;
    player.guardModeManager->weekLevelID = 2;
  }  // saved so at teardown, and loaded by the run's first sitting
  Sim::Simulator sim(clock, Sim::MakePolicy(Sim::DefaultPolicyName), Sim::ScheduleKind::Nonstop, 0.1);
  EXPECT_THROW(sim.Run(), Sim::InvariantViolation);
}

TEST_F(SimInvariantTest, ARunFromAFolderWithEveryCountAtTheLimitEnds) {
  // A late-game player holding 2^31-1 of everything: sums and products of the
  // counts stay in range (run under UBSan in CI), and the hoards of keys and
  // stones are spent a few a round, so every round ends.
  const std::string folder = "--data-dir " + dataDir;
  // The order matters: the first command makes the player, and the second fills the counts of the
  // player it finds.
  ASSERT_EQ(RunCli("dev late-game --seed 1 --time \"2026-01-05 09:00:00\" " + folder).exitCode, 0);
  ASSERT_EQ(RunCli("dev materials --all 2147483647 " + folder).exitCode, 0);
  Sim::SimClock clock(Engine::WallClock().NowUnixMicros());
  Sim::Simulator sim(clock, Sim::MakePolicy(Sim::DefaultPolicyName), Sim::ScheduleKind::Nonstop, 0.1);
  EXPECT_NO_THROW(sim.Run());
  // Loaded after the run, so it shows what the run saved.
  PlayerManager player;
  EXPECT_LT(player.JewelKeyNumber(), 2147483647) << "the keys were used";
  // Together with the check above, between 1 and 9,999 keys are gone on balance.
  EXPECT_GT(player.JewelKeyNumber(), 2147483647 - 10000) << "a few a round";
}

// A hand-edited save can hold a guard offer at level 0, which the rules
// refuse to take: the player moves on instead of asking for ever.
TEST_F(SimInvariantTest, AGuardOfferTheRulesRefuseLeavesTheRunGoing) {
  Sim::SimClock clock(Engine::WallClock().NowUnixMicros());
  {
    PlayerManager player;
    // Without the level that unlocks the mode the run would never come to the offer; the assertion
    // below makes sure of it.
    player.baseDataManager->playerLv = GeneralSettings::GuardModeUnlockLv;
    player.guardModeManager->levelID = 0;
    player.guardModeManager->curGuardBuffInfos = {GuardBuffInfo{ItemGrade::B, AttributeType::Attack, 1.0f}};
    ASSERT_TRUE(player.IsBattleModeUnlocked(BattleMode::GuardMode));
  }
  Sim::Simulator sim(clock, Sim::MakePolicy(Sim::DefaultPolicyName), Sim::ScheduleKind::Nonstop, 0.1);
  // Returning at all is part of the check, since a player that kept asking would never get here.
  EXPECT_NO_THROW(sim.Run());
}

}  // namespace
