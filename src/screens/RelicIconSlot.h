#pragma once
#include <string>

#include "core/Enums.h"
#include "growth/RelicManager.h"

class RelicPanel;

// One relic of the relic list: its picture on its grade, level and debris,
// the equipped marker and the lock mask.
class RelicIconSlot {
 public:
  RelicIconSlot(RelicPanel* panel, Vandrel::QM::Core::RelicType type, int index);

  static std::string IconPath(Vandrel::QM::Core::RelicType relicType);
  static std::string DebrisPath(Vandrel::QM::Core::RelicType relicType);

  void Refresh();
  // Opens the relic's detail panel.
  void OnClick() const;

  Vandrel::QM::Core::RelicType relicType;
  int listIndex;  // place in the manager's list
  Vandrel::QM::Core::ItemGrade grade{};
  std::string nameText;
  std::string iconPath;
  std::string gradeFramePath;
  std::string levelText;  // "Lv.{0}"; empty while locked
  std::string countText;  // "{0}/{1}"; empty at the highest level
  bool isEquipped = false;
  bool isLocked = true;

 private:
  RelicPanel* panel_;
};
