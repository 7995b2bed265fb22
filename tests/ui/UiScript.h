#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "core/Json.h"
#include "testsupport/CliRun.h"
#include "testsupport/TestEnv.h"

// Runs the client on a script in a fresh data folder: under a virtual X
// display when xvfb-run is there, else with SDL's dummy video driver.
class UiScriptTest : public ::testing::Test {
 protected:
  void SetUp() override { dir = MakeTempDir("chestbound-ui"); }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // audioDriver: SDL's audio driver for the run ("dummy" mixes without a sound card).
  CliRun RunScript(const std::string& scriptPath, const std::string& extra = "",
                   const std::string& audioDriver = "dummy") {
    static const bool xvfb = std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
    const std::string display = xvfb ? "xvfb-run -a -s \"-screen 0 1024x1280x24\" " : "SDL_VIDEODRIVER=dummy ";
    // The client's own exit code, apart from xvfb-run's (which may fail to clean up after it).
    const std::string client = CHESTBOUND_BINARY_DIR "/chestbound --data-dir " + dir + "/data --seed 7 --script " +
                               scriptPath + " " + extra + "; echo $? > " + dir + "/exit-code";
    CliRun run =
        RunCommand("cd " + dir + " && SDL_AUDIODRIVER=" + audioDriver + " " + display + "sh -c '" + client + "'");
    std::ifstream code(dir + "/exit-code");
    if (int clientCode = 0; code >> clientCode) run.exitCode = clientCode;
    return run;
  }

  // Decrypts a record of the data folder, lets edit change its JSON and encrypts it back.
  void EditRecord(const std::string& key, const std::function<void(nlohmann::json&)>& edit) {
    const std::string file = dir + "/data/UserData/Server_1/" + key + ".json";
    const CliRun shown = RunCli("save decrypt " + file);
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    nlohmann::json record = nlohmann::json::parse(shown.out);
    edit(record);
    const std::string plain = dir + "/" + key + ".plain.json";
    std::ofstream(plain) << record.dump();
    const CliRun written = RunCli("save encrypt " + plain + " " + file);
    ASSERT_EQ(written.exitCode, 0) << written.err;
  }

  std::string WriteScript(const std::string& text) {
    const std::string path = dir + "/script.txt";
    std::ofstream(path) << text;
    return path;
  }

  std::string dir;
};
