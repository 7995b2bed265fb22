#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "economy/Mission.h"

namespace Vandrel::QM::Core {

// The chain of configured missions, completed one after another: the
// missions in play and the Id of the next one to bring in.
class MissionManager {
 public:
  static constexpr const char* UserDataKey = "MissionManger";  // spelled as saved games hold it
  static constexpr std::size_t ActiveMissonCount = 1;

  // The chain at its start: nothing in play yet, mission 1 next.
  static MissionManager Default();

  // Runs once every record is loaded, since the progress rules read the
  // other managers: rebuilds each mission in play, then fills the chain.
  void Init();
  // Brings the next missions of the chain into play while there is room.
  void FillActiveMisson();
  // Target and reward from the table; an active mission also gets its kind
  // (event, progress rule, text) and starts listening.
  void FillMissonInfo(Mission& mission);
  // Drops the claimed mission with that Id and brings in the next one; a
  // mission not yet claimed stays.
  void AfterGetReward(std::int32_t Id);

  // nullptr when nothing is in play.
  std::shared_ptr<Mission> GetFirstMission() const;
  std::shared_ptr<Mission> GetTargetIdMission(std::int32_t Id) const;
  // The first mission finished and not yet claimed, or nullptr.
  std::shared_ptr<Mission> FindFinishedMission() const;

  std::int32_t NextMissonId = 1;
  std::vector<std::shared_ptr<Mission>> ActiveMissons;
};

}  // namespace Vandrel::QM::Core
