// One process per data folder: a second game, simulation, battle or dev
// command is refused while one runs; the read-only save commands are not.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/DataFolderLock.h"
#include "engine/FileUtil.h"
#include "testsupport/CliRun.h"
#include "testsupport/TestEnv.h"

namespace fs = std::filesystem;

namespace {

// The save files of a folder by name, as hashes of their bytes (the lock file holds the holder's pid).
std::map<std::string, std::size_t> SaveFiles(const fs::path& folder) {
  // Keyed by full path, so comparing two maps finds added and removed files as well as changed
  // bytes. A file that cannot be read counts as an empty one.
  std::map<std::string, std::size_t> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file() || entry.path().filename() == Engine::kLockFileName) continue;
    files[entry.path().string()] = std::hash<std::string>{}(Engine::ReadWholeFile(entry.path()).value_or(""));
  }
  return files;
}

}  // namespace

TEST(DataFolderLockTest, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
  const std::string folder = MakeTempDir("chestbound-lock");
  {
    // The inner scope releases this lock before the checks on the file left behind.
    const Engine::DataFolderLock first(folder);
    try {
      // Both locks belong to this process, so being the same process must not let the second one
      // through.
      const Engine::DataFolderLock second(folder);
      FAIL() << "a second lock was taken";
    } catch (const Engine::DataFolderInUse& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(folder), std::string::npos) << message;
      EXPECT_NE(message.find("pid " + std::to_string(::getpid())), std::string::npos) << message;
    }
  }
  // The lock file itself stays after the release, emptied: a missing file would not compare equal
  // to "".
  EXPECT_EQ(Engine::ReadWholeFile(fs::path(folder) / Engine::kLockFileName), "") << "a pid left after the release";
  EXPECT_NO_THROW(Engine::DataFolderLock again(folder));
  fs::remove_all(folder);
}

TEST(DataFolderLockTest, EveryWritingCommandIsRefusedWhileTheFolderIsHeldAndChangesNothing) {
  const std::string data = MakeTempDir("chestbound-lock");
  // A full run creates the save that the commands below could change. It has to end before this
  // process takes the lock, or it would be refused too.
  ASSERT_EQ(RunBuilt("chestbound", "--headless --frames 1 --data-dir " + data).exitCode, 0);
  const std::string server = data + "/UserData/Server_1";
  const auto before = SaveFiles(data);
  // Held to the end of the test, so the commands and the read-only calls all meet a locked folder.
  const Engine::DataFolderLock held(data);
  for (const std::string& command : {
           "chestbound --headless --frames 1 --data-dir " + data,
           "chestbound-cli sim --hours 0.1 --quiet --data-dir " + data,
           "chestbound-cli battle --mode chapter --data-dir " + data,
           "chestbound-cli dev attributes --data-dir " + data,
       }) {
    const CliRun run = RunCommand(CHESTBOUND_BINARY_DIR "/" + command);
    EXPECT_EQ(run.exitCode, 1) << command;
    // The pid named is that of this test process, the holder, not that of the refused command.
    EXPECT_NE(run.err.find("the data folder " + data + " is in use by another process (pid " +
                           std::to_string(::getpid()) + ")"),
              std::string::npos)
        << command << "\n"
        << run.err;
  }
  EXPECT_EQ(RunCli("save show " + server).exitCode, 0);
  EXPECT_EQ(RunCli("save decrypt " + server + "/BaseDataManager.json").exitCode, 0);
  EXPECT_EQ(SaveFiles(data), before);
  fs::remove_all(data);
}
