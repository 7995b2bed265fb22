/*
 * Pins down how save data is encrypted with AES-256-CBC, which errors bad input raises, and where
 * the key and IV are read from. The fixture loads the configured key once per test, and the tests
 * encrypt and decrypt with it. ScopedEnv changes one variable for a single test and puts it back
 * afterwards, so that later tests see the environment unchanged.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "persistence/FileSignUtil.h"
#include "persistence/SaveCrypto.h"
#include "testsupport/TestEnv.h"

namespace {

using Bytes = FileSignUtil::Bytes;

// The message of the invalid_argument that run throws.
template <class Run>
std::string ArgumentError(Run run) {
  // Other exception types pass through and fail the test. The closing text matches no argument
  // name, so a call that doesn't throw fails the comparison too.
  try {
    run();
  } catch (const std::invalid_argument& e) {
    return e.what();
  }
  return "(no argument error)";
}

class FileSignUtilTest : public TestEnv {
 protected:
  void SetUp() override {
    TestEnv::SetUp();
    key = FileSignUtil::aesKey();
  }
  Bytes key;
};

// Sets an environment variable for one test.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied, because the pointer from getenv may become invalid once setenv
    // runs. The name is kept as a pointer and must outlive this object.
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value, 1);
  }
  ~ScopedEnv() {
    // A variable that wasn't set is removed again, as an empty value is not the same as none.
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace

TEST_F(FileSignUtilTest, CiphertextIsThatOfStandardAes256CbcWithPkcs7Padding) {
  // openssl enc -aes-256-cbc -K <key> -iv <iv> of data/Settings/SaveCrypto.json
  const Bytes cipher = FileSignUtil::EncryptBytesToBytes_Aes(AsBytes("0123456789abcdef"), key);
  EXPECT_EQ(Hex(cipher), "34740581f8fdb377c7a42ed3142e68933a808c13f92323395b2e942003895189");
  EXPECT_EQ(AsText(FileSignUtil::DecryptBytesFromBytes_Aes(cipher, key)), "0123456789abcdef");
}

TEST_F(FileSignUtilTest, CiphertextFillsTheNextWholeBlock) {
  // Padding always adds 1 to 16 bytes, so the size is (n / 16 + 1) * 16: 15 bytes give 16, but 16
  // give 32.
  for (const auto& [plainBytes, cipherBytes] : {std::pair{1u, 16u}, {15u, 16u}, {16u, 32u}, {17u, 32u}, {32u, 48u}}) {
    const std::string plain(plainBytes, 'x');
    EXPECT_EQ(FileSignUtil::EncryptBytesToBytes_Aes(AsBytes(plain), key).size(), cipherBytes) << plainBytes;
  }
}

TEST_F(FileSignUtilTest, ArgumentErrorsNameTheArgument) {
  const Bytes some(16, 1);
  const Bytes none;
  EXPECT_EQ(ArgumentError([&] { FileSignUtil::EncryptBytesToBytes_Aes(none, key); }), "plainText");
  EXPECT_EQ(ArgumentError([&] { FileSignUtil::EncryptBytesToBytes_Aes(some, none); }), "Key");
  EXPECT_EQ(ArgumentError([&] { FileSignUtil::DecryptBytesFromBytes_Aes(none, key); }), "cipherText");
  EXPECT_EQ(ArgumentError([&] { FileSignUtil::DecryptBytesFromBytes_Aes(some, none); }), "Key");
}

TEST_F(FileSignUtilTest, MalformedCiphertextIsADecryptError) {
  const Bytes good = FileSignUtil::EncryptBytesToBytes_Aes(AsBytes("{\"a\":1}"), key);
  // One byte short, so the length is no longer a multiple of the block size.
  const Bytes ragged(good.begin(), good.end() - 1);
  Bytes badPadding = good;
  // Changing a ciphertext byte garbles its whole decrypted block, padding included. About one
  // garbled block in 256 would still end in valid padding, so check these cases again if the text,
  // key or IV changes.
  badPadding[good.size() - 1] ^= 0x5a;
  Bytes otherKey = key;
  otherKey[0] ^= 1;
  EXPECT_THROW(FileSignUtil::DecryptBytesFromBytes_Aes(ragged, key), FileSignUtil::DecryptError);
  EXPECT_THROW(FileSignUtil::DecryptBytesFromBytes_Aes(badPadding, key), FileSignUtil::DecryptError);
  EXPECT_THROW(FileSignUtil::DecryptBytesFromBytes_Aes(good, otherKey), FileSignUtil::DecryptError);
}

TEST_F(FileSignUtilTest, TextFormsWriteNoByteOrderMarkAndDropOneOnReading) {
  const std::string text = "{\"name\":\"Löwe\"}";
  const Bytes cipher = FileSignUtil::EncryptStringToBytes_Aes(text, key);
  EXPECT_EQ(AsText(FileSignUtil::DecryptBytesFromBytes_Aes(cipher, key)), text);
  const Bytes withMark = FileSignUtil::EncryptBytesToBytes_Aes(AsBytes("\xEF\xBB\xBF" + text), key);
  EXPECT_EQ(FileSignUtil::DecryptStringFromBytes_Aes(withMark, key), text);
}

TEST(SaveCryptoTest, Base64MustEncodeExactlyTheExpectedBytes) {
  ASSERT_TRUE(DecodeBase64("545CEoQZpyRC2cngxsxfXg==", 16));
  EXPECT_EQ(DecodeBase64("545CEoQZpyRC2cngxsxfXg==", 16)->front(), 0xe7);
  EXPECT_EQ(DecodeBase64("3xDFX9Q/O+M7WBMpAR8WbFqoGx3X4LfRtaeMJVxqAw4=", 32)->size(), 32u);
  // In turn: nothing, a missing padding sign, an extra character, an illegal character, 18 bytes
  // instead of 16, and padding alone.
  for (const char* bad : {"", "545CEoQZpyRC2cngxsxfXg=", "545CEoQZpyRC2cngxsxfXg==A",
                          "545CEoQZpyRC2cngxsx*Xg==", "545CEoQZpyRC2cngxsxfXgAA", "========================"}) {
    EXPECT_FALSE(DecodeBase64(bad, 16)) << bad;
  }
}

TEST_F(FileSignUtilTest, SettingsComeFromTheEnvironmentBeforeTheFile) {
  const SaveCryptoSettings fromFile = LoadSaveCryptoSettings();
  EXPECT_EQ(fromFile.key, key);
  EXPECT_EQ(fromFile.iv.size(), 16u);

  const ScopedEnv keyVariable(kSaveKeyVariable, "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=");
  const SaveCryptoSettings overridden = LoadSaveCryptoSettings();
  // at() also throws if fewer than 32 bytes were decoded.
  EXPECT_EQ(overridden.key.at(31), 31);
  EXPECT_EQ(overridden.iv, fromFile.iv) << "each value is overridden on its own";
}

TEST_F(FileSignUtilTest, AMalformedSettingIsNamedButNeverShown) {
  // Well-formed Base64, but for 32 bytes where an IV has 16, so the length is what gets rejected.
  const std::string secret = "c2TtbdU5PDKssOWoHNXyEBOtkVGwlQ6kz4MyzLRujlO=";
  const ScopedEnv ivVariable(kSaveIvVariable, secret.c_str());
  try {
    LoadSaveCryptoSettings();
    FAIL() << "a 32-byte IV was accepted";
  } catch (const SaveCryptoError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find(kSaveIvVariable), std::string::npos) << message;
    EXPECT_EQ(message.find(secret), std::string::npos) << message;
  }
}

TEST_F(FileSignUtilTest, MissingSettingsAreAnError) {
  const std::string empty = MakeTempDir("chestbound-no-settings");
  Engine::Res().SetRoot(empty);
  EXPECT_THROW(LoadSaveCryptoSettings(), SaveCryptoError);
  std::filesystem::remove_all(empty);
}
