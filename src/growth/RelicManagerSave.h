/*
 * Maps relic progress to named save fields, one form per type. The manager's form is the outermost
 * and holds the relics as a list of records and the day's rolls behind a shared pointer. Costs,
 * weights and values from the relic table are left out, so ReadData has to refill them after
 * loading.
 */
#pragma once
#include "core/RewardItemSave.h"
#include "core/SaveForm.h"
#include "growth/RelicManager.h"

template <>
struct SaveForm<Vandrel::QM::Core::RelicObject> {
  using T = Vandrel::QM::Core::RelicObject;
  using Count = InRange<std::int32_t>;
  static constexpr const char* what = "a relic";
  // The table's level cap is applied once the relic meets its row (OnRefreshData).
  static constexpr auto fields = std::tuple{
      SaveField("RelicType", &T::relicType),
      SaveField("CurrentLevel", &T::CurrentLevel, AsValue{}, Count{0, INT32_MAX}),
      SaveField("CurrentDebris", &T::CurrentDebris, AsValue{}, Count{0, INT32_MAX}),
      SaveField("SumDebris", &T::AccumulateDebris, AsValue{}, Count{0, INT32_MAX}),
      SaveField("isUnlock", &T::isUnlock),
  };
};

template <>
struct SaveForm<Vandrel::QM::Core::RelicRollDailyInfo> {
  using T = Vandrel::QM::Core::RelicRollDailyInfo;
  static constexpr const char* what = "the day's relic rolls";
  // FreeRoll joins the fields of the base daily record; its range of 0 to 3 ends at the daily
  // allowance.
  static constexpr auto fields = FieldsAfter<Vandrel::QM::Core::DailyInfo>(
      SaveField("FreeRoll", &T::FreeRoll, AsValue{}, InRange<std::int32_t>{0, T::DailyFreeRolls}));
};

template <>
struct SaveForm<Vandrel::QM::Core::RelicManager> {
  using T = Vandrel::QM::Core::RelicManager;
  using Relic = Vandrel::QM::Core::RelicObject;
  using Type = Vandrel::QM::Core::RelicType;
  static constexpr const char* what = "the relics";
  // UnlockCount starts at 1 because a new manager already has one slot, and ends at 3, the length
  // of CurrentEquipRelicType.
  static constexpr auto fields = std::tuple{
      SaveField("DrawCount", &T::DrawCount, AsValue{}, InRange<std::int32_t>{0, INT32_MAX}),
      SaveField("UnlockCount", &T::UnlockedSlotNumber, AsValue{}, InRange<std::int32_t>{1, T::RelicSlotCount}),
      SaveField("EquippedRelic", &T::CurrentEquipRelicType, AsFixedArray<Type, T::RelicSlotCount>{Type::None}),
      SaveField("RelicInfo", &T::Relics, AsRecordList<Relic>{"a relic"}),
      SaveField("TodayInfo", &T::TodayRelicInfo, AsShared{}),
  };
};
