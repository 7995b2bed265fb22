/*
 * Lists the JSON fields under which the chest and its upgrade track are saved, each tied to a
 * member and, where needed, to a converter or a range. The chest's form holds the track as a
 * nested record. The roll ranges and their sum are saved as well, and the chest's timer is not, so
 * a newly built chest starts it at 0.
 */
#pragma once
#include "core/ConfigLoader.h"
#include "core/SaveForm.h"
#include "player/TreasureManager.h"

template <>
struct SaveForm<TreasureUpgradeInfo> {
  using T = TreasureUpgradeInfo;
  using Odds = AsEnumMap<T::GradeOdds>;
  static constexpr const char* what = "the chest's upgrade";
  static constexpr auto fields = std::tuple{
      SaveField("orderCount", &T::orderCount),
      SaveField("purchasedOrderCount", &T::purchasedOrderCount),
      SaveField("orderCost", &T::orderCost),
      SaveField("upgradeTimeCost", &T::upgradeTimeCost),
      SaveField("genGradeProbablityDict", &T::genGradeProbablityDict, Odds{}),  // spelled as saved games hold it
      // "genGradeProbablityNextLvDict" spelled as saved games hold it
      SaveField("genGradeProbablityNextLvDict", &T::genGradeProbablityNextLvDict, Odds{}),
      SaveField("isMaxLv", &T::isMaxLv),
      SaveField("isUpgrading", &T::isUpgrading),
      SaveField("upgradeStartTime", &T::upgradeStartTime),
  };
};

template <>
struct SaveForm<TreasureManager> {
  using T = TreasureManager;
  using Ranges = std::map<Vandrel::QM::Core::ItemGrade, T::GradeRange>;
  static constexpr const char* what = "the chest";
  // The level's range ends at MaxTreasureLv, which is also where Update stops raising it.
  static constexpr auto fields = std::tuple{
      SaveField("treasureLv", &T::treasureLv, AsValue{}, InRange<std::int32_t>{1, ConfigLoader::MaxTreasureLv}),
      SaveField("genGradeDict", &T::genGradeDict,
                AsEnumMapOf<Ranges>{[](const T::GradeRange& range) { return PairToJson(range); },
                                    [](const Json& value) -> std::optional<T::GradeRange> {
                                      // The range 1 to 0 is empty: if PairFromJson leaves it as it
                                      // is, GenRandomGrade cannot pick that grade. The converter
                                      // itself does not return nullopt.
                                      T::GradeRange range{1, 0};
                                      PairFromJson(value, range);
                                      return range;
                                    }}),
      SaveField("sumWeight", &T::sumWeight),
      SaveField("upgradeInfo", &T::upgradeInfo, AsRecord{}),
  };
};
