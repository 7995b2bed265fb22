#pragma once
#include "core/ConfigLoader.h"
#include "core/SaveForm.h"
#include "modes/EliteModeManager.h"

template <>
struct SaveForm<EliteModeManager> {
  using T = EliteModeManager;
  static constexpr const char* what = "the elite mode";
  static constexpr auto fields = std::tuple{
      SaveField("levelID", &T::levelID, AsValue{}, InRange<std::int32_t>{1, ConfigLoader::EliteModeLevelCount}),
      SaveField("isAllLevelPassed", &T::isAllLevelPassed),
      SaveField("preQuickWinTime", &T::preQuickWinTime, AsValue{}, EventTime),
      SaveField("quickWinCount", &T::quickWinCount, AsValue{}, InRange<std::int32_t>{0, T::QuickWinMaxCount}),
  };
};
