// Missions: forwards to the mission chain.
#include "economy/MissionManager.h"
#include "player/PlayerManager.h"

using Vandrel::QM::Core::Mission;

std::shared_ptr<Mission> PlayerManager::GetTopMission() const { return missionManager->GetFirstMission(); }
std::shared_ptr<Mission> PlayerManager::GetMissionById(std::int32_t Id) const {
  return missionManager->GetTargetIdMission(Id);
}
// Mission::GetReward calls this after setting isReward; the chain drops only claimed missions, so
// an earlier call would leave the mission in play.
void PlayerManager::AfterGetReward(std::int32_t Id) { missionManager->AfterGetReward(Id); }
