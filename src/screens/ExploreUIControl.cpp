#include "screens/ExploreUIControl.h"

#include "core/GeneralSettings.h"
#include "player/PlayerManager.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"

using Vandrel::QM::Core::GeneralSettings;

ExploreUIControl::ExploreUIControl() {
  labels_.Add("UI_Function_Explore", &titleText);
  labels_.Add("UI_RuneExploration", &runesTitleText);
  labels_.Add("Common_Rune", &runesText);
  Update();
}

void ExploreUIControl::Update() {
  if (!explorePanel && PlayerManager::Instance()->IsRuneUnlocked()) explorePanel = std::make_unique<ExploreSubPanel>();
  // Rebuilt each frame, so that it follows a language change.
  lockText = explorePanel ? std::string()
                          : FormatText(LanguageSetting::GetString("Common_Unlock_Function"),
                                       {GeneralSettings::RuneUnlockLv, LanguageSetting::GetString("Common_Rune")});
}
