/*
 * Runs the built programs with numbers and dates they must refuse, then calls the local-time
 * parser directly. In the first test each table row gives a program, its arguments and a piece of
 * the expected message, and one loop runs them all against a shared temporary data folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Clock.h"
#include "testsupport/CliRun.h"
#include "testsupport/TestEnv.h"

// Numbers on the command line are finite and in range, the range in the message; dates exist.
TEST(NumberArgumentsTest, ANumberOutOfRangeOrNoDateIsRefusedWithItsRange) {
  const std::string folder = MakeTempDir("chestbound-numbers");
  const struct {
    std::string program;
    std::string arguments;
    std::string message;
  } cases[] = {
      {"chestbound-cli", "sim --quiet --hours nan", "--hours: nan is not a number above 0 and at most 87600"},
      {"chestbound-cli", "sim --quiet --hours 0", "--hours: 0 is not a number above 0 and at most 87600"},
      {"chestbound-cli", "sim --quiet --hours inf", "--hours: inf is not a number above 0"},
      {"chestbound-cli", "sim --quiet --days 1e9", "--days: 1e9 is not a number above 0 and at most 3650"},
      {"chestbound-cli", "sim --quiet --hours 1 --start 2027-02-30T10:00:00", "--start is not a date and time"},
      {"chestbound-cli", "dev relics --rolls -1", "--rolls: -1 is not a number from 0 to 2147483647"},
      {"chestbound", "--headless --frames -5", "--frames: -5 is not a number from 0 to 2147483647"},
      {"chestbound", "--headless --frames 1e3", "--frames: 1e3 is not a number from 0 to 2147483647"},
      {"chestbound", "--headless --time \"2027-02-29 10:00:00\"", "not a local time"},
  };
  for (const auto& c : cases) {
    const CliRun run = RunBuilt(c.program, c.arguments + " --data-dir " + folder);
    EXPECT_EQ(run.exitCode, 2) << c.arguments;
    // A substring search, so a row may give only part of the message, as the inf row does by
    // leaving out the upper limit.
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << "\n" << run.err;
    // Without a line break find returns npos, the largest value, so this also fails when the first
    // line is never ended.
    EXPECT_LT(run.err.find('\n'), 200u) << "a short first line: " << run.err;
  }
  std::filesystem::remove_all(folder);
}

TEST(NumberArgumentsTest, OnlyDatesAndTimesThatExistAreLocalTimes) {
  // 2028 is divisible by 4 and has a February 29; 2027 is not, so the same day is refused below.
  EXPECT_TRUE(Engine::Clock::ParseLocalTime("2028-02-29 23:59:59"));
  for (const char* text : {"2027-02-29 10:00:00", "2027-02-30 10:00:00", "2027-04-31 10:00:00", "2027-01-01 24:00:00",
                           "2027-01-01 10:60:00", "2027-01-01 10:00:60"}) {
    EXPECT_FALSE(Engine::Clock::ParseLocalTime(text)) << text;
  }
}
