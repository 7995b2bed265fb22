#pragma once
#include <string>
#include <vector>

#include "core/Enums.h"

// The grade choice of automatic chest opening: the grades from D up to the
// highest one the chest can currently produce (a bound that only rises while
// the panel exists). Confirming closes the panel and broadcasts
// eGameEvent_ChooseAutoBoxGrade with the chosen grade.
class AutoBoxPanel {
 public:
  AutoBoxPanel();

  // Shows the panel with the grades offered at the current chest level.
  void Show();
  void Hide() { shown = false; }
  void OnGradeClick(Vandrel::QM::Core::ItemGrade grade);
  void OnComfirmClick();

  // D up to maxItemGrade.
  std::vector<Vandrel::QM::Core::ItemGrade> OfferedGrades() const;

  bool shown = false;
  Vandrel::QM::Core::ItemGrade itemGrade = Vandrel::QM::Core::ItemGrade::D;
  int itemGradeInt = 1;
  int maxItemGrade = 1;
  std::string gradeNameText;
  std::string gradeTitlePath;

 private:
  void RefreshMaxItemGrade();
  void ShowChoice();
};
