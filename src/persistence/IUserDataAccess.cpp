/*
 * Gathers the records of one save and hands them to the store together. The first JSON error stays
 * in error_, and either commit then returns it without calling the store, so none of the batch is
 * written.
 */
#include "persistence/IUserDataAccess.h"

#include <algorithm>

#include "engine/GameLog.h"

std::optional<Json> ParseRecordText(std::string_view text) {
  std::optional<Json> json = ParseJson(text);
  if (!json || !json->is_object()) return std::nullopt;
  return json;
}

void SaveBatch::AddText(const std::string& keyName, std::string text) {
  // A record added twice is saved once, as last added.
  const auto same = std::find_if(records_.begin(), records_.end(),
                                 [&keyName](const auto& record) { return record.first == keyName; });
  if (same != records_.end()) {
    // Replacing in place keeps the record's first position in the write order.
    same->second = std::move(text);
  } else {
    records_.emplace_back(keyName, std::move(text));
  }
}

SaveResult SaveBatch::Commit() {
  if (!error_.empty()) return Unserializable();
  return store_.WriteRecordTexts(records_);
}

SaveResult SaveBatch::CommitInBackground() {
  if (!error_.empty()) return Unserializable();
  store_.QueueRecordTexts(records_);
  return {};
}

SaveResult SaveBatch::Unserializable() const {
  GameLog::LogError("save failed: " + error_);
  return {false, error_};
}
