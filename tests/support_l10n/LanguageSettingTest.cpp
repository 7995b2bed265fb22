/*
 * Checks how LanguageSetting chooses and loads a table, what it answers when a table or key is
 * missing, and how LabelLocal texts follow a language change. Tests arrange the device language,
 * the stored preference or the table files before the first lookup, because that lookup settles
 * the language and loads its table. The assertions then compare the returned texts, the stored
 * preference and the collected error lines.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "L10nFixture.h"
#include "engine/Engine.h"
#include "support/LabelLocal.h"
#include "support/LanguageSetting.h"
#include "support/UserDataManage.h"

namespace {

class LanguageSettingTest : public L10nTest {};

TEST_F(LanguageSettingTest, LooksUpKeysAndShowsMissingKeysAsThemselves) {
  EXPECT_EQ(LanguageSetting::GetString("Greeting"), "Hello");
  EXPECT_EQ(LanguageSetting::GetStringWithKey("Farewell"), "Goodbye");
  EXPECT_EQ(LanguageSetting::GetString("Mission_Name_99"), "Mission_Name_99");
  EXPECT_EQ(LanguageSetting::GetString(""), "");
  EXPECT_TRUE(LanguageSetting::HasString("Greeting"));
  EXPECT_FALSE(LanguageSetting::HasString("Mission_Name_99"));
  // A missing key is no error: the lookups above return the key itself and log nothing at error
  // level.
  EXPECT_TRUE(errors.empty());
}

TEST_F(LanguageSettingTest, FirstUseLoadsTheDeviceLanguageAndStoresIt) {
  SetDeviceLanguage("zh_CN");
  EXPECT_EQ(LanguageSetting::GetString("Greeting"), "你好");
  EXPECT_EQ(LanguageSetting::Language(), Localize::Chinese);
  // The language taken from the device is also written to the preferences, where Chinese is stored
  // as 0.
  EXPECT_EQ(Engine::Preferences().GetInt(UserDataManage::kLocalLanguage), 0);
}

TEST_F(LanguageSettingTest, TheStoredLanguageWinsOverTheDevice) {
  SetDeviceLanguage("zh_CN");
  UserDataManage::SetLocalize(Localize::English);
  EXPECT_EQ(LanguageSetting::GetString("Greeting"), "Hello");
}

TEST_F(LanguageSettingTest, MissingTableFallsBackToEnglishWithALoggedError) {
  // The fixture writes no table for this language, so its load fails and the English texts stand
  // in.
  UserDataManage::SetLocalize(Localize::TraditionalChinese);
  EXPECT_EQ(LanguageSetting::GetString("Greeting"), "Hello");
  EXPECT_EQ(LanguageSetting::Language(), Localize::TraditionalChinese);  // the player's choice stays
  EXPECT_TRUE(ErrorMentions("Config/Localization/TraditionalChinese_Common"));
}

TEST_F(LanguageSettingTest, UnreadableTableFallsBackToEnglishWithALoggedError) {
  // The trailing comma and the absent closing brace make the whole table unparsable, so even its
  // intact Greeting is not used.
  WriteTable(Localize::Chinese, R"({"Greeting":"你好",)");
  UserDataManage::SetLocalize(Localize::Chinese);
  EXPECT_EQ(LanguageSetting::GetString("Greeting"), "Hello");
  EXPECT_TRUE(ErrorMentions("Chinese_Common"));
}

TEST_F(LanguageSettingTest, WithoutAnyTableKeysShowThemselves) {
  // This removes the English table too, so the fallback has nothing to load and the key itself
  // comes back.
  std::filesystem::remove_all(std::filesystem::path(resources) / "Config");
  EXPECT_EQ(LanguageSetting::GetString("Greeting"), "Greeting");
  EXPECT_TRUE(ErrorMentions("English_Common"));
}

TEST_F(LanguageSettingTest, AnEntryThatIsNotATextIsLeftOutAndReported) {
  // Only the number is dropped: Greeting from the same table still resolves, and Count then
  // behaves like a missing key.
  WriteTable(Localize::English, R"({"Greeting":"Hello","Count":3})");
  EXPECT_EQ(LanguageSetting::GetString("Greeting"), "Hello");
  EXPECT_EQ(LanguageSetting::GetString("Count"), "Count");
  EXPECT_TRUE(ErrorMentions("\"Count\""));
}

TEST_F(LanguageSettingTest, ChangingTheLanguageRelocalizesEveryRegisteredLabel) {
  UserDataManage::SetLocalize(Localize::English);
  std::string greeting, farewell, unkeyed = "as drawn", gone = "old";
  LabelLocal greetingLabel("Greeting", &greeting);
  LabelLocal farewellLabel("Farewell", &farewell);
  // A label without a key has to leave its text as drawn, and the next one, without a target, has
  // to get through Start and the refresh with nothing to write to.
  LabelLocal unkeyedLabel("", &unkeyed);
  LabelLocal noTarget("Greeting", nullptr);
  auto goneLabel = std::make_unique<LabelLocal>("Greeting", &gone);
  for (LabelLocal* label : {&greetingLabel, &farewellLabel, &unkeyedLabel, &noTarget, goneLabel.get()}) label->Start();
  EXPECT_EQ(greeting, "Hello");
  EXPECT_EQ(gone, "Hello");
  // The string outlives its label, so it can show below that the refresh passed it by: it stays
  // "Hello" while greeting turns Chinese.
  goneLabel.reset();  // a destroyed label leaves the list

  LanguageSetting::SetLanguageAndRefresh(Localize::Chinese);

  EXPECT_EQ(greeting, "你好");
  EXPECT_EQ(farewell, "再见");
  EXPECT_EQ(unkeyed, "as drawn");
  EXPECT_EQ(gone, "Hello");
  EXPECT_EQ(LanguageSetting::Language(), Localize::Chinese);
  EXPECT_EQ(Engine::Preferences().GetInt(UserDataManage::kLocalLanguage), 0);
  // The Chinese table lacks this key. Getting the key back, not "Not enough {0}", proves that the
  // English entries were replaced and not kept underneath.
  EXPECT_EQ(LanguageSetting::GetString("Common_NotEnough"), "Common_NotEnough");  // the new table only
}

TEST_F(LanguageSettingTest, SetLanguageAloneKeepsTheLoadedTable) {
  UserDataManage::SetLocalize(Localize::English);
  // This lookup loads the English table. Without it nothing would be loaded yet, and the lookup
  // after SetLanguage would load Chinese from the stored choice.
  EXPECT_EQ(LanguageSetting::GetString("Greeting"), "Hello");
  LanguageSetting::SetLanguage(Localize::Chinese);
  EXPECT_EQ(LanguageSetting::GetString("Greeting"), "Hello");
  EXPECT_EQ(Engine::Preferences().GetInt(UserDataManage::kLocalLanguage), 0);
  // Reset drops the loaded table but not the preference, so the next lookup loads Chinese.
  LanguageSetting::Reset();  // a later run reads the stored choice
  EXPECT_EQ(LanguageSetting::GetString("Greeting"), "你好");
}

TEST_F(LanguageSettingTest, AFreshEngineChoosesItsOwnTable) {
  UserDataManage::SetLocalize(Localize::Chinese);
  EXPECT_EQ(LanguageSetting::GetString("Greeting"), "你好");

  // The next run, with a data folder of its own on an English device.
  const std::string otherData = MakeTempDir("chestbound-l10n-data");
  Engine::Settings settings;
  settings.resourcesDir = resources;
  settings.dataDir = otherData;
  settings.systemLanguage = "en_US";
  // The engine is started again without a LanguageSetting::Reset, while the Chinese table is still
  // loaded. The new data folder holds no stored language, so "Hello" shows that the choice was
  // made afresh from the en_US device.
  Engine::Start(settings);
  EXPECT_EQ(LanguageSetting::GetString("Greeting"), "Hello");
  std::filesystem::remove_all(otherData);
}

}  // namespace
