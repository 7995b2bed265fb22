/*
 * Loads integer preferences into a map once, at construction, and answers reads from that map.
 * Each change rewrites the whole file from it. A failed save is logged and the new value stays in
 * memory.
 */
#include "engine/Prefs.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/FileUtil.h"
#include "engine/GameLog.h"

namespace Engine {
namespace {

// The stored number itself, so that a value beyond an int is skipped, not wrapped.
std::optional<int> IntValue(const nlohmann::json& value) {
  // is_number_integer is true of unsigned values too, so those are tested first. A value of
  // 3000000000 is beyond an int and gives none, as do fractions and text.
  if (value.is_number_unsigned()) {
    const auto number = value.get_ref<const nlohmann::json::number_unsigned_t&>();
    if (std::in_range<int>(number)) return static_cast<int>(number);
  } else if (value.is_number_integer()) {
    const auto number = value.get_ref<const nlohmann::json::number_integer_t&>();
    if (std::in_range<int>(number)) return static_cast<int>(number);
  }
  return std::nullopt;
}

}  // namespace

Prefs::Prefs(std::string filePath) : filePath_(std::move(filePath)) {
  const FileRead read = ReadRegularFile(filePath_);
  if (read.NotOurs()) {
    GameLog::LogError("preferences file is " + read.Problem() + ", starting from defaults: " + filePath_);
    return;
  }
  if (!read.Ok() || read.content.empty()) return;
  // With exceptions off, broken text yields a discarded value, which is no object, so the one test
  // below covers both cases.
  const auto json = nlohmann::json::parse(read.content, nullptr, false);
  if (!json.is_object()) {
    GameLog::LogError("preferences file is not readable, starting from defaults: " + filePath_);
    return;
  }
  // Skipped entries never enter the map, so the next save leaves them out of the file.
  for (const auto& [key, value] : json.items()) {
    if (const auto number = IntValue(value)) values_[key] = *number;
  }
}

int Prefs::GetInt(const std::string& key, int defaultValue) const {
  const auto it = values_.find(key);
  return it == values_.end() ? defaultValue : it->second;
}

void Prefs::SetInt(const std::string& key, int value) {
  values_[key] = value;
  Save();
}

void Prefs::DeleteKey(const std::string& key) {
  if (values_.erase(key) != 0) Save();
}

void Prefs::Save() const {
  if (filePath_.empty()) return;
  nlohmann::json json(values_);
  std::string error;
  // Without a flush the file is still replaced whole, but a power cut may lose the latest change.
  if (!WriteFileAtomically(filePath_, json.dump(), /*flush=*/false, error)) {
    GameLog::LogError("could not save preferences: " + error);
  }
}

}  // namespace Engine
