/*
 * Checks how equipped heroes add up to the attributes of the team, and what equipping, restarting
 * and selling do to the player. The first tests call GetRecalculatedAttributes on an ItemManager
 * alone, with growth bonuses made up by hand. The others go through the fixture's player, where
 * equipping, loading and the equip change event each lead to a new sum. Record names the events to
 * listen for, and they are then found in events in the order they were sent.
 */
#include "PlayerCoreFixture.h"
#include "core/EventCenter.h"
#include "core/Item.h"
#include "player/ItemManager.h"

using namespace Vandrel::QM::Core;
using ::testing::ElementsAre;
using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;

namespace {

using A = AttributeType;

// The order is part of the result: a slot keeps the place it got when it was first filled.
std::vector<ItemType> Slots(const EquipmentMap& items) {
  std::vector<ItemType> slots;
  for (const auto& [slot, item] : items) slots.push_back(slot);
  return slots;
}

using TeamAttributesTest = TestEnv;  // heroes read the skill table

TEST_F(TeamAttributesTest, FlatBonusesCountOncePerEquippedItemBeforeThePercentages) {
  ItemManager equipment;
  equipment.equipedItems[ItemType::Warroir] =
      MakeHero(ItemType::Warroir, ItemGrade::C, {{A::Health, 100}, {A::Attack, 10}, {A::CritChance, 0.05f}});
  equipment.equipedItems[ItemType::Mage] =
      MakeHero(ItemType::Mage, ItemGrade::B, {{A::Health, 200}, {A::Attack, 30}, {A::CritChance, 0.02f}});
  // Flat bonuses are added once for each equipped hero, two here, while a percentage multiplies
  // the finished sum and only that of its own attribute.
  GrowthContributions growth;
  growth.jewel = {{A::Health, 50}, {A::HealthPercent, 0.1f}, {A::CritChance, 0.01f}};
  growth.badge = {{A::Attack, 5}, {A::CritChance, 0.02f}};
  growth.rune = {{A::AttackPercent, 0.5f}, {A::CritChance, 0.03f}};

  const CharacterAttributes team = equipment.GetRecalculatedAttributes(growth);
  EXPECT_FLOAT_EQ(team.TeamHealth(), 440.0f);  // (100 + 200 + 50 x 2) x 1.1
  EXPECT_FLOAT_EQ(team.TeamAttack(), 75.0f);   // (10 + 30 + 5 x 2) x 1.5
  EXPECT_FLOAT_EQ(team.TeamDefense(), 0.0f);
  EXPECT_FLOAT_EQ(team.Health(), 50.0f);  // the flat bonus, not the heroes' own values
  EXPECT_FLOAT_EQ(team.Attack(), 5.0f);
  // Critical chance is a plain sum of 0.13. Unlike health and attack, the growth part is not
  // counted once for each hero, which would give 0.19.
  EXPECT_FLOAT_EQ(team.CritChance(), 0.05f + 0.02f + 0.01f + 0.02f + 0.03f);
}

TEST_F(TeamAttributesTest, WithNothingEquippedTheTeamSumsStayZero) {
  GrowthContributions growth;
  growth.jewel = {{A::Health, 50}, {A::Attack, 20}, {A::DefensePercent, 0.3f}};
  // Flat bonuses count once per equipped hero, so with none the team gets 0 x 50. The bonus itself
  // can still be read from Health().
  const CharacterAttributes team = ItemManager::Default().GetRecalculatedAttributes(growth);
  EXPECT_FLOAT_EQ(team.TeamHealth(), 0.0f);
  EXPECT_FLOAT_EQ(team.TeamAttack(), 0.0f);
  EXPECT_FLOAT_EQ(team.TeamDefense(), 0.0f);
  EXPECT_FLOAT_EQ(team.Health(), 50.0f);
}

using EquipmentTest = PlayerCoreTest;

TEST_F(EquipmentTest, EquippingFillsOrReplacesTheSlotAndRecomputes) {
  // Called once before Record, so that anything the first access sets off stays out of events.
  Player();
  Record({EGameEvent::eGameEvent_AttributeChange, EGameEvent::eGameEvent_EquipNewItem});
  Player().EquipItem(MakeHero(ItemType::Mage, ItemGrade::C, {{A::Health, 100}}));
  Player().EquipItem(MakeHero(ItemType::Warroir, ItemGrade::C, {{A::Health, 300}}));
  const auto better = MakeHero(ItemType::Mage, ItemGrade::A, {{A::Health, 250}});
  Player().EquipItem(better);

  // The second Mage takes over the slot and its place in front. Its health replaces the old value,
  // so the team has 250 + 300 and not 650.
  EXPECT_THAT(Slots(Player().EquipedItems()), ElementsAre(ItemType::Mage, ItemType::Warroir));
  EXPECT_EQ(Player().GetPartItem(ItemType::Mage), better);
  EXPECT_EQ(Player().GetPartItem(ItemType::Priest), nullptr);
  EXPECT_FLOAT_EQ(Player().PlayerAttributes().TeamHealth(), 550.0f);
  // The attributes are announced before the new item, so a listener for EquipNewItem already finds
  // the new sums.
  EXPECT_THAT(events, ElementsAre("AttributeChange", "EquipNewItem:Mage", "AttributeChange", "EquipNewItem:Warroir",
                                  "AttributeChange", "EquipNewItem:Mage"));
}

TEST_F(EquipmentTest, TheEquipmentKeepsItsSlotOrderAcrossARestart) {
  Player().EquipItem(MakeHero(ItemType::Warroir, ItemGrade::C, {{A::Health, 300}}));
  Player().EquipItem(MakeHero(ItemType::Hunter, ItemGrade::B, {{A::Health, 120}}));
  // Replacing the first hero must not move its slot behind Hunter, neither now nor in the saved
  // file. After the restart the sum is 400 + 120.
  Player().EquipItem(MakeHero(ItemType::Warroir, ItemGrade::S, {{A::Health, 400}}));
  RestartPlayer();
  EXPECT_THAT(Slots(Player().EquipedItems()), ElementsAre(ItemType::Warroir, ItemType::Hunter));
  EXPECT_EQ(Player().GetPartItem(ItemType::Warroir)->Grade(), ItemGrade::S);
  EXPECT_FLOAT_EQ(Player().PlayerAttributes().TeamHealth(), 520.0f);  // computed at load
}

TEST_F(EquipmentTest, AnEquipChangeEventRecomputesTheTeam) {
  Player().EquipItem(MakeHero(ItemType::Mage, ItemGrade::C, {{A::Health, 100}}));
  // Writing into the map directly skips EquipItem, so the sum stays at 100 until the event below
  // asks for a new one, which gives 160.
  Player().itemManager->equipedItems[ItemType::Priest] = MakeHero(ItemType::Priest, ItemGrade::C, {{A::Health, 60}});
  Record({EGameEvent::eGameEvent_AttributeChange});
  EventCenter::Broadcast(EGameEvent::eGameEvent_EquipChange);
  EXPECT_FLOAT_EQ(Player().PlayerAttributes().TeamHealth(), 160.0f);
  EXPECT_THAT(events, ElementsAre("AttributeChange"));
}

TEST_F(EquipmentTest, SellingAGradeSLevelEightHeroGivesNineExperienceAndNineCoins) {
  const auto hero = MakeHero(ItemType::Rogue, ItemGrade::S, {{A::Health, 100}});
  hero->heroAttributes->lv = 8;
  // A hero of the same type sits in the slot, so a sale that cleared the slot by type instead of
  // leaving equipment alone would be noticed.
  Player().EquipItem(MakeHero(ItemType::Rogue, ItemGrade::C, {{A::Health, 100}}));
  Record({EGameEvent::eGameEvent_PlaySound});

  // The hero sold was never equipped; it is passed in directly, and only its grade C counterpart
  // is in the slot.
  Player().SellItem(*hero);
  EXPECT_EQ(Player().PlayerExp(), 9);
  EXPECT_EQ(Player().CoinNumber(), 9);
  EXPECT_THAT(presentation.effects, ElementsAre(PlayerManager::SellCoinEffect));
  EXPECT_THAT(events, ElementsAre("PlaySound:SellHero"));
  EXPECT_EQ(Player().GetPartItem(ItemType::Rogue)->Grade(), ItemGrade::C);  // equipment untouched
}

}  // namespace
