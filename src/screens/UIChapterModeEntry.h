#pragma once
#include <optional>
#include <string>
#include <vector>

#include "battle/UIRewardItem.h"
#include "core/Enums.h"
#include "screens/LabelSet.h"

// The chapter mode's entry: the level to fight, what it pays, the chapter
// reward and the fight button. It follows the chapter record while it exists.
class UIChapterModeEntry {
 public:
  // Shows the current level at once.
  UIChapterModeEntry();
  ~UIChapterModeEntry();
  UIChapterModeEntry(const UIChapterModeEntry&) = delete;
  UIChapterModeEntry& operator=(const UIChapterModeEntry&) = delete;

  // On show and on eGameEvent_ChapterModeInfoUpdate.
  void Refresh();
  // Asks for the battle screen with a chapter battle; refused once the mode is passed.
  void OnFightBtnClick();

  std::string levelText;  // "Level {0}" with the level's name
  std::vector<UIRewardItem> levelRewards;
  std::vector<UIRewardItem> chapterRewards;  // paid at the chapter's last level, shown at every level
  bool isFightButtonShown = false;
  std::string titleText, fightText, levelRewardsText, chapterRewardText;
  // Set by the fight button; the client opens the battle screen with it and clears it.
  std::optional<Vandrel::QM::Core::BattleMode> requestBattle;

 private:
  LabelSet labels_;
};
