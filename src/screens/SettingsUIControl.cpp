/*
 * Keeps the settings panel's texts, sound state and language marks in step with the stored
 * preferences. A click writes the preference first and then rereads it, so the panel shows what
 * was stored and not what was asked for. The frame update does the same rereading, which picks up
 * changes made outside the panel.
 */
#include "screens/SettingsUIControl.h"

#include <algorithm>

#include "engine/Engine.h"
#include "support/LanguageSetting.h"
#include "support/TextKeys.h"
#include "support/UserDataManage.h"

SettingsUIControl::SettingsUIControl()
    : languages{
          {{Localize::Chinese, {}, false}, {Localize::English, {}, false}, {Localize::TraditionalChinese, {}, false}}} {
  AddLabel(TextKey::UI_Settings, &titleText);
  AddLabel(TextKey::UI_Sound, &soundLabelText);
  AddLabel(TextKey::UI_Language, &languageLabelText);
  AddLabel(TextKey::UI_Close, &closeText);
  for (auto& choice : languages) {
    // The text key is built from the language's name, so a new entry in the list also needs a text
    // under "Language_" plus that name.
    AddLabel(("Language_" + std::string(LocalizeName(choice.language))).c_str(), &choice.name);
  }
  RefreshSound();
  RefreshMarks();
}

void SettingsUIControl::ApplySoundVolume() {
  Engine::Device().Audio().SetMasterVolume(UserDataManage::IsOpenSound() ? 1.0f : 0.0f);
}

void SettingsUIControl::Update() {
  RefreshMarks();
  RefreshSound();
}

void SettingsUIControl::OnSoundToggle() {
  // Stored before the two calls below, because both read the preference back.
  UserDataManage::SetIsOpenSound(!UserDataManage::IsOpenSound());
  ApplySoundVolume();
  RefreshSound();
}

void SettingsUIControl::OnLanguageClick(Localize language) {
  const bool offered = std::any_of(languages.begin(), languages.end(),
                                   [language](const LanguageChoice& choice) { return choice.language == language; });
  // Picking the current language again would refresh the texts for nothing.
  if (!offered || language == LanguageSetting::Language()) return;
  LanguageSetting::SetLanguageAndRefresh(language);
  RefreshMarks();
  RefreshSound();  // its text is in the new language too
}

void SettingsUIControl::OnCloseClick() { isOpen = false; }

void SettingsUIControl::RefreshSound() {
  isSoundOn = UserDataManage::IsOpenSound();
  soundText = LanguageSetting::GetString(isSoundOn ? TextKey::UI_On : TextKey::UI_Off);
}

void SettingsUIControl::RefreshMarks() {
  const Localize current = LanguageSetting::Language();
  // At most one choice is marked, and none when the current language is not in the list.
  for (auto& choice : languages) choice.marked = choice.language == current;
}

void SettingsUIControl::AddLabel(const char* key, std::string* text) {
  // Labels are held by pointer, so they stay at their address when the vector grows.
  labels_.push_back(std::make_unique<LabelLocal>(key, text));
  labels_.back()->Start();
}
