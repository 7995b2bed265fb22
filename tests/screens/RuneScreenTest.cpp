/*
 * Tests the rune screen with its offer and exploration panels by calling click handlers directly
 * and reading the texts, paths and flags they leave behind. Runes and wallet amounts are put into
 * the player model, RunesUIControl lists what the player holds, and a click changes the model and
 * the shown fields together. The current view and the selected rune are static members of
 * RunesUIControl, so they do not belong to one screen object. The panels hang on the screen as
 * pointers, and a test opens a panel before it takes a reference to it.
 */
#include <memory>
#include <string>
#include <vector>

#include "FeatureScreensFixture.h"
#include "core/ConfigLoader.h"
#include "screens/RunesUIControl.h"

namespace {

using Vandrel::QM::Core::RuneObject;

// Reads the list through the screen's groups, so a rune that the present view leaves out is
// missing from both Listed and Entry.
class RuneScreenTest : public FeatureScreensTest {
 protected:
  // The type must be a key of RuneData, since at() throws for an unknown one. The rune joins the
  // player's collection as it is made, so the order of the calls is the acquisition order.
  std::shared_ptr<RuneObject> AddRune(const std::string& type) {
    return player->runeManager->GetRuneObjectByInfo(player->RuneData().at(type));
  }
  // The list as "type" names, group by group.
  static std::vector<std::string> Listed(const RunesUIControl& screen) {
    std::vector<std::string> names;
    for (const auto& group : screen.groups) {
      for (const auto& entry : group.entries) names.push_back(entry.rune->RuneMarker);
    }
    return names;
  }
  // Compares pointers, so two runes of one type stay distinct. The result points into the group
  // vectors and is null when the view hides the rune; the tests look an entry up again instead of
  // keeping it across clicks that may rebuild the list.
  const RunesPackageControl* Entry(const RunesUIControl& screen, const std::shared_ptr<RuneObject>& rune) {
    for (const auto& group : screen.groups) {
      for (const auto& entry : group.entries) {
        if (entry.rune == rune) return &entry;
      }
    }
    return nullptr;
  }
};

TEST_F(RuneScreenTest, TheListGroupsByGradeBestFirstInAcquisitionOrder) {
  AddRune("Ember_C");
  AddRune("Verdant_UR");
  AddRune("Granite_C");
  AddRune("Ember_SS");
  RunesUIControl screen;
  // Four runes make three groups, because the two C runes share one and a grade without runes gets
  // none.
  ASSERT_EQ(screen.groups.size(), 3u);
  EXPECT_EQ(screen.groups[0].grade, ItemGrade::UR);
  EXPECT_EQ(screen.groups[1].grade, ItemGrade::SS);
  EXPECT_EQ(screen.groups[2].grade, ItemGrade::C);
  // Ember precedes Granite within C because it was added first, while the UR rune leads although
  // it came second.
  EXPECT_EQ(Listed(screen), (std::vector<std::string>{"Verdant_UR", "Ember_SS", "Ember_C", "Granite_C"}));
  const RunesPackageControl& entry = screen.groups[1].entries[0];
  EXPECT_EQ(entry.iconPath, "Textures/Items/Runes/Ember_SS");
  EXPECT_EQ(entry.gradeFramePath, "Textures/UI/ItemGrade_SS");
  EXPECT_EQ(entry.levelText, "Lv.0");
  // The whole part after the underscore decides, so SSR is not taken for SS. A name without that
  // part, or with an unknown grade, gives no value.
  EXPECT_EQ(RunesUIControl::GroupGrade("Ember_SSR"), ItemGrade::SSR);
  EXPECT_EQ(RunesUIControl::GroupGrade("Ember"), std::nullopt);
  EXPECT_EQ(RunesUIControl::GroupGrade("Ember_X"), std::nullopt);
}

TEST_F(RuneScreenTest, TheBreakViewHidesTheEquippedAndTheExploringRunes) {
  const auto equipped = AddRune("Ember_S");
  const auto exploring = AddRune("Verdant_S");
  AddRune("Granite_S");
  player->EquipRune(equipped->RuneId);
  player->EquipExploreRune(exploring->RuneId, 1);
  RunesUIControl screen;
  EXPECT_EQ(Listed(screen).size(), 3u);
  EXPECT_TRUE(Entry(screen, equipped)->isEquipped);
  // Of the three runes the equipped and the exploring one drop out here and Granite_S remains. The
  // filter belongs to this view alone, as the upgrade view lists all three again.
  screen.OnBreakTabClick();
  EXPECT_EQ(Listed(screen), std::vector<std::string>{"Granite_S"});
  EXPECT_EQ(screen.gainText, "-");
  screen.OnUpgradeTabClick();
  EXPECT_EQ(Listed(screen).size(), 3u);
}

TEST_F(RuneScreenTest, TheEquippingViewEquipsAndUnequipsTheSelectedRune) {
  const auto rune = AddRune("Ember_A");
  RunesUIControl screen;
  EXPECT_EQ(RunesUIControl::status, RunesUIStatus::runesEquip);
  EXPECT_EQ(screen.selectedIconPath, RunesUIControl::DefaultIconPath);
  EXPECT_EQ(screen.titleText, "Rune Attributes");
  EXPECT_EQ(screen.equipBtnText, "Equip");
  EXPECT_EQ(screen.equipBtnPath, RunesUIControl::GreenButtonPath);
  EXPECT_EQ(screen.levelText, "");
  // Without a selection the button only gives a tip.
  screen.OnEquipBtnClick();
  EXPECT_EQ(Tips(), std::vector<std::string>{"Select a rune first."});

  Entry(screen, rune)->OnClick();
  EXPECT_TRUE(Entry(screen, rune)->isSelected);
  EXPECT_EQ(screen.titleText, "Ember Rune A");
  EXPECT_EQ(screen.attributeLines[0].nameText, "Attack Bonus");
  EXPECT_EQ(screen.attributeLines[3].nameText, "Crit Chance");
  // Lines beyond the rune's attributes stay in place with an empty name, so this index can still
  // be read.
  EXPECT_EQ(screen.attributeLines[4].nameText, "");
  EXPECT_EQ(screen.maxLevelText, "MaxLv:40");
  screen.OnEquipBtnClick();
  EXPECT_EQ(player->EquipedRune(), rune);
  EXPECT_TRUE(screen.equipHighlight.Running());
  EXPECT_EQ(screen.equipBtnText, "Unequip");
  EXPECT_EQ(screen.equipBtnPath, RunesUIControl::RedButtonPath);

  // The button is a toggle: this second click unequips the rune and also clears the static
  // selection, which brings the caption back to "Equip".
  screen.OnEquipBtnClick();
  EXPECT_EQ(player->EquipedRune(), nullptr);
  EXPECT_EQ(RunesUIControl::currentRune, nullptr);
  EXPECT_EQ(screen.equipBtnText, "Equip");
}

TEST_F(RuneScreenTest, UpgradeAndBreakdownWorkOnTheSelectionAndTellWhenNothingIsSelected) {
  const auto rune = AddRune("Ember_C");
  // Enough for the first upgrade, which costs 130 at level 0.
  Hold(MaterialItemType::AncientEssence, 1000);
  RunesUIControl screen;
  screen.OnUpgradeTabClick();
  EXPECT_EQ(screen.costText, "-");
  screen.OnUpgradeBtnClick();
  screen.OnBreakTabClick();
  screen.OnBreakBtnClick();
  // One tip from each handler, so both refuse on their own when nothing is selected.
  EXPECT_EQ(Tips(), (std::vector<std::string>{"Select a rune first.", "Select a rune first."}));

  screen.OnUpgradeTabClick();
  Entry(screen, rune)->OnClick();
  EXPECT_EQ(screen.costText, "130");
  screen.OnUpgradeBtnClick();
  EXPECT_EQ(rune->SubLevel(), 1);
  EXPECT_TRUE(screen.upgradeEffect.Running());
  EXPECT_EQ(screen.levelText, "Lv.1");
  EXPECT_EQ(Entry(screen, rune)->levelText, "Lv.1");

  // Changing the view drops the selection, so the rune has to be clicked again before it can be
  // broken down.
  screen.OnBreakTabClick();
  EXPECT_EQ(RunesUIControl::currentRune, nullptr);
  Entry(screen, rune)->OnClick();
  EXPECT_EQ(screen.gainText, std::to_string(rune->breakdownFinalGain()));
  // Takes the rune from the player, and its emptied group goes with it. The test's own shared_ptr
  // keeps the object alive, and the screen stays in the break view with its unselected texts.
  screen.OnBreakBtnClick();
  EXPECT_TRUE(player->AllRunes().empty());
  EXPECT_TRUE(screen.groups.empty());
  EXPECT_EQ(RunesUIControl::status, RunesUIStatus::runesBreak);
  EXPECT_EQ(screen.titleText, "Rune Attributes");
  EXPECT_EQ(screen.gainText, "-");
  EXPECT_EQ(screen.attributeLines[0].nameText, "");
}

TEST_F(RuneScreenTest, TheOfferShowsPricesAndATakenEntryOpensWithoutABuyButton) {
  // The two arrays are matched by index: Verdant_S at 1 counts as bought, the other two are still
  // for sale.
  player->runeManager->RollResultArray = {"Ember_B", "Verdant_S", "Granite_D"};
  player->runeManager->RollBuyStateArray = {false, true, false};
  const int price = ConfigLoader::GetRunesInfo("Ember_B").Int("buyCost");
  // Keeps price - 1 above zero, so the refusal below comes from being one short and not from
  // having none.
  ASSERT_GT(price, 1);
  Hold(MaterialItemType::AncientDebris, price - 1);
  Hold(MaterialItemType::Coin, 0);
  RunesUIControl screen;
  screen.OnOfferBtnClick();
  RunesGetPanel& offer = *screen.offerPanel;
  ASSERT_EQ(offer.entries.size(), 3u);
  EXPECT_EQ(offer.entries[0].iconPath, "Textures/Items/Runes/Ember_B");
  EXPECT_EQ(offer.entries[0].priceText, std::to_string(price));
  EXPECT_TRUE(offer.entries[1].taken);
  EXPECT_EQ(offer.debris.text, std::to_string(price - 1));
  EXPECT_EQ(offer.specialPriceText, "80");

  offer.OnOfferClick(1);
  ASSERT_TRUE(offer.infoIndex.has_value());
  EXPECT_EQ(offer.infoNameText, "Verdant Rune S");
  EXPECT_FALSE(offer.infoBuyShown);

  offer.OnOfferClick(0);
  EXPECT_TRUE(offer.infoBuyShown);
  EXPECT_EQ(offer.infoCostText, std::to_string(price));
  offer.OnBuyClick();
  EXPECT_EQ(Tips().back(), "Not enough Ancient Debris!");
  EXPECT_TRUE(player->AllRunes().empty());

  EXPECT_TRUE(offer.normalFreeShown);  // today's free refresh
  // The counter is written straight into the model, so ShowOffer is called to bring the panel's
  // texts up to date.
  player->runeManager->dailyInfo->FreeRefresh = 0;
  offer.ShowOffer();
  EXPECT_FALSE(offer.normalFreeShown);
  EXPECT_EQ(offer.normalPriceText, "4800");
  // Zero coins against a price of 4800 refuse the refresh, and the first offer must still be the
  // one set above.
  offer.OnNormalRefreshClick();
  EXPECT_EQ(Tips().back(), "Not enough Coins!");
  EXPECT_EQ(player->runeManager->RollResultArray[0], "Ember_B");

  // Entry 0 is still open from the refused attempt, so no second click on it is needed. Hold sets
  // the amount instead of adding to it, which leaves price + 5 - price = 5.
  Hold(MaterialItemType::AncientDebris, price + 5);
  offer.OnBuyClick();
  ASSERT_EQ(player->AllRunes().size(), 1u);
  EXPECT_EQ(Listed(screen), std::vector<std::string>{"Ember_B"});
  EXPECT_TRUE(offer.entries[0].taken);
  EXPECT_EQ(offer.debris.text, "5");
  EXPECT_FALSE(offer.infoIndex.has_value());
}

TEST_F(RuneScreenTest, TheExplorationSlotsAddReplaceAndRemoveTheirRunes) {
  const auto first = AddRune("Verdant_D");
  const auto second = AddRune("Ember_UR");
  RunesUIControl screen;
  screen.OnExploreTabClick();
  ExploreSubPanel& panel = *screen.explorePanel;
  EXPECT_EQ(panel.slots[0].incomeText, "-/-");
  EXPECT_FALSE(panel.slots[0].markerShown);

  // The slot click opens the selection that OnOptionClick acts on and fills the options. Two free
  // runes and the leading "None" make three, so option 1 is the rune acquired first.
  panel.OnSlotClick(0);
  ASSERT_EQ(panel.options.size(), 3u);
  EXPECT_EQ(panel.options[0].rune, nullptr);
  EXPECT_EQ(panel.options[0].nameText, "None");
  panel.OnOptionClick(1);
  EXPECT_EQ(player->runeManager->ExploringRunesID[0], first->RuneId);
  EXPECT_FALSE(panel.selectionSlot.has_value());
  EXPECT_EQ(panel.slots[0].incomeText, "2.4/h");  // what the slot earns, not rounded up
  EXPECT_TRUE(panel.slots[0].markerShown);

  panel.OnSlotClick(0);
  ASSERT_EQ(panel.options.size(), 2u);  // the exploring rune is not offered
  // With the first rune left out, index 1 now means the second one, which replaces the first in
  // the slot.
  panel.OnOptionClick(1);
  EXPECT_EQ(player->runeManager->ExploringRunesID[0], second->RuneId);
  EXPECT_EQ(panel.slots[0].incomeText, "16.0/h");

  panel.OnSlotClick(0);
  // "None" empties the slot: the stored id becomes -1 and the income text returns to its
  // placeholder.
  panel.OnOptionClick(0);
  EXPECT_EQ(player->runeManager->ExploringRunesID[0], -1);
  EXPECT_EQ(panel.slots[0].incomeText, "-/-");
}

TEST_F(RuneScreenTest, TheIncomeBarIsHalfFullAt1250AndFollowsEveryFrame) {
  AddRune("Ember_UR");
  player->runeManager->ExploredBouns = 1250.0;
  RunesUIControl screen;
  screen.OnExploreTabClick();
  ExploreSubPanel& panel = *screen.explorePanel;
  EXPECT_EQ(panel.incomeText, "1250/2500");
  EXPECT_FLOAT_EQ(panel.incomeFraction, 0.5f);
  // Changes the model without a click; one frame must be enough for the text and the bar to
  // follow.
  player->runeManager->ExploredBouns = 2500.0;
  Frames(1);
  EXPECT_EQ(panel.incomeText, "2500/2500");
  EXPECT_FLOAT_EQ(panel.incomeFraction, 1.0f);

  // Starting from zero makes the essence count equal to the collected 2500.
  Hold(MaterialItemType::AncientEssence, 0);
  panel.OnCollectClick();
  EXPECT_EQ(player->AncientEssenceNumber(), 2500);
  EXPECT_EQ(panel.incomeText, "0/2500");
}

TEST_F(RuneScreenTest, CollectingWithNothingWaitingTellsAndChangesNothing) {
  Hold(MaterialItemType::AncientEssence, 7);
  RunesUIControl screen;
  screen.OnExploreTabClick();
  screen.explorePanel->OnCollectClick();
  EXPECT_EQ(Tips(), std::vector<std::string>{"Nothing to collect yet."});
  EXPECT_EQ(player->AncientEssenceNumber(), 7);
  EXPECT_FALSE(popups->rewardList.visible);
  // Leaving the tab clears explorePanel, so a reference taken from it must not be used after this.
  screen.OnEquipTabClick();
  EXPECT_EQ(screen.explorePanel, nullptr);
}

}  // namespace
