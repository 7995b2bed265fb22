// Every input a fuzzer crashed on, kept in fuzz-regressions/<target>/, runs
// through that target's code again.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "FuzzInputs.h"
#include "ScriptParser.h"
#include "engine/FileUtil.h"

namespace {

namespace fs = std::filesystem;
namespace Core = Vandrel::QM::Core;
using Input = std::function<void(std::string_view)>;

// The keys tie three things together: the folder names under fuzz-regressions, the stems of the
// .cpp files in fuzz, and the code to run. A new target needs its entry here or one of the tests
// below fails.
const std::map<std::string, Input>& Targets() {
  static const std::map<std::string, Input> targets{
      {"record", fuzz::ReadRecordInput},
      {"config_table", fuzz::ReadConfigTableInput},
      {"localization", fuzz::ReadLocalizationInput},
      {"ui_script",
       [](std::string_view text) {
         std::string error;
         // Unlike the other targets, which pass by returning, this one demands a refusal, so a
         // valid script kept in its folder would fail.
         EXPECT_FALSE(ParseScript(text, error)) << "a script with a value beyond its range is refused";
       }},
  };
  return targets;
}

}  // namespace

TEST(FuzzRegressionTest, EveryKeptInputRunsCleanly) {
  const fs::path kept = CHESTBOUND_SOURCE_DIR "/tests/reliability/fuzz-regressions";
  int inputs = 0;
  for (const auto& folder : fs::directory_iterator(kept)) {
    const std::string target = folder.path().filename().string();
    ASSERT_TRUE(Targets().contains(target)) << "no fuzz target " << target;
    for (const auto& file : fs::directory_iterator(folder.path())) {
      SCOPED_TRACE(target + "/" + file.path().filename().string());
      // An unreadable file throws in value() instead of passing as empty input. The text outlives
      // the call, so the view handed to the target stays valid.
      Targets().at(target)(Engine::ReadWholeFile(file.path().string()).value());
      ++inputs;
    }
  }
  // Without this an empty folder tree would pass.
  EXPECT_GT(inputs, 0);
}

TEST(FuzzRegressionTest, EveryFuzzTargetIsReplayed) {
  for (const auto& source : fs::directory_iterator(CHESTBOUND_SOURCE_DIR "/fuzz")) {
    if (source.path().extension() != ".cpp") continue;
    EXPECT_TRUE(Targets().contains(source.path().stem().string())) << source.path();
  }
}
