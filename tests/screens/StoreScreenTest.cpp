/*
 * Tests the store screen: its tabs, the countdown to midnight, the discounted mystery goods, the
 * gem exchange rows and the coin rows. The tests write the day's goods, wallet amounts and player
 * level into the model, then open UIStore or switch its tabs and read the shown fields. Purchases
 * run through a handler and then the confirmation dialog, after which both the wallet and the page
 * are checked. Frames and the wall clock are moved separately, because the page refreshes by
 * frames but counts down by the clock.
 */
#include <memory>
#include <string>
#include <vector>

#include "FeatureScreensFixture.h"
#include "core/DateTime.h"
#include "screens/UIStore.h"

namespace {

using Vandrel::QM::Core::Store;

class StoreScreenTest : public FeatureScreensTest {
 protected:
  // Finds a row by its material, as the tests do not rely on row positions. A missing row is
  // recorded as a failure without ending the test, and the first row is returned only because a
  // reference has to refer to something; the list must therefore not be empty.
  GemExchangeUIItem& Row(UIStore& store, MaterialItemType material) {
    for (GemExchangeUIItem& row : store.exchange.exchangeRows) {
      if (row.material == material) return row;
    }
    ADD_FAILURE() << "no exchange row";
    return store.exchange.exchangeRows.front();
  }
  // Gives access to the stored good itself, so an assignment through it changes the model. The
  // tests do this before they create UIStore.
  Store& Good(std::size_t index) { return player->storeInfoManager->TodayStores[index]; }
};

TEST_F(StoreScreenTest, TheCountdownShowsWholeDaysAsHours) {
  // Days are folded into the hours: 1 day and 2 hours give 24 + 2 = 26.
  EXPECT_EQ(GemExchangeUIDirector::CountdownText(TimeSpan(1, 2, 3, 4)), "26:03:04");
  EXPECT_EQ(GemExchangeUIDirector::CountdownText(TimeSpan(0, 0, 1, 0)), "00:01:00");

  // Midnight is 2 h 3 min 4 s away from this time, which is the countdown expected below.
  SetLocalTime(2026, 1, 5, 21, 56, 56);
  player->storeInfoManager->ResetDataTime = DateTime::Now();
  UIStore store;
  EXPECT_EQ(store.exchange.countdownText, "02:03:04");
  Frames(60);
  EXPECT_EQ(store.exchange.countdownText, "02:03:04");  // the wall clock stood still
  // Four seconds pass on the clock, and the next 60 frames give the page its refresh: 02:03:04
  // becomes 02:03:00.
  AdvanceClockSeconds(4);
  Frames(60);
  EXPECT_EQ(store.exchange.countdownText, "02:03:00");
}

TEST_F(StoreScreenTest, TheTabsShowOnePageAndMarkThePressedTab) {
  UIStore store;
  EXPECT_EQ(store.activeTab, UIStore::dailyItem);
  EXPECT_TRUE(store.pageShown[UIStore::dailyItem]);
  EXPECT_TRUE(store.exchange.shown);
  store.OnTabClick(UIStore::goldItem);
  EXPECT_TRUE(store.pageShown[UIStore::goldItem]);
  EXPECT_TRUE(store.focusShown[UIStore::goldItem]);
  EXPECT_FALSE(store.pageShown[UIStore::dailyItem]);
  EXPECT_FALSE(store.focusShown[UIStore::dailyItem]);
  EXPECT_EQ(store.tabColors[UIStore::goldItem].r, 1.0f);
  EXPECT_EQ(store.tabColors[UIStore::dailyItem].r, UIStore::TabNormalColor.r);
  // The exchange part belongs to other tabs than the coin page, so it has to disappear with the
  // switch.
  EXPECT_FALSE(store.exchange.shown);
  EXPECT_EQ(store.tabTexts[UIStore::dailyItem], "Mystery Store");
}

TEST_F(StoreScreenTest, AMysterySlotShowsItsDiscountPriceAndIcon) {
  // The fields are material, amount, full price, price factor and whether it is bought. 199 * 0.8
  // = 159.2 is shown as 159.
  Good(0) = Store{MaterialItemType::HeroProofS, 10, 199, 0.8f, false};
  Good(1) = Store{MaterialItemType::Chest, 100, 300, 0.7f, false};
  Good(2) = Store{MaterialItemType::Coin, 5000, 100, 0.9f, true};
  UIStore store;
  const auto& slots = store.exchange.mysteryItems;
  // As a float 0.8 lies slightly above its decimal value, so (1 - 0.8f) * 100 falls just under 20;
  // the text has to round, as cutting off would give 19.
  EXPECT_EQ(slots[0].discountText, "20% OFF");
  EXPECT_EQ(slots[0].amountText, "10");
  EXPECT_EQ(slots[0].fullPriceText, "199");
  EXPECT_EQ(slots[0].priceText, "159");
  EXPECT_EQ(slots[0].iconPath, "Textures/Icon/Material/Icon_HeroProofS");
  EXPECT_EQ(slots[0].Introduce.hintType, HintType::HeroProofS);
  EXPECT_TRUE(slots[0].priceBoxShown);
  EXPECT_EQ(slots[1].discountText, "30% OFF");
  EXPECT_EQ(slots[1].iconPath, "Textures/Items/Icon_Chest");
  EXPECT_EQ(slots[2].iconPath, "Textures/Icon/Material/Icon_Coin");
  // A bought good shows the bought box in place of its price.
  EXPECT_TRUE(slots[2].boughtBoxShown);
  EXPECT_FALSE(slots[2].priceBoxShown);
  // A material without an icon yields an empty path instead of a made-up one.
  EXPECT_EQ(MysteryStoreUIItem::IconPath(MaterialItemType::Relic), "");
}

TEST_F(StoreScreenTest, BuyingAMysteryGoodAsksThenShowsTheBoughtBox) {
  Good(0) = Store{MaterialItemType::HeroProofS, 10, 199, 0.8f, false};
  Hold(MaterialItemType::Gem, 100);
  Hold(MaterialItemType::HeroProofS, 0);
  UIStore store;
  // 100 gems do not cover the price of 159, and the shortage is told before any dialog opens.
  store.exchange.mysteryItems[0].OnBuyBtnClick();
  EXPECT_EQ(Tips(), std::vector<std::string>{"Not enough Gems!"});
  EXPECT_EQ(Dialog(), nullptr);

  Hold(MaterialItemType::Gem, 200);
  store.exchange.mysteryItems[0].OnBuyBtnClick();
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(Dialog()->text, "Buy this item?");
  EXPECT_EQ(Dialog()->priceText, "159");
  // The purchase is completed by confirming: 200 - 159 = 41 gems stay and 10 proofs arrive.
  ASSERT_TRUE(Confirm());
  EXPECT_EQ(player->GemNumber(), 41);
  EXPECT_EQ(player->HeroProofSNumber(), 10);
  EXPECT_TRUE(popups->rewardList.visible);
  EXPECT_TRUE(store.exchange.mysteryItems[0].boughtBoxShown);
}

TEST_F(StoreScreenTest, ExchangeRowsShowWhatIsLeftAndSellOut) {
  Hold(MaterialItemType::Gem, 10'000);
  UIStore store;
  store.OnTabClick(UIStore::diamondItem);
  const GemExchangeUIItem& chest = Row(store, MaterialItemType::Chest);
  // A row without a purchase limit hides its remaining count, unlike the debris row with its 2/2.
  EXPECT_FALSE(chest.remainingShown);
  EXPECT_TRUE(chest.exchangeBtnShown);
  EXPECT_EQ(chest.priceText, "80");
  EXPECT_EQ(chest.amountText, "100");

  const GemExchangeUIItem& debris = Row(store, MaterialItemType::AncientDebris);
  EXPECT_TRUE(debris.remainingShown);
  EXPECT_EQ(debris.remainingText, "2/2");
  for (int i = 0; i < 2; ++i) {
    // The click needs a non-const row, so it is looked up again. The const reference debris is
    // read after both purchases, which requires the rows to be updated in place.
    Row(store, MaterialItemType::AncientDebris).OnExchangeBtnClick();
    ASSERT_TRUE(Confirm());
  }
  EXPECT_EQ(debris.remainingText, "0/2");
  EXPECT_TRUE(debris.soldOutShown);
  EXPECT_FALSE(debris.exchangeBtnShown);
  // Two purchases at 80 gems each.
  EXPECT_EQ(player->GemNumber(), 10'000 - 160);
}

TEST_F(StoreScreenTest, TheSecretStoneRowsStayHiddenUntilRelicsUnlock) {
  // One level below the unlock: the stone rows are hidden while the other rows, such as
  // HeroProofSSR, stay visible.
  SetLevel(59);
  UIStore store;
  EXPECT_FALSE(Row(store, MaterialItemType::SecretStoneA).shown);
  EXPECT_FALSE(Row(store, MaterialItemType::SecretStoneSS).shown);
  EXPECT_TRUE(Row(store, MaterialItemType::HeroProofSSR).shown);
  SetLevel(60);
  // Leaving the exchange tab and coming back makes the page take up the new level.
  store.OnTabClick(UIStore::goldItem);
  store.OnTabClick(UIStore::diamondItem);
  EXPECT_TRUE(Row(store, MaterialItemType::SecretStoneA).shown);
  EXPECT_TRUE(Row(store, MaterialItemType::SecretStoneSS).shown);
}

TEST_F(StoreScreenTest, LeavingThePageOpenAcrossMidnightRenewsWithinASecond) {
  SetLocalTime(2026, 1, 5, 23, 59, 59);
  // Marks the stock as renewed on the old day, so that crossing midnight is what makes the next
  // renewal due.
  player->storeInfoManager->ResetDataTime = DateTime::Now();
  Good(0).isBuy = true;
  player->storeInfoManager->gemExchangeDailyInfo.AncientEssenceCount = 0;
  UIStore store;
  EXPECT_EQ(store.exchange.countdownText, "00:00:01");
  EXPECT_TRUE(store.exchange.mysteryItems[0].boughtBoxShown);
  // Moves the clock one second past midnight; 60 frames then give the open page its refresh, with
  // no tab click involved.
  AdvanceClockSeconds(2);
  Frames(60);
  EXPECT_FALSE(player->GetStores()[0].isBuy);
  EXPECT_FALSE(store.exchange.mysteryItems[0].boughtBoxShown);
  EXPECT_EQ(Row(store, MaterialItemType::AncientEssence).remainingText, "5/5");
}

TEST_F(StoreScreenTest, CoinRowsFollowThePlayerLevel) {
  SetLevel(10);
  UIStore store;
  ASSERT_FALSE(store.coinRows.empty());
  store.OnTabClick(UIStore::goldItem);
  const UICoinExchangeItem& row = store.coinRows.back();
  EXPECT_EQ(row.gemText, "100");
  EXPECT_EQ(row.coinText, "1000");
  SetLevel(11);
  store.OnTabClick(UIStore::goldItem);
  // Read through back() again and not through row, so the check does not depend on the rows
  // surviving the second tab click.
  EXPECT_EQ(store.coinRows.back().coinText, "2000");
  // Exactly the price, so the purchase must succeed and leave no gems.
  Hold(MaterialItemType::Gem, 100);
  Hold(MaterialItemType::Coin, 0);
  store.coinRows.back().OnBuyBtnClick();
  ASSERT_TRUE(Confirm());
  EXPECT_EQ(player->CoinNumber(), 2000);
  EXPECT_EQ(player->GemNumber(), 0);
}

}  // namespace
