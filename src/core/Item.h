#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/Attributes.h"
#include "core/Enums.h"

namespace Vandrel::QM::Core {

// One piece of hero equipment: a hero or a special item. Exactly one of the
// two attribute records is present.
class Item {
 public:
  // A saved item is read into this one.
  Item() = default;
  explicit Item(std::shared_ptr<HeroAttributes> at);
  explicit Item(std::shared_ptr<SpecialItemAttributes> at);

  // The record compares by value.
  bool operator==(const Item& other) const;

  // Throws std::logic_error when the item holds neither record.
  const ItemAttributes& itemAttributes() const;
  std::int32_t Lv() const { return itemAttributes().lv; }
  ItemCategory Category() const { return itemAttributes().category; }
  ItemType ItType() const { return itemAttributes().itemType; }
  ItemGrade Grade() const { return itemAttributes().grade; }
  std::string IconName() const;
  std::string SpriteName() const;
  int expGain() const;
  int coinGain() const;

  // "{0}_{1}": the type's member name and the grade number (Mage_5).
  static std::string NameKeyFor(ItemType itemType, ItemGrade grade);

  std::string nameKey;
  std::int32_t idInType = 0;  // stored, never set
  std::shared_ptr<HeroAttributes> heroAttributes;
  std::shared_ptr<SpecialItemAttributes> specialAttributes;
};

}  // namespace Vandrel::QM::Core
