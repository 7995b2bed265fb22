#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "support/LabelLocal.h"
#include "support/Localize.h"

// The settings panel of the home screen: the sound toggle and the language choice.
// It holds what the panel shows; the home screen opens it and removes it once closed.
class SettingsUIControl {
 public:
  struct LanguageChoice {
    Localize language;
    std::string name;  // each language in its own words
    bool marked = false;
  };

  SettingsUIControl();
  SettingsUIControl(const SettingsUIControl&) = delete;
  SettingsUIControl& operator=(const SettingsUIControl&) = delete;

  // The game's master volume by the sound preference (1 or 0); the home screen
  // applies it when it starts, the toggle whenever it changes.
  static void ApplySoundVolume();

  // Each frame while shown: the language and the sound choice may also change
  // elsewhere (a scripted run switches the language).
  void Update();

  void OnSoundToggle();
  // Only the offered languages are taken; the current one changes nothing.
  void OnLanguageClick(Localize language);
  void OnCloseClick();

  bool isOpen = true;
  bool isSoundOn = false;
  std::string soundText;  // "on" or "off"
  std::array<LanguageChoice, 3> languages;
  std::string titleText, soundLabelText, languageLabelText, closeText;

 private:
  void RefreshSound();
  void RefreshMarks();
  void AddLabel(const char* key, std::string* text);

  std::vector<std::unique_ptr<LabelLocal>> labels_;
};
