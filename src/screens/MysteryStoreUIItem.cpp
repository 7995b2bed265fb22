/*
 * Turns one good of the mystery store into the texts, icon path and flags of its tile, and passes
 * a tap on the buy button to the player's manager. SetStore fills the tile, using the static
 * helpers for the icon and the discount. OnBuyBtnClick relies on the index and the bought flag
 * that SetStore left behind.
 */
#include "screens/MysteryStoreUIItem.h"

#include <cmath>

#include "core/EnumNames.h"
#include "core/Refusal.h"
#include "player/PlayerManager.h"
#include "support/CountText.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"
#include "support/TextKeys.h"

using Vandrel::QM::Core::EnumText;
using Vandrel::QM::Core::MaterialItemType;
using Vandrel::QM::Core::Store;
using Vandrel::QM::Core::ToInt;

std::string MysteryStoreUIItem::IconPath(MaterialItemType type) {
  if (type == MaterialItemType::Chest || type == MaterialItemType::Booster)
    return "Textures/Items/Icon_" + EnumText(type);
  // The range test depends on the numeric order of MaterialItemType: an enumerator placed between
  // JewelKey and SecretStoneSS gets a path here with no further code.
  const bool material =
      type == MaterialItemType::Coin || type == MaterialItemType::Gem ||
      (ToInt(type) >= ToInt(MaterialItemType::JewelKey) && ToInt(type) <= ToInt(MaterialItemType::SecretStoneSS));
  return material ? "Textures/Icon/Material/Icon_" + EnumText(type) : std::string();
}

// A weight of 0.8 gives 20; cutting off the decimals instead of rounding would show 19.
std::string MysteryStoreUIItem::DiscountText(float discountWeight) {
  // 1 - 0.8f is 0.19999999: the steps are whole tens.
  const auto percent = static_cast<std::int32_t>(std::lround((1.0f - discountWeight) * 100.0f));
  return FormatText(LanguageSetting::GetString(TextKey::UI_DiscountOff), {percent});
}

void MysteryStoreUIItem::SetStore(std::int32_t index, const Store& good) {
  storeIndex = index;
  // The tile keeps a copy, so a change to the store's own record shows only after another
  // SetStore.
  store = good;
  itemNum = good.itemNum;
  price = good.Price();
  // The cast needs HintType and MaterialItemType to number the same materials alike.
  Introduce.hintType = static_cast<HintType>(good.materialItemType);
  iconPath = IconPath(good.materialItemType);
  amountText = ShortCount(good.itemNum);
  discountText = DiscountText(good.discountWeight);
  fullPriceText = std::to_string(good.itemValue);
  priceText = std::to_string(price);
  boughtBoxShown = good.isBuy;
  priceBoxShown = !good.isBuy;
}

void MysteryStoreUIItem::OnBuyBtnClick() const {
  if (boughtBoxShown) return;
  // The purchase goes out by index, so storeIndex must still match the good's place in the
  // player's store.
  LogRefusal(PlayerManager::Instance()->BuyMysteryStoreGood(storeIndex), "mystery store purchase");
}
