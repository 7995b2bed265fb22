/*
 * Shows one offered opponent and starts the challenge against it; SetInfo keeps the opponent, and
 * the button later uses its Id.
 */
#include "screens/PVPPlayerChallengeUIItem.h"

#include <fmt/format.h>

#include "core/EnumNames.h"
#include "core/ItemHelper.h"
#include "modes/SimPVPManager.h"
#include "player/PlayerManager.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"
#include "support/TextKeys.h"

using Vandrel::QM::Core::EnumText;
using Vandrel::QM::Core::ItemHelper;

void PVPPlayerChallengeUIItem::SetInfo(std::shared_ptr<FakePlayer> opponent) {
  player = std::move(opponent);
  shown = player != nullptr;
  // For an empty row the texts and paths keep their earlier content, so shown must be checked
  // before they are drawn.
  if (!shown) return;
  // Opponents have no class of their own; the head just tells them apart.
  const auto headClass =
      ItemHelper::HeroItemTypes[static_cast<std::size_t>(player->Id) % ItemHelper::HeroItemTypes.size()];
  // The class comes from the Id alone, so an opponent keeps its head at each refill; in a table of
  // 5, Id 12 would take index 2.
  headPath = "Textures/Items/" + EnumText(headClass) + "/Head";
  nameText = player->Name;
  levelText = FormatText(LanguageSetting::GetString(TextKey::UI_Lv), {player->Level()});
  scoreText = FormatText("{0}:{1}", {LanguageSetting::GetString(TextKey::Common_Score), player->Score});
  bonusText = fmt::format("+{}", SimPVPManager::ChallengeWinCoins);
}

bool PVPPlayerChallengeUIItem::OnChallengeBtnClick() {
  // The null test covers an empty row: && stops before the Id is read.
  return player != nullptr && PlayerManager::Instance()->StartChallenge(player->Id);
}
