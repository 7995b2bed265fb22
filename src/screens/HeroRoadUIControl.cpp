/*
 * Redraw() is the centre of this screen: it resets the prices and buttons, then fills either the
 * run view or the choice view, depending on whether the player has a run started. The click
 * handlers check the flags left by the last redraw, pass the action to PlayerManager and draw its
 * new state. Elite and boss rooms leave a battle mode in requestBattle instead, and the outcome
 * comes back through the two level events.
 */
#include "screens/HeroRoadUIControl.h"

#include <algorithm>
#include <functional>

#include "core/ConfigLoader.h"
#include "core/EnumNames.h"
#include "core/EventCenter.h"
#include "core/Refusal.h"
#include "core/Saturating.h"
#include "player/PlayerManager.h"
#include "screens/ItemVsItem.h"
#include "screens/RewardListUIControl.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"
#include "support/TextKeys.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::BattleMode;
using Vandrel::QM::Core::CellPos;
using Vandrel::QM::Core::HeroModeManager;
using Vandrel::QM::Core::HeroRoadClick;
using Vandrel::QM::Core::ItemGrade;
using Vandrel::QM::Core::MaterialItemType;

namespace {

// Callbacks that may outlive the screen test this pointer before they redraw.
HeroRoadUIControl* gInstance = nullptr;

// Runs left today while a free one is left: the free one and the two paid ones.
constexpr std::int32_t kAllRunsLeft = 3;

}  // namespace

HeroRoadUIControl* HeroRoadUIControl::Instance() { return gInstance; }

// Squares each cellSize and keeps the largest result: sizes 5 and 7 give 49. A negative size
// counts as 0, since the cast would otherwise make it a huge unsigned number.
std::size_t HeroRoadUIControl::CellItemCount() {
  std::size_t largest = 0;
  for (const ConfigRow& row : ConfigLoader::HeroModeDict()) {
    const auto side = static_cast<std::size_t>(std::max(row.Int("cellSize"), 0));
    largest = std::max(largest, side * side);
  }
  return largest;
}

// The cell items are created once, at the largest size; a redraw only shows, hides and refills
// them.
HeroRoadUIControl::HeroRoadUIControl() : cellItems(CellItemCount()) {
  gInstance = this;
  labels_.Add(TextKey::Common_HeroRoadModeName, &titleText);
  labels_.Add(TextKey::UI_ChooseDifficulty, &chooseText);
  labels_.Add(TextKey::UI_Start, &startText);
  labels_.Add(TextKey::UI_Reroll, &refreshText);
  labels_.Add(TextKey::UI_Free, &freeText);
  labels_.Add(TextKey::UI_Played, &playedText);
  labels_.Add(TextKey::UI_Quit, &quitText);
  labels_.Add(TextKey::UI_RunBonus, &runBonusText);
  labels_.Add(TextKey::UI_Steps, &stepsLabel);
  EventCenter::AddListener(EGameEvent::eGameEvent_HeroRoadModeLevelPassed, this, &HeroRoadUIControl::OnRoomPassed);
  EventCenter::AddListener(EGameEvent::eGameEvent_HeroRoadModeLevelFail, this, &HeroRoadUIControl::OnRoomFailed);
}

HeroRoadUIControl::~HeroRoadUIControl() {
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_HeroRoadModeLevelPassed, this,
                                       &HeroRoadUIControl::OnRoomPassed);
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_HeroRoadModeLevelFail, this,
                                       &HeroRoadUIControl::OnRoomFailed);
  // Another screen may have taken the pointer since, so it is cleared only while it still points
  // here.
  if (gInstance == this) gInstance = nullptr;
}

// ---- Controls

void HeroRoadUIControl::OnOpenBtnClick() {
  PlayerManager::Instance()->CheckDailyInfo();
  Redraw();
  isOpen = true;
}

void HeroRoadUIControl::OnBackgroundClick() {
  if (!roadShown) isOpen = false;
}

void HeroRoadUIControl::OnDifficultySlotClick(std::size_t index) {
  // The range test must stay ahead of difficultiesUsed[index], which it protects.
  if (!offersDifficulties || index >= SlotCount || difficultiesUsed[index]) return;
  selectedSlot = index;
  for (std::size_t i = 0; i < SlotCount; ++i) difficultySlots[i].selectedShown = i == index;
}

