/*
 * Gives the save system its field lists for a hero-road run, the day's counters and the manager
 * that holds both. The manager's form reaches the other two through shared pointers, so their
 * forms stand before it. Several keys differ from their members, such as AccessMarker for
 * FinishedSlot.
 */
#pragma once
#include "core/RewardItemSave.h"
#include "core/SaveForm.h"
#include "modes/CellPosSave.h"
#include "modes/HeroModeManager.h"
#include "modes/HeroRoadContent.h"

template <>
struct SaveForm<Vandrel::QM::Core::HeroRoadContent> {
  using T = Vandrel::QM::Core::HeroRoadContent;
  static constexpr const char* what = "a hero-road run";
  /* Holds only what cannot be worked out again. HeroRoad and the values from the tables are left
     out; ReadData rebuilds them from Map, levelDifficulty and BaseLevel, so it must run after
     loading. */
  static constexpr auto fields = std::tuple{
      SaveField("levelDifficulty", &T::LevelDifficuty),
      SaveField("BaseLevel", &T::BaseLevel),
      SaveField("Size", &T::Size),
      SaveField("currentSlot", &T::CurrentSlot),
      SaveField("AccessMarker", &T::FinishedSlot),
      SaveField("CurrentRoomResolve", &T::ResolveCurrentRoom),
      SaveField("Map", &T::HeroRoadList, AsPairList{}),
      SaveField("Reward", &T::currentRoomReward),
      SaveField("Modify", &T::Buff, AsEnumMap<Vandrel::QM::Core::AttributeMap>{}),
      SaveField("FreeSlotMove", &T::FreeSlotMove, AsValue{}, InRange<std::int32_t>{0, INT32_MAX}),
  };
};

template <>
struct SaveForm<Vandrel::QM::Core::DailyHeroRoadInfo> {
  using T = Vandrel::QM::Core::DailyHeroRoadInfo;
  using Count = InRange<std::int32_t>;
  /* Rules out negative counts but sets no daily maximum; PaidPrice gives no price for a count
     beyond its list. */
  static constexpr Count Counted{0, INT32_MAX};
  static constexpr const char* what = "the day's hero-road actions";
  /* The fields of the DailyInfo base go first, followed by the counters added here. */
  static constexpr auto fields = FieldsAfter<Vandrel::QM::Core::DailyInfo>(
      SaveField("TodayFreeToRefresh", &T::TodayFreeToRefresh, AsValue{}, Counted),
      SaveField("TodayPayToRefresh", &T::TodayPayToRefresh, AsValue{}, Counted),
      SaveField("TodayFreeToExplode", &T::TodayFreeToExplode, AsValue{}, Counted),
      SaveField("TodayPayToExplode", &T::TodayPayToExplode, AsValue{}, Counted));
};

template <>
struct SaveForm<Vandrel::QM::Core::HeroModeManager> {
  using T = Vandrel::QM::Core::HeroModeManager;
  static constexpr const char* what = "the hero road";
  /* Content is null between runs and DailyInfo until the first check, hence the shared-pointer
     form for both. */
  static constexpr auto fields = std::tuple{
      SaveField("CurContent", &T::Content, AsShared{}),
      SaveField("DailyInfo", &T::DailyInfo, AsShared{}),
      SaveField("DifficultyChoices", &T::DifficultyChoices),
      SaveField("DifficultyChoicesUse", &T::DifficultyChoicesUse),
  };
};
