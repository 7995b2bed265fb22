/*
 * Drives a settings panel through its click handlers and compares its texts, language marks and
 * open flag with two small language tables, the stored user data and the master volume. SetUp
 * writes both tables and then stores English, so a panel built in a test body starts in English. A
 * change has to reach both the panel's fields and the state outside it.
 */
#include <gtest/gtest.h>

#include "L10nFixture.h"
#include "engine/Engine.h"
#include "screens/SettingsUIControl.h"
#include "support/UserDataManage.h"

namespace {

class SettingsUIControlTest : public L10nTest {
 protected:
  void SetUp() override {
    L10nTest::SetUp();
    // Both tables give the two languages the same names, so the language list reads alike
    // whichever table is in use.
    WriteTable(Localize::English, R"({"UI_Settings":"Settings","UI_On":"on","UI_Off":"off",
                                      "Language_Chinese":"简体中文","Language_English":"English"})");
    WriteTable(Localize::Chinese, R"({"UI_Settings":"设置","UI_On":"开","UI_Off":"关",
                                      "Language_Chinese":"简体中文","Language_English":"English"})");
    UserDataManage::SetLocalize(Localize::English);
  }
  static float Volume() { return Engine::Device().Audio().MasterVolume(); }
};

TEST_F(SettingsUIControlTest, SoundToggleStoresTheChoiceAndSetsTheVolumeAtOnce) {
  SettingsUIControl panel;
  EXPECT_TRUE(panel.isSoundOn);
  EXPECT_EQ(panel.soundText, "on");

  panel.OnSoundToggle();
  EXPECT_EQ(panel.soundText, "off");
  EXPECT_FALSE(UserDataManage::IsOpenSound());
  EXPECT_EQ(Volume(), 0.0f);

  panel.OnSoundToggle();
  EXPECT_EQ(panel.soundText, "on");
  EXPECT_EQ(Volume(), 1.0f);
}

TEST_F(SettingsUIControlTest, HomeScreenAppliesTheStoredSoundChoice) {
  UserDataManage::SetIsOpenSound(false);
  // No panel exists here: the static call has to work from the stored choice alone.
  SettingsUIControl::ApplySoundVolume();
  EXPECT_EQ(Volume(), 0.0f);
}

TEST_F(SettingsUIControlTest, ChoosingALanguageMarksItAndRelocalizesThePanel) {
  SettingsUIControl panel;
  EXPECT_EQ(panel.titleText, "Settings");
  EXPECT_EQ(panel.languages[0].name, "简体中文");
  EXPECT_TRUE(panel.languages[1].marked);

  panel.OnLanguageClick(Localize::Chinese);

  EXPECT_EQ(panel.titleText, "设置");
  EXPECT_EQ(panel.soundText, "开");
  EXPECT_TRUE(panel.languages[0].marked);
  EXPECT_FALSE(panel.languages[1].marked);
  EXPECT_EQ(UserDataManage::GetLocalLanguage(), Localize::Chinese);
}

TEST_F(SettingsUIControlTest, FollowsALanguageChangedElsewhere) {
  SettingsUIControl panel;
  LanguageSetting::SetLanguageAndRefresh(Localize::Chinese);
  // The change bypasses the panel's own handler, so Update is called before its texts and marks
  // are checked.
  panel.Update();
  EXPECT_EQ(panel.soundText, "开");
  EXPECT_TRUE(panel.languages[0].marked);
  EXPECT_FALSE(panel.languages[1].marked);
}

TEST_F(SettingsUIControlTest, OnlyAnOfferedOtherLanguageChangesAnything) {
  SettingsUIControl panel;
  // Japanese is not on offer and English is already in use, so neither click may move the mark or
  // close the panel.
  panel.OnLanguageClick(Localize::Japanese);
  panel.OnLanguageClick(Localize::English);
  EXPECT_EQ(LanguageSetting::Language(), Localize::English);
  EXPECT_TRUE(panel.languages[1].marked);
  EXPECT_TRUE(panel.isOpen);
  panel.OnCloseClick();
  EXPECT_FALSE(panel.isOpen);
}

}  // namespace
