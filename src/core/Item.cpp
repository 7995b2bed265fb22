/*
 * Builds items around one shared attribute record and answers questions about them. Level, type
 * and grade are read through itemAttributes(), while resource names and gains are passed on to
 * ItemHelper. The name key is derived once, at construction, so a later change to the record's
 * type or grade leaves it as it was.
 */
#include "core/Item.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/ItemHelper.h"

namespace Vandrel::QM::Core {

namespace {

template <class T>
bool SameRecord(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
  // Two empty pointers are equal; an empty and a filled one are not.
  if (!a || !b) return a == b;
  return *a == *b;
}

}  // namespace

// The record must not be null: ItType() reads it here and would throw std::logic_error.
Item::Item(std::shared_ptr<HeroAttributes> at) : heroAttributes(std::move(at)) {
  nameKey = NameKeyFor(ItType(), Grade());
}

Item::Item(std::shared_ptr<SpecialItemAttributes> at) : specialAttributes(std::move(at)) {
  nameKey = NameKeyFor(ItType(), Grade());
}

bool Item::operator==(const Item& other) const {
  return nameKey == other.nameKey && idInType == other.idInType && SameRecord(heroAttributes, other.heroAttributes) &&
         SameRecord(specialAttributes, other.specialAttributes);
}

const ItemAttributes& Item::itemAttributes() const {
  if (heroAttributes) return *heroAttributes;
  if (specialAttributes) return *specialAttributes;
  throw std::logic_error("item '" + nameKey + "' has no attribute record");
}

std::string Item::IconName() const { return ItemHelper::IconNameForItem(nameKey); }

std::string Item::SpriteName() const { return ItemHelper::SpriteNameForItem(nameKey); }

int Item::expGain() const { return ItemHelper::GetItemExpGain(Grade()); }

int Item::coinGain() const { return ItemHelper::GetItemCoinGain(Lv(), Grade()); }

std::string Item::NameKeyFor(ItemType itemType, ItemGrade grade) {
  return fmt::format("{}_{}", EnumText(itemType), ToInt(grade));
}

}  // namespace Vandrel::QM::Core
