#include "core/RewardItem.h"

#include <fmt/format.h>

namespace Vandrel::QM::Core {

RewardItem::RewardItem(MaterialItemType rewardItemType, std::int32_t number)
    : rewardItemType(rewardItemType), number(number) {}

std::string RewardItem::IconName() const { return fmt::format("Icon_{}", EnumText(rewardItemType)); }

std::string RewardItem::GetIconPath() const {
  if (isSpecial) return specialIconPath;
  const int type = ToInt(rewardItemType);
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

void DailyInfo::CreateInit() { DateString = GameUtil::TodayDateString(); }

void to_json(Json& json, const RewardItem& item) {
  json = Json::object();
  json["rewardItemType"] = ToInt(item.rewardItemType);
  json["number"] = item.number;
}

void from_json(const Json& json, RewardItem& item) {
  ReadMember(json, "rewardItemType", item.rewardItemType);
  ReadMember(json, "number", item.number);
}

void to_json(Json& json, const RewardItemList& list) {
  json = Json::object();
  json["rewardItems"] = list.rewardItems;
}

void from_json(const Json& json, RewardItemList& list) {
  const Json* items = FindMember(json, "rewardItems", Json::value_t::array);
  if (items == nullptr) return;
  for (const Json& item : *items) list.rewardItems.push_back(item.get<RewardItem>());
}

void to_json(Json& json, const DailyInfo& info) {
  json = Json::object();
  json["DataString"] = info.DateString;
}

void from_json(const Json& json, DailyInfo& info) { ReadMember(json, "DataString", info.DateString); }

}  // namespace Vandrel::QM::Core
