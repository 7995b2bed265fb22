#pragma once
#include <memory>
#include <span>
#include <string>

#include "growth/RuneManager.h"
#include "screens/AttributeUIItem.h"

// One entry of the rune list: the rune's icon in its grade frame, the
// equipped marker, the selection frame and the level. A tap selects it.
class RunesPackageControl {
 public:
  explicit RunesPackageControl(std::shared_ptr<Vandrel::QM::Core::RuneObject> shownRune);

  // The icon of a rune type.
  static std::string IconPath(const std::string& runeType);
  // Line 0 attack, 1 health, 2 defense percentage, then one line per extra
  // attribute; the remaining lines are cleared.
  static void ShowAttributes(std::span<AttributeUIItem> lines, float attackPlus, float healthPlus, float defensePlus,
                             const Vandrel::QM::Core::AttributeMap& extraAttributes);

  // Selects the rune on the rune screen; an entry without an icon cannot be selected.
  void OnClick() const;

  std::shared_ptr<Vandrel::QM::Core::RuneObject> rune;
  // The rune table has no row (and so no icon) for a type it no longer holds.
  bool hasIcon = false;
  std::string iconPath;
  std::string gradeFramePath;
  std::string levelText;  // "Lv.{0}" with SubLevel
  bool isEquipped = false;
  bool isSelected = false;
};
