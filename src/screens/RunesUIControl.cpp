/*
 * Controls the rune screen with its equip, upgrade, break and explore views. ShowView sets the
 * static status and selection, then rebuilds the list and the selected-rune panel from them; the
 * button handlers act on currentRune and refresh in the same way. List entries read currentRune
 * while they are built, so it must be set before RefreshList.
 */
#include "screens/RunesUIControl.h"

#include <algorithm>

#include "core/EnumNames.h"
#include "engine/Engine.h"
#include "player/PlayerManager.h"
#include "screens/ItemVsItem.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"
#include "support/TextKeys.h"

using Vandrel::QM::Core::EnumFromName;
using Vandrel::QM::Core::ItemGrade;
using Vandrel::QM::Core::RuneObject;

namespace {

RunesUIControl* gInstance = nullptr;

constexpr const char* kNoValue = "-";

void ShowTip(const char* key) { Engine::Presentation().ShowTip(LanguageSetting::GetString(key)); }

}  // namespace

RunesUIStatus RunesUIControl::status = RunesUIStatus::runesEquip;
// Static and shared, so it would keep a rune alive beyond the screen; the destructor releases it.
std::shared_ptr<RuneObject> RunesUIControl::currentRune;

RunesUIControl* RunesUIControl::Instance() { return gInstance; }

std::optional<ItemGrade> RunesUIControl::GroupGrade(const std::string& runeType) {
  const std::size_t underscore = runeType.find('_');
  // The grade name is whatever follows the first underscore: in "a_b" it is found at index 1 and
  // "b" is looked up. A type without an underscore has no grade and ends up in no group.
  if (underscore == std::string::npos) return std::nullopt;
  return EnumFromName<ItemGrade>(std::string_view(runeType).substr(underscore + 1));
}

RunesUIControl::RunesUIControl() {
  gInstance = this;
  labels_.Add(TextKey::Common_Rune, &screenTitle);
  labels_.Add(TextKey::Rune_Assemble, &equipTabText);
  labels_.Add(TextKey::Common_Upgrade, &upgradeTabText);
  labels_.Add(TextKey::UI_Breakdown, &breakTabText);
  labels_.Add(TextKey::UI_Explore, &exploreTabText);
  labels_.Add(TextKey::UI_RuneOffer, &offerText);
  labels_.Add(TextKey::Common_Upgrade, &upgradeText);
  labels_.Add(TextKey::UI_Breakdown, &breakText);
  labels_.Add(TextKey::UI_UpgradeCost, &costLabel);
  labels_.Add(TextKey::UI_BreakdownGain, &gainLabel);
  ShowView(RunesUIStatus::runesEquip);
}

RunesUIControl::~RunesUIControl() {
  // The sub-panels report to this screen while they go.
  offerPanel.reset();
  explorePanel.reset();
  currentRune.reset();
  // Cleared last, so that Instance() still finds this screen while the sub-panels go.
  if (gInstance == this) gInstance = nullptr;
}

// ---- Views

void RunesUIControl::ShowView(RunesUIStatus view) {
  // Set first, because RefreshList reads it to decide which runes to hide.
  status = view;
  if (view == RunesUIStatus::runesEquip) {
    // The equip view starts with the equipped rune selected, or with nothing if none is equipped.
    currentRune = PlayerManager::Instance()->EquipedRune();
  } else {
    currentRune.reset();
  }
  if (view == RunesUIStatus::runesExplore) {
    // Tapping the explore tab again keeps the open panel; switching to another view destroys it.
    if (!explorePanel) explorePanel = std::make_unique<ExploreSubPanel>();
  } else {
    explorePanel.reset();
  }
  RefreshList();
  RefreshPanel();
}

void RunesUIControl::OnEquipTabClick() { ShowView(RunesUIStatus::runesEquip); }
void RunesUIControl::OnUpgradeTabClick() { ShowView(RunesUIStatus::runesUpgrade); }
void RunesUIControl::OnBreakTabClick() { ShowView(RunesUIStatus::runesBreak); }
void RunesUIControl::OnExploreTabClick() { ShowView(RunesUIStatus::runesExplore); }

void RunesUIControl::OnEquipBtnClick() {
  if (status != RunesUIStatus::runesEquip) return;
  PlayerManager& player = *PlayerManager::Instance();
  if (!currentRune) {
    ShowTip(TextKey::Rune_NotSelect);
    return;
  }
  // One button does both: on the equipped rune it passes -1 to take it off and drops the
  // selection, on another rune it equips that one.
  if (player.EquipedRune() == currentRune) {
    player.EquipRune(-1);
    currentRune.reset();
  } else {
    player.EquipRune(currentRune->RuneId);
    equipHighlight = Engine::Tween::Start(0.0f, 1.0f, EffectTime);
  }
  RefreshList();
  RefreshPanel();
}

