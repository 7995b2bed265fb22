#include "economy/Mission.h"

#include "core/EventCenter.h"
#include "core/GeneralSettings.h"
#include "player/PlayerManager.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"
#include "support/TextKeys.h"

namespace Vandrel::QM::Core {

using Vandrel::Game::Common::Callback;
using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;

namespace {

constexpr const char* kChapterMissionKey = TextKey::Mission_Name_3;

// The key of a mission's bus listener, with the mission as owner.
enum class MissionListener { GetAdvanced };

// A claimed mission is dropped from the chain while its listener may still
// be in a running broadcast; the weak reference makes that listener inert.
Callback<> AdvanceListener(Mission& mission) {
  // Adding and removing each build a new callback, so the two are matched by owner and key, not by
  // the lambda.
  return Callback<>(&mission, MissionListener::GetAdvanced, [weak = mission.weak_from_this()] {
    if (const auto self = weak.lock()) self->GetAdvanced();
  });
}

}  // namespace

std::string Mission::MissionName() const {
  const std::string text = LanguageSetting::GetString(descriptionKey);
  if (descriptionKey == kChapterMissionKey) {
    return FormatText(text, {GeneralSettings::ConvertChapterModeLevelIDToName(targetValue)});
  }
  return FormatText(text, {targetValue});
}

void Mission::ActivitateMission() {
  // Subscribing comes before the check: a mission that finishes at once then removes a listener
  // that exists, instead of gaining one after it is done.
  EventCenter::AddListener(ListenEvent, AdvanceListener(*this));
  CheckMissionFinish();
}

void Mission::CheckMissionFinish() {
  // Reached from the bus, not through the facade's record slot.
  if (PlayerManager* player = PlayerManager::Instance()) player->missionManager.MarkChanged();
  if (UpdatePrograss) UpdatePrograss();
  if (currentPrograss >= targetValue) FinishTask();
  EventCenter::Broadcast(EGameEvent::eGameEvent_AdvanceNewTask, ID);
}

void Mission::FinishTask() {
  // The flags change before the broadcast, so a listener of the finish event can claim the reward
  // right away.
  isActive = false;
  isFinish = true;
  EventCenter::RemoveListener(ListenEvent, AdvanceListener(*this));
  EventCenter::Broadcast(EGameEvent::eGameEvent_TaskFinish, ID);
}

bool Mission::GetReward() {
  if (!isFinish || isReward) return false;
  const auto keepAlive = shared_from_this();  // AfterGetReward drops it from the chain
  PlayerManager& player = *PlayerManager::Instance();
  // Set before anything is paid or broadcast, so a second claim from a listener returns false;
  // AfterGetReward also drops only missions with this flag.
  isReward = true;
  player.GainReward(reward);
  EventCenter::Broadcast(EGameEvent::eGameEvent_TaskGetReward, ID);
  EventCenter::Broadcast(EGameEvent::eGameEvent_ShowRewardList, reward.rewardItems, std::string());
  player.AfterGetReward(ID);
  return true;
}

}  // namespace Vandrel::QM::Core
