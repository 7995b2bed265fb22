/*
 * Saves and loads small records through a LocalUserDataAccesser and checks both what comes back
 * and what lies on disk: file names, ciphertext, plain JSON read as a fallback, unreadable files
 * set aside, and batches that fail or are killed half way. The fixture opens the store for server
 * 1 and then collects the error lines of the log, so a test can tell a quiet "no record" from a
 * reported failure. Many tests put files straight into the store's folder and read them through
 * Load, which also checks whether a record was expected.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/Json.h"
#include "engine/FileUtil.h"
#include "engine/GameLog.h"
#include "persistence/FileSignUtil.h"
#include "persistence/IUserDataAccess.h"
#include "persistence/LocalUserDataAccesser.h"
#include "player/ItemManager.h"
#include "player/ItemManagerSave.h"
#include "testsupport/TestEnv.h"

namespace fs = std::filesystem;
using Vandrel::QM::Core::ItemGrade;
using Vandrel::QM::Core::ItemType;

namespace {

// The smallest useful record: value tells which save a file came from, and padding makes the file
// as large as a test needs or marks an object that was not read into.
struct Counter {
  int value = 0;
  std::string padding;
};
void to_json(Json& json, const Counter& c) { json = Json{{"value", c.value}, {"padding", c.padding}}; }
// A missing member is no error: {"value":5} alone still reads as a record.
void from_json(const Json& json, Counter& c) {
  ReadMember(json, "value", c.value);
  ReadMember(json, "padding", c.padding);
}

// A file that cannot be read gives the text "(missing)", so a failed comparison shows the cause
// instead of the test crashing on an empty optional.
std::string ReadFile(const fs::path& path) { return Engine::ReadWholeFile(path.string()).value_or("(missing)"); }

// The stream is a temporary, so it is flushed and closed at the end of the statement, before the
// store opens the file. Binary mode keeps the bytes exactly as given.
void WriteFile(const fs::path& path, const std::string& content) { std::ofstream(path, std::ios::binary) << content; }

// Decrypts with FileSignUtil directly and not through the store, because the store would also
// accept plain JSON and so could not prove that a file is encrypted.
std::string Decrypt(const fs::path& path) {
  const std::string content = ReadFile(path);
  return std::string(AsText(FileSignUtil::DecryptBytesFromBytes_Aes(AsBytes(content), FileSignUtil::aesKey())));
}

// The files of a folder, by name.
std::set<std::string> FileNames(const fs::path& folder) {
  // Directory order is unspecified; the sorted set makes listings comparable.
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

class LocalUserDataAccesserTest : public TestEnv {
 protected:
  // The base class goes first because the store's folders lie under the environment's dataDir. The
  // sink holds a pointer to this fixture and keeps error lines only, so tests that expect a quiet
  // outcome can require errors to be empty.
  void SetUp() override {
    TestEnv::SetUp();
    store = std::make_unique<LocalUserDataAccesser>(1);
    folder = store->userDataServerDirectory;
    GameLog::SetEnabled(true);
    GameLog::SetSink([this](GameLog::Level level, std::string_view line) {
      if (level == GameLog::Level::Error) errors.emplace_back(line);
    });
  }

  // The counter starts with recognizable values, so a load that reports no record can also be
  // shown to have left the caller's object alone.
  Counter Load(const std::string& key, bool expectRecord) {
    Counter counter{-1, "untouched"};
    EXPECT_EQ(store->LoadManagerData(counter, key), expectRecord) << key;
    return counter;
  }

  // Makes writing the temporary file of a record fail: a folder stands in its way.
  fs::path BlockTempOf(const std::string& key) {
    // This must be the very name the store uses for its temporary file, the record path followed
    // by ".tmp-" and the process id, or nothing is blocked. The caller removes the folder again.
    const fs::path temp = store->GetPathByKeyName(key) + ".tmp-" + std::to_string(::getpid());
    fs::create_directory(temp);
    return temp;
  }

  std::unique_ptr<LocalUserDataAccesser> store;
  fs::path folder;
  std::vector<std::string> errors;
};

}  // namespace

TEST_F(LocalUserDataAccesserTest, FoldersAreTheUserDataRootAndOneFolderPerServer) {
  EXPECT_EQ(store->userDataRootDirectory, dataDir + "/UserData");
  EXPECT_EQ(store->userDataServerDirectory, dataDir + "/UserData/Server_1");
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(store->GetPathByKeyName("ItemManager"), dataDir + "/UserData/Server_1/ItemManager.json");
  EXPECT_EQ(store->GetPathByKeyName(""), dataDir + "/UserData/Server_1/.json");
  EXPECT_TRUE(store->isEncrypt);

  // Without a server number the root folder itself holds the records.
  const LocalUserDataAccesser rootStore;
  EXPECT_EQ(rootStore.userDataServerDirectory, dataDir + "/UserData");
  EXPECT_EQ(LocalUserDataAccesser(12).userDataServerDirectory, dataDir + "/UserData/Server_12");

  // Deleting removes the root and with it the folder of every server. The folders do not come back
  // by themselves here; they are created again on request.
  store->DeleteAllData();
  EXPECT_FALSE(fs::exists(dataDir + "/UserData"));
  store->CreateUserDataPathIfNotExist();
  EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(LocalUserDataAccesserTest, ASavedFileIsTheRawCiphertextOfTheRecordText) {
  const Counter counter{42, "x"};
  ASSERT_TRUE(store->SaveManagerDate(counter, "Counter"));
  const fs::path file = folder / "Counter.json";
  // AES output comes in whole 16-byte blocks. The record text has 26 characters, so it cannot be
  // stored as it is and still pass this check.
  EXPECT_EQ(fs::file_size(file) % 16, 0u);
  EXPECT_EQ(Decrypt(file), R"({"value":42,"padding":"x"})");
  EXPECT_EQ(store->LogData(counter), R"({"value":42,"padding":"x"})");
  EXPECT_EQ(Load("Counter", true).value, 42);
  EXPECT_EQ(FileNames(folder), std::set<std::string>{"Counter.json"}) << "no temporary file is left";
}

TEST_F(LocalUserDataAccesserTest, TheEmptyKeyIsTheFileDotJson) {
  ASSERT_TRUE(store->SaveBasicObjectData(Counter{9, ""}, ""));
  EXPECT_TRUE(fs::exists(folder / ".json"));
  Counter read;
  EXPECT_TRUE(store->LoadBasicObjectData(read, ""));
  EXPECT_EQ(read.value, 9);
}

TEST_F(LocalUserDataAccesserTest, PlainJsonReadsThroughTheFallback) {
  // These 11 bytes are not a whole number of cipher blocks, so they cannot be ciphertext.
  WriteFile(folder / "Plain.json", R"({"value":5})");
  EXPECT_EQ(Load("Plain", true).value, 5);
  // The three bytes in front of the brace are a UTF-8 byte order mark, which the reader has to
  // skip.
  WriteFile(folder / "Marked.json", "\xEF\xBB\xBF{\"value\":6}");
  EXPECT_EQ(Load("Marked", true).value, 6);
  // A whole number of blocks, so decryption is tried first and fails.
  WriteFile(folder / "Blocks.json", R"({"value":7,"padding":"abcdefghijklmnopqrstuvwx"})");
  // The text is 48 bytes, exactly three blocks. If an edit changed its length, the test would
  // still pass but no longer reach the failing decryption, hence the hard check.
  ASSERT_EQ(fs::file_size(folder / "Blocks.json") % 16, 0u);
  EXPECT_EQ(Load("Blocks", true).value, 7);
  EXPECT_TRUE(errors.empty());
}

TEST_F(LocalUserDataAccesserTest, EmptyAndMissingFilesHoldNoRecord) {
  WriteFile(folder / "Empty.json", "");
  WriteFile(folder / "Blank.json", " \n");
  // A missing file, one of zero bytes and one with only white space all count as "nothing saved
  // yet": no record, no error line, and the caller's object stays as it was.
  for (const char* key : {"Missing", "Empty", "Blank"}) {
    const Counter counter = Load(key, false);
    EXPECT_EQ(counter.padding, "untouched") << key;
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(LocalUserDataAccesserTest, AnUnreadableFileIsKeptAsideUnderAFreeName) {
  const std::string garbage = "\x01\x02 not a record";
  // The three contents fail at different points: bytes that are no JSON, valid JSON that is an
  // array and not an object, and an object that is cut off.
  for (const std::string& content : {garbage, std::string("[1,2,3]"), std::string("{\"value\":")}) {
    WriteFile(folder / "Broken.json", content);
    EXPECT_EQ(Load("Broken", false).padding, "untouched");
    // The file is moved away, so each round starts without one. As the clock stands still, the
    // second and third rounds want a name already taken and get -2 and -3 appended.
    EXPECT_FALSE(fs::exists(folder / "Broken.json"));
  }
  // The frozen clock reads 2026-01-05 09:00:00.
  EXPECT_EQ(FileNames(folder),
            (std::set<std::string>{"Broken.json.unreadable-20260105-090000", "Broken.json.unreadable-20260105-090000-2",
                                   "Broken.json.unreadable-20260105-090000-3"}));
  // The first copy still holds the first content, so later copies did not overwrite it and its
  // bytes were not changed.
  EXPECT_EQ(ReadFile(folder / "Broken.json.unreadable-20260105-090000"), garbage);
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[0].find("Broken.json.unreadable-20260105-090000"), std::string::npos) << errors[0];
}

TEST_F(LocalUserDataAccesserTest, ARecordThatIsNoRegularFileIsKeptAsideWithoutBlocking) {
  // Opening a pipe for reading normally waits for a writer, and /dev/zero never ends, so the store
  // has to look at the kind of file before it reads.
  ASSERT_EQ(::mkfifo((folder / "Fifo.json").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", folder / "Zero.json");
  for (const char* key : {"Fifo", "Zero"}) {
    EXPECT_EQ(Load(key, false).padding, "untouched") << key;
    // symlink_status asks about the link itself and not about the device behind it, so a link left
    // in place would be noticed.
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / (std::string(key) + ".json")))) << key;
  }
  EXPECT_EQ(FileNames(folder),
            (std::set<std::string>{"Fifo.json.unreadable-20260105-090000", "Zero.json.unreadable-20260105-090000"}));
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("not a regular file"), std::string::npos) << errors[0];
}

TEST_F(LocalUserDataAccesserTest, AFileSavedByAnotherInstallationReads) {
  // Written with `openssl enc -aes-256-cbc` and the key and IV of data/Settings.
  const fs::path example = CHESTBOUND_SOURCE_DIR "/tests/data/persistence";
  fs::copy_file(example / "ItemManager.json", folder / "ItemManager.json");
  ItemManager items;
  ASSERT_TRUE(store->LoadManagerData(items, ItemManager::UserDataKey));

  // The next line dereferences begin(), so an empty map has to end the test here.
  ASSERT_EQ(items.equipedItems.size(), 2u);
  EXPECT_EQ(items.equipedItems.begin()->first, ItemType::Mage) << "slots keep the order of the file";
  const auto& mage = items.equipedItems.at(ItemType::Mage);
  ASSERT_NE(mage, nullptr);
  EXPECT_EQ(mage->nameKey, "Mage_5");
  EXPECT_EQ(mage->Grade(), ItemGrade::S);
  EXPECT_EQ(mage->Lv(), 12);
  // A null in the file stays null and is not turned into an empty object; otherwise the text
  // written back below would differ.
  EXPECT_EQ(mage->specialAttributes, nullptr);
  // Written back, the record is the text that was encrypted, byte for byte.
  EXPECT_EQ(store->LogData(items), ReadFile(example / "ItemManager.plain.json"));
}

TEST_F(LocalUserDataAccesserTest, AFailedWriteLeavesEveryOldFileAndNoTemporaryFile) {
  // Both records need an old file with value 1, so that the failing save has something to
  // preserve.
  ASSERT_TRUE(store->BeginBatch().Add(Counter{1, ""}, "A").Add(Counter{1, ""}, "B").Commit());
  // Only the second record is blocked. That A still reads 1 afterwards shows that no file is
  // replaced until the temporary files of the whole batch are written.
  const fs::path blocker = BlockTempOf("B");

  const SaveResult result = store->BeginBatch().Add(Counter{2, ""}, "A").Add(Counter{2, ""}, "B").Commit();
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("B.json"), std::string::npos) << result.error;
  EXPECT_EQ(Load("A", true).value, 1) << "a save is replaced whole or not at all";
  EXPECT_EQ(Load("B", true).value, 1);
  // The blocking folder would show up in the listing. With it gone, a leftover temporary file of A
  // would be the only extra name.
  fs::remove(blocker);
  EXPECT_EQ(FileNames(folder), (std::set<std::string>{"A.json", "B.json"}));
  EXPECT_FALSE(errors.empty()) << "the failure is logged";

  ASSERT_TRUE(store->BeginBatch().Add(Counter{3, ""}, "A").Add(Counter{3, ""}, "B").Commit()) << "the next save works";
  EXPECT_EQ(Load("B", true).value, 3);
}

TEST_F(LocalUserDataAccesserTest, ARecordThatCannotBeReplacedKeepsItsOldFile) {
  ASSERT_TRUE(store->SaveManagerDate(Counter{1, ""}, "A"));
  // A non-empty folder where the record's file should go cannot be renamed over.
  fs::create_directories(folder / "B.json" / "inside");
  // Here both temporary files can be written and the failure comes at the final rename. By then A
  // has been replaced and is not rolled back, so a batch is atomic for each file but not across
  // its files.
  const SaveResult result = store->BeginBatch().Add(Counter{2, ""}, "A").Add(Counter{2, ""}, "B").Commit();
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(Load("A", true).value, 2) << "records before it are replaced whole";
  EXPECT_TRUE(fs::is_directory(folder / "B.json" / "inside"));
  EXPECT_EQ(FileNames(folder), (std::set<std::string>{"A.json", "B.json"}));
}

TEST_F(LocalUserDataAccesserTest, AKilledSaveNeverLeavesARecordUnreadable) {
  const std::vector<std::string> keys{"A", "B", ""};
  // A long text gives the kill more time to land inside a write, and a file cut short would show
  // as shorter padding.
  const std::string padding(20'000, 'p');
  auto saveAll = [&](int value) {
    SaveBatch batch = store->BeginBatch();
    for (const std::string& key : keys) batch.Add(Counter{value, padding}, key);
    return batch.Commit();
  };
  // A first complete save, so that a child killed before it finishes anything still leaves records
  // to read.
  ASSERT_TRUE(saveAll(0));
  for (int round = 0; round < 25; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::alarm(10);  // never outlive the test
      // The parent's writer thread is not in the child: it saves through a store of its own.
      (void)store.release();
      store = std::make_unique<LocalUserDataAccesser>(1);
      for (int value = 1;; ++value) static_cast<void>(saveAll(value));  // killed while saving; never looked at
    }
    // The delay grows from 200 microseconds in round 0 to 3,800 in round 24, so the kills are
    // spread over different moments of a save.
    std::this_thread::sleep_for(std::chrono::microseconds(200 + 150 * round));
    ::kill(child, SIGKILL);
    // The child has to be gone before the files are read, or it could still be replacing them.
    // Waiting also collects the dead process.
    int status = 0;
    ::waitpid(child, &status, 0);
    for (const std::string& key : keys) {
      // The value is not compared: the kill may fall between two renames, so the three records can
      // come from different saves. Each has to be whole on its own.
      Counter read;
      ASSERT_TRUE(store->LoadManagerData(read, key)) << "round " << round << " key \"" << key << '"';
      EXPECT_EQ(read.padding, padding);
    }
  }
  // Killed children may leave temporary files behind, so only the names of files set aside as
  // unreadable are ruled out.
  for (const std::string& name : FileNames(folder)) {
    EXPECT_EQ(name.find("unreadable"), std::string::npos) << name;
  }
}
