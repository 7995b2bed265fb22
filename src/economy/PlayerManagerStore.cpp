// The store: the day's mystery goods, the material exchange and the coin
// exchange. Each purchase is asked for, confirmed through the purchase dialog
// and checked again on confirmation, which pays before it gives.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/EventCenter.h"
#include "core/Refusal.h"
#include "core/Saturating.h"
#include "economy/StoreExchange.h"
#include "economy/StoreInfoManager.h"
#include "engine/Engine.h"
#include "player/PlayerManager.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"
#include "support/TextKeys.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::CoinExchangeRow;
using Vandrel::QM::Core::GemExchangeRow;
using Vandrel::QM::Core::MaterialItemType;
using Vandrel::QM::Core::RewardItem;
using Vandrel::QM::Core::Store;
using Vandrel::QM::Core::StoreExchangeSettings;

namespace {

// The not-enough-gems tip, or the purchase confirmation of price gems.
bool RequestGemPurchase(const PlayerManager& player, std::int32_t price, std::function<void()> confirm) {
  // Having exactly the price is enough. The result only tells whether the confirmation was
  // requested; no gems are taken here.
  if (player.GemNumber() < price) {
    Engine::Presentation().ShowTip(LanguageSetting::NotEnoughText(TextKey::Common_Gem));
    return false;
  }
  EventCenter::Broadcast(EGameEvent::eGameEvent_ShowBuyComfirmUI,
                         LanguageSetting::GetString(TextKey::Common_ConfirmBuy), MaterialItemType::Gem, price,
                         std::move(confirm), std::function<void()>());
  return true;
}

bool PayGems(PlayerManager& player, std::int32_t price) {
  // Gems may have been spent while the dialog was open, so the balance is tested again, and
  // nothing is subtracted when it falls short.
  return player.GemNumber() >= price && player.SubMaterialItem(MaterialItemType::Gem, price);
}

void GiveBought(PlayerManager& player, MaterialItemType material, std::int32_t amount) {
  // The material is added before the broadcast, so listeners that show the reward run after the
  // player has it.
  player.AddMaterialItem(material, amount);
  EventCenter::Broadcast(EGameEvent::eGameEvent_ShowRewardList, std::vector<RewardItem>{RewardItem(material, amount)},
                         std::string());
}

// The good at index while it can be bought: not bought, and a material a
// purchase can add.
Store* OfferedStoreGood(PlayerManager& player, std::int32_t index) {
  // The returned pointer points into TodayStores. A renewal replaces that vector's contents, so
  // use the pointer at once and never keep it across the dialog.
  auto& stores = player.storeInfoManager->TodayStores;
  if (!player.IsStoreFunctionUnlocked() || index < 0 || static_cast<std::size_t>(index) >= stores.size()) {
    return nullptr;
  }
  Store& good = stores[static_cast<std::size_t>(index)];
  return !good.isBuy && Vandrel::QM::Core::IsStoreMaterial(good.materialItemType) ? &good : nullptr;
}

// The material's exchange row while it is shown and not sold out.
const GemExchangeRow* OfferedGemExchange(const PlayerManager& player, MaterialItemType material) {
  const GemExchangeRow* row = StoreExchangeSettings::Get().FindGemExchange(material);
  if (!player.IsStoreFunctionUnlocked() || row == nullptr || !player.IsGemExchangeUnlocked(material)) return nullptr;
  // isLimit is tested first because the daily count is 0 for a material without a limit, which
  // would otherwise look sold out. For the same reason, a row marked limited whose material has no
  // daily maximum is never offered.
  return !row->isLimit || player.GetGemExchangeDaily().GetExchangeCount(material) > 0 ? row : nullptr;
}

const CoinExchangeRow* OfferedCoinExchange(const PlayerManager& player, std::int32_t gemNum) {
  // The amount must match a configured row exactly; any other gem amount is refused.
  return player.IsStoreFunctionUnlocked() ? StoreExchangeSettings::Get().FindCoinExchange(gemNum) : nullptr;
}

}  // namespace

bool PlayerManager::IsGemExchangeUnlocked(MaterialItemType material) const {
  switch (material) {
    case MaterialItemType::AncientDebris:
    case MaterialItemType::AncientEssence: return IsRuneUnlocked();
    case MaterialItemType::HeroProofB:
    case MaterialItemType::HeroProofS:
    case MaterialItemType::HeroProofSSR: return IsBadgeUnlocked();
    case MaterialItemType::SecretStoneA:
    case MaterialItemType::SecretStoneSS: return IsRelicUnlocked();
    // Materials outside these three groups need no feature of their own, but they still need an
    // exchange row to be offered.
    default: return true;
  }
}

