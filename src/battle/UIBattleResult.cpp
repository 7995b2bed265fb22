/*
 * Turns a battle's outcome into panel state and the player's next step. A loss offers only the
 * exit; a win offers the claim and, in chapter mode, possibly the next battle by button or
 * countdown. Claiming hands out the reward by event or directly, then leaves through the director;
 * the next battle fades first, claims, and sets the same director up again.
 */
#include "battle/UIBattleResult.h"

#include "battle/UIBattleDirector.h"
#include "core/EventCenter.h"
#include "player/PlayerManager.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::Game::Common::EventOf;
using Vandrel::QM::Core::BattleMode;
using Vandrel::QM::Core::RewardItem;
using Vandrel::QM::Core::RewardItemList;

namespace {

// The event a claimed win raises; Challenge raises none.
std::optional<EventOf<>> LevelPassedEvent(BattleMode battleMode) {
  switch (battleMode) {
    case BattleMode::ChapterMode: return EventOf<>(EGameEvent::eGameEvent_ChapterModeLevelPassed);
    case BattleMode::EliteMode: return EventOf<>(EGameEvent::eGameEvent_EliteModeLevelPassed);
    case BattleMode::GuardMode: return EventOf<>(EGameEvent::eGameEvent_GuardModeLevelPassed);
    case BattleMode::HeroRoadElite:
    case BattleMode::HeroRoadBoss: return EventOf<>(EGameEvent::eGameEvent_HeroRoadModeLevelPassed);
    case BattleMode::Challenge: break;
  }
  // No event tells ClaimReward to grant the stored list itself.
  return std::nullopt;
}

bool IsHeroRoad(BattleMode battleMode) {
  return battleMode == BattleMode::HeroRoadElite || battleMode == BattleMode::HeroRoadBoss;
}

}  // namespace

void UIBattleResult::Initialize(BattleMode mode, bool won, const RewardItemList& rewards) {
  // A countdown left from an earlier result would press the button of this one.
  StopCountdown();
  battleMode = mode;
  isWin = won;
  rewardItemList = rewards;
  rewardItems.clear();
  isShown = true;
  isNextButtonShown = false;
  if (!won) {
    isRewardsAreaShown = isClaimButtonShown = false;
    isExitButtonShown = true;
    if (IsHeroRoad(mode)) EventCenter::Broadcast(EGameEvent::eGameEvent_HeroRoadModeLevelFail);
    return;
  }
  if (mode == BattleMode::ChapterMode && director_.Rules().HasNextBattle()) {
    isNextButtonShown = true;
    nextButtonText = LanguageSetting::GetString(NextBattleKey);
    // Comes after the plain caption is set, because the countdown replaces it with one that
    // carries the seconds.
    if (director_.Rules().AutoEntersNextBattle()) AutoEnterNextBattle();
  }
  ShowRewards();
  isClaimButtonShown = true;
  isExitButtonShown = false;
}

// Items of number 0 are not shown; with nothing to show the area is hidden.
void UIBattleResult::ShowRewards() {
  for (const RewardItem& item : rewardItemList.rewardItems) {
    if (item.number == 0) continue;
    rewardItems.emplace_back().Initialize(item, true);
  }
  isRewardsAreaShown = !rewardItems.empty();
}

// The mode's listener grants the rewards and advances; it still sees the
// level just fought. The arena's coins are granted here.
void UIBattleResult::ClaimReward() {
  // The exit below hides the claim button, so a second claim stops here and the reward is granted
  // once.
  if (!isShown || !isClaimButtonShown) return;
  StopCountdown();
  if (const auto event = LevelPassedEvent(battleMode)) {
    EventCenter::Broadcast(*event);
  } else {
    PlayerManager::Instance()->GainReward(rewardItemList);
  }
  ExitBattle();
}

void UIBattleResult::ExitBattle() {
  if (!isShown) return;
  Hide();
  director_.ExitBattle();
}

void UIBattleResult::Hide() {
  StopCountdown();
  fadeTimer_.CancelAll();
  isShown = false;
  isClaimButtonShown = isExitButtonShown = isNextButtonShown = isRewardsAreaShown = false;
}

// The next battle is set up from the level the claim has just advanced to.
void UIBattleResult::NextBattle() {
  // The pending fade also blocks a second press, which would restart the fade and queue another
  // battle.
  if (battleMode != BattleMode::ChapterMode || !isShown || !isNextButtonShown || fadeTimer_.Pending() > 0) return;
  StopCountdown();
  fade = Engine::Tween::Start(0.0f, 1.0f, FadeSeconds);
  fadeTimer_.Wait(FadeSeconds, [this] {
    // Taken before the claim, because claiming leads to Hide, which cancels the very timer that
    // holds this callback and its captured pointer. After the claim only this local is used.
    UIBattleDirector& director = director_;
    ClaimReward();
    // The claim's exit has just cleared the flag, and Initialize leaves showing the screen to its
    // caller.
    director.isShown = true;
    director.Initialize(BattleMode::ChapterMode);
  });
}

void UIBattleResult::AutoEnterNextBattle() {
  autoBattleCounter = AutoBattleSeconds;
  nextButtonText = FormatText("{0}({1})", {LanguageSetting::GetString(NextBattleKey), autoBattleCounter});
  ieAutoBattle.Wait(1.0, [this] { CountDown(); });
}

void UIBattleResult::CountDown() {
  // From 10 the caption goes to 9 after one second; the tenth call reaches 0 and starts the fade.
  --autoBattleCounter;
  nextButtonText = FormatText("{0}({1})", {LanguageSetting::GetString(NextBattleKey), autoBattleCounter});
  if (autoBattleCounter > 0) {
    ieAutoBattle.Wait(1.0, [this] { CountDown(); });
  } else {
    NextBattle();
  }
}

void UIBattleResult::StopCountdown() { ieAutoBattle.CancelAll(); }