void RunesUIControl::OnUpgradeBtnClick() {
  if (status != RunesUIStatus::runesUpgrade) return;
  if (!currentRune) {
    ShowTip(TextKey::Rune_NotSelect);
    return;
  }
  // The effect plays only on success, but list and panel are refreshed either way.
  if (PlayerManager::Instance()->UpgradeRune(currentRune->RuneId)) {
    upgradeEffect = Engine::Tween::Start(0.0f, 1.0f, EffectTime);
  }
  RefreshList();
  RefreshPanel();
}

void RunesUIControl::OnBreakBtnClick() {
  if (status != RunesUIStatus::runesBreak) return;
  if (!currentRune) {
    ShowTip(TextKey::Rune_NotSelect);
    return;
  }
  PlayerManager::Instance()->BreakdownRune(currentRune->RuneId);
  // Showing the view again clears the selection and the panel.
  ShowView(RunesUIStatus::runesBreak);
}

void RunesUIControl::OnOfferBtnClick() {
  // Another tap while the offer is open keeps the existing panel.
  if (!offerPanel) offerPanel = std::make_unique<RunesGetPanel>();
}

void RunesUIControl::SelectRune(std::shared_ptr<RuneObject> rune) {
  currentRune = std::move(rune);
  RefreshList();
  RefreshPanel();
}

void RunesUIControl::OnExploreChanged() {
  // The selected rune may have just gone exploring, which hides it from the break list, so the
  // selection is dropped. The other views do not hide runes and keep theirs.
  if (status == RunesUIStatus::runesBreak) currentRune.reset();
  RefreshList();
  RefreshPanel();
}

// ---- The list

void RunesUIControl::RefreshList() {
  const PlayerManager& player = *PlayerManager::Instance();
  const auto exploring = player.ExploringRunes();
  const auto equipped = player.EquipedRune();
  const auto hidden = [&](const std::shared_ptr<RuneObject>& rune) {
    if (status != RunesUIStatus::runesBreak) return false;
    // The break view leaves out the equipped rune and those exploring, so they cannot be picked
    // there for breaking down.
    return rune == equipped || std::find(exploring.begin(), exploring.end(), rune) != exploring.end();
  };
  groups.clear();
  for (const ItemGrade grade : GroupOrder) {
    RuneGroup group{grade, {}};
    for (const auto& rune : player.AllRunes()) {
      // Groups follow GroupOrder, and runes within one keep the player's order. A rune whose grade
      // is missing from GroupOrder is not listed. Each emplace_back builds an entry that takes its
      // selected and equipped marks at that moment.
      if (GroupGrade(rune->RuneMarker) == grade && !hidden(rune)) group.entries.emplace_back(rune);
    }
    // Grades without a visible rune get no group.
    if (!group.entries.empty()) groups.push_back(std::move(group));
  }
}

// ---- The selected rune panel

void RunesUIControl::RefreshPanel() {
  const PlayerManager& player = *PlayerManager::Instance();
  const RuneObject* rune = currentRune.get();
  titleText = LanguageSetting::GetString(rune ? rune->NameKey() : std::string(TextKey::Rune_Attribute));
  selectedIconPath = rune ? RunesPackageControl::IconPath(rune->RuneMarker) : DefaultIconPath;
  selectedFramePath = rune ? ItemVsItem::GradeFramePath(rune->Grade) : std::string();
  // Cleared up front because only the branch with a selected rune fills the two level texts.
  levelText.clear();
  maxLevelText.clear();
  if (!rune) {
    for (AttributeUIItem& line : attributeLines) line.Clear();
  } else {
    RunesPackageControl::ShowAttributes(attributeLines, rune->AttackPlus(), rune->HealthPlus(), rune->DefensePlus(),
                                        rune->extraAttributes);
    levelText = FormatText(LanguageSetting::GetString(TextKey::UI_Lv), {rune->SubLevel()});
    maxLevelText = FormatText(LanguageSetting::GetString(TextKey::UI_RuneMaxLevel), {rune->MaxSubLevel()});
  }
  // The null check matters: with nothing selected and nothing equipped both pointers are null and
  // would compare equal, giving the button its unload text.
  const bool selectedIsEquipped = rune != nullptr && player.EquipedRune() == currentRune;
  equipBtnText = LanguageSetting::GetString(selectedIsEquipped ? TextKey::Relic_Unload : TextKey::Rune_Assemble);
  equipBtnPath = selectedIsEquipped ? RedButtonPath : GreenButtonPath;
  // A rune at its top level shows the dash, as does an empty selection; the gain below depends on
  // the selection alone.
  costText = rune && !rune->IsMaxLevel() ? std::to_string(rune->OrderCost()) : kNoValue;
  gainText = rune ? std::to_string(rune->breakdownFinalGain()) : kNoValue;
}
