/*
 * Shows the runes sent exploring, the income waiting to be collected and the list for changing a
 * slot's rune. Income is read again each frame, while slots are rebuilt only at the start and
 * after a choice. A change runs in two steps: OnSlotClick fills the options and remembers the
 * slot, then OnOptionClick applies the pick through the player and forgets the slot.
 */
#include "screens/ExploreSubPanel.h"

#include <algorithm>

#include "engine/Engine.h"
#include "player/PlayerManager.h"
#include "screens/ItemVsItem.h"
#include "screens/RunesPackageControl.h"
#include "screens/RunesUIControl.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"
#include "support/TextKeys.h"

using Vandrel::QM::Core::RuneManager;
using Vandrel::QM::Core::RuneObject;

namespace {

// One decimal: a whole number rounded up would promise more than the slot earns.
std::string IncomeText(const RuneObject& rune) {
  // Two steps: the inner format fixes the gain to one decimal, such as 2.5, and the outer one sets
  // that text into the translated per-hour phrase.
  return FormatText(LanguageSetting::GetString(TextKey::UI_PerHour), {FormatText("{0:F1}", {rune.ancientExploreGain})});
}

}  // namespace

ExploreSubPanel::ExploreSubPanel() {
  labels_.Add(TextKey::UI_Collect, &collectText);
  labels_.Add(TextKey::UI_ChooseRune, &chooseText);
  labels_.Add(TextKey::UI_ExploreIncome, &incomeLabel);
  RefreshSlots();
  RefreshIncome();
  // The listener captures this, so it must be removed in the destructor or the next frame would
  // call into a destroyed panel.
  frameListener_ = Engine::Frames().AddFrameListener([this](Engine::Ticks) { RefreshIncome(); });
}

ExploreSubPanel::~ExploreSubPanel() { Engine::Frames().RemoveFrameListener(frameListener_); }

void ExploreSubPanel::RefreshSlots() {
  const PlayerManager& player = *PlayerManager::Instance();
  const auto& ids = player.runeManager->ExploringRunesID;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    Slot& slot = slots[i];
    // Starts from a blank slot, so the icon, frame and marker of a removed rune do not linger.
    slot = Slot{};
    slot.rune = player.runeManager->GetTargetRune(ids[i]);
    if (slot.rune) {
      slot.iconPath = RunesPackageControl::IconPath(slot.rune->RuneMarker);
      slot.gradeFramePath = ItemVsItem::GradeFramePath(slot.rune->Grade);
      slot.incomeText = IncomeText(*slot.rune);
      slot.markerShown = true;
    } else {
      slot.incomeText = "-/-";
    }
  }
}

void ExploreSubPanel::RefreshIncome() {
  const std::int32_t waiting = PlayerManager::Instance()->CheckCurrentRuneExplore();
  incomeText = FormatText("{0}/{1}", {waiting, RuneManager::maxProfit});
  // Both sides are cast because whole-number division would give 0 until the limit is reached; a
  // quarter of maxProfit gives 0.25.
  incomeFraction = static_cast<float>(waiting) / static_cast<float>(RuneManager::maxProfit);
}

void ExploreSubPanel::OnSlotClick(std::size_t index) {
  if (index >= slots.size()) return;
  const PlayerManager& player = *PlayerManager::Instance();
  const auto exploring = player.ExploringRunes();
  options.clear();
  // Option 0 has no rune; picking it empties the slot.
  options.push_back({nullptr, {}, {}, LanguageSetting::GetString(TextKey::Common_Null), {}});
  for (const auto& rune : player.AllRunes()) {
    // Skips runes exploring in any slot, this one included, so the same rune cannot be picked for
    // two slots.
    if (std::find(exploring.begin(), exploring.end(), rune) != exploring.end()) continue;
    options.push_back({rune, RunesPackageControl::IconPath(rune->RuneMarker), ItemVsItem::GradeFramePath(rune->Grade),
                       LanguageSetting::GetString(rune->NameKey()), IncomeText(*rune)});
  }
  selectionSlot = index;
}

void ExploreSubPanel::OnOptionClick(std::size_t option) {
  // Without a slot chosen first there is nothing to apply the option to.
  if (!selectionSlot || option >= options.size()) return;
  PlayerManager& player = *PlayerManager::Instance();
  // Both names refer into the slots and options rather than to copies, so they must be used before
  // RefreshSlots overwrites the slots.
  const std::shared_ptr<RuneObject>& before = slots[*selectionSlot].rune;
  const std::shared_ptr<RuneObject>& chosen = options[option].rune;
  // A rune for an empty slot is equipped, a rune for a filled slot replaces the old one, and the
  // empty option removes it. The empty option on an empty slot changes nothing.
  if (chosen && !before) {
    player.EquipExploreRune(chosen->RuneId, static_cast<std::int32_t>(*selectionSlot));
  } else if (chosen) {
    player.ReplaceExploreRune(before->RuneId, chosen->RuneId);
  } else if (before) {
    player.RemoveExploreRune(before->RuneId);
  }
  selectionSlot.reset();
  RefreshSlots();
  // The runes screen may not exist, so it is told of the change only when there is one.
  if (RunesUIControl* screen = RunesUIControl::Instance()) screen->OnExploreChanged();
}

void ExploreSubPanel::OnCollectClick() {
  PlayerManager& player = *PlayerManager::Instance();
  // Asks for the amount afresh instead of trusting the text on show; with nothing waiting, the
  // player gets a tip and no collection is made.
  if (player.CheckCurrentRuneExplore() <= 0) {
    Engine::Presentation().ShowTip(LanguageSetting::GetString(TextKey::Rune_NoExplore));
    return;
  }
  player.GetRuneExploreBouns();
  // Updates the bar at once rather than at the next frame.
  RefreshIncome();
}
