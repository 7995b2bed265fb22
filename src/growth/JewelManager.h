#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/Attributes.h"
#include "core/Enums.h"

namespace Vandrel::QM::Core {

// What makes two jewels identical: type, grade and stars.
using JewelMarker = std::tuple<AttributeType, ItemGrade, std::int32_t>;

// One owned jewel. Its values come from the jewel table when it is built or
// merged; a saved jewel keeps the values it was saved with.
class JewelItem {
 public:
  static constexpr std::int32_t MaxStar = 3;

  // A saved jewel is read into this one.
  JewelItem() = default;
  // A new jewel: 0 stars, values filled from the table.
  JewelItem(std::int32_t inventoryId, AttributeType jewelType, ItemGrade grade);

  void FillData();
  std::string NameKey() const;
  JewelMarker Marker() const { return {JewelType, Grade, ExtraStar}; }
  [[nodiscard]] bool IsEquipped() const { return EquipState > 0; }

  std::int32_t InventoryId = 0;
  AttributeType JewelType = AttributeType::Health;
  ItemGrade Grade = ItemGrade::D;
  float AttributeValue = 0.0f;
  AttributeMap ExtraAttributes;
  std::int32_t ExtraStar = 0;
  std::int32_t EquipState = 0;  // 0 in the inventory; above 0 set into the equipped table
};

using JewelList = std::vector<std::shared_ptr<JewelItem>>;

// Only what a chest or a merge can make: stars are gained at UR alone.
[[nodiscard]] bool IsPossibleJewel(const JewelItem& jewel);

// The equipped jewel table. Only its name is saved; the rest is read from the
// table row of that name.
class JewelTableItem {
 public:
  JewelTableItem() = default;
  explicit JewelTableItem(std::string tableType) : jewelTableType(std::move(tableType)) {}

  // False, changing nothing, for an empty name or one without a row.
  [[nodiscard]] bool FillData();
  std::string NameKey() const;
  // Slots for jewels of a type; 0 for a type that no slot takes.
  std::int32_t SlotCount(AttributeType type) const;
  float Multiplier(AttributeType type) const;

  std::string jewelTableType;
  ItemGrade Grade{};
  std::int32_t healthJewelNum = 0;
  std::int32_t attackJewelNum = 0;
  std::int32_t defenseJewelNum = 0;
  float healthJewelMultiplier = 1.0f;
  float attackJewelMultiplier = 1.0f;
  float defenseJewelMultiplier = 1.0f;
  std::int32_t UnlockCost = 0;
  std::int32_t UnlockLv = 0;
  AttributeMap extraAttributes;
};

// The player's jewels, the owned jewel tables and the equipped one, and the
// contribution of the equipped set to every hero.
class JewelManager {
 public:
  static constexpr const char* UserDataKey = "JewelManager";
  static constexpr const char* DefaultJewelTable = "Balance_C";
  static constexpr std::int32_t GemChestCost = 40;
  static constexpr std::int32_t BRankGemChestCost = 160;
  static constexpr std::array<AttributeType, 3> CanDrawJewelType{AttributeType::Attack, AttributeType::Defense,
                                                                 AttributeType::Health};

  // Owns and equips the default table (filled by Init).
  static JewelManager Default();

  // After loading: fills the equipped table and builds the equipped set.
  void Init();

  std::int32_t GetUniqueId();
  // Adds an unequipped jewel of that type and grade; extraStar has no effect.
  // nullptr, adding nothing, for a type or grade that no jewel has.
  [[nodiscard]] std::shared_ptr<JewelItem> GetJewel(AttributeType JewelType, ItemGrade grade,
                                                    std::int32_t ExtraStar = 0);
  [[nodiscard]] std::shared_ptr<JewelItem> GetRandomJewel();
  [[nodiscard]] std::shared_ptr<JewelItem> GetRandomBRankJewel();

  // EquipId -1 takes the first unequipped jewel. False, changing nothing, with
  // no table, no such jewel or no free slot of its type.
  [[nodiscard]] bool EquipJewel(std::int32_t EquipId);
  // False, changing nothing, for an id that matches no jewel.
  [[nodiscard]] bool RemoveEquippedJewel(std::int32_t JewelId);
  void RefreshEquipJewels();
  void RebuildAttributes();
  // Best grade first, then most stars; ties keep their order.
  void AutoEquipJewel();

  [[nodiscard]] bool CheckCanMerge(std::int32_t ModelIndex) const;
  [[nodiscard]] bool CheckCanMerge(const JewelMarker& Marker) const;
  // False, changing nothing, when the model is missing, has every star or no
  // unequipped duplicate is left to consume.
  [[nodiscard]] bool MergeJewel(std::int32_t ModelIndex);
  void LoseJewel(std::int32_t JewelId);

  // False, changing nothing, for an owned name or one without a row.
  [[nodiscard]] bool UnlockJewelTable(const std::string& Name);
  // False, changing nothing, for a name not owned. Unequips every jewel.
  [[nodiscard]] bool EquipJewelTable(const std::string& JewelTableType);
  void DisattachExtraJewelTable();

  [[nodiscard]] bool OwnsJewelTable(const std::string& Name) const;
  static std::vector<std::string> AllJewelTableTypes();

  std::int32_t MergeCount = 0;
  JewelTableItem EquippedJewelTable;  // an empty name: none equipped
  std::vector<std::string> UnlockJewelTables;
  JewelList OwnJewels;
  std::int32_t GenrateJewelId = 0;

  JewelList EquipJewels;    // not saved
  AttributeMap attributes;  // not saved: the jewel contribution

 private:
  void FillEquippedTable();
  std::shared_ptr<JewelItem> FindJewel(std::int32_t JewelId) const;
  std::int32_t EquippedCount(AttributeType type) const;
  // The other owned jewels with the model's marker.
  JewelList Duplicates(const JewelItem& model) const;
};

}  // namespace Vandrel::QM::Core
