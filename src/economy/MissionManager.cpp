#include "economy/MissionManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "core/ConfigLoader.h"
#include "core/EventCenter.h"
#include "engine/GameLog.h"
#include "growth/BadgeManager.h"
#include "player/PlayerManager.h"

namespace Vandrel::QM::Core {

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;

namespace {

// How a kind re-reads its progress from the player's state; nullptr for a
// pure counter, which adds one per event instead.
using ProgressRule = std::int32_t (*)(const PlayerManager& player, std::int32_t target);

struct MissionKind {
  Vandrel::Game::Common::EventOf<> listenEvent;
  ProgressRule progress;
};

// By missionType 1 to 10. Chapter and elite missions count the levels passed
// (the facade's listener has already advanced the level when theirs runs);
// merges and relic rolls show at most the target.
constexpr std::array<MissionKind, 10> kMissionKinds{{
    {EGameEvent::eGameEvent_OpenChest, nullptr},
    {EGameEvent::eGameEvent_PlayerLevelUp, [](const PlayerManager& player, std::int32_t) { return player.PlayerLv(); }},
    {EGameEvent::eGameEvent_ChapterModeLevelPassed,
     [](const PlayerManager& player, std::int32_t) { return player.ChapterLevel() - 1; }},
    {EGameEvent::eGameEvent_TreasureUpgradeFinished,
     [](const PlayerManager& player, std::int32_t) { return player.TreasureLv(); }},
    {EGameEvent::eGameEvent_EliteModeLevelPassed,
     [](const PlayerManager& player, std::int32_t) { return player.EliteModeCurLevelID() - 1; }},
    {EGameEvent::eGameEvent_JewelEquip,
     [](const PlayerManager& player, std::int32_t) { return static_cast<std::int32_t>(player.EquipJewels().size()); }},
    {EGameEvent::eGameEvent_SynJewel,
     [](const PlayerManager& player, std::int32_t target) { return std::min(player.JewelMergeCount(), target); }},
    {EGameEvent::eGameEvent_RuneEquip, nullptr},
    {EGameEvent::eGameEvent_ActiveBadge,
     [](const PlayerManager& player, std::int32_t) {
       const auto& badges = player.BadgeInfo();
       // Every entry's pointer is dereferenced, so the badge map must not hold null ones.
       return static_cast<std::int32_t>(
           std::count_if(badges.begin(), badges.end(), [](const auto& entry) { return entry.second->isUnlock; }));
     }},
    {EGameEvent::eGameEvent_RollRelic,
     [](const PlayerManager& player, std::int32_t target) { return std::min(player.RelicRollCount(), target); }},
}};

const MissionKind& KindOf(const ConfigRow& row) {
  const int missionType = row.Int("missionType");
  // The range is checked before the type becomes an index: type 1 is entry 0 and type 10 is entry
  // 9.
  if (missionType < 1 || missionType > static_cast<int>(kMissionKinds.size())) {
    row.Fail("missionType", fmt::format("{} is not a mission kind 1 to {}", missionType, kMissionKinds.size()));
  }
  return kMissionKinds[static_cast<std::size_t>(missionType - 1)];
}

// IDs run from 1 to the count inclusive. A saved mission without an ID keeps the default 0 and so
// falls outside the chain.
bool IsInChain(std::int32_t id) { return id >= 1 && id <= ConfigLoader::MissonsCount; }

}  // namespace

MissionManager MissionManager::Default() { return MissionManager(); }

void MissionManager::Init() {
  // A save may name missions the chain does not have; they cannot be played.
  NextMissonId = std::max(NextMissonId, 1);
  // This has to come before the fill below, which looks up the table row of each remaining ID.
  std::erase_if(ActiveMissons, [](const std::shared_ptr<Mission>& mission) {
    if (IsInChain(mission->ID)) return false;
    GameLog::LogError(fmt::format("MissionManager: mission {} is not in the chain and is dropped", mission->ID));
    return true;
  });
  // A copy: a mission that finishes here broadcasts, and listeners may claim it.
  const auto inPlay = ActiveMissons;
  for (const auto& mission : inPlay) FillMissonInfo(*mission);
  // Covers a new game and a save with nothing in play; a restored mission, even one waiting for
  // its claim, already takes the single place.
  FillActiveMisson();
}

void MissionManager::FillActiveMisson() {
  // Ends for good once the last ID has been handed out and NextMissonId is one above the count.
  while (ActiveMissons.size() < ActiveMissonCount && NextMissonId <= ConfigLoader::MissonsCount) {
    auto mission = std::make_shared<Mission>();
    // The Id is taken before the mission can finish, so that a claim made
    // by a listener of its events never brings the same Id in twice.
    mission->ID = NextMissonId++;
    // Without this flag FillMissonInfo would return early and the mission would never listen.
    mission->isActive = true;
    // The mission joins the chain before it is filled in, because it may finish during that call
    // and a listener can only find and claim it here.
    ActiveMissons.push_back(mission);
    FillMissonInfo(*mission);
    // Follows even when the mission has just finished, so listeners may see its finish event
    // before this one.
    EventCenter::Broadcast(EGameEvent::eGameEvent_ActiveNewTask, mission->ID);
  }
}

void MissionManager::FillMissonInfo(Mission& mission) {
  const ConfigRow& row = ConfigLoader::GetMissionIDDict(mission.ID);
  // Target and reward are set for finished missions too, since the reward still has to be paid
  // after a reload.
  mission.targetValue = row.Int("targetValue");
  mission.reward = RewardItemList({RewardItem(row.Read<MaterialItemType>("rewardType"), row.Int("rewardNum"))});
  if (!mission.isActive) return;  // finished, waiting for its claim

  const MissionKind& kind = KindOf(row);
  mission.ListenEvent = kind.listenEvent;
  mission.descriptionKey = fmt::format("Mission_Name_{}", row.Int("missionType"));
  if (kind.progress != nullptr) {
    // The closures hold a plain reference to the mission that stores them. That works because a
    // Mission cannot be copied and they are its own members; a shared_ptr here would make it keep
    // itself alive.
    mission.UpdatePrograss = [&mission, rule = kind.progress] {
      mission.currentPrograss = rule(*PlayerManager::Instance(), mission.targetValue);
    };
    mission.GetAdvanced = [&mission] { mission.CheckMissionFinish(); };
  } else {
    // With no rule to run, CheckMissionFinish leaves the count as it is, so activation adds
    // nothing and a saved count carries on. With target 3 and a saved count of 2, the next event
    // finishes the mission.
    mission.UpdatePrograss = nullptr;
    mission.GetAdvanced = [&mission] {
      ++mission.currentPrograss;
      mission.CheckMissionFinish();
    };
  }
  // Must stay last: it can finish the mission on the spot, which needs the target, reward, event
  // and both functions in place.
  mission.ActivitateMission();
}

void MissionManager::AfterGetReward(std::int32_t Id) {
  std::erase_if(ActiveMissons,
                [Id](const std::shared_ptr<Mission>& mission) { return mission->ID == Id && mission->isReward; });
  FillActiveMisson();
}

std::shared_ptr<Mission> MissionManager::GetFirstMission() const {
  return ActiveMissons.empty() ? nullptr : ActiveMissons.front();
}

std::shared_ptr<Mission> MissionManager::GetTargetIdMission(std::int32_t Id) const {
  const auto it = std::find_if(ActiveMissons.begin(), ActiveMissons.end(),
                               [Id](const std::shared_ptr<Mission>& mission) { return mission->ID == Id; });
  return it == ActiveMissons.end() ? nullptr : *it;
}

std::shared_ptr<Mission> MissionManager::FindFinishedMission() const {
  const auto it = std::find_if(ActiveMissons.begin(), ActiveMissons.end(), [](const std::shared_ptr<Mission>& mission) {
    return mission->isFinish && !mission->isReward;
  });
  return it == ActiveMissons.end() ? nullptr : *it;
}

}  // namespace Vandrel::QM::Core
