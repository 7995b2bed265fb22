#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "modes/GuardBuffInfo.h"
#include "screens/GuardModeBuffUIItem.h"
#include "screens/GuardRewardUIItem.h"
#include "screens/LabelSet.h"

// The guard mode's screen (one instance): the week's time left, the level to
// fight and the week's best, the buff choice after a won level, the weekly
// reward table and the re-challenge. It follows the guard record while it exists.
class GuardModeUIControl {
 public:
  // nullptr while there is none.
  static GuardModeUIControl* Instance();

  GuardModeUIControl();
  ~GuardModeUIControl();
  GuardModeUIControl(const GuardModeUIControl&) = delete;
  GuardModeUIControl& operator=(const GuardModeUIControl&) = delete;

  void OnOpenBtnClick();
  void OnCloseBtnClick();
  // On opening and on eGameEvent_UpdateGuardModeInfo.
  void Refresh();
  // On eGameEvent_GuardModeShowChangeBuff and for a pending offer: opens the choice.
  void ShowBuffChoice(const std::vector<GuardBuffInfo>& buffs);
  void OnChangeBuffIndex(std::int32_t index);

  // Asks for the battle screen with a guard battle; refused once every level is won.
  void OnFightBtnClick();
  // Builds the table on the first opening (levels 50 down to 1); later ones refresh the paid markers.
  void OnRewardTableBtnClick();
  void OnCloseTableBtnClick();
  // The bonus totals of this run (shown by the attribute summary).
  void OnCurrentBuffsBtnClick() const;
  void OnBuffConfirmBtnClick();
  void OnBuffRefreshBtnClick();
  // Asks for confirmation first.
  void OnReChallengeBtnClick() const;

  bool isOpen = false;
  std::string timeText;      // "GuardMode_Time" with days, hours and minutes left
  std::string weekBestText;  // shown in two labels: the screen and the reward table
  std::string levelText;     // the level to fight
  bool isFightBtnShown = true;
  bool isAllPassedShown = false;

  bool isBuffChoiceShown = false;
  std::array<GuardModeBuffUIItem, 3> buffItems{GuardModeBuffUIItem{0}, GuardModeBuffUIItem{1}, GuardModeBuffUIItem{2}};
  std::int32_t buffIndex = 0;
  bool isRefreshBtnShown = false;
  std::string refreshPriceText;

  bool isRewardTableShown = false;
  std::vector<GuardRewardUIItem> rewardRows;

  std::string titleText, fightText, rewardTableText, currentBuffsText, reChallengeText, chooseBuffText, confirmText,
      refreshText, allPassedText, paidText, weekBestLabel, levelLabel;
  // Set by the fight button; the client opens the battle screen with it and clears it.
  std::optional<Vandrel::QM::Core::BattleMode> requestBattle;

 private:
  static GuardModeUIControl* instance_;
  LabelSet labels_;
};
