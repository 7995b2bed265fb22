/*
 * Drives the guard mode screen: its progress texts, the buff choice, the reward table and the
 * request for a battle. Refresh reads the player's state and reopens a pending buff choice, and
 * events can call it or ShowBuffChoice from outside. The selected index travels by event too, so
 * the items and buffIndex here change together. Confirming, rerolling and challenging again are
 * handed to the player, which holds the run's state.
 */
#include "screens/GuardModeUIControl.h"

#include <functional>

#include "core/DateTime.h"
#include "core/EventCenter.h"
#include "core/Refusal.h"
#include "engine/Engine.h"
#include "player/PlayerManager.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"
#include "support/TextKeys.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::BattleMode;

GuardModeUIControl* GuardModeUIControl::instance_ = nullptr;

GuardModeUIControl* GuardModeUIControl::Instance() { return instance_; }

GuardModeUIControl::GuardModeUIControl() {
  // The newest screen becomes the instance, replacing an earlier one that may still exist.
  instance_ = this;
  labels_.Add(TextKey::Common_GuardModeName, &titleText);
  labels_.Add(TextKey::UI_Fight, &fightText);
  labels_.Add(TextKey::UI_RewardTable, &rewardTableText);
  labels_.Add(TextKey::UI_CurrentBuffs, &currentBuffsText);
  labels_.Add(TextKey::UI_ReChallenge, &reChallengeText);
  labels_.Add(TextKey::UI_ChooseBuff, &chooseBuffText);
  labels_.Add(TextKey::UI_Confirm, &confirmText);
  labels_.Add(TextKey::UI_Reroll, &refreshText);
  labels_.Add(TextKey::UI_AllPassed, &allPassedText);
  labels_.Add(TextKey::UI_Claimed, &paidText);
  labels_.Add(TextKey::UI_WeekBest, &weekBestLabel);
  labels_.Add(TextKey::UI_FloorToFight, &levelLabel);
  EventCenter::AddListener(EGameEvent::eGameEvent_GuardModeShowChangeBuff, this, &GuardModeUIControl::ShowBuffChoice);
  EventCenter::AddListener(EGameEvent::eGameEvent_UpdateGuardModeInfo, this, &GuardModeUIControl::Refresh);
  EventCenter::AddListener(EGameEvent::eGameEvent_ChangeGuardModeBuffIndex, this,
                           &GuardModeUIControl::OnChangeBuffIndex);
}

GuardModeUIControl::~GuardModeUIControl() {
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_GuardModeShowChangeBuff, this,
                                       &GuardModeUIControl::ShowBuffChoice);
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_UpdateGuardModeInfo, this, &GuardModeUIControl::Refresh);
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_ChangeGuardModeBuffIndex, this,
                                       &GuardModeUIControl::OnChangeBuffIndex);
  // Cleared only by its owner, so destroying an old screen after a new one was built leaves the
  // new one registered.
  if (instance_ == this) instance_ = nullptr;
}

void GuardModeUIControl::OnOpenBtnClick() {
  isOpen = true;
  Refresh();
}

void GuardModeUIControl::OnCloseBtnClick() { isOpen = false; }

// The flags are first set for a run still in progress, and the block for the last floor then
// overrides them, so no state lingers from an earlier refresh.
void GuardModeUIControl::Refresh() {
  PlayerManager& player = *PlayerManager::Instance();
  isAllPassedShown = false;
  isFightBtnShown = true;
  TimeSpan left;
  // The time left is used only when no check is due; otherwise the previous text stays.
  if (!player.GuardModeNeedCheck(left)) {
    timeText =
        FormatText(LanguageSetting::GetString(TextKey::GuardMode_Time), {left.Days(), left.Hours(), left.Minutes()});
  }
  const std::string layer = LanguageSetting::GetString(TextKey::Common_Layer);
  const std::int32_t weekLevel = player.GuardModeCurWeekLevelID();
  // Level 0 stands for no floor passed this week and shows the null text instead of a number.
  weekBestText = weekLevel == 0 ? LanguageSetting::GetString(TextKey::Common_Null) : FormatText(layer, {weekLevel});
  // The floor to fight is one above the current level: level 7 shows floor 8.
  levelText = FormatText(layer, {player.GuardModeCurLevelID() + 1});
  // With a maximum of 50 and level 50, the line above would show floor 51, so both texts are set
  // to 50 and the fight button gives way to the all-passed mark.
  if (player.GuardModeCurLevelID() >= player.GuardModeMaxLevelID()) {
    weekBestText = levelText = FormatText(layer, {player.GuardModeMaxLevelID()});
    isFightBtnShown = false;
    isAllPassedShown = true;
  }
  if (!player.CurGuardModeBuffs().empty()) {
    ShowBuffChoice(player.CurGuardModeBuffs());
  } else {
    isBuffChoiceShown = false;
  }
}

