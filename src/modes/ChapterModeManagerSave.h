#pragma once
#include "core/AttributesSave.h"
#include "core/ConfigLoader.h"
#include "core/ItemHelper.h"
#include "core/SaveForm.h"
#include "modes/ChapterModeManager.h"

template <>
struct SaveForm<ChapterModeManager> {
  using T = ChapterModeManager;
  // A monster of no hero class has no class skill to fight with.
  static bool KeepMonster(const Vandrel::QM::Core::HeroAttributes& monster, const Json& value) {
    if (Vandrel::QM::Core::ItemHelper::IsHeroType(monster.itemType)) return true;
    ReportDropped("ChapterModeManager: a monster of no hero class is dropped: " + DumpJson(value));
    return false;
  }
  static constexpr const char* what = "the chapter mode";
  // A level without its team could not be fought: it gets the level's team from the table.
  static void Complete(ChapterModeManager& chapter) {
    if (!chapter.curLevelMonstersAttributes.empty()) return;
    chapter.LoadConfig(chapter.levelID);
    ReportRepair(what, "curLevelMonsters", "an empty team", "the level's team from the table");
  }
  static constexpr auto fields = std::tuple{
      SaveField("levelID", &T::levelID, AsValue{}, InRange<std::int32_t>{1, ConfigLoader::ChapterModeLevelCount}),
      SaveField("curLevelMonsters", &T::curLevelMonstersAttributes,
                AsRecordList<Vandrel::QM::Core::HeroAttributes>{"a monster", KeepMonster}),
      SaveField("levelName", &T::levelName),
      SaveField("isModePassed", &T::isModePassed),
  };
};
