#pragma once
#include <functional>
#include <string>

#include "growth/JewelManager.h"

// One entry of the jewel table lists: a table filled from the configuration.
class JewelTableIconSlot {
 public:
  using ClickAction = std::function<void(const std::string&)>;

  explicit JewelTableIconSlot(const std::string& tableName);

  static std::string IconPath(const std::string& tableName);
  // Reports its table.
  void OnClick() const;

  Vandrel::QM::Core::JewelTableItem table;
  std::string nameText;  // shown in the grade's colour
  std::string iconPath;
  std::string gradeFramePath;
  std::string costText;
  bool isShown = true;
  bool isSelected = false;
  bool isOwned = false;
  bool isLocked = false;  // the lock mask
  ClickAction onClick;
};
