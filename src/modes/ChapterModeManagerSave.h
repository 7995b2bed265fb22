#pragma once
#include "core/AttributesSave.h"
#include "core/ConfigLoader.h"
#include "core/SaveForm.h"
#include "modes/ChapterModeManager.h"

template <>
struct SaveForm<ChapterModeManager> {
  using T = ChapterModeManager;
  static constexpr const char* what = "the chapter mode";
  static constexpr auto fields = std::tuple{
      SaveField("levelID", &T::levelID, AsValue{}, InRange<std::int32_t>{1, ConfigLoader::ChapterModeLevelCount}),
      SaveField("curLevelMonsters", &T::curLevelMonstersAttributes),
      SaveField("levelName", &T::levelName),
      SaveField("isModePassed", &T::isModePassed),
  };
};
