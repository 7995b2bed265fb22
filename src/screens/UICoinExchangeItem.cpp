/*
 * Prices a fixed gem amount in coins through the player facade and hands a purchase of that same
 * amount back to it.
 */
#include "screens/UICoinExchangeItem.h"

#include "player/PlayerManager.h"

UICoinExchangeItem::UICoinExchangeItem(std::int32_t gemNum) : gemNum(gemNum) { Refresh(); }

void UICoinExchangeItem::Refresh() {
  coins = PlayerManager::Instance()->CoinExchangeCoins(gemNum);
  gemText = std::to_string(gemNum);
  coinText = std::to_string(coins);
}

void UICoinExchangeItem::OnBuyBtnClick() const { PlayerManager::Instance()->ExchangeGemForCoin(gemNum); }
