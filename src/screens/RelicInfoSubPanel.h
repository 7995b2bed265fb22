#pragma once
#include <string>

#include "core/Enums.h"
#include "growth/RelicManager.h"
#include "screens/LabelSet.h"

class RelicPanel;

// The detail panel of one relic: its name, level and effects, and the
// buttons that unlock or upgrade it and equip or unequip it.
class RelicInfoSubPanel {
 public:
  explicit RelicInfoSubPanel(RelicPanel* panel);

  // Opens the panel for one relic.
  void Show(Vandrel::QM::Core::RelicType type);
  void Close() { isShown = false; }
  void RefreshUI();
  void UpgradeButtonClick();
  void EquipButtonClick();

  bool isShown = false;
  Vandrel::QM::Core::RelicType relicType = Vandrel::QM::Core::RelicType::None;
  std::string nameText;  // shown in the grade's colour
  Vandrel::QM::Core::ItemGrade grade{};
  std::string gradeTitlePath;
  std::string gradeText;
  std::string levelText;
  std::string currentEffectText;
  std::string nextEffectText;
  std::string iconPath;
  std::string framePath;
  std::string debrisPath;
  std::string equipBtnText;
  bool equipBtnEnabled = false;
  std::string upgradeBtnText;
  bool upgradeBtnEnabled = false;
  std::string costText;  // "{0}/{1}"
  bool costShown = false;
  bool topLevelShown = false;

  std::string currentEffectLabel, nextEffectLabel, topLevelText;

 private:
  RelicPanel* panel_;
  LabelSet labels_;
};
