#pragma once
#include "support/LanguageSetting.h"

// Tells a screen that the player has changed the language since it last
// asked: its texts filled with values, which no LabelLocal can refresh, are
// then built again.
class LanguageWatch {
 public:
  bool Changed() {
    const Localize now = LanguageSetting::Language();
    if (now == seen_) return false;
    seen_ = now;
    return true;
  }

 private:
  Localize seen_ = LanguageSetting::Language();
};
