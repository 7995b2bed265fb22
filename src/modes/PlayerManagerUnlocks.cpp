// Feature unlocks: a feature is open while the player level has reached its
// unlock level. Nothing is stored; every query reads the current level.
#include "core/GeneralSettings.h"
#include "player/PlayerManager.h"

using Vandrel::QM::Core::BattleMode;
using Vandrel::QM::Core::GeneralSettings;

// The unlock level itself already opens the feature: with an unlock level of 10, level 9 gives
// false and level 10 gives true. The queries below compare the same way.
bool PlayerManager::IsAdventureFunctionUnlocked() const {
  return PlayerLv() >= GeneralSettings::AdventureFunctionUnlockLv;
}
bool PlayerManager::IsStoreFunctionUnlocked() const { return PlayerLv() >= GeneralSettings::StoreFunctionUnlockLv; }
bool PlayerManager::IsChestUpgradeUnlocked() const { return PlayerLv() >= GeneralSettings::ChestUpgradeUnlockLv; }
// AutoBattleInChapterMode is a level like the other settings, although its name lacks the UnlockLv
// ending.
bool PlayerManager::IsAutoBattleInChapterModeEnebled() const {
  return PlayerLv() >= GeneralSettings::AutoBattleInChapterMode;
}
bool PlayerManager::IsAutoChestUnlocked() const { return PlayerLv() >= GeneralSettings::AutoChestUnlockLv; }
bool PlayerManager::IsJewelUnlocked() const { return PlayerLv() >= GeneralSettings::JewelUnlockLv; }
bool PlayerManager::IsRuneUnlocked() const { return PlayerLv() >= GeneralSettings::RuneUnlockLv; }
bool PlayerManager::IsBadgeUnlocked() const { return PlayerLv() >= GeneralSettings::BadgeUnlockLv; }
bool PlayerManager::IsRelicUnlocked() const { return PlayerLv() >= GeneralSettings::RelicUnlockLv; }

// The required level is looked up by mode, so a new battle mode needs its level in
// GetBattleModeUnlockLv and no new query here.
bool PlayerManager::IsBattleModeUnlocked(BattleMode mode) const {
  return PlayerLv() >= GeneralSettings::GetBattleModeUnlockLv(mode);
}
