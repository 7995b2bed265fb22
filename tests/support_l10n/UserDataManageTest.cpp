/*
 * Exercises the stored user settings through UserDataManage and, beneath it, the raw device
 * preferences. The sound, music and rating switches are checked for defaults, storage and how odd
 * numbers are read. The language tests set the device language first and then ask for the game's
 * language, which takes a valid stored choice or else derives one from the device code and stores
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/Engine.h"
#include "support/UserDataManage.h"
#include "testsupport/TestEnv.h"

namespace {

class UserDataManageTest : public TestEnv {
 protected:
  void SetDeviceLanguage(const std::string& code) {
    dynamic_cast<Engine::HeadlessDevice&>(Engine::Device()).SetSystemLanguage(code);
  }
};

TEST_F(UserDataManageTest, FreshInstallationHasTheDefaults) {
  EXPECT_TRUE(UserDataManage::IsOpenSound());
  EXPECT_TRUE(UserDataManage::IsOpenBGM());
  EXPECT_TRUE(UserDataManage::CanShowEvaluate());
  // Reading the switches above must not store a language, or the first-start choice would be
  // skipped.
  EXPECT_FALSE(Engine::Preferences().HasKey(UserDataManage::kLocalLanguage));
}

TEST_F(UserDataManageTest, SettingsAreStoredAtOnce) {
  // No save call follows the setters, so the reread below relies on them writing the preferences
  // file themselves.
  UserDataManage::SetIsOpenSound(false);
  UserDataManage::SetIsOpenBGM(false);
  UserDataManage::SetShowEvaluate();
  EXPECT_FALSE(UserDataManage::IsOpenSound());
  EXPECT_FALSE(UserDataManage::IsOpenBGM());
  EXPECT_FALSE(UserDataManage::CanShowEvaluate());

  // What another run of the game would read from the device.
  const Engine::Prefs reread(Engine::Preferences().FilePath());
  EXPECT_EQ(reread.GetInt("IsOpenSound"), 0);
  EXPECT_EQ(reread.GetInt("IsOpenBGM"), 0);
  // This number runs opposite to its getter: 1 is stored once SetShowEvaluate was called, and
  // CanShowEvaluate then returns false.
  EXPECT_EQ(reread.GetInt("CanShowEvaluate"), 1);

  UserDataManage::SetIsOpenSound(true);
  EXPECT_TRUE(UserDataManage::IsOpenSound());
}

TEST_F(UserDataManageTest, StoredValuesAreReadByTheirSign) {
  Engine::Preferences().SetInt("IsOpenSound", 0);
  // A negative number counts like zero: -3 still allows the rating prompt, while for the sound
  // switch 0 means off and 7 means on.
  Engine::Preferences().SetInt("CanShowEvaluate", -3);
  EXPECT_FALSE(UserDataManage::IsOpenSound());
  EXPECT_TRUE(UserDataManage::CanShowEvaluate());
  Engine::Preferences().SetInt("IsOpenSound", 7);
  EXPECT_TRUE(UserDataManage::IsOpenSound());
}

class FirstStartLanguageTest : public UserDataManageTest,
                               public ::testing::WithParamInterface<std::tuple<std::string, Localize>> {};

TEST_P(FirstStartLanguageTest, DeviceLanguagePicksAndStoresTheLanguage) {
  const auto& [code, expected] = GetParam();
  SetDeviceLanguage(code);
  // This call has to come before the preference is read, since it is the getter that stores the
  // language.
  EXPECT_EQ(UserDataManage::GetLocalLanguage(), expected);
  EXPECT_EQ(Engine::Preferences().GetInt(UserDataManage::kLocalLanguage), static_cast<int>(expected));
}

// A script in the code outranks the region: zh-Hant-CN gives Traditional Chinese and zh-Hans-HK
// gives Chinese. Without a script, TW, HK and MO select Traditional. Other languages and an empty
// code fall back to English, even ja_JP, although Japanese is a language of the enum.
INSTANTIATE_TEST_SUITE_P(
    LocaleCodes, FirstStartLanguageTest,
    ::testing::Values(std::make_tuple("zh_TW", Localize::TraditionalChinese),
                      std::make_tuple("zh_HK", Localize::TraditionalChinese),
                      std::make_tuple("zh_MO", Localize::TraditionalChinese),
                      std::make_tuple("zh_Hant", Localize::TraditionalChinese),
                      std::make_tuple("zh-Hant-CN", Localize::TraditionalChinese),
                      std::make_tuple("zh_TW.UTF-8", Localize::TraditionalChinese),
                      std::make_tuple("ChineseTraditional", Localize::TraditionalChinese),
                      std::make_tuple("zh_CN", Localize::Chinese), std::make_tuple("zh", Localize::Chinese),
                      std::make_tuple("zh-Hans-HK", Localize::Chinese), std::make_tuple("zh_SG", Localize::Chinese),
                      std::make_tuple("ChineseSimplified", Localize::Chinese),
                      std::make_tuple("en_US", Localize::English), std::make_tuple("en", Localize::English),
                      std::make_tuple("fr_FR", Localize::English), std::make_tuple("ja_JP", Localize::English),
                      std::make_tuple("", Localize::English)));

TEST_F(UserDataManageTest, LaterStartsKeepTheStoredLanguageWhateverTheDeviceSays) {
  // On a first start this code would give Traditional Chinese, so getting English below shows that
  // the stored choice wins.
  SetDeviceLanguage("zh_TW");
  UserDataManage::SetLocalize(Localize::English);
  EXPECT_EQ(UserDataManage::GetLocalLanguage(), Localize::English);
  UserDataManage::SetLocalize(Localize::Japanese);  // reachable only by an explicit choice
  EXPECT_EQ(UserDataManage::GetLocalLanguage(), Localize::Japanese);
}

TEST_F(UserDataManageTest, StoredNumberOfNoLanguageCountsAsNotChosen) {
  SetDeviceLanguage("zh_CN");
  Engine::Preferences().SetInt(UserDataManage::kLocalLanguage, 42);
  EXPECT_EQ(UserDataManage::GetLocalLanguage(), Localize::Chinese);
  // The invalid 42 is overwritten by the number of the language picked from the device, here 0 for
  // Chinese.
  EXPECT_EQ(Engine::Preferences().GetInt(UserDataManage::kLocalLanguage), 0);
}

}  // namespace
