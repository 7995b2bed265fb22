#pragma once
#include "core/RewardItemSave.h"
#include "core/SaveForm.h"
#include "growth/RuneManager.h"

template <>
struct SaveForm<Vandrel::QM::Core::RuneObject> {
  using T = Vandrel::QM::Core::RuneObject;
  using Count = InRange<std::int32_t>;
  static constexpr const char* what = "a rune";
  static constexpr auto fields = std::tuple{
      SaveField("RuneID", &T::RuneId),
      SaveField("CurLevel", &T::CurLevel, AsValue{}, Count{0, INT32_MAX}),
      SaveField("CurOrder", &T::CurOrder, AsValue{}, Count{0, T::OrdersPerLevel - 1}),
      SaveField("HasSpent", &T::HasSpentCost),
      SaveField("RuneTypeMarker", &T::RuneMarker),
      SaveField("Grade", &T::Grade),
      SaveField("baseHealth", &T::baseHealthPlus),
      SaveField("baseAttack", &T::baseAttackPlus),
      SaveField("baseDefend", &T::baseDefensePlus),
      SaveField("extras", &T::extraAttributes, AsEnumMap<Vandrel::QM::Core::AttributeMap>{}),
      SaveField("maxLevel", &T::MaxLevel, AsValue{}, Count{0, INT32_MAX}),
      SaveField("plusPerLevel", &T::plusPerLevel),
      SaveField("buyCost", &T::BuyCost),
      SaveField("OrderCount", &T::OrderCount),
      SaveField("OrederCostStart", &T::OrderCostStart),  // spelled as saved games hold it
      SaveField("OrderCostEnd", &T::OrderCostEnd),
      SaveField("breakdownOrderRefund", &T::breakdownORderRefund),
      SaveField("breakdownBaseGain", &T::breakdownBaseGain),
      SaveField("ancientExploreGain", &T::ancientExploreGain),
  };
};

template <>
struct SaveForm<Vandrel::QM::Core::RuneDailyInfo> {
  using T = Vandrel::QM::Core::RuneDailyInfo;
  static constexpr const char* what = "the day's rune refreshes";
  static constexpr auto fields = FieldsAfter<Vandrel::QM::Core::DailyInfo>(
      SaveField("FreeRefresh", &T::FreeRefresh, AsValue{}, InRange<std::int32_t>{0, T::DailyFreeRefreshes}));
};

template <>
struct SaveForm<Vandrel::QM::Core::RuneManager> {
  using T = Vandrel::QM::Core::RuneManager;
  // An offer has at most OfferSize runes.
  struct Offer {
    template <class Record>
    void Apply(const char* recordName, const char* field, std::vector<std::string>& offer,
               const std::vector<std::string>&, const Record&) const {
      if (offer.size() <= T::OfferSize) return;
      const std::string read = DumpJson(Json(offer));
      offer.resize(T::OfferSize);
      ReportRepair(recordName, field, read, DumpJson(Json(offer)));
    }
  };
  static constexpr const char* what = "the runes";
  static constexpr auto fields = std::tuple{
      SaveField("OwnRunes", &T::Runes, AsSharedList<Vandrel::QM::Core::RuneObject>{"a rune"}),
      SaveField("TodayInfo", &T::dailyInfo, AsShared{}),
      SaveField("RuneIdMarker", &T::runeMarker),
      SaveField("EquipRuneId", &T::EquipRuneId),
      SaveField("LastFreshTime", &T::LastFreshTime, AsValue{}, EventTime),
      // The waiting income is never more than the cap (nor less than nothing).
      // "ExploreBouns" spelled as saved games hold it
      SaveField("ExploreBouns", &T::ExploredBouns, AsValue{}, InRange<double>{0.0, double{T::maxProfit}}),
      SaveField("profitPerHour", &T::profitPerHour),
      SaveField("equipRunes", &T::ExploringRunesID, AsFixedArray<std::int32_t, T::ExploreSlotCount>{-1}),
      SaveField("RollRuneType", &T::RollResultArray, AsValue{}, Offer{}),
      SaveField("RollBuyState", &T::RollBuyStateArray, AsFixedArray<bool, T::OfferSize>{false}),
  };
};
