#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "persistence/IUserDataAccess.h"
#include "persistence/SaveWriter.h"

// What a record file holds: the text it decrypts to, or, when it does not
// decrypt, its own text (a file saved unencrypted).
struct RecordFileText {
  std::string text;
  bool encrypted = false;
  // Blank text holds no record.
  bool Empty() const { return text.find_first_not_of(" \t\r\n") == std::string::npos; }
};
RecordFileText DecodeRecordFile(std::string_view content, bool isEncrypt);

// One AES-encrypted JSON file per record, "{folder}/{key}.json". Saves are
// written by the store's background writer; reads wait for the saves handed
// over before them.
class LocalUserDataAccesser final : public IUserDataAccess {
 public:
  // Files in "{data}/UserData".
  LocalUserDataAccesser();
  // Files in "{data}/UserData/Server_{serverID}".
  explicit LocalUserDataAccesser(int serverID);
  // Waits for the last save and logs what became of it.
  ~LocalUserDataAccesser() override;

  void CreateUserDataPathIfNotExist();
  // Deletes the root folder with every server's files.
  void DeleteAllData();
  std::string FolderPath() const override { return userDataServerDirectory; }
  std::string GetPathByKeyName(const std::string& keyName) const override;

  // Saved files are flushed to disk unless this or the engine's settings turn
  // it off; they are renamed into place either way.
  void SetFlushSaves(bool flush) { flushSaves_ = flush; }

  [[nodiscard]] RecordFile ReadRecordFile(const std::string& keyName) override;
  [[nodiscard]] std::optional<std::string> ReadRecordText(const std::string& keyName) override;
  [[nodiscard]] std::optional<bool> KeyMatches() override;
  [[nodiscard]] bool WriteKeyCheck() override;
  // The file beside the records that tells the save key they were written with.
  std::string KeyCheckPath() const;
  void KeepUnreadable(const std::string& keyName, const std::string& reason) override;
  SaveResult WriteRecordTexts(const RecordTexts& records) override;
  void QueueRecordTexts(const RecordTexts& records) override;
  std::vector<SaveResult> TakeFinishedSaves() override;

  const std::string userDataRootDirectory;
  const std::string userDataServerDirectory;
  const bool isEncrypt = true;

 private:
  explicit LocalUserDataAccesser(std::optional<int> serverID);
  std::string EncodeRecord(const std::string& text) const;
  [[nodiscard]] bool FlushNow() const;
  // The file work of one save, on the writer's thread: nothing here may log
  // or touch the engine.
  WriteReport WriteFiles(const RecordTexts& records, bool flush) const;
  static SaveResult Logged(WriteReport report);

  bool flushSaves_ = true;
  // Last, so that it finishes its saves before the rest goes away.
  SaveWriter writer_{[this](const RecordTexts& records, bool flush) { return WriteFiles(records, flush); }};
};
