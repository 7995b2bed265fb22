/*
 * Fills one row of the ranking, for an opponent or for the player, and tells the two apart by the
 * entry's dynamic type.
 */
#include "screens/PVPPlayerRankUIItem.h"

#include "player/PlayerManager.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"
#include "support/TextKeys.h"

void PVPPlayerRankUIItem::SetInfo(std::shared_ptr<Player> entry) {
  player = std::move(entry);
  // The entry must not be null, as it is read from here on.
  const std::int32_t rank = player->ActualRank;
  // Ranks count from 1, so rank 3 takes MedalPaths[2]. Rank 4, or 0 and below, has no medal and
  // shows UIRank, not the ActualRank tested here.
  medalShown = rank >= 1 && rank <= static_cast<std::int32_t>(MedalPaths.size());
  medalPath = medalShown ? MedalPaths[static_cast<std::size_t>(rank - 1)] : "";
  rankText = medalShown ? "" : std::to_string(player->UIRank);
  scoreText = std::to_string(player->Score);
  // The cast gives null for an entry that is no FakePlayer, which is then taken as the player's
  // own.
  const auto opponent = std::dynamic_pointer_cast<FakePlayer>(player);
  const std::int32_t level = opponent ? opponent->Level() : PlayerManager::Instance()->PlayerLv();
  levelText = FormatText(LanguageSetting::GetString(TextKey::UI_Lv), {level});
  PlyaerName = opponent ? opponent->Name : LanguageSetting::GetString(TextKey::UI_MyName);
}
