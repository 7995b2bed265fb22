#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/EventPayloads.h"
#include "core/RewardItem.h"

namespace Vandrel::QM::Core {

// One goal of the mission chain. While active it listens to ListenEvent;
// on each event it counts up or re-reads the player's state, and it finishes
// once its progress reaches the target. Always held by a shared_ptr: the bus
// reaches it through a weak reference.
class Mission : public std::enable_shared_from_this<Mission> {
 public:
  Mission() = default;
  // GetAdvanced and UpdatePrograss act on this very mission.
  Mission(const Mission&) = delete;
  Mission& operator=(const Mission&) = delete;

  // The localized text of descriptionKey with the target (a chapter level's
  // display name for chapter missions).
  std::string MissionName() const;

  // Subscribes GetAdvanced to ListenEvent, then checks at once: a state kind
  // may have reached its target before the mission came into play.
  void ActivitateMission();
  void CheckMissionFinish();
  // Stops listening (also from inside the broadcast that finished it).
  void FinishTask();
  // Pays a finished mission once and brings the next one into play; false,
  // changing nothing, for a mission not finished or already claimed.
  [[nodiscard]] bool GetReward();

  std::int32_t ID = 0;
  std::string descriptionKey;
  bool isActive = false;
  bool isFinish = false;
  bool isReward = false;
  std::int32_t currentPrograss = 0;

  // Not saved: rebuilt from the configuration.
  std::int32_t targetValue = 0;
  RewardItemList reward;
  Vandrel::Game::Common::EventOf<> ListenEvent = Vandrel::Game::Common::EGameEvent::None;
  std::function<void()> GetAdvanced;
  // May do nothing (a pure counter).
  std::function<void()> UpdatePrograss;
};

}  // namespace Vandrel::QM::Core
