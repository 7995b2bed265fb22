/*
 * Runs the engine against a temporary data folder for the length of one test and deletes the
 * folder once the engine has stopped. Wall clock and frame time move separately: SetLocalTime and
 * AdvanceClockSeconds touch only the first, the two step methods only the second.
 */
#include "testsupport/TestEnv.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "engine/FileUtil.h"
#include "engine/GameLog.h"

std::string MakeTempDir(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  // mkdtemp replaces the six X characters in place, so pattern holds the real path afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

std::map<std::string, std::string> FolderFiles(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    files[entry.path().filename().string()] = Engine::ReadWholeFile(entry.path().string()).value_or("(unreadable)");
  }
  return files;
}

std::string Hex(const std::vector<std::uint8_t>& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (const std::uint8_t b : bytes) {
    // High half first: 0x3f gives "3f", and 0x0a keeps its leading zero.
    out += kDigits[b >> 4];
    out += kDigits[b & 0xf];
  }
  return out;
}

void TestEnv::SetUp() {
  dataDir = MakeTempDir("chestbound-test");
  resourcesDir = CHESTBOUND_SOURCE_DIR "/data";
  Engine::Settings settings;
  settings.resourcesDir = resourcesDir;
  settings.dataDir = dataDir;
  settings.seed = seed;
  settings.flushSaves = false;
  Engine::Start(settings);
  SetLocalTime(2026, 1, 5, 9, 0, 0);  // a Monday morning
}

void TestEnv::TearDown() {
  // A sink may point into the fixture, as the one of CaptureLogErrors does, so it is dropped
  // before the fixture goes.
  GameLog::SetSink(nullptr);
  GameLog::SetEnabled(false);
  Engine::Shutdown();
  std::error_code ec;
  std::filesystem::remove_all(dataDir, ec);
}

void TestEnv::SetLocalTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm tm{};
  // tm counts years from 1900 and months from 0, so January 2026 becomes 126 and 0.
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  // Lets mktime work out whether daylight saving applies on that date.
  tm.tm_isdst = -1;
  const std::time_t t = std::mktime(&tm);
  Engine::WallClock().SetFixed(static_cast<std::int64_t>(t) * 1'000'000);
}

void TestEnv::AdvanceClockSeconds(double seconds) {
  // Seconds become whole microseconds: 0.5 gives 500000, and a smaller fraction is cut off.
  Engine::WallClock().Advance(static_cast<std::int64_t>(seconds * 1e6));
}

void TestEnv::StepFrames(int count, float dt) {
  for (int i = 0; i < count; ++i) Engine::Frames().Tick(Engine::SecondsToTicks(dt));
}

void TestEnv::StepExactFrames(int count, Engine::Ticks dt) {
  for (int i = 0; i < count; ++i) Engine::Frames().Tick(dt);
}
