/*
 * Works out a table list entry's texts and picture paths once, when the entry is made, from the
 * table's configuration.
 */
#include "screens/JewelTableIconSlot.h"

#include "screens/GradeName.h"
#include "screens/ItemVsItem.h"
#include "support/LanguageSetting.h"

JewelTableIconSlot::JewelTableIconSlot(const std::string& tableName) : table(tableName), iconPath(IconPath(tableName)) {
  // Must come first: the lines below read the name key, grade and cost from the filled table.
  static_cast<void>(table.FillData());  // its name comes from the table's own rows
  nameText = GradeNameText(LanguageSetting::GetString(table.NameKey()), table.Grade);
  gradeFramePath = ItemVsItem::GradeFramePath(table.Grade);
  costText = std::to_string(table.UnlockCost);
}

std::string JewelTableIconSlot::IconPath(const std::string& tableName) {
  return "Textures/Icon/JewelTable/JewelTableIcon/" + tableName;
}

void JewelTableIconSlot::OnClick() const {
  if (onClick) onClick(table.jewelTableType);
}
