/*
 * Loads the key and IV of the save files from Base64 text. ReadSetting looks at the environment
 * variable first and turns to SettingsFile only when that is unset or empty; either text must then
 * pass DecodeBase64 at its exact size, or a SaveCryptoError ends the load.
 */
#include "persistence/SaveCrypto.h"

#include <openssl/evp.h>

#include <cstdlib>
#include <string>

#include "core/Json.h"
#include "engine/Engine.h"

namespace {

struct Setting {
  const char* member;
  const char* variable;
  std::size_t bytes;
};

constexpr Setting kKey{"Key", kSaveKeyVariable, 32};
constexpr Setting kIv{"IV", kSaveIvVariable, 16};

// Each started group of 3 bytes takes 4 characters: 32 bytes give 34 / 3 * 4 = 44, and 16 bytes
// give 18 / 3 * 4 = 24.
std::size_t Base64Length(std::size_t bytes) { return (bytes + 2) / 3 * 4; }

std::string FormText(const Setting& setting) {
  return "Base64 text of " + std::to_string(setting.bytes) + " bytes (" + std::to_string(Base64Length(setting.bytes)) +
         " characters)";
}

// The settings file, read only when a value is not given by the environment.
class SettingsFile {
 public:
  std::string Member(const Setting& setting) {
    // The first call loads the file and the second setting reuses it; with both variables set it
    // is not read at all.
    if (!json_) Load();
    const auto it = json_->find(setting.member);
    if (it == json_->end() || !it->is_string()) {
      throw SaveCryptoError(std::string("setting \"") + setting.member + "\" of " + kSaveCryptoResource +
                            " is missing");
    }
    return it->get<std::string>();
  }

 private:
  void Load() {
    const auto text = Engine::Res().LoadText(kSaveCryptoResource);
    if (!text) throw SaveCryptoError(std::string("the settings ") + kSaveCryptoResource + " are missing");
    json_ = ParseJson(*text);
    if (!json_ || !json_->is_object()) {
      throw SaveCryptoError(std::string("the settings ") + kSaveCryptoResource + " are not a JSON object");
    }
  }
  std::optional<Json> json_;
};

std::vector<std::uint8_t> ReadSetting(const Setting& setting, SettingsFile& file) {
  const char* fromEnvironment = std::getenv(setting.variable);
  if (fromEnvironment != nullptr && *fromEnvironment != '\0') {
    if (auto value = DecodeBase64(fromEnvironment, setting.bytes)) return *value;
    // A malformed variable does not fall back to the file, which could bring in a different key
    // unnoticed.
    throw SaveCryptoError(std::string("environment variable ") + setting.variable + " must be " + FormText(setting));
  }
  if (auto value = DecodeBase64(file.Member(setting), setting.bytes)) return *value;
  throw SaveCryptoError(std::string("setting \"") + setting.member + "\" of " + kSaveCryptoResource + " must be " +
                        FormText(setting));
}

}  // namespace

SaveCryptoSettings LoadSaveCryptoSettings() {
  SettingsFile file;
  SaveCryptoSettings settings;
  settings.key = ReadSetting(kKey, file);
  settings.iv = ReadSetting(kIv, file);
  return settings;
}

std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text, std::size_t expectedBytes) {
  if (text.size() != Base64Length(expectedBytes)) return std::nullopt;
  // Room for 3 bytes per 4 characters, padding included: the 32-byte key needs 33 here.
  std::vector<std::uint8_t> decoded(text.size() / 4 * 3);
  const int length = EVP_DecodeBlock(decoded.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                     static_cast<int>(text.size()));
  // EVP_DecodeBlock counts the padding as zero bytes.
  const std::size_t padding = text.size() - text.find_last_not_of('=') - 1;
  // For the key, 33 decoded bytes less one '=' make 32; for the IV, 18 less two make 16. In a text
  // of '=' alone the search returns npos, padding wraps round to the full length, and the text is
  // refused.
  if (length < 0 || padding > 2 || static_cast<std::size_t>(length) - padding != expectedBytes) return std::nullopt;
  decoded.resize(expectedBytes);
  return decoded;
}
