#include "screens/GuardRewardUIItem.h"

#include "player/PlayerManager.h"
#include "screens/RewardWidgets.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"
#include "support/TextKeys.h"

GuardRewardUIItem::GuardRewardUIItem(std::int32_t level) : level(level) {
  layerText = FormatText(LanguageSetting::GetString(TextKey::Common_Layer), {level});
  rewards = MakeRewardWidgets(PlayerManager::Instance()->GetGuardModeWeeklyRewards(level));
  RefreshPaid();
}

void GuardRewardUIItem::RefreshPaid() { isPaidShown = PlayerManager::Instance()->IsGetGuardModeLevelReward(level); }
