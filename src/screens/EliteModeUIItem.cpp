/*
 * Derives what an elite level's row shows from the level's current state, and sends clicks on as
 * events. Refresh recomputes the state fields together, on creation and at each elite update
 * event, and the click handlers trust the flags it left. The row changes no player data itself.
 */
#include "screens/EliteModeUIItem.h"

#include "core/EventCenter.h"
#include "modes/EliteModeManager.h"
#include "player/PlayerManager.h"
#include "screens/RewardWidgets.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"
#include "support/TextKeys.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;

EliteModeUIItem::EliteModeUIItem(std::int32_t level) : levelID(level) {
  labels_.Add(TextKey::UI_Passed, &passText);
  labels_.Add(TextKey::UI_QuickWin, &quickWinText);
  labels_.Add(TextKey::UI_Fight, &fightText);
  // The listener holds this object's address, so the destructor has to remove it and the row
  // cannot be copied.
  EventCenter::AddListener(EGameEvent::eGameEvent_EliteModeInfoUpdate, this, &EliteModeUIItem::Refresh);
  Refresh();
}

EliteModeUIItem::~EliteModeUIItem() {
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_EliteModeInfoUpdate, this, &EliteModeUIItem::Refresh);
}

void EliteModeUIItem::Refresh() {
  PlayerManager& player = *PlayerManager::Instance();
  nameText = FormatText(LanguageSetting::GetString(TextKey::UI_EliteLevelName), {levelID});
  // Pictures are numbered one above the level: level 4 uses picture 5, while the name shows 4.
  picturePath = PicturePrefix + std::to_string(levelID + 1);
  const EliteLevelRow row = player.GetEliteModeLevelRow(levelID);
  const bool beaten = row.state == EliteLevelRow::State::Beaten;
  rewards = MakeRewardWidgets(beaten ? player.GetEliteModeQuickWinRewards(levelID)
                                     : player.GetEliteModeFirstWinRewards(levelID));
  isQuickWinBtnShown = row.quickWinOffered;
  costNum = row.quickWinGemCost;
  // A price of zero or less reads as free, but costNum keeps the number itself for the click
  // event.
  costText = costNum <= 0 ? LanguageSetting::GetString(TextKey::UI_Free) : std::to_string(costNum);
  // A beaten level shows either the quick-win button or the passed marker, never both.
  isPassMarkerShown = beaten && !isQuickWinBtnShown;
  isLockShown = row.state == EliteLevelRow::State::Locked;
  lockText = FormatText(LanguageSetting::GetString(TextKey::UI_Lv), {row.unlockLv});
  // FightDisabled still shows the button, only greyed by the enabled flag, while the other states
  // hide it.
  isFightBtnShown = row.state == EliteLevelRow::State::Fight || row.state == EliteLevelRow::State::FightDisabled;
  isFightBtnEnabled = row.state == EliteLevelRow::State::Fight;
}

void EliteModeUIItem::OnQuickWinBtnClick() const {
  if (!isQuickWinBtnShown) return;
  // Sends the price worked out by the last Refresh, so the listener gets the one the row
  // displayed.
  EventCenter::Broadcast(EGameEvent::eGameEvent_ClickMopBtnClick, levelID, costNum);
}

void EliteModeUIItem::OnFightBtnClick() const {
  if (!isFightBtnEnabled) return;
  // This event carries no level, unlike the quick-win one.
  EventCenter::Broadcast(EGameEvent::eGameEvent_BattleEliteMode);
}
