/*
 * Prepares one badge cell of the badge screen and forwards its click to that screen. The picture
 * path and order progress are static helpers, so the badge popup can show the same picture and
 * count without a cell.
 */
#include "screens/BadgeUIItem.h"

#include "core/EnumNames.h"
#include "screens/BadgeUIManager.h"
#include "screens/ItemVsItem.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"
#include "support/TextKeys.h"

using Vandrel::QM::Core::BadgeItem;
using Vandrel::QM::Core::EnumText;
using Vandrel::QM::Core::ItemGrade;

std::string BadgeUIItem::PicturePath(const BadgeItem& badge) {
  return FormatText("Textures/Items/Badge/{0}_{1}", {EnumText(badge.AttributeType), EnumText(badge.BadgeGrade)});
}

std::string BadgeUIItem::OrderProgress(const BadgeItem& badge) {
  return FormatText("{0}/{1}", {badge.CurrentNeededOrderCount, badge.OrderCount});
}

void BadgeUIItem::Show(const BadgeItem& badge) {
  badgeType = badge.AttributeType;
  picturePath = PicturePath(badge);
  lockShown = !badge.isUnlock;
  // Cleared first because a cell can be shown again for another badge; a locked one would
  // otherwise keep the old frame and progress.
  gradeFramePath.clear();
  progressText.clear();
  if (badge.isUnlock) {
    gradeFramePath = ItemVsItem::GradeFramePath(badge.BadgeGrade);
    progressText =
        badge.BadgeGrade == ItemGrade::UR ? LanguageSetting::GetString(TextKey::Badge_TopGrade) : OrderProgress(badge);
  }
}

void BadgeUIItem::OnClick() const {
  // With no badge screen present, the click does nothing.
  if (BadgeUIManager* screen = BadgeUIManager::Instance()) screen->OpenDetail(badgeType);
}
