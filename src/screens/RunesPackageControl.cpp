/*
 * Builds one rune list entry as a snapshot of the rune, the equipped rune and the screen's current
 * selection. An entry does not update itself; the rune screen builds new ones after a change.
 * ShowAttributes is shared with the offer screen and the selected-rune panel, so all of them order
 * the lines alike.
 */
#include "screens/RunesPackageControl.h"

#include "player/PlayerManager.h"
#include "screens/ItemVsItem.h"
#include "screens/RunesUIControl.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"
#include "support/TextKeys.h"

using Vandrel::QM::Core::AttributeMap;
using Vandrel::QM::Core::AttributeType;
using Vandrel::QM::Core::RuneManager;
using Vandrel::QM::Core::RuneObject;

// The rune must not be null, as it is read at once.
RunesPackageControl::RunesPackageControl(std::shared_ptr<RuneObject> shownRune) : rune(std::move(shownRune)) {
  const PlayerManager& player = *PlayerManager::Instance();
  hasIcon = player.RuneData().count(rune->RuneMarker) > 0;
  iconPath = hasIcon ? IconPath(rune->RuneMarker) : std::string();
  gradeFramePath = ItemVsItem::GradeFramePath(rune->Grade);
  levelText = FormatText(LanguageSetting::GetString(TextKey::UI_Lv), {rune->SubLevel()});
  // This compares pointers, not contents, so two runes of the same type and level stay distinct.
  isEquipped = player.EquipedRune() == rune;
  isSelected = RunesUIControl::currentRune == rune;
}

std::string RunesPackageControl::IconPath(const std::string& runeType) { return RuneManager::RuneIconPath + runeType; }

void RunesPackageControl::ShowAttributes(std::span<AttributeUIItem> lines, float attackPlus, float healthPlus,
                                         float defensePlus, const AttributeMap& extraAttributes) {
  for (AttributeUIItem& line : lines) line.Clear();
  const std::pair<AttributeType, float> bases[] = {{AttributeType::AttackPercent, attackPlus},
                                                   {AttributeType::HealthPercent, healthPlus},
                                                   {AttributeType::DefensePercent, defensePlus}};
  std::size_t line = 0;
  // These three writes have no bounds check: the caller must pass at least three lines.
  for (const auto& [type, value] : bases) lines[line++].SetAttribute(type, value, ValueShowType::Normal);
  for (const auto& [type, value] : extraAttributes) {
    // Extra attributes beyond the last line are dropped.
    if (line == lines.size()) break;
    lines[line++].SetAttribute(type, value, ValueShowType::Normal);
  }
}

void RunesPackageControl::OnClick() const {
  if (!hasIcon) return;
  // SelectRune rebuilds the list that holds this entry, so no member may be touched after the
  // call.
  if (RunesUIControl* screen = RunesUIControl::Instance()) screen->SelectRune(rune);
}
