#pragma once
#include <string>
#include <vector>

#include "battle/UIRewardItem.h"
#include "core/Enums.h"
#include "core/RewardItem.h"
#include "engine/Scheduler.h"
#include "support/TextKeys.h"

class UIBattleDirector;

// The result panel of a battle: the outcome's buttons and rewards, the claim
// that raises the mode's level-passed event, and the chapter mode's next
// battle with its automatic countdown.
class UIBattleResult {
 public:
  static constexpr int AutoBattleSeconds = 10;
  static constexpr double FadeSeconds = 0.5;
  static constexpr const char* NextBattleKey = TextKey::Common_Button_NextBattle;

  explicit UIBattleResult(UIBattleDirector& director) : director_(director) {}

  void Initialize(Vandrel::QM::Core::BattleMode mode, bool won, const Vandrel::QM::Core::RewardItemList& rewards);
  // The buttons; each refuses while it is not shown.
  void ClaimReward();
  void NextBattle();
  void ExitBattle();
  // Hides the panel and stops its countdown and fade.
  void Hide();

  bool IsCountingDown() const { return ieAutoBattle.Pending() > 0; }

  Vandrel::QM::Core::BattleMode battleMode{};
  bool isWin = false;
  Vandrel::QM::Core::RewardItemList rewardItemList;  // what a claim grants in Challenge
  std::vector<UIRewardItem> rewardItems;
  bool isShown = false;
  bool isRewardsAreaShown = false;
  bool isClaimButtonShown = false;
  bool isExitButtonShown = false;
  bool isNextButtonShown = false;
  std::string nextButtonText;
  int autoBattleCounter = 0;
  Engine::Tween fade;  // to black before the next battle

 private:
  void ShowRewards();
  void AutoEnterNextBattle();
  void CountDown();
  void StopCountdown();

  UIBattleDirector& director_;
  Engine::ScopedTimers ieAutoBattle;
  Engine::ScopedTimers fadeTimer_;
};
