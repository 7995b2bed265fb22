/*
 * Shows the current rune offer and turns clicks into refreshes and purchases through the player
 * manager. entries is a display copy of the offer, which ShowOffer rebuilds after each refresh or
 * purchase attempt. infoIndex links the information view to one offer position, so it is reset
 * whenever the offer may have changed.
 */
#include "screens/RunesGetPanel.h"

#include "core/Refusal.h"
#include "engine/Engine.h"
#include "player/PlayerManager.h"
#include "screens/ItemVsItem.h"
#include "screens/RunesPackageControl.h"
#include "screens/RunesUIControl.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"
#include "support/TextKeys.h"

using Vandrel::QM::Core::RuneInfoData;

namespace {

void ShowNotEnough(const char* materialKey) {
  Engine::Presentation().ShowTip(LanguageSetting::NotEnoughText(materialKey));
}

}  // namespace

RunesGetPanel::RunesGetPanel() {
  labels_.Add(TextKey::UI_RuneOffer, &titleText);
  labels_.Add(TextKey::UI_NormalRefresh, &normalRefreshText);
  labels_.Add(TextKey::UI_SpecialRefresh, &specialRefreshText);
  labels_.Add(TextKey::UI_Free, &freeText);
  labels_.Add(TextKey::UI_Taken, &takenText);
  labels_.Add(TextKey::Jewel_Unlock, &buyText);
  ShowOffer();
}

void RunesGetPanel::ShowOffer() {
  const PlayerManager& player = *PlayerManager::Instance();
  const auto offer = player.RollDataInfo();
  entries.clear();
  for (std::size_t i = 0; i < offer.size(); ++i) {
    // The buy-state list may be shorter than the offer; an entry without a state counts as not
    // taken.
    entries.push_back({RunesPackageControl::IconPath(offer[i].RuneType), ItemVsItem::GradeFramePath(offer[i].Grade),
                       std::to_string(offer[i].buyCost),
                       i < player.RollResultBuyState().size() && player.RollResultBuyState()[i]});
  }
  const std::int32_t normalPrice = player.GetRuneNormalRefreshCost();
  normalPriceText = std::to_string(normalPrice);
  normalFreeShown = normalPrice == 0;
  specialPriceText = std::to_string(player.GetRuneSpecialRefreshCost());
}

void RunesGetPanel::OnNormalRefreshClick() {
  PlayerManager& player = *PlayerManager::Instance();
  // Having exactly the price is enough, and at price 0 the refresh goes through with no coins at
  // all.
  if (player.CoinNumber() < player.GetRuneNormalRefreshCost()) {
    ShowNotEnough(TextKey::Common_Coin);
    return;
  }
  LogRefusal(player.RuneNormalRefresh(), "rune refresh");
  // The same index could now name another rune, so the information closes. This happens after a
  // refused refresh too, as the result is only handed to LogRefusal.
  infoIndex.reset();
  ShowOffer();
}

void RunesGetPanel::OnSpecialRefreshClick() {
  PlayerManager& player = *PlayerManager::Instance();
  if (player.GemNumber() < player.GetRuneSpecialRefreshCost()) {
    ShowNotEnough(TextKey::Common_Gem);
    return;
  }
  LogRefusal(player.RuneSpecialRefresh(), "rune special refresh");
  infoIndex.reset();
  ShowOffer();
}

void RunesGetPanel::OnOfferClick(std::size_t index) {
  const auto offer = PlayerManager::Instance()->RollDataInfo();
  // The rune comes from the live offer but the icon and frame from entries, so the index must fit
  // both.
  if (index >= offer.size() || index >= entries.size()) return;
  const RuneInfoData& rune = offer[index];
  infoIndex = index;
  infoNameText = LanguageSetting::GetString(rune.NameKey());
  infoIconPath = entries[index].iconPath;
  infoFramePath = entries[index].gradeFramePath;
  // There are six lines: three for the base percentages, leaving room for three extra attributes.
  RunesPackageControl::ShowAttributes(infoLines, rune.attackPlus, rune.healthPlus, rune.defensePlus,
                                      rune.extraAttributes);
  infoBuyShown = !entries[index].taken;
  infoCostText = std::to_string(rune.buyCost);
}

void RunesGetPanel::OnBuyClick() {
  // A taken rune can be open for reading, but infoBuyShown is false for it and the click ends
  // here.
  if (!infoIndex || !infoBuyShown) return;
  PlayerManager& player = *PlayerManager::Instance();
  const auto offer = player.RollDataInfo();
  if (*infoIndex >= offer.size()) return;
  // The price is read again from the live offer, not from the text shown when the information
  // opened.
  if (player.AncientDebrisNumber() < offer[*infoIndex].buyCost) {
    ShowNotEnough(TextKey::Common_AncientDebris);
    return;
  }
  LogRefusal(player.ExchangeRune(static_cast<std::int32_t>(*infoIndex)), "rune exchange");
  infoIndex.reset();
  // The rune screen builds its list from the player's runes, so it must be rebuilt to show a new
  // one.
  if (RunesUIControl* screen = RunesUIControl::Instance()) screen->RefreshList();
  ShowOffer();
}
