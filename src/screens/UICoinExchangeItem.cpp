/*
 * Prices one row of gems in coins through PlayerManager, keeps both numbers as short texts, and
 * sends the purchase back with the same gem count.
 */
#include "screens/UICoinExchangeItem.h"

#include "core/Refusal.h"
#include "player/PlayerManager.h"
#include "support/CountText.h"

UICoinExchangeItem::UICoinExchangeItem(std::int32_t gems) : gemNum(gems) { Refresh(); }

void UICoinExchangeItem::Refresh() {
  coins = PlayerManager::Instance()->CoinExchangeCoins(gemNum);
  gemText = ShortCount(gemNum);
  coinText = ShortCount(coins);
}

void UICoinExchangeItem::OnBuyBtnClick() const {
  LogRefusal(PlayerManager::Instance()->ExchangeGemForCoin(gemNum), "coin exchange");
}
