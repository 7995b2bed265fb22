/*
 * Drives the save commands of the command-line program as a user would and checks exit code,
 * standard output and standard error. The example pair in the source tree, one record encrypted
 * and the same record as plain text, is the reference for both directions. Tests that write files
 * do so in a temporary folder made anew for each test. Exit code 1 stands for work that failed, 2
 * for wrong arguments.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/FileUtil.h"
#include "persistence/FileSignUtil.h"
#include "testsupport/CliRun.h"
#include "testsupport/TestEnv.h"

namespace fs = std::filesystem;

namespace {

const std::string kExamples = CHESTBOUND_SOURCE_DIR "/tests/data/persistence";

class SaveCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override { folder = MakeTempDir("chestbound-save-cli"); }
  void TearDown() override { fs::remove_all(folder); }
  // Gives a path inside this test's folder; the file need not exist, which the tests for missing
  // files rely on.
  std::string Path(const std::string& name) const { return (fs::path(folder) / name).string(); }

  std::string folder;
};

}  // namespace

TEST_F(SaveCommandsTest, DecryptPrintsTheRecordTextExactly) {
  const CliRun run = RunCli("save decrypt " + kExamples + "/ItemManager.json");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, Engine::ReadWholeFile(kExamples + "/ItemManager.plain.json"));
}

TEST_F(SaveCommandsTest, EncryptWritesWhatDecryptReads) {
  const std::string plain = kExamples + "/ItemManager.plain.json";
  // The resources folder may also follow the command.
  const CliRun encrypt =
      RunCli("save encrypt " + plain + " " + Path("Out.json") + " --resources " CHESTBOUND_SOURCE_DIR "/data");
  ASSERT_EQ(encrypt.exitCode, 0) << encrypt.err;
  EXPECT_EQ(Engine::ReadWholeFile(Path("Out.json")), Engine::ReadWholeFile(kExamples + "/ItemManager.json"))
      << "the fixed key and IV give the same bytes as another installation";
  // Here --resources comes before the command, while the encrypt call above has it at the end;
  // both places must work.
  EXPECT_EQ(RunCli("--resources " CHESTBOUND_SOURCE_DIR "/data save decrypt " + Path("Out.json")).out,
            Engine::ReadWholeFile(plain));

  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // command reads it.
  std::ofstream(Path("NotJson.txt")) << "not json";
  const CliRun refused = RunCli("save encrypt " + Path("NotJson.txt") + " " + Path("Never.json"));
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.err.find("NotJson.txt"), std::string::npos) << refused.err;
  // A refused input must not leave an output file behind.
  EXPECT_FALSE(fs::exists(Path("Never.json")));
}

TEST_F(SaveCommandsTest, ShowListsEveryRecordFileAndWhetherItReads) {
  fs::copy_file(kExamples + "/ItemManager.json", Path("ItemManager.json"));
  // A name that is nothing but the extension: std::filesystem sees ".json" as a stem without an
  // extension, yet the file must be listed.
  fs::copy_file(kExamples + "/ItemManager.plain.json", Path(".json"));
  std::ofstream(Path("Empty.json")).flush();
  std::ofstream(Path("notes.txt")) << "not a record";

  CliRun run = RunCli("save show " + folder);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The whole text is compared, so notes.txt must be absent and the order is by byte value: '.'
  // before 'E' before 'I'. The sizes are those of the two example files, and change with them.
  EXPECT_EQ(run.out,
            ".json\t739 bytes\treads (plain JSON)\n"
            "Empty.json\t0 bytes\tempty (no record)\n"
            "ItemManager.json\t752 bytes\treads (encrypted)\n");

  // The hex escape ends before 'g', which is no hex digit, so this is 1 + 7 = 8 bytes, the size
  // expected below.
  std::ofstream(Path("Broken.json")) << "\x01garbage";
  run = RunCli("save show " + folder);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.out.find("Broken.json\t8 bytes\tunreadable"), std::string::npos) << run.out;
  EXPECT_NE(run.err.find(Path("Broken.json")), std::string::npos) << run.err;
}

TEST_F(SaveCommandsTest, AnUnreadableFileExitsWithOneAndIsNamed) {
  std::ofstream(Path("Broken.json")) << "0123456789abcdef";
  // One file exists but holds no record, the other does not exist; both must end the same way,
  // with nothing on standard output.
  for (const std::string& file : {Path("Broken.json"), Path("Missing.json")}) {
    const CliRun run = RunCli("save decrypt " + file);
    EXPECT_EQ(run.exitCode, 1) << file;
    EXPECT_NE(run.err.find(file), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
  }
  EXPECT_EQ(RunCli("save show " + Path("NoSuchFolder")).exitCode, 1);
}

TEST(SaveCommandsUsageTest, WrongArgumentsPrintUsageAndExitWithTwo) {
  for (const char* arguments : {"save", "save decrypt", "save decrypt a b", "save encrypt only-one", "save show",
                                "save bogus", "save decrypt --bogus x", "--resources"}) {
    const CliRun run = RunCli(arguments);
    EXPECT_EQ(run.exitCode, 2) << arguments;
    EXPECT_NE(run.err.find("Usage"), std::string::npos) << arguments << "\n" << run.err;
  }
}
