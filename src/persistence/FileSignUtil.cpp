/*
 * Encrypts and decrypts whole buffers in memory with AES-256-CBC through OpenSSL. The byte forms
 * check their arguments and then make one RunCipher pass; the string forms only convert around
 * them. Callers pass the key in, while the IV is taken from the settings.
 */
#include "persistence/FileSignUtil.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>

#include "persistence/SaveCrypto.h"

namespace {

using Bytes = FileSignUtil::Bytes;
using ByteView = FileSignUtil::ByteView;

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kBlockBytes = 16;

// Key and IV come from the same settings, read once: every save file of every
// player shares them.
const SaveCryptoSettings& Settings() {
  // If loading throws, the static stays uninitialised and the next call tries again. After a
  // success the values are fixed for the life of the process.
  static const SaveCryptoSettings settings = LoadSaveCryptoSettings();
  return settings;
}

void CheckArguments(ByteView data, const char* dataName, ByteView key, ByteView iv) {
  if (data.empty()) throw std::invalid_argument(dataName);
  if (key.empty()) throw std::invalid_argument("Key");
  if (key.size() != kKeyBytes) throw std::invalid_argument("Key must be 32 bytes");
  if (iv.size() != kBlockBytes) throw std::invalid_argument("IV");
  // OpenSSL takes lengths as int and the output may be a block longer than the input, so 16 bytes
  // of room are kept below INT_MAX.
  if (data.size() > static_cast<std::size_t>(INT_MAX) - kBlockBytes) throw std::invalid_argument(dataName);
}

// The values are passed on as the enc argument of EVP_CipherInit_ex, so they must stay 1 and 0.
enum class Direction { Encrypt = 1, Decrypt = 0 };

// One whole AES-256-CBC pass; false when OpenSSL refuses the input (bad
// padding, ragged length).
bool RunCipher(Direction direction, ByteView input, ByteView key, ByteView iv, Bytes& output) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!ctx) throw std::bad_alloc();
  // Padding adds 1 to 16 bytes when encrypting: 16 bytes become 32, and so do 20. The buffer is
  // cut to the real length at the end.
  output.resize(input.size() + kBlockBytes);
  int written = 0;
  int finalWritten = 0;
  const bool ok =
      EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), static_cast<int>(direction)) ==
          1 &&
      EVP_CipherUpdate(ctx.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) == 1 &&
      EVP_CipherFinal_ex(ctx.get(), output.data() + written, &finalWritten) == 1;
  if (!ok) {
    // The failed call leaves entries in OpenSSL's error queue for this thread, where a later
    // caller could take them for its own.
    ERR_clear_error();
    return false;
  }
  output.resize(static_cast<std::size_t>(written + finalWritten));
  return true;
}

}  // namespace

const Bytes& FileSignUtil::aesKey() { return Settings().key; }
const Bytes& FileSignUtil::IV() { return Settings().iv; }

Bytes FileSignUtil::EncryptBytesToBytes_Aes(ByteView plainText, ByteView Key) {
  CheckArguments(plainText, "plainText", Key, IV());
  Bytes cipherText;
  if (!RunCipher(Direction::Encrypt, plainText, Key, IV(), cipherText)) throw std::runtime_error("encryption failed");
  return cipherText;
}

Bytes FileSignUtil::DecryptBytesFromBytes_Aes(ByteView cipherText, ByteView Key) {
  CheckArguments(cipherText, "cipherText", Key, IV());
  Bytes plainText;
  if (!RunCipher(Direction::Decrypt, cipherText, Key, IV(), plainText)) {
    throw DecryptError("cipherText is not AES data of this key");
  }
  return plainText;
}

Bytes FileSignUtil::EncryptStringToBytes_Aes(std::string_view plainText, ByteView Key) {
  return EncryptBytesToBytes_Aes(AsBytes(plainText), Key);
}

std::string FileSignUtil::DecryptStringFromBytes_Aes(ByteView cipherText, ByteView Key) {
  const Bytes plainText = DecryptBytesFromBytes_Aes(cipherText, Key);
  return std::string(WithoutByteOrderMark(AsText(plainText)));
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return text;
}
