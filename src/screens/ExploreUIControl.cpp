/*
 * Holds the texts of the Explore function and switches it from a lock message to a live
 * exploration panel. The constructor runs the first Update, so the texts are filled before any
 * frame.
 */
#include "screens/ExploreUIControl.h"

#include "core/GeneralSettings.h"
#include "player/PlayerManager.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"
#include "support/TextKeys.h"

using Vandrel::QM::Core::GeneralSettings;

ExploreUIControl::ExploreUIControl() {
  labels_.Add(TextKey::UI_Function_Explore, &titleText);
  labels_.Add(TextKey::UI_RuneExploration, &runesTitleText);
  labels_.Add(TextKey::Common_Rune, &runesText);
  Update();
}

void ExploreUIControl::Update() {
  // Once created, the panel is kept and the unlock is no longer asked. Creation comes before
  // lockText is built, so the message empties in the same call.
  if (!explorePanel && PlayerManager::Instance()->IsRuneUnlocked()) explorePanel = std::make_unique<ExploreSubPanel>();
  // Rebuilt each frame, so that it follows a language change.
  lockText = explorePanel
                 ? std::string()
                 : FormatText(LanguageSetting::GetString(TextKey::Common_Unlock_Function),
                              {GeneralSettings::RuneUnlockLv, LanguageSetting::GetString(TextKey::Common_Rune)});
}
