/*
 * Plays the relic roll wheel without a display: the tests press its buttons, let simulated time
 * run with Seconds and read the panel's public fields. A click pays for the roll and picks the
 * hits at once, so the four-second spin presents a result that is already fixed. The rewards
 * arrive as an event that the base fixture records, and the tests compare that list with the slot
 * where the wheel stopped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GrowthScreensFixture.h"
#include "screens/FortunePanel.h"

namespace {

// The panel is built after the base SetUp has made the player and goes before the base TearDown
// drops it.
class FortuneWheelTest : public GrowthScreensTest {
 protected:
  std::vector<WheelOfFortuneType> Layout() const {
    std::vector<WheelOfFortuneType> types;
    for (const FortuneWheelSlot& slot : wheel->slots) types.push_back(slot.type);
    return types;
  }
  // Compares the six remaining slots as sorted lists, so their order on the wheel does not matter
  // but a missing or doubled type does.
  void ExpectLayoutOf(const std::array<WheelOfFortuneType, 6>& modeTypes) const {
    std::vector<WheelOfFortuneType> types = Layout();
    EXPECT_EQ(types[FortunePanel::DoubleSlot], WheelOfFortuneType::Double);
    EXPECT_EQ(types[FortunePanel::MultiSlot], WheelOfFortuneType::Multi);
    // The higher index goes first: erasing slot 0 before it would shift Multi from 4 to 3, and the
    // wrong entry would be removed.
    types.erase(types.begin() + FortunePanel::MultiSlot);
    types.erase(types.begin());
    std::vector<WheelOfFortuneType> expected(modeTypes.begin(), modeTypes.end());
    std::sort(types.begin(), types.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(types, expected);
  }

  void SetUp() override {
    GrowthScreensTest::SetUp();
    wheel = std::make_unique<FortunePanel>();
  }
  void TearDown() override {
    wheel.reset();
    GrowthScreensTest::TearDown();
  }

  std::unique_ptr<FortunePanel> wheel;
};

TEST_F(FortuneWheelTest, TheWheelShowsDoubleAndMultiInFixedSlotsAndTheModesTypesInTheOthers) {
  wheel->OpenWindow();
  EXPECT_EQ(wheel->rollType, RollType::NormalRoll);
  ExpectLayoutOf(FortunePanel::NormalRollTypes);
  EXPECT_EQ(wheel->slots[0].picturePath, "Textures/Items/Relics/Relic_S/Relic_Z");
  EXPECT_EQ(wheel->slots[4].picturePath, "Textures/Items/Relics/Relic_S/Relic_ZZ");
  EXPECT_EQ(wheel->slots[4].nameText, "Multi");
  EXPECT_TRUE(wheel->juniorRollBtnShown);
  EXPECT_FALSE(wheel->seniorRollBtnShown);

  wheel->ChangeToSpecialRoll();
  ExpectLayoutOf(FortunePanel::SpecialRollTypes);
  EXPECT_TRUE(wheel->specialWheelShown);
  EXPECT_TRUE(wheel->seniorRollBtnShown);
  EXPECT_FALSE(wheel->juniorRollBtnShown);
  for (const FortuneWheelSlot& slot : wheel->slots) {
    if (slot.type == WheelOfFortuneType::UR2) {
      EXPECT_EQ(slot.picturePath, "Textures/Items/Relics/Relic_S/RelicUR_S");
    }
  }
  wheel->ChangeToWheel();
  EXPECT_EQ(wheel->rollType, RollType::NormalRoll);
  // The two roll sizes are words of the player's language.
  LanguageSetting::SetLanguageAndRefresh(Localize::Chinese);
  wheel->ChangeToSpecialRoll();
  EXPECT_EQ(wheel->slots[0].nameText, "双连");
  EXPECT_EQ(wheel->slots[4].nameText, "多连");
}

TEST_F(FortuneWheelTest, EachRollSpinsToTheSlotOfItsFirstHitAndThenShowsItsDebris) {
  // After the three free rolls a roll costs one stone, so 200 rolls take at most 197 and the stock
  // cannot run out.
  player->baseDataManager->secretStoneANum = 300;
  const int& resourceChanges = Count(EGameEvent::eGameEvent_RelicResourceChange);
  wheel->OpenWindow();
  std::set<std::size_t> entryCounts;
  int relayouts = 0;
  // The size of a result varies from roll to roll, so this goes on until one, two and three or
  // more entries have turned up, with 200 rolls as the limit.
  for (int roll = 0; roll < 200 && entryCounts.size() < 3; ++roll) {
    const std::vector<WheelOfFortuneType> before = Layout();
    wheel->RollBtnClick();
    ASSERT_TRUE(wheel->isRolling);
    // The click may lay the wheel out anew before it spins. A new layout can equal the old one, so
    // the test asks for one change over the whole loop.
    if (roll > 0 && Layout() != before) ++relayouts;
    ExpectLayoutOf(FortunePanel::NormalRollTypes);
    Seconds(4.0);
    ASSERT_FALSE(wheel->isRolling);
    ASSERT_EQ(rewardLists.size(), static_cast<std::size_t>(roll + 1));
    const std::vector<RewardItem>& rewards = rewardLists.back();
    const WheelOfFortuneType first = wheel->hitSlots.front();
    if (rewards.size() == 1) {
      EXPECT_EQ(first, FortunePanel::HitType(rewards[0].specialItemGrade, rewards[0].number));
    } else {
      // With several entries the hits begin with Double or Multi and go on with one per entry:
      // three entries give Multi plus three, four hits in total.
      EXPECT_EQ(first, rewards.size() == 2 ? WheelOfFortuneType::Double : WheelOfFortuneType::Multi);
      EXPECT_EQ(wheel->hitSlots.size(), rewards.size() + 1);
    }
    EXPECT_EQ(wheel->SlotUnderPointer(), wheel->SlotOf(first));
    EXPECT_EQ(wheel->landedText, "Landed on " + std::string(Vandrel::QM::Core::EnumName(first)));
    if (rewards.size() >= 3) {
      EXPECT_EQ(wheel->SlotUnderPointer(), FortunePanel::MultiSlot);
    } else if (rewards.size() == 2) {
      EXPECT_EQ(wheel->SlotUnderPointer(), FortunePanel::DoubleSlot);
    }
    EXPECT_EQ(rewards[0].rewardItemType, MaterialItemType::Relic);
    EXPECT_TRUE(rewards[0].isSpecial);
    EXPECT_EQ(rewards[0].specialIconPath.rfind("Textures/Items/Relics/Relic_debris/Relic", 0), 0u);
    EXPECT_EQ(resourceChanges, roll + 1);
    EXPECT_TRUE(wheel->slots[static_cast<std::size_t>(wheel->SlotOf(first))].isHighlighted);
    // Sizes from three up count as 3, since they share the Multi slot.
    entryCounts.insert(std::min<std::size_t>(rewards.size(), 3));
  }
  EXPECT_EQ(entryCounts, (std::set<std::size_t>{1, 2, 3}));
  EXPECT_GT(relayouts, 0);
}

TEST_F(FortuneWheelTest, TheRollButtonIsIgnoredWhileARollIsPresentedAndTheWheelEasesOut) {
  wheel->OpenWindow();
  wheel->RollBtnClick();
  const int target = wheel->SlotOf(wheel->hitSlots.front());
  // Eight slots of 45 degrees and four full turns backwards: for slot 2 the end is 90 - 1440 =
  // -1350 degrees, and half time is expected near -1012.5.
  const float end = static_cast<float>(target) * 45.0f - 4 * 360.0f;
  Seconds(2.0);
  EXPECT_NEAR(wheel->WheelAngle(), 0.75f * end, 1.0f);  // quadratic ease-out: 3/4 of the way at half time
  // Neither click has an effect during the spin: one roll stays counted, two of the three free
  // ones are left and the wheel keeps its mode.
  wheel->RollBtnClick();
  wheel->ChangeToSpecialRoll();
  EXPECT_EQ(player->RelicRollCount(), 1);
  EXPECT_EQ(player->RelicTodayFreeRoll(), 2);
  EXPECT_EQ(wheel->rollType, RollType::NormalRoll);
  Seconds(2.0);
  EXPECT_NEAR(wheel->WheelAngle(), end, 0.01f);
  EXPECT_EQ(rewardLists.size(), 1u);
  wheel->RollBtnClick();
  EXPECT_EQ(player->RelicRollCount(), 2);
}

TEST_F(FortuneWheelTest, TheFreeLabelCountsTodaysFreeRollsThenTheStonePriceShows) {
  wheel->OpenWindow();
  EXPECT_TRUE(wheel->freeLabelShown);
  EXPECT_EQ(wheel->freeText, "3/3");
  EXPECT_FALSE(wheel->stonePriceShown);
  for (const char* expected : {"2/3", "1/3"}) {
    wheel->RollBtnClick();
    EXPECT_EQ(wheel->freeText, expected);
    Seconds(4.0);
  }
  wheel->RollBtnClick();
  Seconds(4.0);
  EXPECT_FALSE(wheel->freeLabelShown);
  EXPECT_TRUE(wheel->stonePriceShown);
  EXPECT_EQ(wheel->stonePriceText, "1");
  EXPECT_EQ(wheel->stoneIconPath, "Textures/Items/Icon_SecretStoneA");

  // Both wheels refuse a roll without stones: a tip, no spin and no counted roll. The change of
  // wheel works here because the refused roll left nothing spinning.
  wheel->RollBtnClick();
  wheel->ChangeToSpecialRoll();
  wheel->RollBtnClick();
  EXPECT_EQ(presentation.tips, (std::vector<std::string>{"Not enough Secret Stone A!", "Not enough Secret Stone SS!"}));
  EXPECT_FALSE(wheel->isRolling);
  EXPECT_EQ(player->RelicRollCount(), 3);
}

TEST(FortuneWheelTypes, ARollEntryNamesTheTypeOfItsGradeAndCount) {
  using Vandrel::QM::Core::ItemGrade;
  EXPECT_EQ(FortunePanel::HitType(ItemGrade::A, 1), WheelOfFortuneType::A1);
  EXPECT_EQ(FortunePanel::HitType(ItemGrade::S, 2), WheelOfFortuneType::S2);
  EXPECT_EQ(FortunePanel::HitType(ItemGrade::SSR, 2), WheelOfFortuneType::SSR2);
  EXPECT_EQ(FortunePanel::HitType(ItemGrade::UR, 1), WheelOfFortuneType::UR1);
}

}  // namespace
