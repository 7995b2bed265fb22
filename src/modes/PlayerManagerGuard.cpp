// Guard mode: forwards to the guard record and the listener for a won and
// claimed guard battle.
#include "modes/GuardModeManager.h"
#include "player/PlayerManager.h"

using Vandrel::QM::Core::AttributeMap;
using Vandrel::QM::Core::HeroAttributes;
using Vandrel::QM::Core::RewardItemList;

std::int32_t PlayerManager::GuardModeCurLevelID() const { return guardModeManager->levelID; }
std::int32_t PlayerManager::GuardModeMaxLevelID() const { return GuardModeManager::MaxLevelID(); }
std::int32_t PlayerManager::GuardModeCurWeekLevelID() const { return guardModeManager->weekLevelID; }
// The player's level is read at each call, so the monsters asked for follow a level gained since
// the last one.
std::vector<HeroAttributes> PlayerManager::GuardModeLevelMonstersAttributes() {
  return guardModeManager->GetCurLevelMonstersAttributes(PlayerLv());
}
// Answers for whichever level is passed in, through a static function that cannot see the run.
// GetGuardModeCurLevelRewards asks the run itself and can come back empty.
RewardItemList PlayerManager::GetGuardModeWeeklyRewards(std::int32_t levelID) const {
  return GuardModeManager::GetWeeklyRewards(levelID);
}
std::optional<RewardItemList> PlayerManager::GetGuardModeCurLevelRewards() const {
  return guardModeManager->GetCurLevelRewards();
}
AttributeMap PlayerManager::GetGuardModeBasicAllAttributes() const { return guardModeManager->GetBasicAllAttributes(); }
AttributeMap PlayerManager::GetGuardModeSpecialAllAttributes() const {
  return guardModeManager->GetSpecialAllAttributes();
}
// Neither buffIndex nor levelId is checked here; the manager's answer is passed back as it is.
bool PlayerManager::ChooseGuardModeBuff(std::int32_t buffIndex, std::int32_t levelId) {
  return guardModeManager->ChangeBuff(buffIndex, levelId);
}
bool PlayerManager::GuardModeCanRefreshBuff() const { return guardModeManager->canRefresh; }
bool PlayerManager::RefreshGuardModeBuff() { return guardModeManager->RefreshSpecialAttributes(*baseDataManager); }
std::int32_t PlayerManager::RefreshModeBuffGemCost() const { return GuardModeManager::costGem; }
// A reference to the manager's own list, not a copy: a caller that needs the offers as they were
// before a later change must copy them.
const std::vector<GuardBuffInfo>& PlayerManager::CurGuardModeBuffs() const {
  return guardModeManager->curGuardBuffInfos;
}
bool PlayerManager::IsGetGuardModeLevelReward(std::int32_t level) const {
  return guardModeManager->IsGetLevelReward(level);
}
// leftTime is handed on by reference, so the manager can fill it in beside the returned bool.
bool PlayerManager::GuardModeNeedCheck(TimeSpan& leftTime) { return guardModeManager->NeedCheck(leftTime); }
std::int32_t PlayerManager::GetStartChallengePlayerLv() const { return guardModeManager->startChallengePlayerLv; }
void PlayerManager::GuardModeReChallenge() { guardModeManager->ReChallenge(); }

// A level already paid this week pays nothing, but the run still advances
// and offers its buff.
void PlayerManager::OnGuradModeLevelPassed() {
  // GetCurLevelRewards takes no level and answers for the one the run stands on, so it has to be
  // asked before LoadNextLevel. An empty optional skips only GainReward; LoadNextLevel stays
  // outside the if so that the run moves on either way.
  if (const auto rewards = guardModeManager->GetCurLevelRewards()) GainReward(*rewards);
  guardModeManager->LoadNextLevel();
}
