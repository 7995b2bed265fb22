// Simulated arena: forwards to the arena record and the challenge action.
#include "modes/SimPVPManager.h"
#include "player/PlayerManager.h"

using Vandrel::QM::Core::HeroAttributes;
using Vandrel::QM::Core::MaterialItemType;

// Picks the opponent whose team ChallengeTargetTeam builds; until one is set, that team is empty.
void PlayerManager::SetChallengingPlayer(std::shared_ptr<FakePlayer> player) {
  simPVPManager->ChallengingPlayer = std::move(player);
}
std::vector<HeroAttributes> PlayerManager::ChallengeTargetTeam() const {
  return simPVPManager->curChallengingAttributes();
}
void PlayerManager::RefreshPVPRank() { simPVPManager->FreshRankInfo(); }
// Draws from the ranks already set, so after a score change RefreshPVPRank must come first. The
// true makes the manager broadcast the refresh event once the new offer stands.
void PlayerManager::RefreshChallengePlayer() { simPVPManager->FreshChallengePlayer(true); }

bool PlayerManager::StartChallenge(std::int32_t opponentId) {
  std::shared_ptr<FakePlayer> opponent = simPVPManager->OfferedPlayer(opponentId);
  // The offer is looked up first, and || stops there on nullptr, so an Id that is not on offer
  // costs no ArenaEntry. The opponent is set only after the entry is paid.
  if (!opponent || !SubMaterialItem(MaterialItemType::ArenaEntry, 1)) return false;
  SetChallengingPlayer(std::move(opponent));
  return true;
}

SimPVPManager::FakePlayerList PlayerManager::GetChallengePlayerList() const {
  return simPVPManager->ChallengePlayerList();
}
SimPVPManager::PlayerList PlayerManager::GetTopPlayer() const { return simPVPManager->ShowTopPlayer(); }
const std::shared_ptr<Player>& PlayerManager::PVPMyInfo() const { return simPVPManager->MyScore; }
const std::shared_ptr<FakePlayer>& PlayerManager::ChallengingPlayer() const { return simPVPManager->ChallengingPlayer; }
