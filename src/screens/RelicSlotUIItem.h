#pragma once
#include <string>

#include "core/Enums.h"
#include "growth/RelicManager.h"

class RelicPanel;

// One of the three relic slots: locked with its unlock button, empty, or
// holding a relic.
class RelicSlotUIItem {
 public:
  explicit RelicSlotUIItem(int index) : SlotIndex(index) {}

  void Bind(RelicPanel* panel) { panel_ = panel; }
  void Refresh();
  // Opens the equip selection for this slot.
  void OnClick() const;
  // Buys the next slot, or tells that the one before must come first.
  void OnUnlockBtnClick() const;

  int SlotIndex;
  bool isLocked = true;
  bool unlockBtnShown = true;
  bool isEmpty = true;
  Vandrel::QM::Core::RelicType relicType = Vandrel::QM::Core::RelicType::None;
  Vandrel::QM::Core::ItemGrade grade{};
  std::string iconPath;
  std::string framePath;

 private:
  RelicPanel* panel_ = nullptr;
};
