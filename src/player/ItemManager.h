#pragma once
#include <memory>
#include <nlohmann/ordered_map.hpp>

#include "core/Attributes.h"
#include "core/Enums.h"
#include "core/Item.h"

// The equipped item of each slot. Slots keep the order in which they were
// first filled: the aggregation runs in that order.
using EquipmentMap = nlohmann::ordered_map<Vandrel::QM::Core::ItemType, std::shared_ptr<Vandrel::QM::Core::Item>>;

// What the growth systems add to the team, each as a total per attribute;
// an absent attribute adds nothing. Added in this order: jewel, badge, rune.
struct GrowthContributions {
  Vandrel::QM::Core::AttributeMap jewel;
  Vandrel::QM::Core::AttributeMap badge;
  Vandrel::QM::Core::AttributeMap rune;
};

// The player's hero team: at most one item per slot.
class ItemManager {
 public:
  static constexpr const char* UserDataKey = "ItemManager";

  // A new player has nothing equipped.
  static ItemManager Default() { return {}; }

  // The team's attributes from the equipped items and the growth systems.
  Vandrel::QM::Core::CharacterAttributes GetRecalculatedAttributes(const GrowthContributions& growth) const;

  EquipmentMap equipedItems;
};
