#pragma once
#include <optional>
#include <string>

#include "core/Enums.h"
#include "screens/ItemVsItem.h"
#include "screens/LabelSet.h"

// One entry of the equipment overview: a hero slot showing the item equipped
// in it, or a growth feature's tile, locked until the feature's level.
class ItemUILogic {
 public:
  enum class Feature { Badge, Relic, Jewel, Rune };

  // A hero slot; refreshed when its slot gets a new item.
  explicit ItemUILogic(Vandrel::QM::Core::ItemType slotType);
  // A feature tile; refreshed at every level-up.
  explicit ItemUILogic(Feature tile);
  ~ItemUILogic();
  ItemUILogic(const ItemUILogic&) = delete;
  ItemUILogic& operator=(const ItemUILogic&) = delete;

  void Refresh();
  // A slot opens the item detail pop-up when an item is equipped; an unlocked
  // tile asks for its feature's screen, a locked one tells its unlock level.
  void OnClick();

  std::optional<Vandrel::QM::Core::ItemType> slot;
  std::optional<Feature> feature;

  // Hero slot.
  bool hasItem = false;
  std::string iconPath;
  std::string lvText;
  std::string gradeFramePath;
  std::string classText;      // the slot's class, as its member name (pictures, ids)
  std::string classNameText;  // the class's name in the player's language
  // Feature tile.
  bool isUnlocked = false;
  std::string nameText;
  // Set when an unlocked tile is tapped ("Badge", "Relic", "Jewel", "Rune");
  // the client opens that screen and clears it.
  std::optional<std::string> requestOpenScreen;

 private:
  void OnEquipNewItem(Vandrel::QM::Core::ItemType changed);

  LabelSet labels_;
};
