/*
 * Runs the jewel panel against a real player: jewels are put into the player's stock, the panel is
 * opened on one of its sub-panels, and clicks or drags are checked in both the displayed fields
 * and the player's data. Stacks show unequipped jewels by type, grade and stars, while equipped
 * ones lie as pictures on the places of the current table. Merging, chests and purchases report
 * what was gained through the recorded reward lists, and refusals through the tips. The snapping
 * rules are also tested alone, on a draggable object without a panel.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GrowthScreensFixture.h"
#include "screens/DraggableObject.h"
#include "screens/JewelPanel.h"

namespace {

using Vandrel::QM::Core::JewelMarker;

class JewelScreenTest : public GrowthScreensTest {
 protected:
  // Adds count jewels of one marker; equipped ones go into the equipped table.
  void AddJewels(AttributeType type, ItemGrade grade, int stars, int count, bool equipped = false) {
    // Each GetJewel call gives the player another jewel. FillData follows the star count, so that
    // the data it fills in belongs to the changed jewel.
    for (int i = 0; i < count; ++i) {
      const auto jewel = player->GetJewel(type, grade);
      jewel->ExtraStar = stars;
      jewel->FillData();
      jewel->EquipState = equipped ? 1 : 0;
    }
    // EquipState is only a mark on the jewel; the equipped table is brought in line with it here,
    // once for the whole batch.
    player->jewelManager->RefreshEquipJewels();
  }

  JewelPanel& Open() {
    panel->OpenWindow();
    return *panel;
  }

  // Each shown stack as "type grade stars x shown count".
  std::vector<std::string> Stacks() const {
    // Uses the displayed number, which during a synthesis selection is lower than the number
    // owned. Three unequipped, unstarred C jewels for attack read "Attack C 0 x3".
    std::vector<std::string> stacks;
    for (const JewelIconSlot* slot : panel->shownSlots) {
      const auto [type, grade, stars] = slot->marker;
      stacks.push_back(std::string(Vandrel::QM::Core::EnumName(type)) + " " +
                       std::string(Vandrel::QM::Core::EnumName(grade)) + " " + std::to_string(stars) + " x" +
                       slot->numberText);
    }
    return stacks;
  }

  void SetUp() override {
    GrowthScreensTest::SetUp();
    panel = std::make_unique<JewelPanel>();
  }
  void TearDown() override {
    // The panel goes first, in the reverse of the order in SetUp, so it is gone before the base
    // fixture takes its own objects down.
    panel.reset();
    GrowthScreensTest::TearDown();
  }

  std::unique_ptr<JewelPanel> panel;
};

TEST_F(JewelScreenTest, StacksCountTheUnequippedJewelsInGradeThenTypeOrderAndFilterByType) {
  AddJewels(AttributeType::Attack, ItemGrade::C, 0, 3);
  // Same marker as the three above but equipped, so the stack has to read x3 and not x4.
  AddJewels(AttributeType::Attack, ItemGrade::C, 0, 1, true);
  AddJewels(AttributeType::Health, ItemGrade::C, 0, 1);
  AddJewels(AttributeType::Defense, ItemGrade::C, 0, 2);
  AddJewels(AttributeType::Health, ItemGrade::UR, 1, 1);
  Open();
  // The higher grade leads, and within grade C the types follow as Defense, Attack, Health,
  // regardless of the order in which they were added.
  EXPECT_EQ(Stacks(), (std::vector<std::string>{"Health UR 1 x1", "Defense C 0 x2", "Attack C 0 x3", "Health C 0 x1"}));

  panel->SetFilter(static_cast<int>(AttributeType::Attack));
  EXPECT_EQ(Stacks(), (std::vector<std::string>{"Attack C 0 x3"}));
  panel->SetFilter(JewelPanel::AllTypes);
  EXPECT_EQ(panel->shownSlots.size(), 4u);
}

// A merge needs two equal jewels. Selecting a stack lifts out two, or the single one there is, and
// the result is previewed even when the button stays disabled.
TEST_F(JewelScreenTest, SelectingAStackForSynthesisTakesUpToTwoJewelsOutOfIt) {
  struct Case {
    JewelMarker marker;
    int count;
    int shownAfter;
    int pictures;
    bool enabled;
    std::string result;
  };
  // Three C jewels leave 1 shown, with two pictures and a B as the result. A lone UR leaves 0 with
  // one picture and cannot be merged. UR is the top grade, so the result there gains a star
  // instead: UR_1 leads to UR_2, and UR_2 to UR_3.
  const Case cases[] = {
      {{AttributeType::Attack, ItemGrade::C, 0}, 3, 1, 2, true, "Textures/Icon/Jewel/Attack/B"},
      {{AttributeType::Health, ItemGrade::UR, 1}, 1, 0, 1, false, "Textures/Icon/Jewel/Health/UR_2"},
      {{AttributeType::Defense, ItemGrade::UR, 2}, 2, 0, 2, true, "Textures/Icon/Jewel/Defense/UR_3"},
      {{AttributeType::Health, ItemGrade::D, 0}, 1, 0, 1, false, "Textures/Icon/Jewel/Health/C"},
  };
  for (const Case& c : cases) {
    const auto [type, grade, stars] = c.marker;
    AddJewels(type, grade, stars, c.count);
  }
  AddJewels(AttributeType::Attack, ItemGrade::C, 0, 1, true);  // equipped: never merged
  Open().ChangeSubPanel(JewelSubPanelType::Synthesis);
  EXPECT_FALSE(panel->synthesisBtnEnabled);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    panel->FindSlot(c.marker)->OnClick();
    // A stack with nothing left to show stays in the list with 0, so it can still be found by its
    // marker.
    EXPECT_EQ(panel->FindSlot(c.marker)->numberText, std::to_string(c.shownAfter));
    EXPECT_EQ(panel->inputPictureCount, c.pictures);
    EXPECT_EQ(panel->synthesisBtnEnabled, c.enabled);
    EXPECT_TRUE(panel->resultShown);
    EXPECT_EQ(panel->resultIconPath, c.result);
  }
  // Another selection put the earlier stack's count back.
  EXPECT_EQ(panel->FindSlot({AttributeType::Attack, ItemGrade::C, 0})->numberText, "3");
}

TEST_F(JewelScreenTest, MergingShowsTheNewJewelAndRefreshesTheStacks) {
  AddJewels(AttributeType::Attack, ItemGrade::C, 0, 3);
  // Counts the merge broadcasts from before the click, so exactly one has to arrive.
  const int& merged = Count(EGameEvent::eGameEvent_SynJewel);
  Open().ChangeSubPanel(JewelSubPanelType::Synthesis);
  panel->SelectSynthesisSlot({AttributeType::Attack, ItemGrade::C, 0});
  panel->OnSynthesisBtnClick();

  ASSERT_EQ(rewardLists.size(), 1u);
  ASSERT_EQ(rewardLists[0].size(), 1u);
  const RewardItem& reward = rewardLists[0][0];
  EXPECT_EQ(reward.rewardItemType, MaterialItemType::Jewel);
  EXPECT_EQ(reward.number, 1);
  EXPECT_TRUE(reward.isSpecial);
  EXPECT_EQ(reward.specialItemGrade, ItemGrade::B);
  EXPECT_EQ(reward.specialIconPath, "Textures/Icon/Jewel/Attack/B");
  EXPECT_EQ(merged, 1);
  EXPECT_EQ(player->JewelMergeCount(), 1);
  // Two of the three C jewels became one B, which sorts ahead of the C left over.
  EXPECT_EQ(Stacks(), (std::vector<std::string>{"Attack B 0 x1", "Attack C 0 x1"}));
  EXPECT_FALSE(panel->synthesisBtnEnabled);
  // The merge also clears the selection, so a second click cannot reuse the jewels that are gone.
  EXPECT_EQ(panel->inputPictureCount, 0);
  EXPECT_FALSE(panel->resultShown);
}

// Three stars are the limit. The refusal comes at selection, before any jewel is lifted out, so
// the stack still shows 2.
TEST_F(JewelScreenTest, AThreeStarStackCannotBeSelectedForSynthesis) {
  AddJewels(AttributeType::Health, ItemGrade::UR, 3, 2);
  Open().ChangeSubPanel(JewelSubPanelType::Synthesis);
  panel->SelectSynthesisSlot({AttributeType::Health, ItemGrade::UR, 3});
  EXPECT_EQ(presentation.tips, (std::vector<std::string>{"This jewel has full stars and cannot be merged."}));
  EXPECT_FALSE(panel->synthesisSelection.has_value());
  EXPECT_EQ(panel->inputPictureCount, 0);
  EXPECT_EQ(panel->FindSlot({AttributeType::Health, ItemGrade::UR, 3})->numberText, "2");
}

TEST_F(JewelScreenTest, TheBoardHasOnePlacePerSlotTaggedWithItsKindAndTheEquippedJewelsOnIt) {
  AddJewels(AttributeType::Defense, ItemGrade::B, 0, 1, true);
  AddJewels(AttributeType::Attack, ItemGrade::A, 0, 2, true);
  Open();
  std::vector<std::string> tags;
  // Builds one label per place, with a star for a place that is taken. The index check inside the
  // loop shows that a place's index equals its position in the list.
  for (const SnapLocation& place : panel->boardPlaces) {
    EXPECT_EQ(place.index, static_cast<int>(tags.size()));
    tags.push_back(place.tag + (place.canSnap ? "" : "*"));
  }
  // The table has two places per kind, in the order Health, Attack, Defense. The two attack jewels
  // fill 2 and 3, and the defense jewel takes the first of its kind, 4.
  EXPECT_EQ(tags, (std::vector<std::string>{"JewelHealth", "JewelHealth", "JewelAttack*", "JewelAttack*",
                                            "JewelDefense*", "JewelDefense"}));
  ASSERT_EQ(panel->boardPictures.size(), 3u);
  EXPECT_EQ(panel->boardPictures[0]->lastSnap, &panel->boardPlaces[4]);  // the Defense jewel came first
  // The inventory tag lets any placed jewel be dropped back there; the second tag limits it to
  // places of its own kind.
  EXPECT_EQ(panel->boardPictures[0]->Tags, (std::vector<std::string>{"JewelInventory", "JewelDefense"}));
  EXPECT_EQ(panel->boardPictures[1]->iconPath, "Textures/Icon/Jewel/Attack/A");
  EXPECT_EQ(panel->tableNameText, "Balance Table C");
  EXPECT_EQ(panel->gradeTitlePath, "Textures/UI/Other/Title_C");
}

TEST_F(JewelScreenTest, APlacedJewelSnapsOnlyToFreePlacesOfItsKindAndUnequipsOverTheInventory) {
  AddJewels(AttributeType::Attack, ItemGrade::A, 0, 1, true);
  Open();
  // Makes sure the jewel contributes something at first, so that the zeros at the end show a real
  // change.
  const float attackBefore = player->JewelAttrs().at(AttributeType::Attack);
  ASSERT_GT(attackBefore, 0.0f);
  SnapLocation& own = panel->boardPlaces[2];
  SnapLocation& freeAttack = panel->boardPlaces[3];
  SnapLocation& health = panel->boardPlaces[0];
  DraggableJewelIcon& picture = *panel->boardPictures[0];

  // Over a Health place: not among its places, so it follows the pointer and goes back.
  ASSERT_TRUE(panel->OnPicturePointerDown(0));
  // The pointer is exactly on the Health place, yet no place becomes current, because the tags do
  // not match.
  panel->OnPointerDrag(health.x, health.y);
  EXPECT_EQ(picture.currentSnap, nullptr);
  panel->OnPointerUp();
  EXPECT_EQ(picture.lastSnap, &own);
  EXPECT_FLOAT_EQ(picture.x, own.x);

  // Onto the free Attack place: it sits there and moves there.
  ASSERT_TRUE(panel->OnPicturePointerDown(0));
  // A tenth of a unit off the centre is close enough, and the picture then takes the place's own
  // position, not the pointer's.
  panel->OnPointerDrag(freeAttack.x + 0.1f, freeAttack.y);
  EXPECT_EQ(picture.currentSnap, &freeAttack);
  EXPECT_FLOAT_EQ(picture.x, freeAttack.x);
  panel->OnPointerUp();
  EXPECT_EQ(picture.lastSnap, &freeAttack);
  // The move has to free the old place and take the new one; otherwise places would be lost with
  // each move.
  EXPECT_TRUE(own.canSnap);
  EXPECT_FALSE(freeAttack.canSnap);
  EXPECT_EQ(player->EquipJewels().size(), 1u);

  // Over the inventory: unequipped, back in a stack, the contribution updated.
  ASSERT_TRUE(panel->OnPicturePointerDown(0));
  // One unit away from the centre still falls within the inventory's range, so the jewel need not
  // be dropped precisely.
  panel->OnPointerDrag(panel->inventoryPlace.x, panel->inventoryPlace.y + 1.0f);
  EXPECT_EQ(panel->boardPictures[0]->currentSnap, &panel->inventoryPlace);
  panel->OnPointerUp();
  EXPECT_TRUE(player->EquipJewels().empty());
  EXPECT_TRUE(panel->boardPictures.empty());
  EXPECT_EQ(Stacks(), (std::vector<std::string>{"Attack A 0 x1"}));
  EXPECT_EQ(panel->contributionRows[0].valueText, "0");  // Health, Attack, Defense: all 0 now
  EXPECT_EQ(panel->contributionRows[1].valueText, "0");
}

// Works without player or panel. Places are given in units while sizes are in pixels, at 100
// pixels to the unit as the cases show.
TEST(SnapRules, TheNearestPlaceInHalfRangeIsCurrentAndHoldsTheObjectWhenFreeAndNear) {
  SnapLocation left{"A", 100, 100, 0, true, 1.0f, 1.0f};
  // Stands 80 pixels from the first place. Each reaches 50 pixels to either side, so the two
  // ranges overlap between 1.3 and 1.5.
  SnapLocation right{"A", 100, 100, 1, true, 1.8f, 1.0f};
  SnapLocation taken{"A", 100, 100, 2, false, 3.0f, 1.0f};
  SnapLocation wide{"A", 600, 600, 3, true, 6.0f, 6.0f};
  SnapLocation other{"B", 100, 100, 4, true, 1.0f, 1.0f};
  SnapLocation* places[] = {&left, &right, &taken, &wide, &other};
  DraggableObject object;
  // Dragging picks its candidates by tag, so an object without tags has nowhere to go and refuses
  // the pointer.
  EXPECT_FALSE(object.OnPointerDown(places));  // no tags
  object.Tags = {"A"};
  ASSERT_TRUE(object.OnPointerDown(places));

  struct Case {
    float px, py;
    SnapLocation* current;
    bool sits;
  };
  // At 1.42 the pointer is 42 pixels from left and 38 from right, so right wins. Being current and
  // holding the object are separate: a taken place, or a wide one whose centre is too far off, is
  // current while the object keeps following the pointer. At 6.5, 6.5 the distance is the root of
  // 50² + 50², about 71 pixels.
  const Case cases[] = {
      {1.25f, 1.0f, &left, true},     // 25 px from left, 55 px from right: only left in half range (50 px)
      {1.42f, 1.0f, &right, true},    // both in half range: the nearer
      {1.45f, 1.6f, nullptr, false},  // 60 px below: out of every half range
      {1.0f, 1.0f, &left, true},      // "other" shares the spot but not the tag
      {3.0f, 1.2f, &taken, false},    // current, but taken
      {7.5f, 6.0f, &wide, false},     // current, but 150 px away: beyond the threshold
      {6.5f, 6.5f, &wide, true},      // 71 px away
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.px) + "," + std::to_string(c.py));
    object.OnDrag(c.px, c.py);
    EXPECT_EQ(object.currentSnap, c.current);
    EXPECT_FLOAT_EQ(object.x, c.sits ? c.current->x : c.px);
    EXPECT_FLOAT_EQ(object.y, c.sits ? c.current->y : c.py);
  }
  // Starts as a real place, so a null afterwards can only come from the action having been called
  // with no place.
  SnapLocation* released = &left;
  object.releaseAction = [&](SnapLocation* place) { released = place; };
  object.OnDrag(0.0f, 0.0f);
  object.OnPointerUp();
  EXPECT_EQ(released, nullptr);
  EXPECT_FALSE(object.isDragging);

  object.CanDrag = false;
  EXPECT_FALSE(object.OnPointerDown(places));
}

TEST_F(JewelScreenTest, ChestsShowTheJewelAsARewardAndRefuseWhatCannotBePaid) {
  player->AddMaterialItem(MaterialItemType::JewelKey, 1);
  SetGems(39);
  Open().ChangeSubPanel(JewelSubPanelType::Extract);
  // The key counter runs up over CountUpTime, so its text is final only after the wait.
  Seconds(MaterialListener::CountUpTime);
  EXPECT_EQ(panel->jewelKeys.text, "1");
  panel->OnJewelChestBtnClick();
  ASSERT_EQ(rewardLists.size(), 1u);
  EXPECT_EQ(rewardLists[0][0].rewardItemType, MaterialItemType::Jewel);
  EXPECT_EQ(rewardLists[0][0].specialItemGrade, ItemGrade::D);
  // rfind with position 0 tests that the path begins with this folder; type and grade behind it
  // are left open.
  EXPECT_EQ(rewardLists[0][0].specialIconPath.rfind("Textures/Icon/Jewel/", 0), 0u);
  EXPECT_EQ(panel->shownSlots.size(), 1u);
  // Spending shows at once, without the wait that the gain needed.
  EXPECT_EQ(panel->jewelKeys.text, "0");

  // 39 gems are too few, and the one key is already spent. Neither refusal may add a reward or a
  // jewel.
  panel->OnJewelChestGemBtnClick();
  panel->OnJewelChestBtnClick();
  EXPECT_EQ(rewardLists.size(), 1u);
  EXPECT_EQ(presentation.tips, (std::vector<std::string>{"Not enough Gems!", "Not enough Jewel Keys!"}));
  EXPECT_EQ(player->Jewels().size(), 1u);
}

TEST_F(JewelScreenTest, OpenTenOpensAsManyKeyChestsAsTheKeysAllowInOneRewardList) {
  Open();
  panel->OnJewelChestManyBtnClick();
  EXPECT_TRUE(rewardLists.empty());
  EXPECT_EQ(presentation.tips, std::vector<std::string>{"Not enough Jewel Keys!"});

  // With 13 keys the first click opens ten chests and the second the remaining three. Having fewer
  // than ten is no refusal, so the tip count stays at the one from the empty start.
  player->AddMaterialItem(MaterialItemType::JewelKey, 13);
  panel->OnJewelChestManyBtnClick();
  ASSERT_EQ(rewardLists.size(), 1u);
  EXPECT_EQ(rewardLists[0].size(), 10u);
  EXPECT_EQ(player->JewelKeyNumber(), 3);
  EXPECT_EQ(player->Jewels().size(), 10u);
  panel->OnJewelChestManyBtnClick();  // the three left
  ASSERT_EQ(rewardLists.size(), 2u);
  EXPECT_EQ(rewardLists[1].size(), 3u);
  EXPECT_EQ(player->JewelKeyNumber(), 0);
  EXPECT_EQ(presentation.tips.size(), 1u);
}

TEST_F(JewelScreenTest, TheBuyListHidesTablesAboveThePlayersLevelAndBuyingChargesOnce) {
  SetLevel(30);
  SetGems(350);
  Open().ChangeSubPanel(JewelSubPanelType::BuyJewelTables);
  std::vector<std::string> shown;
  // Hidden entries stay in the list, so the flag has to be read. A locked entry is shown but not
  // yet bought.
  for (const auto& entry : panel->buyTables) {
    if (entry->isShown) shown.push_back(entry->table.jewelTableType + (entry->isLocked ? " locked" : ""));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Balance_C", "Balance_B locked"}));

  panel->OnTableClick("Balance_B");
  ASSERT_TRUE(panel->tableDetail.isShown);
  EXPECT_TRUE(panel->tableDetail.isBuy);
  EXPECT_EQ(panel->tableDetail.buttonText, "Buy");
  EXPECT_EQ(panel->tableDetail.costText, "300");
  EXPECT_EQ(panel->tableDetail.costIconPath, "Textures/Items/Icon_Gem");
  EXPECT_EQ(panel->tableDetail.slotCounts, (std::array<int, 3>{3, 3, 3}));
  panel->OnTableDetailBtnClick();
  // 350 - 300 leaves 50, so the price was taken once.
  EXPECT_EQ(player->GemNumber(), 50);
  EXPECT_EQ(player->jewelTables(), (std::vector<std::string>{"Balance_C", "Balance_B"}));
  ASSERT_EQ(rewardLists.size(), 1u);
  EXPECT_EQ(rewardLists[0][0].specialItemGrade, ItemGrade::B);
  EXPECT_EQ(rewardLists[0][0].specialIconPath, "Textures/Icon/JewelTable/JewelTableIcon/Balance_B");
  EXPECT_FALSE(panel->buyTables[1]->isLocked);
  // Owned now: the detail offers equipping instead.
  EXPECT_FALSE(panel->tableDetail.isBuy);
  EXPECT_EQ(panel->tableDetail.buttonText, "Equip");
  EXPECT_TRUE(panel->tableDetail.buttonEnabled);

  // The screen's own buy button checks the level first, then the gems.
  panel->OnTableClick("Vigor_A");
  // The player has too few gems here as well, but the tip is about the level, which shows the
  // order of the two checks. After the rise to 40 the same click fails on the gems, and nothing is
  // charged either time.
  panel->OnBuyBtnClick();
  SetLevel(40);
  panel->OnBuyBtnClick();
  EXPECT_EQ(presentation.tips, (std::vector<std::string>{"Requires player level 35.", "Not enough Gems!"}));
  EXPECT_EQ(player->GemNumber(), 50);
  EXPECT_EQ(player->jewelTables().size(), 2u);
}

TEST_F(JewelScreenTest, EquippingATableEmptiesTheBoardOfTheNewTable) {
  AddJewels(AttributeType::Attack, ItemGrade::A, 0, 2, true);
  // Unlocks the table on the player directly, without payment, so there are two tables to change
  // between.
  ASSERT_TRUE(player->jewelManager->UnlockJewelTable("Balance_B"));
  Open().ChangeSubPanel(JewelSubPanelType::ChangeJewelTables);
  ASSERT_EQ(panel->changeTables.size(), 2u);
  EXPECT_TRUE(panel->changeTables[0]->isSelected);
  panel->OnTableClick("Balance_C");
  EXPECT_FALSE(panel->tableDetail.buttonEnabled);  // equipped already

  panel->OnTableClick("Balance_B");
  ASSERT_TRUE(panel->tableDetail.buttonEnabled);
  panel->OnTableDetailBtnClick();
  EXPECT_EQ(player->jewelTable().jewelTableType, "Balance_B");
  EXPECT_TRUE(panel->changeTables[1]->isSelected);
  EXPECT_FALSE(panel->changeTables[0]->isSelected);
  EXPECT_FALSE(panel->tableDetail.buttonEnabled);
  // The new table has three places for each of the three kinds. The jewels do not move over with
  // it: they return to the inventory and the board starts empty.
  EXPECT_EQ(panel->boardPlaces.size(), 9u);
  EXPECT_TRUE(panel->boardPictures.empty());

  panel->ChangeSubPanel(JewelSubPanelType::Mosaic);
  panel->OnAutoEquipBtnClick();
  // Both attack jewels find room among the three attack places, so no stack is left to show.
  EXPECT_EQ(panel->boardPictures.size(), 2u);
  EXPECT_TRUE(panel->shownSlots.empty());
}

TEST_F(JewelScreenTest, TheJewelDetailEquipsWhileASlotIsFreeAndUnequipsAPlacedJewel) {
  AddJewels(AttributeType::Health, ItemGrade::UR, 1, 3);
  Open();
  panel->shownSlots[0]->OnClick();
  ASSERT_TRUE(panel->jewelDetail.isShown);
  EXPECT_EQ(panel->jewelDetail.starText, "Stars 1/3");
  EXPECT_FALSE(panel->jewelDetail.extraRows.empty());
  EXPECT_EQ(panel->jewelDetail.buttonText, "Equip");
  panel->OnJewelDetailBtnClick();
  // The stack is still there with two jewels, as equipping took one. The detail is opened again
  // for the second.
  panel->shownSlots[0]->OnClick();
  panel->OnJewelDetailBtnClick();
  EXPECT_EQ(panel->boardPictures.size(), 2u);
  panel->shownSlots[0]->OnClick();
  // One jewel remains, but both places of its kind are taken, so the detail still opens and only
  // its button is disabled.
  EXPECT_FALSE(panel->jewelDetail.buttonEnabled);  // Balance_C has two Health slots

  // A click on a placed picture opens the same detail, and the button now acts the other way.
  panel->OnPictureClick(0);
  EXPECT_EQ(panel->jewelDetail.buttonText, "Unequip");
  panel->OnJewelDetailBtnClick();
  EXPECT_EQ(panel->boardPictures.size(), 1u);
  // The jewel left over and the one taken off carry the same marker, so they form one stack of 2.
  EXPECT_EQ(panel->shownSlots[0]->numberText, "2");
}

}  // namespace
