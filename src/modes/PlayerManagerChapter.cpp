// Chapter mode: forwards to the chapter record and the listener for a won and
// claimed chapter battle.
#include "modes/ChapterModeManager.h"
#include "player/PlayerManager.h"

using Vandrel::QM::Core::HeroAttributes;
using Vandrel::QM::Core::RewardItemList;

const std::vector<HeroAttributes>& PlayerManager::ChapterLevelMonstersAttributes() const {
  return chapterModeManager->curLevelMonstersAttributes;
}
RewardItemList PlayerManager::ChapterLevelRewards() const { return chapterModeManager->GetCurLevelRewards(); }
RewardItemList PlayerManager::ChapterRewards() const { return chapterModeManager->GetCurChapterRewards(); }
std::int32_t PlayerManager::ChapterLevel() const { return chapterModeManager->levelID; }
bool PlayerManager::SetChapterLevel(std::int32_t toLevel) { return chapterModeManager->SetChapterLevel(toLevel); }
const std::string& PlayerManager::ChapterLevelName() const { return chapterModeManager->levelName; }
bool PlayerManager::IsLastLevelInChapter() const { return chapterModeManager->IsLastLevelInChapter(); }
bool PlayerManager::IsLastLevelInChapterMode() const { return chapterModeManager->IsLastLevelInMode(); }
bool PlayerManager::IsChapterModePassed() const { return chapterModeManager->isModePassed; }

// The level is still the one just won: pay it (and its chapter at the end of
// one), then advance. No experience is given here.
void PlayerManager::OnChapterModeLevelPassed() {
  GainReward(chapterModeManager->GetCurLevelRewards());
  if (chapterModeManager->IsLastLevelInChapter()) GainReward(chapterModeManager->GetCurChapterRewards());
  chapterModeManager->LoadNextLevel();
}
