#pragma once
#include <cstdint>
#include <string>

#include "economy/StoreExchange.h"
#include "screens/IntroduceButton.h"

// One row of the material exchange: units of the material for gems; a
// limited row shows the exchanges left today, or sold out at none.
class GemExchangeUIItem {
 public:
  explicit GemExchangeUIItem(const Vandrel::QM::Core::GemExchangeRow& row);

  // Visibility by the feature the material feeds, price, amount and what is left.
  void Refresh();
  // The exchange: the tip, or the confirmation that makes it.
  void OnExchangeBtnClick();

  Vandrel::QM::Core::MaterialItemType material;
  bool isLimit = false;
  std::int32_t exchangeDoller = 1;  // units
  std::int32_t price = 0;           // gems
  std::int32_t amount = 0;
  bool shown = false;
  IntroduceButton Introduce{HintType::Coin};
  bool remainingShown = false;
  std::string remainingText;  // "{0}/{1}": left, maximum
  std::string iconPath;
  std::string amountText;
  std::string priceText;
  bool exchangeBtnShown = true;
  bool soldOutShown = false;

 private:
  Vandrel::QM::Core::GemExchangeRow row_;
};
