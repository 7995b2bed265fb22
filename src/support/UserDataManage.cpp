#include "support/UserDataManage.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"

namespace {

bool ReadFlag(const char* key, int defaultValue) { return Engine::Preferences().GetInt(key, defaultValue) > 0; }
void WriteFlag(const char* key, bool on) { Engine::Preferences().SetInt(key, on ? 1 : 0); }

// The store holds plain ints: times are seconds from 2025-01-01 UTC, which
// last until 2093.
constexpr std::int64_t kExitTimeEpochSeconds = 1735689600;
constexpr std::int64_t kMicrosPerSecond = 1000000;

std::string Lowercase(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

std::vector<std::string_view> LocaleParts(std::string_view code) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0; start <= code.size();) {
    const std::size_t end = std::min(code.find_first_of("_-.@", start), code.size());
    parts.push_back(code.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// The device gives a locale code ("zh_TW", "zh-Hant-HK", "en_US.UTF-8"); the choice
// below works on the platform's language names, so the code is named first. Any
// other text is passed on in lower case.
std::string SystemLanguageName(std::string_view localeCode) {
  const std::string code = Lowercase(localeCode);
  const auto parts = LocaleParts(code);
  if (parts.front() == "en") return "english";
  if (parts.front() != "zh") return code;
  const auto has = [&](std::string_view mark) {
    return std::find(parts.begin() + 1, parts.end(), mark) != parts.end();
  };
  // A script named in the code decides; otherwise Taiwan, Hong Kong and Macao write traditional characters.
  if (has("hans")) return "chinesesimplified";
  const bool traditional = has("hant") || has("tw") || has("hk") || has("mo");
  return traditional ? "chinesetraditional" : "chinesesimplified";
}

Localize LanguageOfName(std::string_view name) {
  if (name.find("chinesetraditional") != std::string_view::npos) return Localize::TraditionalChinese;
  if (name.find("chinese") != std::string_view::npos) return Localize::Chinese;
  return Localize::English;  // english, and every language without a table of its own
}

}  // namespace

bool UserDataManage::IsOpenSound() { return ReadFlag(kIsOpenSound, 1); }
void UserDataManage::SetIsOpenSound(bool isOpen) { WriteFlag(kIsOpenSound, isOpen); }
bool UserDataManage::IsOpenBGM() { return ReadFlag(kIsOpenBGM, 1); }
void UserDataManage::SetIsOpenBGM(bool isOpen) { WriteFlag(kIsOpenBGM, isOpen); }

bool UserDataManage::CanShowEvaluate() { return Engine::Preferences().GetInt(kCanShowEvaluate, 0) <= 0; }
void UserDataManage::SetShowEvaluate() { Engine::Preferences().SetInt(kCanShowEvaluate, 1); }

void UserDataManage::SetLocalize(Localize language) {
  Engine::Preferences().SetInt(kLocalLanguage, static_cast<int>(language));
}

Localize UserDataManage::GetLocalLanguage() {
  const int stored = Engine::Preferences().GetInt(kLocalLanguage, kLanguageNotChosen);
  // A number that names no language counts as not chosen, so a damaged store cannot
  // leave the game without texts.
  if (const auto chosen = LocalizeFromNumber(stored); stored != kLanguageNotChosen && chosen) return *chosen;
  const Localize language = LanguageOfName(SystemLanguageName(Engine::Device().SystemLanguage()));
  SetLocalize(language);
  return language;
}

int UserDataManage::GetBattleSpeed() {
  const int stored = Engine::Preferences().GetInt(kBattleSpeed, 1);
  return stored >= 1 && stored <= kMaxBattleSpeed ? stored : 1;
}

void UserDataManage::SetBattleSpeed(int speed) {
  Engine::Preferences().SetInt(kBattleSpeed, std::clamp(speed, 1, kMaxBattleSpeed));
}

std::optional<std::int64_t> UserDataManage::GetLastExitTime() {
  if (!Engine::Preferences().HasKey(kLastExitTime)) return std::nullopt;
  const std::int64_t seconds = Engine::Preferences().GetInt(kLastExitTime) + kExitTimeEpochSeconds;
  return seconds * kMicrosPerSecond;
}

void UserDataManage::SetLastExitTime(std::int64_t unixMicros) {
  const std::int64_t seconds = unixMicros / kMicrosPerSecond - kExitTimeEpochSeconds;
  using Limits = std::numeric_limits<int>;
  const auto stored = std::clamp<std::int64_t>(seconds, Limits::min(), Limits::max());
  Engine::Preferences().SetInt(kLastExitTime, static_cast<int>(stored));
}
