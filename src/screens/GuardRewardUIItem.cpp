/*
 * Builds one row of the reward table: the level text and rewards are set once at construction,
 * while RefreshPaid() asks the player again whenever the marker may have changed.
 */
#include "screens/GuardRewardUIItem.h"

#include "player/PlayerManager.h"
#include "screens/RewardWidgets.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"
#include "support/TextKeys.h"

GuardRewardUIItem::GuardRewardUIItem(std::int32_t layer) : level(layer) {
  layerText = FormatText(LanguageSetting::GetString(TextKey::Common_Layer), {layer});
  rewards = MakeRewardWidgets(PlayerManager::Instance()->GetGuardModeWeeklyRewards(layer));
  RefreshPaid();
}

void GuardRewardUIItem::RefreshPaid() { isPaidShown = PlayerManager::Instance()->IsGetGuardModeLevelReward(level); }
