#pragma once
#include <string>

#include "modes/CellPos.h"
#include "modes/HeroRoadContent.h"

// One cell of the hero road's grid: its background (resolved or not) and the
// room image of the boss, the treasure box or the player's position.
class HeroRoadUIItem {
 public:
  static constexpr const char* ResolvedBackground = "Textures/UI/Other/HeroRoad_Y";
  static constexpr const char* HiddenBackground = "Textures/UI/Other/HeroRoad_N";
  static constexpr const char* BossImage = "Textures/UI/Other/HeroRoad_Boss";
  static constexpr const char* TreasureBoxImage = "Textures/UI/Other/HeroRoad_TreasureBox";
  static constexpr const char* PlayerImage = "Textures/Icon/Material/Common_Mine";

  void SetVt(Vandrel::QM::Core::CellPos cell, Vandrel::QM::Core::HeroRoadSlotType kind, bool finished, bool current);
  void OnClick() const;

  Vandrel::QM::Core::CellPos vt;
  Vandrel::QM::Core::HeroRoadSlotType curHeroRoadSlotType = Vandrel::QM::Core::HeroRoadSlotType::notInit;
  bool shown = false;
  std::string backgroundPath;
  std::string roomImagePath;  // empty: no room image
};