void HeroRoadUIControl::OnStartBtnClick() {
  if (!canStart) return;
  // A refused start is only logged; the redraw then shows whatever state the player is in.
  LogRefusal(
      PlayerManager::Instance()->HeroRoadStart(difficulties[selectedSlot], static_cast<std::int32_t>(selectedSlot)),
      "hero road start");
  Redraw();
}

void HeroRoadUIControl::OnRefreshBtnClick() {
  if (!canRefresh) return;
  // Passes the price of the last redraw, which is the one the button showed.
  LogRefusal(PlayerManager::Instance()->RefreshDifficulty(refreshPrice), "hero road refresh");
  Redraw();
}

void HeroRoadUIControl::OnCellClick(CellPos cell) {
  PlayerManager& player = *PlayerManager::Instance();
  // The facade decides what the click means. Outcomes that change the run break out to the redraw
  // below; a refusal, the step dialog and the battles return without it.
  switch (player.HeroRoadClickCell(cell)) {
    case HeroRoadClick::Refused: return;
    case HeroRoadClick::StepNeeded: {
      // The dialog may outlive this screen, so it reaches the run through the facade.
      const std::function<void()> onConfirm = [] {
        // The purchase comes first in the test, so it happens even when no screen is left to
        // redraw. The cell click is not repeated here.
        if (PlayerManager::Instance()->BuyRoadCount() && Instance()) Instance()->Redraw();
      };
      EventCenter::Broadcast(EGameEvent::eGameEvent_ShowBuyComfirmUI,
                             LanguageSetting::GetString(TextKey::HeroRoad_Buy_Tips), MaterialItemType::Gem,
                             HeroModeManager::StepGemCost, onConfirm, std::function<void()>());
      return;
    }
    case HeroRoadClick::BuffTaken:
      // Without a reward list the popup is skipped, but the map is still redrawn.
      if (RewardListUIControl* rewards = RewardListUIControl::Instance()) {
        rewards->ShowBuffReward(player.HeroRoadContent()->BuffBase);
      }
      break;
    case HeroRoadClick::RewardTaken:
      if (RewardListUIControl* rewards = RewardListUIControl::Instance()) {
        rewards->ShowRewardList(player.CurrentRoomReward().rewardItems, std::string());
      }
      break;
    case HeroRoadClick::EliteBattle: return StartRoomBattle(BattleMode::HeroRoadElite);
    case HeroRoadClick::BossBattle: return StartRoomBattle(BattleMode::HeroRoadBoss);
    case HeroRoadClick::Entered: break;
  }
  Redraw();
}

// The panel stays up until a passed or failed event, or until a redraw finds no run.
void HeroRoadUIControl::StartRoomBattle(BattleMode mode) {
  battlePanelShown = true;
  requestBattle = mode;
}

void HeroRoadUIControl::OnRunModifierBtnClick() const {
  if (!runModifierBtnShown) return;
  EventCenter::Broadcast(EGameEvent::eGameEvent_ShowHeroModeAddAttributes);
}

void HeroRoadUIControl::OnQuitBtnClick() const {
  if (!quitBtnShown) return;
  const std::function<void()> onConfirm = [] {
    PlayerManager::Instance()->HeroRoadEnd();
    if (Instance()) Instance()->Redraw();
  };
  EventCenter::Broadcast(EGameEvent::eGameEvent_ShowComfirmUI, LanguageSetting::GetString(TextKey::HeroRoad_QuitTips),
                         onConfirm, std::function<void()>());
}

void HeroRoadUIControl::OnRoomPassed() {
  battlePanelShown = false;
  // The room has to be cleared before the redraw, which reads the finished cells and the current
  // room.
  PlayerManager::Instance()->OnHeroRoadRoomClear();
  Redraw();
}

// A lost room is not cleared here; the panel goes away and the present state is drawn.
void HeroRoadUIControl::OnRoomFailed() {
  battlePanelShown = false;
  Redraw();
}

// ---- Redraw

void HeroRoadUIControl::Redraw() {
  // RedrawRun() sets none of these, so without the reset a run would keep the old prices and leave
  // both buttons usable.
  remainingRunsText.clear();
  canStart = canRefresh = false;
  startPrice = refreshPrice = 0;
  if (PlayerManager::Instance()->HeroRoadHasStart()) {
    RedrawRun();
  } else {
    RedrawChoice();
  }
  startPriceText = std::to_string(startPrice);
  refreshPriceText = std::to_string(refreshPrice);
  // A price of 0 also stands for a button that can't be used, so the free marker has to be read
  // together with canStart or canRefresh.
  startFreeShown = startPrice == 0;
  startPriceShown = startPrice > 0;
  refreshFreeShown = refreshPrice == 0;
  refreshPriceShown = refreshPrice > 0;
}

