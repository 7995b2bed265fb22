#pragma once
#include "core/ConfigLoader.h"
#include "core/ItemHelper.h"
#include "core/ItemSave.h"
#include "core/SaveForm.h"
#include "player/ItemManager.h"

template <>
struct SaveForm<ItemManager> {
  using T = ItemManager;
  using Item = Vandrel::QM::Core::Item;
  // An item without attributes, a hero of no hero class, or an item the
  // tables do not name could not be shown, sold, counted or fight: its slot
  // is emptied, with a logged error.
  static std::optional<std::shared_ptr<Item>> ReadSlot(const Json& value) {
    if (value.is_null()) return std::nullopt;  // an empty slot
    auto item = std::make_shared<Item>();
    RequireObject(value, "an equipped item").get_to(*item);
    if (!item->heroAttributes && !item->specialAttributes) {
      ReportDropped("ItemManager: an equipped item without attributes is dropped: " + item->nameKey);
      return std::nullopt;
    }
    if (item->heroAttributes && !Vandrel::QM::Core::ItemHelper::IsHeroType(item->heroAttributes->itemType)) {
      ReportDropped("ItemManager: an equipped hero of no hero class is dropped: " + item->nameKey);
      return std::nullopt;
    }
    if (!ConfigLoader::HasItemResources(item->nameKey)) {
      ReportDropped("ItemManager: an equipped item the tables do not name is dropped: " + item->nameKey);
      return std::nullopt;
    }
    return item;
  }
  static constexpr const char* what = "the equipped items";
  static constexpr auto fields = std::tuple{
      SaveField("equipedItems", &T::equipedItems,  // spelled as saved games hold it
                AsEnumMapOf<EquipmentMap>{[](const std::shared_ptr<Item>& item) { return Json(item); }, ReadSlot}),
  };
};
