/*
 * Answers the entry's events and clicks by filling public fields for the client to draw. A fight
 * event sets requestBattle, while a quick-win event fills the panel with a level, a price and
 * rewards. The confirm click works from those stored values, so the offer has to come first.
 * PlayerManager must exist before the entry is built, as the constructor already reads it.
 */
#include "screens/UIEliteModeEntry.h"

#include "core/EventCenter.h"
#include "engine/Engine.h"
#include "player/PlayerManager.h"
#include "screens/RewardWidgets.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"
#include "support/TextKeys.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::BattleMode;

UIEliteModeEntry::UIEliteModeEntry() {
  labels_.Add(TextKey::Common_EliteModeName, &titleText);
  labels_.Add(TextKey::UI_Fight, &fightText);
  labels_.Add(TextKey::UI_FirstWinRewards, &firstWinRewardsText);
  labels_.Add(TextKey::UI_QuickWin, &quickWinText);
  labels_.Add(TextKey::UI_Free, &freeText);
  labels_.Add(TextKey::UI_Confirm, &confirmText);
  EventCenter::AddListener(EGameEvent::eGameEvent_EliteModeInfoUpdate, this, &UIEliteModeEntry::Refresh);
  EventCenter::AddListener(EGameEvent::eGameEvent_BattleEliteMode, this, &UIEliteModeEntry::OnBattleEliteMode);
  EventCenter::AddListener(EGameEvent::eGameEvent_ClickMopBtnClick, this, &UIEliteModeEntry::OnClickMopBtnClick);
  Refresh();
}

// Each listener the constructor adds is removed here; one left behind would call into a destroyed
// entry.
UIEliteModeEntry::~UIEliteModeEntry() {
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_EliteModeInfoUpdate, this, &UIEliteModeEntry::Refresh);
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_BattleEliteMode, this,
                                       &UIEliteModeEntry::OnBattleEliteMode);
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_ClickMopBtnClick, this,
                                       &UIEliteModeEntry::OnClickMopBtnClick);
}

void UIEliteModeEntry::Refresh() {
  const PlayerManager& player = *PlayerManager::Instance();
  firstWinRewards = MakeRewardWidgets(player.EliteModeCurLevelFirstWinRewards());
  levelText = FormatText(LanguageSetting::GetString(TextKey::UI_Level), {player.EliteModeCurLevelID()});
}

void UIEliteModeEntry::OnFightBtnClick() {
  // Rows are made once and survive closing, which only clears isListShown. An empty vector is the
  // sign that they are still to be made.
  if (rows.empty()) {
    for (std::int32_t level = 1; level <= PlayerManager::Instance()->EliteModeMaxLevelID(); ++level) {
      rows.push_back(std::make_unique<EliteModeUIItem>(level));
    }
  }
  isListShown = true;
}

void UIEliteModeEntry::OnListCloseBtnClick() { isListShown = false; }

void UIEliteModeEntry::OnBattleEliteMode() { requestBattle = BattleMode::EliteMode; }

void UIEliteModeEntry::OnClickMopBtnClick(std::int32_t level, std::int32_t price) {
  const PlayerManager& player = *PlayerManager::Instance();
  nowClickLevelId = level;
  gemCost = price;
  // Stored so that the confirmation announces the same rewards the panel shows, without asking for
  // them again.
  nowRewards = player.GetEliteModeQuickWinRewards(level);
  isFreeShown = price <= 0;
  priceText = std::to_string(price);
  quickWinRewards = MakeRewardWidgets(nowRewards);
  remainingCountText = FormatText(LanguageSetting::GetString(TextKey::Common_Remaining_Count),
                                  {player.GetEliteModeQuickWinSurplusCount()});
  isQuickWinPanelShown = true;
}

void UIEliteModeEntry::OnQuickWinConfirmBtnClick() {
  if (!isQuickWinPanelShown) return;
  PlayerManager& player = *PlayerManager::Instance();
  // A free offer passes even without gems, since 0 < 0 is false. With 15 gems and a cost of 20 the
  // tip shows and the panel stays open.
  if (player.GemNumber() < gemCost) {
    Engine::Presentation().ShowTip(LanguageSetting::NotEnoughText(TextKey::Common_Gem));
    return;
  }
  // Closed before the claim, so a second confirm click stops at the first check and cannot claim
  // again.
  isQuickWinPanelShown = false;
  if (player.ClaimEliteModeQuickWinRewards(nowClickLevelId)) {
    EventCenter::Broadcast(EGameEvent::eGameEvent_ShowRewardList, nowRewards.rewardItems, std::string());
  }
}

void UIEliteModeEntry::OnQuickWinCloseBtnClick() { isQuickWinPanelShown = false; }
