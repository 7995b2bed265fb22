#pragma once
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// AES-256-CBC with PKCS#7 padding and the fixed initialisation vector of the
// save files (OpenSSL EVP). Argument errors are std::invalid_argument naming
// the argument; malformed ciphertext is FileSignUtil::DecryptError.
class FileSignUtil {
 public:
  using Bytes = std::vector<std::uint8_t>;
  using ByteView = std::span<const std::uint8_t>;

  class DecryptError : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  // The save key, decoded from the settings at first use; throws
  // SaveCryptoError while the settings are missing or malformed.
  static const Bytes& aesKey();

  static Bytes EncryptBytesToBytes_Aes(ByteView plainText, ByteView Key);
  static Bytes DecryptBytesFromBytes_Aes(ByteView cipherText, ByteView Key);
  // Text forms: UTF-8 without a byte-order mark is written; a UTF-8
  // byte-order mark is dropped on reading.
  static Bytes EncryptStringToBytes_Aes(std::string_view plainText, ByteView Key);
  static std::string DecryptStringFromBytes_Aes(ByteView cipherText, ByteView Key);

 private:
  static const Bytes& IV();
};

inline FileSignUtil::ByteView AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string_view AsText(FileSignUtil::ByteView bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
// Text without a leading UTF-8 byte-order mark.
std::string_view WithoutByteOrderMark(std::string_view text);