std::int32_t PlayerManager::GemExchangePrice(const GemExchangeRow& row) const {
  // With units 2, 60 gems per dollar and 5 of the material per dollar, the row costs 120 gems and
  // GemExchangeAmount gives 10.
  return Saturating::Mul(row.units, GemPerDollar());
}

std::int32_t PlayerManager::GemExchangeAmount(const GemExchangeRow& row) const {
  return Saturating::Mul(row.units, MaterialPerDollar(row.material));
}

std::int32_t PlayerManager::CoinExchangeCoins(std::int32_t gemNum) const {
  // Multiplies in 64 bits before dividing, so the fraction is cut only once: 50 gems at 1000 coins
  // and 60 gems per dollar give 50000 / 60 = 833, while dividing first would give 0. GemPerDollar
  // must not be 0.
  return Saturating::ToInt32(static_cast<std::int64_t>(gemNum) * CoinPerDollar() / GemPerDollar());
}

// ---- the mystery store

bool PlayerManager::BuyMysteryStoreGood(std::int32_t index) {
  const Store* good = OfferedStoreGood(*this, index);
  if (good == nullptr) return false;
  // A renewal while the dialog is open changes the good at that index.
  const DateTime offersOf = storeInfoManager->ResetDataTime;
  // The callback holds the index and the renewal time rather than the good or this manager, since
  // either may be gone by the time the player confirms.
  return RequestGemPurchase(*this, good->Price(), [index, offersOf] {
    PlayerManager* player = Instance();
    // After a renewal the confirmation is dropped: no gems are taken and no refusal is logged.
    if (player != nullptr && player->storeInfoManager->ResetDataTime == offersOf) {
      LogRefusal(player->ConfirmBuyMysteryStoreGood(index), "confirmed mystery store purchase");
    }
  });
}

bool PlayerManager::ConfirmBuyMysteryStoreGood(std::int32_t index) {
  Store* good = OfferedStoreGood(*this, index);
  // Payment comes last in the test, so a good that is already bought or no longer offered costs
  // nothing.
  if (good == nullptr || !PayGems(*this, good->Price())) return false;
  // Marked before the reward is broadcast, so a listener that tries to buy the same good again is
  // refused.
  good->isBuy = true;
  GiveBought(*this, good->materialItemType, good->itemNum);
  return true;
}

// ---- the material exchange

bool PlayerManager::ExchangeGemForMaterial(MaterialItemType material) {
  const GemExchangeRow* row = OfferedGemExchange(*this, material);
  if (row == nullptr) return false;
  // Only the material is captured; the row, the remaining count and the price are looked up afresh
  // on confirmation.
  return RequestGemPurchase(*this, GemExchangePrice(*row), [material] {
    if (PlayerManager* player = Instance()) {
      LogRefusal(player->ConfirmExchangeGemForMaterial(material), "confirmed gem exchange");
    }
  });
}

bool PlayerManager::ConfirmExchangeGemForMaterial(MaterialItemType material) {
  const GemExchangeRow* row = OfferedGemExchange(*this, material);
  if (row == nullptr || !PayGems(*this, GemExchangePrice(*row))) return false;
  // Counted only once the payment has succeeded. A material without a daily maximum passes through
  // unchanged, so isLimit needs no test here.
  storeInfoManager->gemExchangeDailyInfo.Exchange(material);
  GiveBought(*this, material, GemExchangeAmount(*row));
  return true;
}

// ---- the coin exchange

bool PlayerManager::ExchangeGemForCoin(std::int32_t gemNum) {
  if (OfferedCoinExchange(*this, gemNum) == nullptr) return false;
  // gemNum is both the key of the row and the price, so it is all the callback needs.
  return RequestGemPurchase(*this, gemNum, [gemNum] {
    if (PlayerManager* player = Instance()) {
      LogRefusal(player->ConfirmExchangeGemForCoin(gemNum), "confirmed coin exchange");
    }
  });
}

bool PlayerManager::ConfirmExchangeGemForCoin(std::int32_t gemNum) {
  if (OfferedCoinExchange(*this, gemNum) == nullptr || !PayGems(*this, gemNum)) return false;
  GiveBought(*this, MaterialItemType::Coin, CoinExchangeCoins(gemNum));
  return true;
}

const std::vector<Vandrel::QM::Core::Store>& PlayerManager::GetStores() const { return storeInfoManager->TodayStores; }
// More than a query: once the day is over this call renews the offers, so references to single
// goods taken from GetStores must not be held across it.
bool PlayerManager::GetStoreCheckTime(TimeSpan& timeSpan) { return storeInfoManager->NeedCheckTime(timeSpan); }
const Vandrel::QM::Core::GemExchangeDaily& PlayerManager::GetGemExchangeDaily() const {
  return storeInfoManager->gemExchangeDailyInfo;
}
