#include "support/LanguageSetting.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "core/Json.h"
#include "engine/Engine.h"
#include "engine/GameLog.h"
#include "support/LabelLocal.h"
#include "support/TextFormat.h"
#include "support/TextKeys.h"
#include "support/UserDataManage.h"

namespace {

using LanguageDic = std::map<std::string, std::string, std::less<>>;

struct LanguageState {
  Localize mLanguage = Localize::English;
  LanguageDic mLanguageDic;
  std::vector<LabelLocal*> mLabelLocalList;
  bool loaded = false;  // an empty table is still a loaded one
  // Where the table came from: the resources folder and the preference store that chose
  // its language. A host that starts the engine afresh (a test, a tool) reads its own.
  std::string resourcesRoot;
  std::string prefsPath;
};

LanguageState& State() {
  static LanguageState state;
  return state;
}

// A table is a JSON object of key to text. An entry that is not a text is left
// out (its key then shows itself) and reported.
std::optional<LanguageDic> ReadTable(Localize language) {
  const std::string path = LanguageSetting::TablePath(language);
  const auto text = Engine::Res().LoadText(path);
  if (!text) {
    GameLog::LogError(fmt::format("localization table {} is missing", path));
    return std::nullopt;
  }
  const auto json = ParseJson(*text);
  if (!json || !json->is_object()) {
    GameLog::LogError(fmt::format("localization table {} is not a JSON object", path));
    return std::nullopt;
  }
  LanguageDic dic;
  for (const auto& [key, value] : json->items()) {
    if (!value.is_string()) {
      GameLog::LogError(fmt::format("localization table {}: the text of \"{}\" is not a string", path, key));
      continue;
    }
    dic.insert_or_assign(key, value.get<std::string>());
  }
  return dic;
}

bool IsCurrent(const LanguageState& state) {
  return state.loaded && state.resourcesRoot == Engine::Res().Root() &&
         state.prefsPath == Engine::Preferences().FilePath();
}

void EnsureLoaded() {
  if (!IsCurrent(State())) LanguageSetting::InitLanguage();
}

}  // namespace

std::string LanguageSetting::TablePath(Localize language) {
  return fmt::format("Config/Localization/{}_Common", LocalizeName(language));
}

void LanguageSetting::LoadTable() {
  auto& state = State();
  auto table = ReadTable(state.mLanguage);
  // A language whose table is broken or not shipped reads English rather than bare keys.
  if (!table && state.mLanguage != Localize::English) {
    GameLog::LogError(fmt::format("showing the English texts instead of {}", LocalizeName(state.mLanguage)));
    table = ReadTable(Localize::English);
  }
  state.mLanguageDic = table ? std::move(*table) : LanguageDic{};
  state.loaded = true;
  state.resourcesRoot = Engine::Res().Root();
  state.prefsPath = Engine::Preferences().FilePath();
}

std::string LanguageSetting::GetString(std::string_view key) {
  if (key.empty()) return {};
  EnsureLoaded();
  const auto& dic = State().mLanguageDic;
  const auto it = dic.find(key);
  return it != dic.end() ? it->second : std::string(key);
}

std::string LanguageSetting::GetStringWithKey(std::string_view key) { return GetString(key); }

bool LanguageSetting::HasString(std::string_view key) {
  EnsureLoaded();
  return State().mLanguageDic.find(key) != State().mLanguageDic.end();
}

void LanguageSetting::InitLanguage() {
  if (IsCurrent(State())) return;
  State().mLanguage = UserDataManage::GetLocalLanguage();
  LoadTable();
}

void LanguageSetting::SetLanguage(Localize language) {
  State().mLanguage = language;
  UserDataManage::SetLocalize(language);
}

void LanguageSetting::SetLanguageAndRefresh(Localize language) {
  SetLanguage(language);
  LoadTable();
  for (LabelLocal* label : State().mLabelLocalList) label->Refresh();
}

std::string LanguageSetting::NotEnoughText(std::string_view materialNameKey) {
  return FormatText(GetString(TextKey::Common_NotEnough), {GetString(materialNameKey)});
}

Localize LanguageSetting::Language() {
  EnsureLoaded();
  return State().mLanguage;
}

void LanguageSetting::AddLabelLocal(LabelLocal* label) {
  auto& labels = State().mLabelLocalList;
  if (label != nullptr && std::find(labels.begin(), labels.end(), label) == labels.end()) labels.push_back(label);
}

void LanguageSetting::RemoveLabelLocal(LabelLocal* label) {
  auto& labels = State().mLabelLocalList;
  labels.erase(std::remove(labels.begin(), labels.end(), label), labels.end());
}

void LanguageSetting::Reset() {
  State().mLanguageDic.clear();
  State().loaded = false;
}
