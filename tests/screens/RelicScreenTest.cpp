/*
 * Checks the relic window: the sorted list, the detail panel, the three equip slots with their
 * purchase, and the turning wheel. Tests write relics and slots straight into the player's relic
 * manager, act through the panel's handlers, and compare its texts with the player's state. Such
 * direct writes redraw nothing, so they are followed by OpenWindow, RefreshUI or an event before
 * the screen is read. Changes made through the panel's own buttons must show without that help.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "GrowthScreensFixture.h"
#include "screens/RelicPanel.h"

namespace {

using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::RelicObject;
using Vandrel::QM::Core::RelicType;

class RelicScreenTest : public GrowthScreensTest {
 protected:
  // The lookup result is dereferenced unchecked, so the type must be one the manager holds.
  RelicObject& Relic(RelicType type) { return *player->relicManager->GetTargerRelic(type); }
  // Level 0 is a real level, the one a relic has right after unlocking, so isUnlock and not the
  // level tells a locked relic apart.
  void Unlock(RelicType type, int level = 0, int debris = 0) {
    RelicObject& relic = Relic(type);
    relic.isUnlock = true;
    relic.CurrentLevel = level;
    relic.CurrentDebris = debris;
  }
  // Slots open from the left: with 2 unlocked, indices 0 and 1 are usable and index 2 is locked.
  // None marks an empty slot.
  void SetSlots(int unlocked, std::array<RelicType, 3> slots) {
    player->relicManager->UnlockedSlotNumber = unlocked;
    player->relicManager->CurrentEquipRelicType = slots;
  }
  std::vector<RelicType> Order() const {
    std::vector<RelicType> order;
    for (const auto& icon : panel->relicIcons) order.push_back(icon->relicType);
    return order;
  }
  // Throws when the relic has no icon, which GoogleTest reports as a failure of the running test.
  const RelicIconSlot& Icon(RelicType type) const {
    for (const auto& icon : panel->relicIcons) {
      if (icon->relicType == type) return *icon;
    }
    throw std::runtime_error("no icon");
  }

  void SetUp() override {
    GrowthScreensTest::SetUp();
    // The panel is created but not opened, so each test can arrange relics and slots before
    // OpenWindow builds the list.
    panel = std::make_unique<RelicPanel>();
  }
  void TearDown() override {
    panel.reset();
    GrowthScreensTest::TearDown();
  }

  std::unique_ptr<RelicPanel> panel;
};

constexpr RelicType None = RelicType::None;

TEST_F(RelicScreenTest, TheListShowsEquippedThenUnlockedRelicsThenByGradeWithTheirLevelAndDebris) {
  // One relic for each sort group: S_1 will be equipped, A_2 and UR_1 are unlocked but in no slot,
  // and the others stay locked.
  Unlock(RelicType::RelicUR_1, 10, 7);
  Unlock(RelicType::RelicA_2, 0, 0);
  Unlock(RelicType::RelicS_1, 3, 5);
  Relic(RelicType::RelicA_1).CurrentDebris = 2;
  SetSlots(1, {RelicType::RelicS_1, None, None});
  panel->OpenWindow();

  ASSERT_EQ(panel->relicIcons.size(), player->AllRelics().size());
  const std::vector<RelicType> order = Order();
  // S_1 leads because it is equipped. Among the unlocked, A_2 comes before UR_1, so lower grades
  // go first; the locked A relics follow. Without the unlock rule UR_1 would come after them.
  EXPECT_EQ(std::vector<RelicType>(order.begin(), order.begin() + 6),
            (std::vector<RelicType>{RelicType::RelicS_1, RelicType::RelicA_2, RelicType::RelicUR_1, RelicType::RelicA_1,
                                    RelicType::RelicA_3, RelicType::RelicA_4}));

  const RelicIconSlot& equipped = Icon(RelicType::RelicS_1);
  EXPECT_TRUE(equipped.isEquipped);
  EXPECT_EQ(equipped.levelText, "Lv.3");
  // Debris held against the cost of the next level, which is 8 at level 3; for a locked relic the
  // second number is the price of unlocking, 5 for A_1.
  EXPECT_EQ(equipped.countText, "5/8");
  EXPECT_EQ(equipped.iconPath, "Textures/Items/Relics/RelicS_1");
  EXPECT_EQ(equipped.gradeFramePath, "Textures/UI/ItemGrade_S");
  const RelicIconSlot& locked = Icon(RelicType::RelicA_1);
  EXPECT_TRUE(locked.isLocked);
  EXPECT_EQ(locked.levelText, "");
  EXPECT_EQ(locked.countText, "2/5");
  // Level 10 has no next cost, so the count is blank although 7 debris are held.
  EXPECT_EQ(Icon(RelicType::RelicUR_1).countText, "");  // top level

  EXPECT_EQ(panel->effectShown, (std::array<bool, 3>{true, false, false}));
  EXPECT_EQ(panel->effectTexts[0], "26% chance to cancel a critical hit against the hero.");

  // Debris from a roll reorders nothing but refreshes the counts.
  Relic(RelicType::RelicA_1).CurrentDebris = 4;
  // The write above changes just the data; this event makes the open list read it again.
  EventCenter::Broadcast(EGameEvent::eGameEvent_RelicResourceChange);
  EXPECT_EQ(Icon(RelicType::RelicA_1).countText, "4/5");
  panel->CloseWindow();
  // Closing discards the icons, so the next opening starts from an empty list.
  EXPECT_TRUE(panel->relicIcons.empty());
}

TEST_F(RelicScreenTest, TheDetailEquipButtonFillsTheFirstEmptyUnlockedSlotAndUnequipsFromItsOwnSlot) {
  Unlock(RelicType::RelicA_1);
  Unlock(RelicType::RelicA_2);
  Unlock(RelicType::RelicA_3);
  // The empty slot lies before the filled one, so filling the first empty slot differs from adding
  // after the last relic.
  SetSlots(2, {None, RelicType::RelicA_1, None});
  // A reference to a running counter, not a snapshot: read at the end, it covers the whole test.
  const int& stateChanges = Count(EGameEvent::eGameEvent_RelicStateChange);
  panel->OpenWindow();

  panel->ShowRelicInfo(RelicType::RelicA_2);
  EXPECT_EQ(panel->infoPanel.equipBtnText, "Equip");
  ASSERT_TRUE(panel->infoPanel.equipBtnEnabled);
  panel->infoPanel.EquipButtonClick();
  EXPECT_EQ(player->EquipRelicTypes(), (std::array<RelicType, 3>{RelicType::RelicA_2, RelicType::RelicA_1, None}));
  // The open detail panel switches its button at once, without another ShowRelicInfo.
  EXPECT_EQ(panel->infoPanel.equipBtnText, "Unequip");

  // Every unlocked slot is full now.
  panel->ShowRelicInfo(RelicType::RelicA_3);
  // The third slot is empty too, but it is locked and so does not count as room.
  EXPECT_FALSE(panel->infoPanel.equipBtnEnabled);

  panel->ShowRelicInfo(RelicType::RelicA_1);
  panel->infoPanel.EquipButtonClick();
  // The relic leaves its own slot, index 1, and the one in slot 0 stays where it is.
  EXPECT_EQ(player->EquipRelicTypes(), (std::array<RelicType, 3>{RelicType::RelicA_2, None, None}));
  // One equip and one unequip; merely showing a relic's details sends no state change.
  EXPECT_EQ(stateChanges, 2);
  EXPECT_FALSE(panel->slotItems[0].isEmpty);
  EXPECT_TRUE(panel->slotItems[1].isEmpty);
  EXPECT_EQ(panel->slotItems[1].iconPath, "Textures/UI/DefaultIcon");
  EXPECT_EQ(panel->slotItems[1].framePath, "Textures/UI/Frame_BasicFrame_Square08");

  // A locked relic cannot be equipped.
  panel->ShowRelicInfo(RelicType::RelicS_1);
  // Slot 1 is free again here, so it is the locked relic and not a lack of room that disables the
  // button.
  EXPECT_FALSE(panel->infoPanel.equipBtnEnabled);
}

TEST_F(RelicScreenTest, TheDetailUnlocksAndUpgradesWithDebrisAndShowsTheEffects) {
  // One short of the 5 debris that unlocking costs.
  Relic(RelicType::RelicA_1).CurrentDebris = 4;
  panel->OpenWindow();
  RelicInfoSubPanel& info = panel->infoPanel;
  panel->ShowRelicInfo(RelicType::RelicA_1);
  EXPECT_EQ(info.nameText, "Iron Ward");
  EXPECT_EQ(info.gradeTitlePath, "Textures/UI/Other/Title_A");
  EXPECT_EQ(info.debrisPath, "Textures/Items/Relics/Relic_debris/RelicA_1");
  EXPECT_EQ(info.levelText, "Locked");
  EXPECT_EQ(info.currentEffectText, "Locked");
  // For a locked relic the next effect is that of level 0, the level it gets on unlocking.
  EXPECT_EQ(info.nextEffectText, "10% chance to cancel a critical hit against the hero.");
  EXPECT_EQ(info.upgradeBtnText, "Unlock");
  EXPECT_FALSE(info.upgradeBtnEnabled);
  EXPECT_EQ(info.costText, "4/5");
  EXPECT_FALSE(info.equipBtnEnabled);

  // Follow the 6 debris: unlocking takes 5 and leaves 1, shown as "1/1"; the upgrade to level 1
  // takes that one and leaves "0/2", too little for another.
  Relic(RelicType::RelicA_1).CurrentDebris = 6;
  info.RefreshUI();
  ASSERT_TRUE(info.upgradeBtnEnabled);
  info.UpgradeButtonClick();
  EXPECT_EQ(info.levelText, "Level 0");
  EXPECT_EQ(info.currentEffectText, "10% chance to cancel a critical hit against the hero.");
  EXPECT_EQ(info.nextEffectText, "11.5% chance to cancel a critical hit against the hero.");
  EXPECT_EQ(info.upgradeBtnText, "Upgrade");
  EXPECT_EQ(info.costText, "1/1");
  EXPECT_TRUE(info.equipBtnEnabled);
  EXPECT_FALSE(Icon(RelicType::RelicA_1).isLocked);  // the list follows
  info.UpgradeButtonClick();
  EXPECT_EQ(info.levelText, "Level 1");
  EXPECT_EQ(info.costText, "0/2");
  EXPECT_FALSE(info.upgradeBtnEnabled);

  Relic(RelicType::RelicA_1).CurrentLevel = 10;
  // Level 10 was written directly, so the panel is redrawn by hand.
  info.RefreshUI();
  EXPECT_EQ(info.nextEffectText, "Max level");
  EXPECT_FALSE(info.costShown);
  EXPECT_TRUE(info.topLevelShown);

  panel->ShowRelicInfo(RelicType::RelicUR_1);
  // Searching back from position 0 can match only at the very start, so a result of 0 means the
  // name begins with a colour tag.
  EXPECT_EQ(info.nameText.rfind("<color=#", 0), 0u);
}

TEST_F(RelicScreenTest, TheEquipSelectionOffersNoRelicThenTheUnlockedRelicsInNoSlot) {
  Unlock(RelicType::RelicA_1);
  Unlock(RelicType::RelicA_2);
  Unlock(RelicType::RelicS_1);
  // A_2 already sits in slot 0, so the selection for slot 1 must leave it out.
  SetSlots(2, {RelicType::RelicA_2, None, None});
  panel->OpenWindow();
  panel->slotItems[1].OnClick();
  ASSERT_TRUE(panel->equipSelectShown);
  std::vector<RelicType> offered;
  for (const SelectedRelicIcon& icon : panel->selectIcons) offered.push_back(icon.relicType);
  // None comes first as the choice that empties a slot.
  EXPECT_EQ(offered, (std::vector<RelicType>{None, RelicType::RelicA_1, RelicType::RelicS_1}));
  EXPECT_EQ(panel->selectIcons[0].iconPath, "Textures/UI/Other/Block");
  EXPECT_EQ(panel->selectIcons[0].framePath, "Textures/UI/Other/Bg_Unlock");

  // The choice names just a relic; it goes into the slot whose click opened the selection, here
  // index 1.
  panel->OnSelectedRelicClick(RelicType::RelicS_1);
  EXPECT_FALSE(panel->equipSelectShown);
  EXPECT_EQ(player->EquipRelicTypes()[1], RelicType::RelicS_1);
  EXPECT_EQ(panel->slotItems[1].iconPath, "Textures/Items/Relics/RelicS_1");
  EXPECT_TRUE(panel->effectShown[1]);

  panel->slotItems[0].OnClick();
  // Choosing None clears slot 0 and hides its effect line.
  panel->OnSelectedRelicClick(None);
  EXPECT_EQ(player->EquipRelicTypes()[0], None);
  EXPECT_FALSE(panel->effectShown[0]);

  // A locked slot changes nothing.
  panel->slotItems[2].OnClick();
  // A_1 is unlocked and in no slot, so it is the locked slot that must refuse it.
  panel->OnSelectedRelicClick(RelicType::RelicA_1);
  EXPECT_EQ(player->EquipRelicTypes()[2], None);
}

TEST_F(RelicScreenTest, LockedSlotsAreBoughtInOrderThroughAConfirmationThatChargesOnce) {
  using Confirm = std::function<void()>;
  std::vector<std::pair<std::string, int>> asked;
  Confirm confirm;
  // Takes the place of the purchase dialog: it notes text and price and keeps the confirm action
  // for the test to call. The cancel action is ignored.
  EventCenter::AddListener(
      EGameEvent::eGameEvent_ShowBuyComfirmUI,
      Vandrel::Game::Common::Callback<std::string, MaterialItemType, int, Confirm, Confirm>(
          this, 3,
          [&](const std::string& text, MaterialItemType currency, int price, const Confirm& onConfirm, const Confirm&) {
            EXPECT_EQ(currency, MaterialItemType::Gem);
            asked.emplace_back(text, price);
            confirm = onConfirm;
          }));
  panel->OpenWindow();
  EXPECT_FALSE(panel->slotItems[0].isLocked);
  // Both locked slots show the button, although just the next one in order can be bought; the
  // handler sorts that out.
  EXPECT_TRUE(panel->slotItems[1].unlockBtnShown);
  EXPECT_TRUE(panel->slotItems[2].unlockBtnShown);

  SetLevel(65);
  // The third slot answers with the order rule, the second with its level requirement of 70;
  // neither gets as far as the dialog.
  panel->slotItems[2].OnUnlockBtnClick();
  panel->slotItems[1].OnUnlockBtnClick();
  EXPECT_EQ(presentation.tips, (std::vector<std::string>{"Unlock the previous slot first.",
                                                         "Reach player level 70 to unlock Relic Slot"}));
  EXPECT_TRUE(asked.empty());

  SetLevel(75);
  // The dialog opens although 300 gems are less than the price of 400: gems are checked on
  // confirming, not on asking.
  SetGems(300);
  panel->slotItems[1].OnUnlockBtnClick();
  ASSERT_EQ(asked, (std::vector<std::pair<std::string, int>>{{"Unlock a new relic slot?", 400}}));
  confirm();
  EXPECT_EQ(presentation.tips.back(), "Not enough Gems!");
  EXPECT_EQ(player->RelicNumberLimit(), 1);

  SetGems(500);
  // The same stored action succeeds once there are enough gems: 500 less 400 leaves 100, so the
  // failed attempt charged nothing.
  confirm();
  EXPECT_EQ(player->GemNumber(), 100);
  EXPECT_EQ(player->RelicNumberLimit(), 2);
  EXPECT_FALSE(panel->slotItems[1].isLocked);
  // One purchase opens one slot, and the third still has to be bought on its own.
  EXPECT_TRUE(panel->slotItems[2].isLocked);
}

TEST_F(RelicScreenTest, TheDecorativeWheelTurnsBackAndForthEveryFiveSeconds) {
  panel->OpenWindow();
  Seconds(4.9);
  // Compared modulo 360, so a wheel resting after whole turns counts as being at zero.
  EXPECT_NEAR(std::fmod(panel->DecorativeWheelAngle(), 360.0f), 0.0f, 0.01f);
  // Times count from the opening of the window. Angles are not wrapped, so three full turns read
  // 1080 and not 0.
  struct Case {
    double at;
    float angle;
  };
  // Started at 5 s: 1080 degrees in 3 s, back in 3 s, out again; restarted at 10 s.
  const Case cases[] = {{6.5, 540}, {8.0, 1080}, {9.5, 540}, {10.0, 0}, {11.5, 540}};
  double now = 4.9;
  for (const Case& c : cases) {
    // Seconds takes a step and not a point in time, so each case advances by the difference: 1.6 s
    // to reach 6.5, then 1.5 s to reach 8.0.
    Seconds(c.at - now);
    now = c.at;
    EXPECT_NEAR(panel->DecorativeWheelAngle(), c.angle, 2.0f) << c.at;
  }
}

}  // namespace
