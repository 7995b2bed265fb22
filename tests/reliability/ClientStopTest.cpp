// How the client ends when it cannot end normally: one line on stderr and
// exit 1 instead of a core dump, a signal to stop saves like closing the
// window, and a save that fails at the end is not an exit 0.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "testsupport/CliRun.h"
#include "testsupport/TestEnv.h"

namespace fs = std::filesystem;

class ClientStopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = MakeTempDir("chestbound-stop");
    ASSERT_EQ(RunBuilt("chestbound", "--headless --frames 1 --data-dir " + data).exitCode, 0);
  }
  void TearDown() override { fs::remove_all(data); }

  std::string data;
};

TEST_F(ClientStopTest, AnEscapedErrorIsOneLineAndExitOne) {
  const std::string resources = data + "/resources";
  fs::copy(CHESTBOUND_SOURCE_DIR "/data", resources, fs::copy_options::recursive);
  std::ofstream(resources + "/Config/Skills/Attributes_Skills.json", std::ios::trunc) << "[{\"id\":";
  const CliRun run = RunBuilt("chestbound", "--headless --frames 1 --data-dir " + data + " --resources " + resources);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("chestbound: the game stopped: Config/Skills/Attributes_Skills"), std::string::npos)
      << run.err;
}

TEST_F(ClientStopTest, StopSignalsEndTheGameThroughItsSave) {
  for (const char* signal : {"TERM", "HUP", "INT"}) {
    // Sent once the game holds its folder, so its handlers are in place.
    const CliRun run = RunCommand(CHESTBOUND_BINARY_DIR "/chestbound --headless --frames 1000000000 --data-dir " +
                                  data + " & pid=$!; until [ \"$(cat " + data +
                                  "/chestbound.lock 2>/dev/null)\" = \"$pid\" ]; do sleep 0.02; done; kill -" + signal +
                                  " $pid; wait $pid");
    EXPECT_EQ(run.exitCode, 0) << signal << "\n" << run.err;
    EXPECT_EQ(run.err, "") << signal;
  }
}

TEST_F(ClientStopTest, ALastSaveThatFailsIsExitOneWithALine) {
  // No room to write a new player's records: the save fails instead of the
  // process dying of SIGXFSZ. Its stderr goes into the pipe of stdout, which
  // the limit does not cover.
  const CliRun run =
      RunCommand("(ulimit -f 0; exec " CHESTBOUND_BINARY_DIR "/chestbound --headless --frames 1 --data-dir " + data +
                 "/new 2>&1)");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.out.find("chestbound: the last save failed, the previous save is kept:"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("File too large"), std::string::npos) << run.out;
}
