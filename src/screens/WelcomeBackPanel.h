#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "screens/LanguageWatch.h"

// The summary shown when the game opens after it was closed for a while: how
// long it was away and what went on meanwhile (a chest upgrade that finished
// or runs on, essence waiting from rune exploration, the daily and weekly
// renewals). The last exit time is a device preference, not a save record.
class WelcomeBackPanel {
 public:
  static constexpr std::int64_t MinAwaySeconds = 5 * 60;

  // Reads the last exit time and, after MinAwaySeconds or more, what
  // progressed; reads the player through the facade.
  WelcomeBackPanel();

  // Keeps now as the last exit time (the game closes or goes to the background).
  static void RememberExit();
  void OnCloseClick() { shown = false; }
  // Every frame: the texts follow a change of language.
  void FollowLanguage() {
    if (language_.Changed()) RefreshTexts();
  }

  bool shown = false;
  std::string titleText;  // "Welcome back!"
  std::string awayText;   // "You were away for 2 h 5 min."
  std::vector<std::string> lines;
  std::string closeText;

 private:
  // What the summary tells, kept so that its texts can be built again.
  struct Away {
    std::int64_t micros = 0;
    int upgradeLevel = 0;  // the level a running upgrade leads to; 0 without one
    float upgradeSecondsLeft = 0.0f;
    int essence = 0;
    bool newDay = false;
    bool newWeek = false;
  };

  void Fill(std::int64_t awayMicros);
  void RefreshTexts();

  Away away_;
  LanguageWatch language_;
};
