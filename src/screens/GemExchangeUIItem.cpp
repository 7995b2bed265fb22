/*
 * Fills one exchange row from the player's current state and passes a click on as an exchange
 * request. Refresh derives all visible values anew, so it runs at construction and again after
 * each request.
 */
#include "screens/GemExchangeUIItem.h"

#include "core/Refusal.h"
#include "economy/GemExchangeDaily.h"
#include "player/PlayerManager.h"
#include "screens/MysteryStoreUIItem.h"
#include "support/CountText.h"

using Vandrel::QM::Core::GemExchangeRow;

GemExchangeUIItem::GemExchangeUIItem(const GemExchangeRow& row)
    : material(row.material), isLimit(row.isLimit), exchangeDoller(row.units), row_(row) {
  // The cast needs HintType and the material type to share their numbers.
  Introduce.hintType = static_cast<HintType>(material);
  iconPath = MysteryStoreUIItem::IconPath(material);
  Refresh();
}

void GemExchangeUIItem::Refresh() {
  const PlayerManager& player = *PlayerManager::Instance();
  shown = player.IsGemExchangeUnlocked(material);
  price = player.GemExchangePrice(row_);
  amount = player.GemExchangeAmount(row_);
  priceText = std::to_string(price);
  amountText = ShortCount(amount);
  remainingShown = isLimit;
  remainingText = isLimit ? player.GetGemExchangeDaily().ShowSurplusNum(material) : std::string();
  // Only a limited row can sell out; an unlimited one keeps its button whatever the daily count
  // says.
  soldOutShown = isLimit && player.GetGemExchangeDaily().GetExchangeCount(material) == 0;
  exchangeBtnShown = !soldOutShown;
}

void GemExchangeUIItem::OnExchangeBtnClick() {
  if (!shown || !exchangeBtnShown) return;
  LogRefusal(PlayerManager::Instance()->ExchangeGemForMaterial(material), "gem exchange");
  Refresh();
}
