#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

// The key and initialisation vector of the save files: settings of the build in
// "Settings/SaveCrypto" ({"Key": 44 Base64 characters, "IV": 24 Base64
// characters}), each overridable by an environment variable of the same form.
struct SaveCryptoSettings {
  std::vector<std::uint8_t> key;  // 32 bytes
  std::vector<std::uint8_t> iv;   // 16 bytes
};

// A missing or malformed setting. The message names the setting, never its value.
class SaveCryptoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kSaveCryptoResource = "Settings/SaveCrypto";
inline constexpr const char* kSaveKeyVariable = "CHESTBOUND_SAVE_KEY";
inline constexpr const char* kSaveIvVariable = "CHESTBOUND_SAVE_IV";

// Reads the settings anew; throws SaveCryptoError.
SaveCryptoSettings LoadSaveCryptoSettings();

// Strict Base64 with padding; nullopt unless the text is exactly the encoding
// of expectedBytes bytes.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text, std::size_t expectedBytes);
