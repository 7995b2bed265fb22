/*
 * Fills the badge popup and carries out its single button. InitForBadge turns the badge's state
 * into texts, a price and an action; OnActionBtnClick pays for that stored action through
 * PlayerManager and then draws the popup again from the player's current badge. The popup keeps
 * the badge's type, not a pointer to the badge.
 */
#include "screens/BadgeInfoPop.h"

#include "core/EnumNames.h"
#include "engine/Engine.h"
#include "player/PlayerManager.h"
#include "screens/BadgeUIItem.h"
#include "screens/ItemVsItem.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"
#include "support/TextKeys.h"

using Vandrel::QM::Core::BadgeItem;
using Vandrel::QM::Core::EnumText;
using Vandrel::QM::Core::GameUtil;
using Vandrel::QM::Core::ItemGrade;

void BadgeInfoPop::InitForBadge(const BadgeItem& item, std::function<void()> onChanged) {
  onChanged_ = std::move(onChanged);
  visible = true;
  badgeType = item.AttributeType;
  const bool top = item.BadgeGrade == ItemGrade::UR;
  gradeTitlePath = "Textures/UI/Other/Title_" + EnumText(item.BadgeGrade);
  picturePath = BadgeUIItem::PicturePath(item);
  gradeFramePath = ItemVsItem::GradeFramePath(item.BadgeGrade);
  gradeText = EnumText(item.BadgeGrade);
  const std::string name = LanguageSetting::GetString(item.NameKey());
  nameText = top ? GameUtil::GetColorfulRichText(name) : name;
  nameColor = GameUtil::GetGradeColor(item.BadgeGrade);
  if (top) {
    progressText = LanguageSetting::GetString(TextKey::Common_TopLevel);
  } else {
    progressText = item.isUnlock ? BadgeUIItem::OrderProgress(item) : LanguageSetting::GetString(TextKey::Relic_Locked);
  }
  currentValue.SetAttribute(item.AttributeType, item.PropertyValue(), ValueShowType::Normal);
  nextValue.SetAttribute(item.AttributeType, item.NextPropertyValue(), ValueShowType::Normal);
  // Both values are filled even at UR, where this flag hides the next one. The price and action
  // below are filled there too, but actionShown makes a click return early.
  nextShown = !top;

  actionShown = !top;
  priceMaterial = item.CostMaterial();
  priceIconPath = "Textures/Icon/Material/Icon_" + EnumText(priceMaterial);
  // The order of the tests matters: a locked badge offers only the unlock, an unlocked one sells
  // orders until all are bought, and the grade upgrade comes last. Each branch sets action, price
  // and label together, so the price shown belongs to the call that RunAction makes.
  if (!item.isUnlock) {
    action = BadgeAction::Unlock;
    price = item.UnlockCost;
    actionText = LanguageSetting::GetString(TextKey::Common_Unlock);
  } else if (!item.AllOrdersBought()) {
    action = BadgeAction::Upgrade;
    price = item.OrderCost;
    actionText = LanguageSetting::GetString(TextKey::Common_Upgrade);
  } else {
    action = BadgeAction::GradeUpgrade;
    price = item.GradeUpgradeCost;
    actionText = LanguageSetting::GetString(TextKey::Common_Break);
  }
  priceText = std::to_string(price);
}

// A badge that moved on since the popup was drawn refuses; the popup then shows it as it is.
bool BadgeInfoPop::RunAction(PlayerManager& player) const {
  switch (action) {
    case BadgeAction::Unlock: return player.UnlockBadge(badgeType);
    case BadgeAction::Upgrade: return player.UpgradeBadge(badgeType);
    case BadgeAction::GradeUpgrade: return player.gradeUpgradeBadge(badgeType);
  }
  return false;
}

void BadgeInfoPop::OnActionBtnClick() {
  if (!visible || !actionShown) return;
  PlayerManager& player = *PlayerManager::Instance();
  // Compares with the price as drawn. Falling short shows a tip and leaves the popup unchanged.
  if (player.GetMaterialItemNumber(priceMaterial) < price) {
    Engine::Presentation().ShowTip(FormatText(LanguageSetting::GetString(TextKey::Common_NotEnough),
                                              {LanguageSetting::GetString("Common_" + EnumText(priceMaterial))}));
    return;
  }
  // The callback runs only after a successful purchase, and only if one was given.
  if (RunAction(player) && onChanged_) onChanged_();
  const auto& badges = player.BadgeInfo();
  // Runs after a refusal as well. Passing onChanged_ by value makes a copy, so the callback is
  // still there for the next click.
  if (const auto found = badges.find(badgeType); found != badges.end()) InitForBadge(*found->second, onChanged_);
}
