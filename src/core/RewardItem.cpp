/*
 * Builds the picture path of a reward, joins reward lists and stamps daily records with the
 * current date.
 */
#include "core/RewardItem.h"

#include <fmt/format.h>

namespace Vandrel::QM::Core {

RewardItem::RewardItem(MaterialItemType type, std::int32_t count) : rewardItemType(type), number(count) {}

std::string RewardItem::IconName() const { return fmt::format("Icon_{}", EnumText(rewardItemType)); }

std::string RewardItem::GetIconPath() const {
  if (isSpecial) return specialIconPath;
  const int type = ToInt(rewardItemType);
  // Both range tests rest on the numeric order of MaterialItemType, so a material added or
  // renumbered there can change its folder or lose its picture.
  if (type >= ToInt(MaterialItemType::Coin) && type <= ToInt(MaterialItemType::Booster)) {
    return "Textures/Items/" + IconName();
  }
  // Arena tickets are handed out as rewards too, so they need a picture of their own.
  if ((type >= ToInt(MaterialItemType::JewelKey) && type <= ToInt(MaterialItemType::SecretStoneSS)) ||
      rewardItemType == MaterialItemType::ArenaEntry) {
    return "Textures/Icon/Material/" + IconName();
  }
  return {};
}

void RewardItemList::AddRewards(const std::vector<RewardItem>& list) {
  rewardItems.insert(rewardItems.end(), list.begin(), list.end());
}

// IsToday compares against this same string, so a record counts as current until the local date
// changes.
void DailyInfo::CreateInit() { DateString = GameUtil::TodayDateString(); }

}  // namespace Vandrel::QM::Core