void GuardModeUIControl::ShowBuffChoice(const std::vector<GuardBuffInfo>& buffs) {
  const PlayerManager& player = *PlayerManager::Instance();
  // Stops at the shorter of the two lists; items beyond a short offer keep their former content.
  for (std::size_t i = 0; i < buffItems.size() && i < buffs.size(); ++i) buffItems[i].Initialize(buffs[i]);
  isBuffChoiceShown = true;
  // Selects the first option through the event, so that the items' marks and buffIndex both
  // restart at 0 and no index is carried over from an earlier offer.
  EventCenter::Broadcast(EGameEvent::eGameEvent_ChangeGuardModeBuffIndex, std::int32_t{0});
  isRefreshBtnShown = player.GuardModeCanRefreshBuff();
  refreshPriceText = std::to_string(player.RefreshModeBuffGemCost());
}

void GuardModeUIControl::OnChangeBuffIndex(std::int32_t index) { buffIndex = index; }

void GuardModeUIControl::OnFightBtnClick() {
  if (!isFightBtnShown) return;
  // Only records the wish for a battle; nothing is started here.
  requestBattle = BattleMode::GuardMode;
}

void GuardModeUIControl::OnRewardTableBtnClick() {
  // The rows are built on the first opening, highest level first, so a maximum of 3 gives 3, 2, 1.
  // Later openings keep them and update only their paid state.
  if (rewardRows.empty()) {
    for (std::int32_t level = PlayerManager::Instance()->GuardModeMaxLevelID(); level >= 1; --level) {
      rewardRows.emplace_back(level);
    }
  } else {
    for (GuardRewardUIItem& row : rewardRows) row.RefreshPaid();
  }
  isRewardTableShown = true;
}

void GuardModeUIControl::OnCloseTableBtnClick() { isRewardTableShown = false; }

void GuardModeUIControl::OnCurrentBuffsBtnClick() const {
  EventCenter::Broadcast(EGameEvent::eGameEvent_ShowGuardAttributes);
}

void GuardModeUIControl::OnBuffConfirmBtnClick() {
  if (!isBuffChoiceShown) return;
  // Hidden before the choice is made, so that if the call leads to a new offer being shown, this
  // line does not hide it again.
  isBuffChoiceShown = false;
  PlayerManager& player = *PlayerManager::Instance();
  // A refused choice leaves the offer pending, and the next refresh shows it again.
  LogRefusal(player.ChooseGuardModeBuff(buffIndex, player.GuardModeCurLevelID()), "guard buff choice");
}

void GuardModeUIControl::OnBuffRefreshBtnClick() {
  if (!isBuffChoiceShown || !isRefreshBtnShown) return;
  PlayerManager& player = *PlayerManager::Instance();
  // Checked here to name the missing gems in a tip. Holding exactly the price is enough.
  if (player.GemNumber() < player.RefreshModeBuffGemCost()) {
    Engine::Presentation().ShowTip(FormatText(LanguageSetting::GetString(TextKey::Common_NotEnough),
                                              {LanguageSetting::GetString(TextKey::Common_Gem)}));
    return;
  }
  // Nothing is redrawn here; the items change when ShowBuffChoice runs again, by its event or
  // through Refresh.
  LogRefusal(player.RefreshGuardModeBuff(), "guard buff refresh");
}

// The confirmation's action outlives this screen, so it reaches the run through the facade.
void GuardModeUIControl::OnReChallengeBtnClick() const {
  // Captures nothing and looks the player up when it runs. The run is left alone until the
  // confirmation calls it.
  const std::function<void()> onConfirm = [] { PlayerManager::Instance()->GuardModeReChallenge(); };
  EventCenter::Broadcast(EGameEvent::eGameEvent_ShowComfirmUI,
                         LanguageSetting::GetString(TextKey::GuardMode_ReChallenge_Tips), onConfirm,
                         std::function<void()>());
}
