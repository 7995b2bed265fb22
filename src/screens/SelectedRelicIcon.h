#pragma once
#include <string>

#include "core/Enums.h"
#include "growth/RelicManager.h"

// One entry of the equip selection: a relic, or None for an empty slot.
struct SelectedRelicIcon {
  Vandrel::QM::Core::RelicType relicType = Vandrel::QM::Core::RelicType::None;
  Vandrel::QM::Core::ItemGrade grade{};
  std::string nameText;
  std::string iconPath;
  std::string framePath;
};
