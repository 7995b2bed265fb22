/*
 * Lets the player pick a grade and sends the choice out as an event. Show raises the upper bound
 * from the chest's current odds, OnGradeClick accepts grades within it, and ShowChoice derives the
 * displayed number, name and frame from itemGrade. The choice survives closing and reopening.
 */
#include "screens/AutoBoxPanel.h"

#include <algorithm>

#include "core/EnumNames.h"
#include "core/EventCenter.h"
#include "player/PlayerManager.h"
#include "player/TreasureManager.h"
#include "screens/ItemVsItem.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::EnumText;
using Vandrel::QM::Core::ItemGrade;

AutoBoxPanel::AutoBoxPanel() { ShowChoice(); }

void AutoBoxPanel::Show() {
  RefreshMaxItemGrade();
  shown = true;
}

void AutoBoxPanel::RefreshMaxItemGrade() {
  for (const auto& [grade, odds] : PlayerManager::Instance()->CurTreasureUpgradeInfo().genGradeProbablityDict) {
    // Grades with zero odds do not raise the bound. Starting from the old maximum keeps it from
    // falling.
    if (odds > 0.0f) maxItemGrade = std::max(maxItemGrade, static_cast<int>(grade));
  }
}

std::vector<ItemGrade> AutoBoxPanel::OfferedGrades() const {
  std::vector<ItemGrade> grades;
  for (int grade = static_cast<int>(ItemGrade::D); grade <= maxItemGrade; ++grade) {
    grades.push_back(static_cast<ItemGrade>(grade));
  }
  return grades;
}

void AutoBoxPanel::OnGradeClick(ItemGrade grade) {
  if (static_cast<int>(grade) > maxItemGrade) return;
  itemGrade = grade;
  ShowChoice();
}

void AutoBoxPanel::ShowChoice() {
  itemGradeInt = static_cast<int>(itemGrade);
  gradeNameText = EnumText(itemGrade);
  gradeTitlePath = ItemVsItem::GradeFramePath(itemGrade);
}

void AutoBoxPanel::OnComfirmClick() {
  // The panel is already hidden when listeners run.
  Hide();
  EventCenter::Broadcast(EGameEvent::eGameEvent_ChooseAutoBoxGrade, itemGrade);
}
