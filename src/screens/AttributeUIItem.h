#pragma once
#include <string>

#include "core/Enums.h"
#include "screens/WidgetTypes.h"

// One attribute row: the localized name, the value in its format and, for
// Health, Attack and Defense only, an icon.
class AttributeUIItem {
 public:
  void SetAttribute(Vandrel::QM::Core::AttributeType type, float Value, ValueShowType ShowType);
  // Empties both texts.
  void Clear();

  std::string nameText;
  std::string valueText;
  std::string iconPath;
  bool iconVisible = false;
};