void HeroRoadUIControl::RedrawRun() {
  const PlayerManager& player = *PlayerManager::Instance();
  const auto& run = *player.HeroRoadContent();
  choiceShown = false;
  roadShown = true;
  columns = run.Size.x;
  // A run of 5 x 5 shows items 0 to 24 and hides the rest. A negative product counts as 0, as the
  // cast would turn it into a huge count.
  const auto shownCount = static_cast<std::size_t>(std::max(Saturating::Mul(run.Size.x, run.Size.y), 0));
  for (std::size_t k = 0; k < cellItems.size(); ++k) cellItems[k].shown = k < shownCount;
  itemOfCell.clear();
  std::size_t k = 0;
  for (const auto& [cell, kind] : player.HeroRoadMap()) {
    // Cells beyond the last item are left out, both from the grid and from itemOfCell.
    if (k == cellItems.size()) break;
    cellItems[k].SetVt(cell, kind, run.IsFinished(cell), cell == player.CurrentRoom());
    // The cell gets the index of the item just filled; k moves on afterwards.
    itemOfCell[cell] = k++;
  }
  freeSteps = run.FreeSlotMove;
  stepsText = std::to_string(freeSteps);
  remainingStepsText = FormatText(LanguageSetting::GetString(TextKey::HeroRoadMode_RemainingSteps), {freeSteps});
  runModifierBtnShown = quitBtnShown = true;
}

void HeroRoadUIControl::RedrawChoice() {
  const PlayerManager& player = *PlayerManager::Instance();
  stepsText = std::string("0");  // not the literal itself: GCC 12 at -O3 warns falsely (-Wrestrict)
  remainingStepsText.clear();
  runModifierBtnShown = quitBtnShown = false;
  choiceShown = true;
  roadShown = false;
  battlePanelShown = false;
  if (const auto* daily = player.NowDailyHeroRoadInfo()) {
    // While the free run is left the paid counter isn't read; once it is used, one paid run left
    // shows 1.
    const std::int32_t runsLeft = daily->TodayFreeToExplode != 0 ? kAllRunsLeft : daily->TodayPayToExplode;
    remainingRunsText = FormatText(LanguageSetting::GetString(TextKey::Challenge_Remaining_Count), {runsLeft});
  }
  const auto start = player.HeroRoadStartPrice();
  canStart = start.has_value();
  startPrice = start.value_or(0);
  offersDifficulties = canStart;
  // The slots keep their old contents here, and offersDifficulties, now false, stops clicks on
  // them.
  if (!canStart) return;
  difficulties = player.HeroRoadDifficultyChoices();
  difficultiesUsed = player.HeroRoadDifficultyChoiceUse();
  const auto refresh = player.HeroRoadRefreshPrice();
  canRefresh = refresh.has_value();
  refreshPrice = refresh.value_or(0);
  // Preselects the first unplayed slot: if only slot 0 is played, slot 1 is chosen. If all are
  // played the index falls back to 0, but no slot is marked as selected.
  const auto firstFree = std::find(difficultiesUsed.begin(), difficultiesUsed.end(), false);
  selectedSlot =
      firstFree == difficultiesUsed.end() ? 0 : static_cast<std::size_t>(firstFree - difficultiesUsed.begin());
  for (std::size_t i = 0; i < SlotCount; ++i) {
    DifficultySlot& slot = difficultySlots[i];
    // The frame is one grade above the difficulty's number: difficulty 0 takes the grade with
    // value 1.
    const auto grade = static_cast<ItemGrade>(difficulties[i] + 1);
    slot.gradeImagePath = ItemVsItem::GradeFramePath(grade);
    slot.usedShown = difficultiesUsed[i];
    // Difficulty 2 reads the text "HeroRoadMode_Difficulty_2".
    slot.nameText = LanguageSetting::GetString("HeroRoadMode_Difficulty_" + std::to_string(difficulties[i]));
    slot.text = slot.usedShown ? std::string() : slot.nameText;
    slot.selectedShown = firstFree != difficultiesUsed.end() && i == selectedSlot;
  }
}
