/*
 * Lists which members of a mission and of the mission chain are saved, and under which names.
 * Target, reward, event and callbacks are left out, because MissionManager::Init rebuilds them
 * from the configuration by mission ID.
 */
#pragma once
#include "core/SaveForm.h"
#include "economy/Mission.h"
#include "economy/MissionManager.h"

template <>
struct SaveForm<Vandrel::QM::Core::Mission> {
  using T = Vandrel::QM::Core::Mission;
  static constexpr const char* what = "a mission";
  static constexpr auto fields = std::tuple{
      SaveField("ID", &T::ID),
      SaveField("descriptionKey", &T::descriptionKey),
      SaveField("isActive", &T::isActive),
      SaveField("isFinish", &T::isFinish),
      SaveField("isReward", &T::isReward),
      // "currentPrograss" spelled as saved games hold it
      SaveField("currentPrograss", &T::currentPrograss, AsValue{}, InRange<std::int32_t>{0, INT32_MAX}),
  };
};

template <>
struct SaveForm<Vandrel::QM::Core::MissionManager> {
  using T = Vandrel::QM::Core::MissionManager;
  static constexpr const char* what = "the missions";
  // The strings are the saved names, so a member can be renamed freely, but changing a string
  // loses touch with existing saves.
  static constexpr auto fields = std::tuple{
      SaveField("NextMissonID", &T::NextMissonId),  // spelled as saved games hold it
      // "MissonData" spelled as saved games hold it
      SaveField("MissonData", &T::ActiveMissons, AsSharedList<Vandrel::QM::Core::Mission>{"a mission"}),
  };
};
