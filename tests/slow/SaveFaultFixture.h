#pragma once
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FileUtil.h"
#include "engine/GameLog.h"
#include "persistence/IUserDataAccess.h"
#include "player/PlayerManager.h"
#include "testsupport/CliRun.h"
#include "testsupport/TestEnv.h"

namespace reliability {

namespace fs = std::filesystem;

inline constexpr std::size_t kRecordCount = 14;

inline std::uint64_t Fnv1a(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return hash;
}

// What the saving child tells the parent, in memory both share: for each
// record, the text of the last save that completed (before) and of the save
// under way (after), as hashes.
struct SaveTrace {
  struct Record {
    char key[40];
    std::atomic<std::uint64_t> before;
    std::atomic<std::uint64_t> after;
  };
  std::atomic<std::uint64_t> savesStarted;
  std::atomic<std::uint64_t> savesDone;
  std::atomic<std::uint64_t> savesFailed;
  std::atomic<std::size_t> count;
  Record records[kRecordCount + 2];
  char lastError[512];

  static SaveTrace* Create() {
    void* memory = ::mmap(nullptr, sizeof(SaveTrace), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) return nullptr;
    std::memset(memory, 0, sizeof(SaveTrace));
    return static_cast<SaveTrace*>(memory);
  }
  static void Destroy(SaveTrace* trace) { ::munmap(trace, sizeof(SaveTrace)); }

  Record& Slot(const std::string& key) {
    for (std::size_t i = 0; i < count; ++i) {
      if (key == records[i].key) return records[i];
    }
    Record& record = records[count];
    std::strncpy(record.key, key.c_str(), sizeof record.key - 1);
    ++count;
    return record;
  }
};

// The facade's store with every save traced: the new texts are announced
// before the files are touched and become the old ones once the save is done.
class TracingStore final : public IUserDataAccess {
 public:
  TracingStore(std::unique_ptr<IUserDataAccess> inner, SaveTrace& trace) : inner_(std::move(inner)), trace_(trace) {}

  std::string FolderPath() const override { return inner_->FolderPath(); }
  std::string GetPathByKeyName(const std::string& keyName) const override { return inner_->GetPathByKeyName(keyName); }
  RecordFile ReadRecordFile(const std::string& keyName) override { return inner_->ReadRecordFile(keyName); }
  std::optional<std::string> ReadRecordText(const std::string& keyName) override {
    return inner_->ReadRecordText(keyName);
  }
  std::optional<bool> KeyMatches() override { return inner_->KeyMatches(); }
  bool WriteKeyCheck() override { return inner_->WriteKeyCheck(); }
  void KeepUnreadable(const std::string& keyName, const std::string& reason) override {
    inner_->KeepUnreadable(keyName, reason);
  }
  SaveResult WriteRecordTexts(const RecordTexts& records) override {
    for (const auto& [key, text] : records) trace_.Slot(key).after = Fnv1a(text);
    ++trace_.savesStarted;
    SaveResult result = inner_->WriteRecordTexts(records);
    if (result.ok) {
      for (const auto& [key, text] : records) trace_.Slot(key).before = Fnv1a(text);
      ++trace_.savesDone;
    } else {
      std::strncpy(trace_.lastError, result.error.c_str(), sizeof trace_.lastError - 1);
      ++trace_.savesFailed;
    }
    return result;
  }

 private:
  std::unique_ptr<IUserDataAccess> inner_;
  SaveTrace& trace_;
};

// A late-game player in the test's data folder, and the tools to look at its files.
class SaveFaultTest : public TestEnv {
 protected:
  void SetUp() override {
    TestEnv::SetUp();
    const CliRun made = RunCli("dev late-game --data-dir " + dataDir + " --seed 5 --time '2026-01-05 09:00:00'");
    ASSERT_EQ(made.exitCode, 0) << made.err;
    GameLog::SetEnabled(true);
    GameLog::SetSink([this](GameLog::Level level, std::string_view line) {
      if (level == GameLog::Level::Error) errors.emplace_back(line);
    });
  }

  fs::path Folder() const { return fs::path(dataDir) / "UserData" / "Server_1"; }

  // Every file of the save folder with its content.
  std::map<std::string, std::string> Files() const { return FolderFiles(Folder()); }

  // Names of files that are neither a record nor the expected set.
  static std::vector<std::string> StrayFiles(const std::map<std::string, std::string>& files) {
    std::vector<std::string> stray;
    for (const auto& [name, content] : files) {
      if (name.find(".tmp-") != std::string::npos || name.find("unreadable") != std::string::npos) {
        stray.push_back(name);
      }
    }
    return stray;
  }

  std::vector<std::string> errors;
};

}  // namespace reliability
