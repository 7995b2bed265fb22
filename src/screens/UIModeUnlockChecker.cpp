/*
 * Turns the player's unlock state into the look of one mode entry. The constructor only
 * subscribes, so the entry counts as locked until Initialize or a level-up runs the check. The
 * element lists have to be filled before that, because the check writes its flags into whatever
 * they hold at the time.
 */
#include "screens/UIModeUnlockChecker.h"

#include <fmt/format.h>

#include "core/EventCenter.h"
#include "core/GeneralSettings.h"
#include "player/PlayerManager.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::BattleMode;
using Vandrel::QM::Core::GeneralSettings;

UIModeUnlockChecker::UIModeUnlockChecker(BattleMode mode) : battleMode(mode) {
  EventCenter::AddListener(EGameEvent::eGameEvent_PlayerLevelUp, this, &UIModeUnlockChecker::OnPlayerLevelUp);
}

UIModeUnlockChecker::~UIModeUnlockChecker() {
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_PlayerLevelUp, this,
                                       &UIModeUnlockChecker::OnPlayerLevelUp);
}

void UIModeUnlockChecker::Initialize() {
  unlockLvLabel = fmt::format("Lv.{}", GeneralSettings::GetBattleModeUnlockLv(battleMode));
  ModeUnlockChk();
}

void UIModeUnlockChecker::ModeUnlockChk() {
  const PlayerManager* player = PlayerManager::Instance();
  // Without a player the mode counts as locked, so the check can run before one exists.
  unlocked_ = player != nullptr && player->IsBattleModeUnlocked(battleMode);
  for (UIElementState& image : greyImages) image.grey = !unlocked_;
  for (UIElementState& element : lockedElements) element.visible = !unlocked_;
  for (UIElementState& element : unlockedElements) element.visible = unlocked_;
}

void UIModeUnlockChecker::OnPlayerLevelUp() { ModeUnlockChk(); }
