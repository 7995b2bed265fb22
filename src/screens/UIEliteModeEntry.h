#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/UIRewardItem.h"
#include "core/Enums.h"
#include "core/RewardItem.h"
#include "screens/EliteModeUIItem.h"
#include "screens/LabelSet.h"

// The elite mode's entry: the level to fight and its first-win rewards, the
// level list (built on first use) and the quick-win panel. It follows the
// elite record while it exists.
class UIEliteModeEntry {
 public:
  // Shows the current level at once.
  UIEliteModeEntry();
  ~UIEliteModeEntry();
  UIEliteModeEntry(const UIEliteModeEntry&) = delete;
  UIEliteModeEntry& operator=(const UIEliteModeEntry&) = delete;

  // On show and on eGameEvent_EliteModeInfoUpdate.
  void Refresh();
  // Every frame the list is shown: its rows' texts follow a language change.
  void FollowLanguage() {
    for (const auto& row : rows) row->FollowLanguage();
  }
  // Opens the level list; the first time it creates the rows of levels 1 to 20.
  void OnFightBtnClick();
  void OnListCloseBtnClick();
  // eGameEvent_BattleEliteMode: asks for the battle screen with an elite battle.
  void OnBattleEliteMode();
  // eGameEvent_ClickMopBtnClick: offers the quick win of a level at a price.
  void OnClickMopBtnClick(std::int32_t level, std::int32_t price);
  void OnQuickWinConfirmBtnClick();
  void OnQuickWinCloseBtnClick();

  std::string levelText;  // "Level {0}" with the current level
  std::vector<UIRewardItem> firstWinRewards;
  bool isListShown = false;
  std::vector<std::unique_ptr<EliteModeUIItem>> rows;

  // The quick-win panel.
  bool isQuickWinPanelShown = false;
  bool isFreeShown = false;
  std::string priceText;
  std::vector<UIRewardItem> quickWinRewards;
  std::string remainingCountText;
  std::int32_t nowClickLevelId = 0;
  std::int32_t gemCost = 0;
  Vandrel::QM::Core::RewardItemList nowRewards;

  std::string titleText, fightText, firstWinRewardsText, quickWinText, freeText, confirmText;
  // Set by a row's fight button; the client opens the battle screen with it and clears it.
  std::optional<Vandrel::QM::Core::BattleMode> requestBattle;

 private:
  LabelSet labels_;
};
