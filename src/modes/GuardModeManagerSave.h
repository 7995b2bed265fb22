/*
 * Gives the save system its field lists for the guard mode and for one offered buff. Each list
 * pairs a JSON key with a member and, where needed, a form for writing the value and a range or
 * rule for it. The two buff maps go through AsBuffMap, because JSON object keys are strings while
 * the levels are integers.
 */
#pragma once
#include <string>

#include "core/ConfigLoader.h"
#include "core/ConfigTable.h"
#include "core/SaveForm.h"
#include "modes/GuardBuffInfo.h"
#include "modes/GuardModeManager.h"

// Stands before the manager's form because curGuardBuffInfos is a list of these; a specialization
// must be declared before its first use.
template <>
struct SaveForm<GuardBuffInfo> {
  using T = GuardBuffInfo;
  static constexpr const char* what = "a guard buff";
  static constexpr auto fields = std::tuple{
      SaveField("ItemGradeType", &T::ItemGradeType),
      SaveField("AttributeType", &T::AttributeType),
      SaveField("AttributeNum", &T::AttributeNum),
  };
};

template <>
struct SaveForm<GuardModeManager> {
  using T = GuardModeManager;
  // The buffs by the level that gave them, {"3":{"Health":..}}; null for none.
  struct AsBuffMap {
    Json Write(const T::BuffMap& buffs) const {
      if (buffs.empty()) return nullptr;
      Json object = Json::object();
      for (const auto& [level, buff] : buffs) object[std::to_string(level)] = Vandrel::QM::Core::EnumMapToJson(buff);
      return object;
    }
    // Null, which Write gives for an empty map, leaves buffs as it is. Any other value must be an
    // object: the key "3" fills buffs[3], and a key that is not an integer is skipped without an
    // error.
    void Read(const Json& json, T::BuffMap& buffs) const {
      if (json.is_null()) return;
      RequireObject(json, "the guard buffs");
      for (const auto& [key, value] : json.items()) {
        const std::optional<int> level = CellText::ParseInt(key);
        if (level) Vandrel::QM::Core::EnumMapFromJson(value, buffs[*level]);
      }
    }
  };
  using Level = InRange<std::int32_t>;
  static constexpr const char* what = "the guard mode";
  // The key getRewardLevel differs from its member getRewardLevels; renaming a key would cut the
  // link to existing saves.
  static constexpr auto fields = std::tuple{
      SaveField("levelID", &T::levelID, AsValue{}, Level{0, ConfigLoader::GuardModeLevelCount}),
      SaveField("weekLevelID", &T::weekLevelID, AsValue{}, Level{0, ConfigLoader::GuardModeLevelCount}),
      SaveField("addBasics", &T::addBasicAttributes, AsBuffMap{}),
      SaveField("addSpecials", &T::addSpecialAttributes, AsBuffMap{}),
      SaveField("isAllLevelPassed", &T::isAllLevelPassed),
      SaveField("modeStartTime", &T::modeStartTime, AsValue{}, EventTime),
      SaveField("modeEndTime", &T::modeEndTime, AsValue{}, EventTime),
      SaveField("canRefresh", &T::canRefresh),
      SaveField("curGuardBuffInfos", &T::curGuardBuffInfos, AsValueOrNullWhenEmpty{}),
      SaveField("getRewardLevel", &T::getRewardLevels),
      // 0 from a new week until its first challenge.
      SaveField("startChallengePlayerLv", &T::startChallengePlayerLv, AsValue{}, Level{0, ConfigLoader::MaxPlayerLv}),
      SaveField("isSetStartChallengePlayerLv", &T::isSetStartChallengePlayerLv),
  };
};
