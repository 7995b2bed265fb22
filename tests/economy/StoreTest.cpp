/*
 * Checks how store goods are drawn and priced, when the daily offers renew, how gems are spent and
 * how the exchange settings are read. A purchase has two steps: the request checks the conditions
 * and broadcasts a dialog event that carries the confirm action, and that action checks again
 * before it pays and shows the reward. The fixture records both events and keeps the action, so a
 * test can change gems, clock or offers in between. Store tables have to be written before the
 * first Player() call when its offers matter, because a fresh player draws them at once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/ConfigTable.h"
#include "core/EventCenter.h"
#include "economy/StoreExchange.h"
#include "economy/StoreInfoManager.h"
#include "growth/TableOverrideFixture.h"
#include "player/BaseDataManager.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"

namespace {

namespace fs = std::filesystem;
using namespace Vandrel::QM::Core;
using Vandrel::Game::Common::Callback;
using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;

// The discount is a list of weights: the first entry stands for 10 % off, the second for 20 % and
// so on, so "0,0,1" always gives 30 %.
Json Good(const char* weight, int num, int value, const char* discount) {
  return Json{{"itemWeight", weight},
              {"itemNum", std::to_string(num)},
              {"itemValue", std::to_string(value)},
              {"discount", discount}};
}

// Built from the same language entries as the real tip, so the test holds in any language.
std::string NotEnoughGemsTip() {
  return FormatText(LanguageSetting::GetString("Common_NotEnough"), {LanguageSetting::GetString("Common_Gem")});
}

// The build's data with the test's own store table where it writes one. The
// purchase dialog and the reward pop-up are recorded as "Confirm:<price>" and
// "Reward:<material>*<amount>"; the last confirm action is kept.
class StoreTest : public TableOverrideTest {
 protected:
  // The reset follows the base SetUp, so the settings are next read with this test's table root in
  // place.
  void SetUp() override {
    TableOverrideTest::SetUp();
    StoreExchangeSettings::Reset();
  }
  // Dropped before the base teardown, so that settings a test has written don't reach the next
  // test.
  void TearDown() override {
    StoreExchangeSettings::Reset();
    TableOverrideTest::TearDown();
  }

  // Every good 30 % off: JewelKey x4 for 100 gems at a price of 70.
  void WriteOneGoodTable() { WriteTable("Store/Attributes_Store", {{"JewelKey", Good("1", 4, 100, "0,0,1")}}); }

  // Writes level and gems straight into the player's data. Later calls in a test set the same
  // player again, so its coins and materials carry over.
  PlayerManager& PlayerAt(int level, int gems) {
    PlayerManager& player = Player();
    player.baseDataManager->playerLv = level;
    player.baseDataManager->gemNum = gems;
    return player;
  }

  void RecordPurchases() {
    // The callback's types have to match the payload of the event: text, currency, price and the
    // two actions.
    EventCenter::AddListener(EGameEvent::eGameEvent_ShowBuyComfirmUI,
                             Callback<std::string, MaterialItemType, int, std::function<void()>, std::function<void()>>(
                                 this, EGameEvent::eGameEvent_ShowBuyComfirmUI,
                                 [this](const std::string& text, MaterialItemType currency, int price,
                                        const std::function<void()>& ok, const std::function<void()>& cancel) {
                                   EXPECT_EQ(text, LanguageSetting::GetString("Common_ConfirmBuy"));
                                   EXPECT_EQ(currency, MaterialItemType::Gem);
                                   // Purchases pass no cancel action: closing the dialog has
                                   // nothing to undo.
                                   EXPECT_FALSE(cancel);
                                   events.push_back("Confirm:" + std::to_string(price));
                                   // Only stored, not run, which leaves the dialog open as far as
                                   // the test is concerned.
                                   confirm = ok;
                                 }));
    EventCenter::AddListener(
        EGameEvent::eGameEvent_ShowRewardList,
        Callback<std::vector<RewardItem>, std::string>(
            this, EGameEvent::eGameEvent_ShowRewardList,
            [this](const std::vector<RewardItem>& items, const std::string& title) {
              // Store rewards have no title. Each item becomes an event of its own.
              EXPECT_EQ(title, "");
              for (const auto& item : items) {
                events.push_back("Reward:" + EnumText(item.rewardItemType) + "*" + std::to_string(item.number));
              }
            }));
  }

  // Asks for the purchase and confirms it at once.
  void Purchase(const std::function<bool()>& request) {
    ASSERT_TRUE(request());
    // Catches a request that reports success without having opened the dialog.
    ASSERT_TRUE(confirm);
    // Empties the member before the action runs, so a later Purchase can't confirm with an old
    // action.
    std::exchange(confirm, nullptr)();
  }

  void WriteExchangeSettings(const Json& settings) {
    const fs::path file = fs::path(tableRoot) / "Settings" / "StoreExchange.json";
    // Removed first, so that the write creates a new file instead of going into the existing one.
    fs::remove(file);
    std::ofstream(file) << settings.dump(1);
    // Without the reset, settings read earlier would stay in use.
    StoreExchangeSettings::Reset();
  }
  // Reads from the resources directory, not from the table root, so the result never contains a
  // change made by a test.
  Json ShippedExchangeSettings() const {
    std::ifstream in(resourcesDir + "/Settings/StoreExchange.json");
    return Json::parse(in);
  }

  StoreInfoManager& Offers() { return *Player().storeInfoManager; }

  // The action of the last dialog; empty before the first one and after each Purchase.
  std::function<void()> confirm;
};

// ---- drawing the goods

struct PriceCase {
  const char* discount;
  int value;
  int price;
};

TEST_F(StoreTest, ADrawnGoodCostsItsDiscountedPriceTruncated) {
  // A single weight of 1 makes the discount certain. 199 at 20 % off is 159.2 and costs 159; 81 at
  // half price is 40.5 and costs 40, where rounding up would give 41.
  for (const PriceCase& c : {PriceCase{"0,1", 199, 159}, PriceCase{"0,0,1", 100, 70}, PriceCase{"1", 100, 90},
                             PriceCase{"0,0,0,0,1", 81, 40}}) {
    WriteTable("Store/Attributes_Store", {{"Booster", Good("1", 8, c.value, c.discount)}});
    const Store good = Store::NewStore();
    EXPECT_EQ(good.materialItemType, MaterialItemType::Booster);
    EXPECT_EQ(good.itemNum, 8);
    EXPECT_EQ(good.itemValue, c.value);
    EXPECT_EQ(good.Price(), c.price) << c.discount << " of " << c.value;
    EXPECT_FALSE(good.isBuy);
  }
}

TEST_F(StoreTest, RowsAndDiscountsAreDrawnByTheirWeights) {
  // The weights sum to 0.5: the rest goes to the last row.
  WriteTable("Store/Attributes_Store",
             {{"Chest", Good("0.2", 100, 80, "0.5,0.3,0.2")}, {"Booster", Good("0.3", 8, 160, "1")}});
  // Enough draws for the tolerances below: a share of 0.2 varies by about 0.003 over 20000 draws,
  // well inside 0.015.
  constexpr int draws = 20000;
  std::map<MaterialItemType, int> rows;
  std::map<int, int> chestDiscounts;  // percent off
  for (int i = 0; i < draws; ++i) {
    const Store good = Store::NewStore();
    ++rows[good.materialItemType];
    // discountWeight is the part of the price that is still paid. The extra half rounds to the
    // nearest percent: 0.9 gives 10.5 and so 10, even if the float is slightly off.
    const int off = static_cast<int>(100.5f - good.discountWeight * 100.0f);
    if (good.materialItemType == MaterialItemType::Chest) {
      ++chestDiscounts[off];
    } else {
      EXPECT_EQ(off, 10);
    }
  }
  EXPECT_NEAR(rows[MaterialItemType::Chest] / double(draws), 0.2, 0.015);
  // The Booster's own 0.3 plus the 0.5 that the weights leave over.
  EXPECT_NEAR(rows[MaterialItemType::Booster] / double(draws), 0.8, 0.015);
  // The discounts are measured against the chests drawn, about 4000, not against all draws, hence
  // the wider tolerance of 0.03.
  const double chests = rows[MaterialItemType::Chest];
  // Checked before the lookups below, because operator[] would add a missing discount to the map.
  EXPECT_EQ(chestDiscounts.size(), 3u);
  EXPECT_NEAR(chestDiscounts[10] / chests, 0.5, 0.03);
  EXPECT_NEAR(chestDiscounts[20] / chests, 0.3, 0.03);
  EXPECT_NEAR(chestDiscounts[30] / chests, 0.2, 0.03);
}

TEST_F(StoreTest, TheRowKeyNamesTheMaterialAndItemsAreNotSold) {
  // A "Gem" or "Gold" row sells coins, since gems are what the store is paid in.
  for (const auto& [key, material] :
       std::vector<std::pair<const char*, MaterialItemType>>{{"SecretStoneSS", MaterialItemType::SecretStoneSS},
                                                             {"Coin", MaterialItemType::Coin},
                                                             {"Gem", MaterialItemType::Coin},
                                                             {"Gold", MaterialItemType::Coin}}) {
    WriteTable("Store/Attributes_Store", {{key, Good("1", 1, 10, "1")}});
    EXPECT_EQ(Store::NewStore().materialItemType, material) << key;
  }
  // Jewels, runes and relics are not sold as goods; such a row is reported with its table and key.
  for (const char* key : {"Jewel", "Rune", "Relic"}) {
    WriteTable("Store/Attributes_Store", {{key, Good("1", 1, 10, "1")}});
    try {
      Store::NewStore();
      ADD_FAILURE() << key << " was sold";
    } catch (const ConfigError& error) {
      EXPECT_EQ(error.Table(), "Config/Store/Attributes_Store");
      EXPECT_EQ(error.RowKey(), key);
    }
  }
  // An empty table has no last row to fall back on, so the draw throws.
  WriteTable("Store/Attributes_Store", Json::object());
  EXPECT_THROW(Store::NewStore(), ConfigError);
}

// ---- the record and its renewal

TEST_F(StoreTest, AFreshStoreOffersSixGoodsAndFullCountsThatSurviveARestart) {
  WriteOneGoodTable();
  StoreInfoManager& offers = Offers();
  ASSERT_EQ(offers.TodayStores.size(), 6u);
  EXPECT_EQ(offers.FreeRefresh, 5);
  // The comparison can be exact because the test clock moves only when a test sets it.
  EXPECT_EQ(offers.ResetDataTime, DateTime::Now());
  // Shows what is left and the daily limit. A material without a limit, such as Chest, shows
  // "0/0".
  EXPECT_EQ(offers.gemExchangeDailyInfo.ShowSurplusNum(MaterialItemType::AncientDebris), "2/2");
  EXPECT_EQ(offers.gemExchangeDailyInfo.ShowSurplusNum(MaterialItemType::HeroProofS), "3/3");
  EXPECT_EQ(offers.gemExchangeDailyInfo.ShowSurplusNum(MaterialItemType::Chest), "0/0");
  // The discount is saved as the part still paid, 0.7 for 30 % off, and the material as a number.
  EXPECT_EQ(SavedRecord("StoreInfoManager")["TodayStores"][0],
            Json::parse(R"({"storeItemType":5,"storeItemNum":4,"storeItemValue":100,
                            "storeDiscountWeight":0.7,"isBuy":false})"));

  offers.TodayStores[2].isBuy = true;
  offers.gemExchangeDailyInfo.Exchange(MaterialItemType::HeroProofSSR);
  // Moves the clock within the same day, so that the saved reset time can be told from one set by
  // the restart.
  AdvanceClockSeconds(3600);
  StoreInfoManager& restarted = *RestartPlayer().storeInfoManager;
  EXPECT_TRUE(restarted.TodayStores[2].isBuy);
  EXPECT_FALSE(restarted.TodayStores[1].isBuy);
  // The float must come back from the record exactly, not just nearly.
  EXPECT_EQ(restarted.TodayStores[2].discountWeight, 0.7f);
  EXPECT_EQ(restarted.gemExchangeDailyInfo.ShowSurplusNum(MaterialItemType::HeroProofSSR), "1/2");
  EXPECT_EQ(restarted.ResetDataTime, DateTime::Now().AddSeconds(-3600));
}

TEST_F(StoreTest, OffersRenewAtTheFirstLookAfterMidnight) {
  StoreInfoManager& offers = Offers();  // Monday 09:00
  for (Store& good : offers.TodayStores) good.isBuy = true;
  // Uses up the whole limit of five, so that the "5/5" below can only come from the renewal.
  for (int i = 0; i < 5; ++i) offers.gemExchangeDailyInfo.Exchange(MaterialItemType::AncientEssence);
  offers.FreeRefresh = 0;

  SetLocalTime(2026, 1, 5, 23, 59, 0);
  TimeSpan left;
  // True means that the offers still stand, with the time to the next midnight in left. This look
  // must renew nothing.
  EXPECT_TRUE(Player().GetStoreCheckTime(left));
  EXPECT_EQ(left, TimeSpan(0, 1, 0));
  EXPECT_TRUE(offers.TodayStores[0].isBuy);

  SetLocalTime(2026, 1, 6, 0, 1, 0);
  // False tells that this very look has renewed the offers; midnight passing does nothing by
  // itself.
  EXPECT_FALSE(Player().GetStoreCheckTime(left));
  ASSERT_EQ(offers.TodayStores.size(), 6u);
  for (const Store& good : offers.TodayStores) EXPECT_FALSE(good.isBuy);
  EXPECT_EQ(offers.gemExchangeDailyInfo.ShowSurplusNum(MaterialItemType::AncientEssence), "5/5");
  EXPECT_EQ(offers.FreeRefresh, 5);
  EXPECT_EQ(offers.ResetDataTime, DateTime::Now());

  EXPECT_TRUE(Player().GetStoreCheckTime(left));
  // Counted from 00:01 to the following midnight.
  EXPECT_EQ(left, TimeSpan(23, 59, 0));
}

TEST_F(StoreTest, OffersSavedOnALaterDayRenewAtTheNextMidnight) {
  StoreInfoManager& offers = Offers();                    // Monday 09:00
  offers.ResetDataTime = DateTime(2026, 1, 9, 12, 0, 0);  // the clock was ahead, then put right
  offers.TodayStores[0].isBuy = true;
  TimeSpan left;
  EXPECT_TRUE(Player().GetStoreCheckTime(left));
  // From 09:00 to the coming midnight. The reset time four days ahead neither renews the offers
  // now nor holds them until that day.
  EXPECT_EQ(left, TimeSpan(15, 0, 0));
  EXPECT_TRUE(offers.TodayStores[0].isBuy);
  SetLocalTime(2026, 1, 6, 0, 1, 0);
  EXPECT_FALSE(Player().GetStoreCheckTime(left));
  EXPECT_FALSE(offers.TodayStores[0].isBuy);
}

// ---- the purchases

TEST_F(StoreTest, AMysteryGoodIsBoughtOnConfirmationAndOnlyOnce) {
  WriteOneGoodTable();
  PlayerManager& player = PlayerAt(10, 100);
  RecordPurchases();
  // 100 gems less the price of 70 leave the 30 checked below.
  Purchase([&] { return player.BuyMysteryStoreGood(3); });
  EXPECT_EQ(events, (std::vector<std::string>{"Confirm:70", "Reward:JewelKey*4"}));
  EXPECT_EQ(player.GemNumber(), 30);
  EXPECT_EQ(player.JewelKeyNumber(), 4);
  EXPECT_TRUE(player.GetStores()[3].isBuy);

  // Gives more than enough gems, so the refusals that follow come from the good being bought or
  // from the index.
  player.baseDataManager->gemNum = 1000;
  EXPECT_FALSE(player.BuyMysteryStoreGood(3));
  EXPECT_FALSE(player.ConfirmBuyMysteryStoreGood(3));
  // Six goods have the indexes 0 to 5, so 6 and -1 lie just outside.
  EXPECT_FALSE(player.BuyMysteryStoreGood(6));
  EXPECT_FALSE(player.BuyMysteryStoreGood(-1));
  EXPECT_EQ(events.size(), 2u);
  EXPECT_EQ(player.GemNumber(), 1000);
  EXPECT_EQ(player.JewelKeyNumber(), 4);
}

TEST_F(StoreTest, AConfirmationAfterARenewalBuysNothing) {
  WriteOneGoodTable();
  SetLocalTime(2026, 1, 5, 23, 59, 30);
  PlayerManager& player = PlayerAt(10, 100);
  RecordPurchases();
  ASSERT_TRUE(player.BuyMysteryStoreGood(0));
  SetLocalTime(2026, 1, 6, 0, 0, 30);
  TimeSpan left;
  // This look renews the offers while the dialog is still open, so slot 0 now holds another good
  // than the one asked for.
  ASSERT_FALSE(player.GetStoreCheckTime(left));
  confirm();
  // 100 gems would have paid the 70, so it is the renewal that stopped the purchase.
  EXPECT_EQ(player.GemNumber(), 100);
  EXPECT_EQ(player.JewelKeyNumber(), 0);
  EXPECT_FALSE(player.GetStores()[0].isBuy);
}

// Each flow: too few gems shows the tip and asks nothing; gems spent while
// the dialog is open make the confirmation do nothing.
struct FlowCase {
  const char* name;
  std::function<bool(PlayerManager&)> request;
  int price;
};

TEST_F(StoreTest, APurchaseWithoutEnoughGemsChangesNothing) {
  WriteOneGoodTable();
  const std::vector<FlowCase> flows{
      {"mystery good", [](PlayerManager& p) { return p.BuyMysteryStoreGood(0); }, 70},
      {"material exchange", [](PlayerManager& p) { return p.ExchangeGemForMaterial(MaterialItemType::JewelKey); }, 80},
      {"coin exchange", [](PlayerManager& p) { return p.ExchangeGemForCoin(50); }, 50},
  };
  PlayerManager& player = PlayerAt(10, 0);
  RecordPurchases();
  for (const FlowCase& flow : flows) {
    SCOPED_TRACE(flow.name);
    // One gem short, the closest case that must be refused.
    player.baseDataManager->gemNum = flow.price - 1;
    presentation.tips.clear();
    events.clear();
    EXPECT_FALSE(flow.request(player));
    EXPECT_EQ(presentation.tips, std::vector<std::string>{NotEnoughGemsTip()});
    EXPECT_TRUE(events.empty());

    // Exactly the price is enough to open the dialog; then one gem goes before the confirmation,
    // which has to check the gems again.
    player.baseDataManager->gemNum = flow.price;
    ASSERT_TRUE(flow.request(player));
    player.baseDataManager->gemNum = flow.price - 1;
    confirm();
    // The dialog was shown, but no reward follows it.
    EXPECT_EQ(events, std::vector<std::string>{"Confirm:" + std::to_string(flow.price)});
    EXPECT_EQ(player.GemNumber(), flow.price - 1);
    EXPECT_EQ(player.JewelKeyNumber(), 0);
    EXPECT_EQ(player.CoinNumber(), 0);
    EXPECT_FALSE(player.GetStores()[0].isBuy);
  }
}

TEST_F(StoreTest, LimitedExchangesCountDownToSoldOut) {
  PlayerManager& player = PlayerAt(25, 1000);
  RecordPurchases();
  const auto exchangeEssence = [&] { return player.ExchangeGemForMaterial(MaterialItemType::AncientEssence); };
  for (int i = 0; i < 3; ++i) Purchase(exchangeEssence);
  // Three of five are used. They cost 3 x 80 = 240 gems, which leaves 760, and bring 3 x 100
  // essence.
  EXPECT_EQ(player.GetGemExchangeDaily().ShowSurplusNum(MaterialItemType::AncientEssence), "2/5");
  EXPECT_EQ(player.AncientEssenceNumber(), 300);
  EXPECT_EQ(player.GemNumber(), 760);
  EXPECT_EQ(events[0], "Confirm:80");
  EXPECT_EQ(events[1], "Reward:AncientEssence*100");

  Purchase(exchangeEssence);
  Purchase(exchangeEssence);
  events.clear();
  // 600 gems are left after five exchanges, so only the daily limit can refuse this one. The
  // confirm step is called directly as well, because it must check the limit itself.
  EXPECT_FALSE(exchangeEssence());
  EXPECT_FALSE(player.ConfirmExchangeGemForMaterial(MaterialItemType::AncientEssence));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(player.AncientEssenceNumber(), 500);

  // Six exchanges are more than the limit of five above and still go through: chests have no
  // limit. They cost 480 of the 600 gems.
  for (int i = 0; i < 6; ++i) Purchase([&] { return player.ExchangeGemForMaterial(MaterialItemType::Chest); });
  EXPECT_EQ(player.ChestNumber(), 100 + 600);
  EXPECT_EQ(player.GetGemExchangeDaily().ShowSurplusNum(MaterialItemType::Chest), "0/0");
}

TEST_F(StoreTest, ExchangeRowsOpenWithTheFeatureTheyFeed) {
  for (const auto& [material, unlockLv] :
       std::vector<std::pair<MaterialItemType, int>>{{MaterialItemType::Booster, 10},
                                                     {MaterialItemType::AncientDebris, 25},
                                                     {MaterialItemType::HeroProofS, 40},
                                                     {MaterialItemType::SecretStoneSS, 60}}) {
    SCOPED_TRACE(EnumText(material));
    PlayerManager& player = PlayerAt(unlockLv - 1, 1000);
    // The player is shared by all passes, so the gain is measured against the amount from before.
    const int before = player.GetMaterialItemNumber(material);
    EXPECT_FALSE(player.ExchangeGemForMaterial(material));
    EXPECT_FALSE(player.ConfirmExchangeGemForMaterial(material));
    player.baseDataManager->playerLv = unlockLv;
    // Skips the dialog and runs the paying step directly, with no listener needed. One unit costs
    // 80 gems.
    EXPECT_TRUE(player.ConfirmExchangeGemForMaterial(material));
    EXPECT_EQ(player.GetMaterialItemNumber(material) - before, player.MaterialPerDollar(material));
    EXPECT_EQ(player.GemNumber(), 1000 - 80);
  }
}

struct CoinCase {
  int level;
  int gems;
  int coins;
};

TEST_F(StoreTest, CoinsPerGemGrowWithThePlayerLevel) {
  // The rate is 10 coins a gem at level 10, 20 at levels 11 and 20, and 100 at level 100. Level 20
  // with 10 gems gives 10 x 20 = 200.
  for (const CoinCase& c :
       {CoinCase{10, 100, 1000}, CoinCase{11, 100, 2000}, CoinCase{20, 10, 200}, CoinCase{100, 50, 5000}}) {
    PlayerManager& player = PlayerAt(c.level, 1000);
    // Clears the coins of the pass before, as the player is the same.
    player.baseDataManager->coinNum = 0;
    EXPECT_EQ(player.CoinExchangeCoins(c.gems), c.coins);
    ASSERT_TRUE(player.ConfirmExchangeGemForCoin(c.gems)) << c.level;
    EXPECT_EQ(player.CoinNumber(), c.coins);
    EXPECT_EQ(player.GemNumber(), 1000 - c.gems);
  }
  PlayerManager& player = PlayerAt(10, 1000);
  EXPECT_FALSE(player.ExchangeGemForCoin(20));  // no such row
  player.baseDataManager->playerLv = 9;         // the store is locked
  // 100 is an existing row and the gems would do, so the level alone refuses it.
  EXPECT_FALSE(player.ExchangeGemForCoin(100));
  EXPECT_FALSE(player.BuyMysteryStoreGood(0));
  EXPECT_FALSE(player.ExchangeGemForMaterial(MaterialItemType::Chest));
}

// ---- the exchange settings

TEST_F(StoreTest, TheShippedExchangeRows) {
  const StoreExchangeSettings& settings = StoreExchangeSettings::Get();
  std::vector<std::string> rows;
  for (const GemExchangeRow& row : settings.gemExchangeRows) {
    EXPECT_EQ(row.units, 1);
    // The flag in the file has to agree with the daily limits in the code; the two are kept in
    // different places.
    EXPECT_EQ(row.isLimit, GemExchangeDaily::IsLimited(row.material));
    rows.push_back(EnumText(row.material));
  }
  // Comparing vectors also fixes the order of the rows.
  EXPECT_EQ(rows,
            (std::vector<std::string>{"Chest", "Booster", "JewelKey", "AncientDebris", "AncientEssence", "HeroProofB",
                                      "HeroProofS", "HeroProofSSR", "SecretStoneA", "SecretStoneSS"}));
  std::vector<int> coinRows;
  for (const CoinExchangeRow& row : settings.coinExchangeRows) coinRows.push_back(row.gemNum);
  EXPECT_EQ(coinRows, (std::vector<int>{10, 50, 100}));
}

struct BadSettingsCase {
  const char* pointer;  // where the shipped settings are changed
  Json value;
  // Only the start of the error text; what follows it is left open.
  const char* message;
};

TEST_F(StoreTest, BadExchangeSettingsNameTheirTableRowAndColumn) {
  // Besides unreadable values, this covers a limit flag on JewelKey, which has no daily limit, a
  // row for Relic, which is not sold, a row without gemNum and a section that is null.
  const std::vector<BadSettingsCase> cases{
      {"/GemExchange/Chest/units", "0", R"(Settings/StoreExchange/GemExchange, row "Chest", column "units")"},
      {"/GemExchange/Booster/units", "two", R"(Settings/StoreExchange/GemExchange, row "Booster", column "units")"},
      {"/GemExchange/HeroProofB/isLimit", "yes",
       R"(Settings/StoreExchange/GemExchange, row "HeroProofB", column "isLimit")"},
      {"/GemExchange/JewelKey/isLimit", "true",
       R"(Settings/StoreExchange/GemExchange, row "JewelKey", column "isLimit")"},
      {"/GemExchange/Relic", Json{{"units", "1"}, {"isLimit", "false"}},
       R"(Settings/StoreExchange/GemExchange, row "Relic")"},
      {"/CoinExchange/2", Json{{"gemNumber", "50"}},
       R"(Settings/StoreExchange/CoinExchange, row "2", column "gemNum")"},
      {"/CoinExchange", nullptr, R"(Settings/StoreExchange/CoinExchange)"},
  };
  for (const BadSettingsCase& c : cases) {
    // Read anew for each case, so that only one thing is wrong at a time.
    Json settings = ShippedExchangeSettings();
    // Replaces the value at that path and creates it if it is missing, as with the Relic row.
    settings[Json::json_pointer(c.pointer)] = c.value;
    WriteExchangeSettings(settings);
    try {
      StoreExchangeSettings::Load();
      ADD_FAILURE() << c.pointer << " was read";
    } catch (const ConfigError& error) {
      // rfind with position 0 looks only at the beginning, so this tests whether the text starts
      // with the message.
      EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
    }
  }
  // A missing file has to raise the same error type as a bad one.
  fs::remove(fs::path(tableRoot) / "Settings" / "StoreExchange.json");
  EXPECT_THROW(StoreExchangeSettings::Load(), ConfigError);
}

}  // namespace
