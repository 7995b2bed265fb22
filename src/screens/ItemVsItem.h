#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/GameUtil.h"
#include "core/Item.h"

// The card of one hero item on the home screen: name in the grade's colour,
// level, icon, grade frame, the three base attributes and up to two special
// attributes; the card of a new item also compares each base attribute with
// the item equipped in its slot.
class ItemVsItem {
 public:
  static constexpr std::size_t MaxSpecials = 2;

  struct Special {
    std::string name;
    std::string value;  // value x 100 followed by "%"
  };

  // "Textures/UI/ItemGrade_" + grade name.
  static std::string GradeFramePath(Vandrel::QM::Core::ItemGrade grade);
  // "Textures/Items/" + type name + "/" + icon name.
  // The localization key of a class's name.
  static std::string ClassNameKey(Vandrel::QM::Core::ItemType type);
  static std::string IconPath(const Vandrel::QM::Core::Item& item);
  // The type's member name, rainbow-coloured for UR.
  static std::string NameText(const Vandrel::QM::Core::Item& item);

  // A card without arrows.
  void SetItem(const Vandrel::QM::Core::Item& item);
  // A card with an arrow per base attribute against the equipped item
  // (nullptr: an empty slot, every arrow up).
  void SetItem(const Vandrel::QM::Core::Item& item, const Vandrel::QM::Core::Item* equipped);

  std::string nameText;
  Vandrel::QM::Core::Color nameColor;
  std::string lvText;
  std::string iconPath;
  std::string gradeFramePath;
  Vandrel::QM::Core::ItemGrade grade = Vandrel::QM::Core::ItemGrade::D;
  // Health, Attack and Defense, rounded up.
  std::array<std::string, 3> baseValues;
  // Up (better), Lower (worse), Equal (no arrow) or None (a card without arrows).
  std::array<Vandrel::QM::Core::ContrastType, 3> arrows{};
  std::vector<Special> specials;
};
