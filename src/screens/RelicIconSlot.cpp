/*
 * Fills one cell of the relic list from the player's relic record. The icon path depends on the
 * type alone and is set once at construction; Refresh reads everything else again on each call. A
 * click just hands the type to the owning panel. The static path helpers also serve
 * RelicInfoSubPanel.
 */
#include "screens/RelicIconSlot.h"

#include <algorithm>

#include "player/PlayerManager.h"
#include "screens/ItemVsItem.h"
#include "screens/RelicPanel.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"
#include "support/TextKeys.h"

using Vandrel::QM::Core::EnumText;
using Vandrel::QM::Core::RelicObject;
using Vandrel::QM::Core::RelicType;

RelicIconSlot::RelicIconSlot(RelicPanel* panel, RelicType type, int index)
    : relicType(type), listIndex(index), iconPath(IconPath(type)), panel_(panel) {
  Refresh();
}

std::string RelicIconSlot::IconPath(RelicType relicType) { return "Textures/Items/Relics/" + EnumText(relicType); }

std::string RelicIconSlot::DebrisPath(RelicType relicType) {
  return "Textures/Items/Relics/Relic_debris/" + EnumText(relicType);
}

void RelicIconSlot::Refresh() {
  const PlayerManager& player = *PlayerManager::Instance();
  const RelicObject* relic = player.GetTargetRelic(relicType);
  // When the relic isn't found the slot stays as it is; straight after construction that means
  // locked, with empty texts.
  if (!relic) return;
  grade = relic->ItemGrade;
  nameText = LanguageSetting::GetString(relic->NameKey());
  gradeFramePath = ItemVsItem::GradeFramePath(grade);
  const auto equipped = player.EquippedRelics();
  // Compared by address, so EquippedRelics has to list the same objects that GetTargetRelic
  // returns.
  isEquipped = std::find(equipped.begin(), equipped.end(), relic) != equipped.end();
  isLocked = !relic->isUnlock;
  // A locked relic counts its debris toward UnlockCost and leaves before the upgrade table is
  // read.
  if (isLocked) {
    levelText.clear();
    countText = FormatText("{0}/{1}", {relic->CurrentDebris, relic->UnlockCost});
    return;
  }
  levelText = FormatText(LanguageSetting::GetString(TextKey::UI_Lv), {relic->CurrentLevel});
  const bool top = relic->CurrentLevel >= relic->maxLevel;
  // UpgradeCost is indexed by the current level: at level 3 the text shows entry 3. At the highest
  // level the table is not read, so it needs no entry for that level.
  countText = top ? std::string()
                  : FormatText("{0}/{1}", {relic->CurrentDebris,
                                           relic->UpgradeCost[static_cast<std::size_t>(relic->CurrentLevel)]});
}

void RelicIconSlot::OnClick() const {
  // A slot built without a panel ignores the click.
  if (panel_) panel_->ShowRelicInfo(relicType);
}
