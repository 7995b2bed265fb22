#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "growth/JewelManager.h"

// One stack of the jewel inventory: the unequipped jewels of one marker.
class JewelIconSlot {
 public:
  using ClickAction = std::function<void(const Vandrel::QM::Core::JewelMarker&)>;

  explicit JewelIconSlot(const Vandrel::QM::Core::JewelMarker& jewel);

  // Sets the count and shows it.
  void SetNumber(std::int32_t n);
  // Adds d to the shown count only.
  void TempModify(std::int32_t d);
  // Runs the action of the screen's current kind.
  void OnClick() const;

  Vandrel::QM::Core::JewelMarker marker;
  std::int32_t Number = 0;
  std::int32_t shownNumber = 0;
  std::string numberText;
  std::string iconPath;
  std::string gradeFramePath;
  bool isShown = false;
  ClickAction onClick;
};
