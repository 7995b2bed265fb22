/*
 * Ties the members of the store's state to the names they are saved under, as compile-time tables.
 * There is one SaveForm specialization per record type, each pairing a name with a member pointer.
 * The manager's table draws on the other two: its goods are a list of Store records, and its
 * exchanges are a GemExchangeDaily.
 */
#pragma once
#include "core/SaveForm.h"
#include "economy/GemExchangeDaily.h"
#include "economy/Store.h"
#include "economy/StoreInfoManager.h"

/* Four of the five names differ from their members (storeItemNum stands for itemNum). Renaming a
   member therefore leaves the saved name alone, while editing a string changes the save's form. */
template <>
struct SaveForm<Vandrel::QM::Core::Store> {
  using T = Vandrel::QM::Core::Store;
  static constexpr const char* what = "a mystery good";
  static constexpr auto fields = std::tuple{
      SaveField("storeItemType", &T::materialItemType),
      SaveField("storeItemNum", &T::itemNum),
      SaveField("storeItemValue", &T::itemValue),
      SaveField("storeDiscountWeight", &T::discountWeight),
      SaveField("isBuy", &T::isBuy),
  };
};

template <>
struct SaveForm<Vandrel::QM::Core::GemExchangeDaily> {
  using T = Vandrel::QM::Core::GemExchangeDaily;
  static constexpr const char* what = "the day's exchanges";
  static constexpr auto fields = std::tuple{
      SaveField("AncientDebrisCount", &T::AncientDebrisCount),
      SaveField("AncientEssenceCount", &T::AncientEssenceCount),
      SaveField("HeroProofBCount", &T::HeroProofBCount),
      SaveField("HeroProofSCount", &T::HeroProofSCount),
      SaveField("HeroProofSSRCount", &T::HeroProofSSRCount),
      SaveField("SecretStoneACount", &T::SecretStoneACount),
      SaveField("SecretStoneSSCount", &T::SecretStoneSSCount),
  };
};

template <>
struct SaveForm<Vandrel::QM::Core::StoreInfoManager> {
  using T = Vandrel::QM::Core::StoreInfoManager;
  static constexpr const char* what = "the store";
  static constexpr auto fields = std::tuple{
      SaveField("TodayStores", &T::TodayStores, AsRecordList<Vandrel::QM::Core::Store>{"a mystery good"}),
      SaveField("FreeRefresh", &T::FreeRefresh),
      SaveField("ResetDataTime", &T::ResetDataTime, AsValue{}, EventTime),
      SaveField("gemExchangeDailyInfo", &T::gemExchangeDailyInfo),
  };
};
