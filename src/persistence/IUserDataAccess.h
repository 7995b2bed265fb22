#pragma once
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Json.h"
#include "persistence/SaveResult.h"

// A record's JSON text as it is saved (and shown in the debug log). Records
// provide to_json(Json&, const T&) found by argument-dependent lookup.
template <class T>
std::string RecordJsonText(const T& record) {
  const Json json = record;
  return DumpJson(json);
}

// The JSON of a record file's text; nullopt when it is not a JSON object.
[[nodiscard]] std::optional<Json> ParseRecordText(std::string_view text);

// What a record file holds, read without changing anything.
struct RecordFile {
  enum class Status {
    Missing,     // no file, or one that holds nothing
    Read,        // text holds the record's text
    Damaged,     // its own bytes are no record file (problem says why)
    CannotOpen,  // it is there but cannot be opened (problem says why)
  };
  Status status = Status::Missing;
  std::string text;
  // Read: whether the text came from decrypting with the save key (else the
  // file's own bytes).
  bool decrypted = false;
  std::string problem;
};

// Why the player's saves cannot be loaded although no record's own bytes are
// damaged: a table that does not load, a file that cannot be opened, another
// save key. Nothing was written; the message names the cause and the file.
class SaveStartError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class IUserDataAccess;

// Records saved together: each is written beside its file first, and only
// when all are written are they moved over the old files, so a crash or a
// full disk never leaves a half-written save.
class SaveBatch {
 public:
  explicit SaveBatch(IUserDataAccess& store) : store_(store) {}

  template <class T>
  SaveBatch& Add(const T& dataObj, const std::string& keyName) {
    try {
      AddText(keyName, RecordJsonText(dataObj));
    } catch (const std::exception& e) {
      if (error_.empty()) error_ = "record \"" + keyName + "\" could not be written as JSON: " + e.what();
    }
    return *this;
  }
  // Writes nothing when a record could not be turned into JSON.
  SaveResult Commit();
  // The same without waiting for the files: false at once only when a
  // record could not be turned into JSON; the write's own result comes
  // later through the store's TakeFinishedSaves.
  SaveResult CommitInBackground();

 private:
  void AddText(const std::string& keyName, std::string text);
  SaveResult Unserializable() const;

  IUserDataAccess& store_;
  RecordTexts records_;
  std::string error_;
};

// The save store. The record-typed operations are templates over the text
// level that a store implements. Reading builds the record with its
// constructor and lets its from_json(const Json&, T&) set the members present
// in the file.
class IUserDataAccess {
 public:
  virtual ~IUserDataAccess() = default;

  // False when there is no record: no file, an empty one, or one that does not
  // hold the record (that file is kept aside first). dataObj is only changed
  // when a record was read; then fileText, when given, holds the file's text.
  template <class T>
  [[nodiscard]] bool LoadManagerData(T& dataObj, const std::string& keyName, std::string* fileText = nullptr);
  template <class T>
  [[nodiscard]] bool LoadBasicObjectData(T& dataObj, const std::string& keyName) {
    return LoadManagerData(dataObj, keyName);
  }
  template <class T>
  SaveResult SaveManagerDate(const T& dataObj, const std::string& keyName) {
    return BeginBatch().Add(dataObj, keyName).Commit();
  }
  template <class T>
  SaveResult SaveBasicObjectData(const T& dataObj, const std::string& keyName) {
    return SaveManagerDate(dataObj, keyName);
  }
  template <class T>
  std::string LogData(const T& dataObj) {
    return RecordJsonText(dataObj);
  }

  SaveBatch BeginBatch() { return SaveBatch(*this); }

  // Where the records' files are, and a record's file (for messages).
  virtual std::string FolderPath() const = 0;
  virtual std::string GetPathByKeyName(const std::string& keyName) const = 0;
  [[nodiscard]] virtual RecordFile ReadRecordFile(const std::string& keyName) = 0;
  // The record file's text; nullopt when there is no file or it holds nothing
  // (a damaged one, or one that cannot be opened, is kept aside first).
  [[nodiscard]] virtual std::optional<std::string> ReadRecordText(const std::string& keyName) = 0;
  // Whether the save key is the one the saves were written with, as the key
  // check beside them says; none for a folder without one.
  [[nodiscard]] virtual std::optional<bool> KeyMatches() = 0;
  // Writes the key check of the save key; false when it could not be written.
  [[nodiscard]] virtual bool WriteKeyCheck() = 0;
  // Moves a file that does not hold its record out of the way of the default
  // that will replace it, and logs why.
  virtual void KeepUnreadable(const std::string& keyName, const std::string& reason) = 0;
  // Replaces the files of all the records as one save and waits for it;
  // never throws.
  virtual SaveResult WriteRecordTexts(const RecordTexts& records) = 0;
  // The same without waiting: a store with a background writer writes them
  // later, a newer save replacing one that has not started yet; this one
  // writes them at once.
  virtual void QueueRecordTexts(const RecordTexts& records) { finished_.push_back(WriteRecordTexts(records)); }
  // The results of the queued saves finished since the last call, oldest first.
  virtual std::vector<SaveResult> TakeFinishedSaves() { return std::exchange(finished_, {}); }

 private:
  std::vector<SaveResult> finished_;
};

template <class T>
bool IUserDataAccess::LoadManagerData(T& dataObj, const std::string& keyName, std::string* fileText) {
  std::optional<std::string> text = ReadRecordText(keyName);
  if (!text) return false;
  const std::optional<Json> json = ParseRecordText(*text);
  if (!json) {
    KeepUnreadable(keyName, "it is not a JSON object");
    return false;
  }
  try {
    dataObj = json->template get<T>();
  } catch (const std::exception& e) {
    KeepUnreadable(keyName, std::string("it does not hold the record: ") + e.what());
    return false;
  }
  if (fileText) *fileText = std::move(*text);
  return true;
}
