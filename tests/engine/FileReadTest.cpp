/*
 * Puts one path of each kind into TestEnv's data folder and compares the status and content that
 * ReadRegularFile returns for it. The second test places a FIFO where the preferences belong and
 * follows it through Prefs: reading gives the caller's default, and a later write makes the value
 * readable from the same path.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Engine.h"
#include "engine/FileUtil.h"
#include "testsupport/TestEnv.h"

namespace fs = std::filesystem;
using Status = Engine::FileRead::Status;

class FileReadTest : public TestEnv {
 protected:
  fs::path Path(const std::string& name) const { return fs::path(dataDir) / name; }
};

// Anything but a regular file within the limit is refused at once, never read.
TEST_F(FileReadTest, OnlyRegularFilesWithinTheLimitAreRead) {
  std::ofstream(Path("record.json")) << "{}";
  // Opening a FIFO without a writer blocks, and /dev/zero has no end, so a reader that skipped the
  // type check would hang here instead of failing.
  ASSERT_EQ(::mkfifo(Path("fifo.json").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", Path("zero.json"));
  fs::create_directory(Path("folder.json"));
  std::ofstream(Path("large.json")).close();
  fs::resize_file(Path("large.json"), Engine::kMaxReadBytes + 1);  // sparse: costs no space
  const struct {
    const char* name;
    Status status;
  } cases[] = {
      {"record.json", Status::Read},
      {"missing.json", Status::Missing},
      {"fifo.json", Status::NotARegularFile},
      {"zero.json", Status::NotARegularFile},
      {"folder.json", Status::NotARegularFile},
      {"large.json", Status::TooLarge},
  };
  for (const auto& c : cases) {
    const Engine::FileRead read = Engine::ReadRegularFile(Path(c.name).string());
    EXPECT_EQ(read.status, c.status) << c.name;
    EXPECT_EQ(read.content, c.status == Status::Read ? "{}" : "") << c.name;
  }
  // The content "{}" is two bytes long, so a limit of 2 equals its size and a limit of 1 falls one
  // byte short.
  EXPECT_EQ(Engine::ReadRegularFile(Path("record.json").string(), 2).status, Status::Read) << "the limit itself reads";
  EXPECT_EQ(Engine::ReadRegularFile(Path("record.json").string(), 1).status, Status::TooLarge);
}

TEST_F(FileReadTest, PreferencesThatAreAFifoStartFromDefaults) {
  const std::string prefs = Engine::Preferences().FilePath();
  ASSERT_EQ(::mkfifo(prefs.c_str(), 0600), 0);
  Engine::Prefs read(prefs);
  EXPECT_EQ(read.GetInt("Music", 7), 7);
  read.SetInt("Music", 0);  // replaces the FIFO with a file of its own
  EXPECT_EQ(Engine::Prefs(prefs).GetInt("Music", 7), 0);
}
