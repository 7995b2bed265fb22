#pragma once
#include <cstdint>
#include <string>

#include "economy/Store.h"
#include "screens/IntroduceButton.h"

// One good of the mystery store: the material and amount, the discount, the
// full and the discounted price, or the bought box once it is bought.
class MysteryStoreUIItem {
 public:
  // The store's icon of a material: "Textures/Icon/Material/Icon_{0}" for
  // Coin, Gem and JewelKey to SecretStoneSS, "Textures/Items/Icon_{0}" for
  // Chest and Booster, none for the others.
  static std::string IconPath(Vandrel::QM::Core::MaterialItemType type);
  // "{0}% OFF" with (1 - discountWeight) x 100: 10, 20, 30 ...
  static std::string DiscountText(float discountWeight);

  // The good at index of today's goods.
  void SetStore(std::int32_t index, const Vandrel::QM::Core::Store& good);
  // The purchase: the tip, or the confirmation that buys it.
  void OnBuyBtnClick() const;

  std::int32_t storeIndex = 0;
  Vandrel::QM::Core::Store store;
  std::int32_t itemNum = 0;
  std::int32_t price = 0;  // gems
  IntroduceButton Introduce{HintType::Coin};
  std::string iconPath;
  std::string amountText;
  std::string discountText;
  std::string fullPriceText;
  std::string priceText;
  bool priceBoxShown = true;
  bool boughtBoxShown = false;
};
