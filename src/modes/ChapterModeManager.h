#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Attributes.h"
#include "core/RewardItem.h"

// The chapter campaign: 500 levels in chapters of 10, fought in order. The
// enemy team of the current level is generated when the level is reached and
// saved, so a lost level is fought again against the same team.
class ChapterModeManager {
 public:
  static constexpr const char* UserDataKey = "ChapterModeManager";
  static constexpr std::int32_t LevelCountPerChapter = 10;

  // Level 1 with its team.
  static ChapterModeManager Default();

  [[nodiscard]] bool IsLastLevelInChapter() const { return levelID % LevelCountPerChapter == 0; }
  [[nodiscard]] bool IsLastLevelInMode() const;

  Vandrel::QM::Core::RewardItemList GetCurLevelRewards() const;
  // Paid in addition at the last level of each chapter.
  Vandrel::QM::Core::RewardItemList GetCurChapterRewards() const;

  // The next level and its team; after the last level the mode is passed and
  // the level stays.
  void LoadNextLevel();
  // Generates the team and name of level id (replacing the saved ones); the
  // table must hold the row.
  void LoadConfig(std::int32_t id);
  // Makes toLevel the current level with a fresh team; false, changing
  // nothing, for a level outside 1 to the last.
  [[nodiscard]] bool SetChapterLevel(std::int32_t toLevel);

  std::int32_t levelID = 1;
  std::vector<Vandrel::QM::Core::HeroAttributes> curLevelMonstersAttributes;
  std::string levelName;
  bool isModePassed = false;
};
