/*
 * Maps the jewel classes to their saved form: each SaveForm pairs a saved name with a member. The
 * manager's form nests the other two, storing the equipped table through the table form and the
 * owned jewels as a list that KeepJewel filters.
 */
#pragma once
#include <fmt/format.h>

#include "core/SaveForm.h"
#include "growth/JewelManager.h"

template <>
struct SaveForm<Vandrel::QM::Core::JewelItem> {
  using T = Vandrel::QM::Core::JewelItem;
  static constexpr const char* what = "a jewel";
  static constexpr auto fields = std::tuple{
      SaveField("InventoryId", &T::InventoryId),
      SaveField("jewelType", &T::JewelType),
      SaveField("Grade", &T::Grade),
      SaveField("Value", &T::AttributeValue),
      SaveField("ExtraValue", &T::ExtraAttributes, AsEnumMap<Vandrel::QM::Core::AttributeMap>{}),
      SaveField("Star", &T::ExtraStar),
      SaveField("EquipState", &T::EquipState),
  };
};

template <>
struct SaveForm<Vandrel::QM::Core::JewelTableItem> {
  using T = Vandrel::QM::Core::JewelTableItem;
  static constexpr const char* what = "a jewel table";
  static constexpr auto fields = std::tuple{SaveField("JewelTableType", &T::jewelTableType)};
};

template <>
struct SaveForm<Vandrel::QM::Core::JewelManager> {
  using T = Vandrel::QM::Core::JewelManager;
  using Jewel = Vandrel::QM::Core::JewelItem;
  /* Decides per loaded jewel whether it stays. One that IsPossibleJewel refuses is reported with
     its JSON, so the log shows what was lost, and false leaves it out. */
  static bool KeepJewel(const Jewel& jewel, const Json& value) {
    if (Vandrel::QM::Core::IsPossibleJewel(jewel)) return true;
    ReportDropped(fmt::format("JewelManager: a jewel that cannot exist is dropped: {}", DumpJson(value)));
    return false;
  }
  static constexpr const char* what = "the jewels";
  /* Saved names need not match the members: MergeCount is stored as DrawCount. Renaming a string
     here cuts existing saves off from that value. */
  static constexpr auto fields = std::tuple{
      SaveField("DrawCount", &T::MergeCount, AsValue{}, InRange<std::int32_t>{0, INT32_MAX}),
      SaveField("JewelTable", &T::EquippedJewelTable),
      SaveField("UnlockJewelTable", &T::UnlockJewelTables),
      SaveField("Jewels", &T::OwnJewels, AsSharedList<Jewel>{"a jewel", KeepJewel}),
      SaveField("JewelId", &T::GenrateJewelId, AsValue{}, InRange<std::int32_t>{0, INT32_MAX}),
  };
};
