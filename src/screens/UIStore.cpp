/*
 * Fills the store once and switches its pages. The constructor makes a coin row per configured
 * amount and then selects a tab through OnTabClick, which sets the page, focus and colour arrays
 * together. The material and mystery tabs share one exchange object, shown for both and hidden for
 * the coins.
 */
#include "screens/UIStore.h"

#include "economy/StoreExchange.h"
#include "support/TextKeys.h"

using Vandrel::QM::Core::StoreExchangeSettings;

UIStore::UIStore() {
  labels_.Add(TextKey::UI_StoreCoins, &tabTexts[goldItem]);
  labels_.Add(TextKey::UI_StoreMaterials, &tabTexts[diamondItem]);
  labels_.Add(TextKey::UI_StoreMystery, &tabTexts[dailyItem]);
  labels_.Add(TextKey::UI_RenewIn, &countdownLabel);
  labels_.Add(TextKey::UI_Buy, &buyText);
  labels_.Add(TextKey::UI_Bought, &boughtText);
  labels_.Add(TextKey::UI_Exchange, &exchangeText);
  labels_.Add(TextKey::UI_SoldOut, &soldOutText);
  for (const auto& row : StoreExchangeSettings::Get().coinExchangeRows) coinRows.emplace_back(row.gemNum);
  OnTabClick(dailyItem);
}

void UIStore::OnTabClick(Tab tab) {
  activeTab = tab;
  for (std::size_t i = 0; i < TabCount; ++i) {
    // One index matches, so the former tab is switched off in the same pass.
    pageShown[i] = focusShown[i] = i == tab;
    tabColors[i] = i == tab ? TabPressedColor : TabNormalColor;
  }
  if (tab == goldItem) {
    // The coins a gem buys grow with the player level.
    for (UICoinExchangeItem& row : coinRows) row.Refresh();
    exchange.OnHide();
  } else {
    exchange.OnShow();
  }
}
