/*
 * Checks the player levels at which features, battle modes and the on-screen entry of a mode open.
 * The table tests try each row just below its level and, for features, at the level too, with
 * SetLevel writing the level straight into the player's data. The last test gains the level
 * through experience instead, because the entry has to notice the change by itself.
 */
#include "PlayerCoreFixture.h"
#include "core/GeneralSettings.h"
#include "player/BaseDataManager.h"
#include "screens/UIModeUnlockChecker.h"

using namespace Vandrel::QM::Core;

namespace {

class FeatureUnlockTest : public PlayerCoreTest {
 protected:
  // Goes around AddExp, so a test can jump to any level, up or down, without earning experience.
  void SetLevel(int level) { Player().baseDataManager->playerLv = level; }
};

TEST_F(FeatureUnlockTest, EachFeatureOpensAtItsLevel) {
  // Each row pairs a query of PlayerManager, held as a member function pointer, with the first
  // level at which it must answer true.
  const std::pair<const char*, std::pair<bool (PlayerManager::*)() const, int>> features[] = {
      {"Adventure", {&PlayerManager::IsAdventureFunctionUnlocked, 3}},
      {"Store", {&PlayerManager::IsStoreFunctionUnlocked, 10}},
      {"ChestUpgrade", {&PlayerManager::IsChestUpgradeUnlocked, 5}},
      {"AutoBattle", {&PlayerManager::IsAutoBattleInChapterModeEnebled, 10}},
      {"AutoChest", {&PlayerManager::IsAutoChestUnlocked, 20}},
      {"Jewel", {&PlayerManager::IsJewelUnlocked, 15}},
      {"Rune", {&PlayerManager::IsRuneUnlocked, 25}},
      {"Badge", {&PlayerManager::IsBadgeUnlocked, 40}},
      {"Relic", {&PlayerManager::IsRelicUnlocked, 60}},
  };
  for (const auto& [name, feature] : features) {
    const auto [query, level] = feature;
    SetLevel(level - 1);
    EXPECT_FALSE((Player().*query)()) << name << " at level " << level - 1;
    SetLevel(level);
    EXPECT_TRUE((Player().*query)()) << name << " at level " << level;
  }
}

TEST_F(FeatureUnlockTest, BattleModesOpenAtTheirLevels) {
  const std::pair<BattleMode, int> modes[] = {
      {BattleMode::ChapterMode, 3},    {BattleMode::EliteMode, 10},    {BattleMode::GuardMode, 25},
      {BattleMode::HeroRoadElite, 40}, {BattleMode::HeroRoadBoss, 40}, {BattleMode::Challenge, 999},
  };
  for (const auto& [mode, level] : modes) {
    EXPECT_EQ(GeneralSettings::GetBattleModeUnlockLv(mode), level) << EnumText(mode);
    // The cap keeps the level below 100 for Challenge: its 999 is tried at level 99, while
    // GuardMode is tried at 24.
    SetLevel(std::min(level, 100) - 1);
    EXPECT_FALSE(Player().IsBattleModeUnlocked(mode)) << EnumText(mode);
  }
  SetLevel(100);
  EXPECT_FALSE(Player().IsBattleModeUnlocked(BattleMode::Challenge));  // the arena has its own tab
  EXPECT_TRUE(Player().IsBattleModeUnlocked(BattleMode::HeroRoadBoss));

  EXPECT_EQ(GeneralSettings::GetFunctionUnlockLv(MainFunctionType::Adventure), 3);
  EXPECT_EQ(GeneralSettings::GetFunctionUnlockLv(MainFunctionType::Store), 10);
  EXPECT_EQ(GeneralSettings::GetFunctionUnlockLv(MainFunctionType::Equipment), 1);
}

TEST_F(FeatureUnlockTest, AModeEntrySwitchesOnTheLevelUpWithoutReopening) {
  // One level below the 25 that GuardMode needs.
  SetLevel(24);
  UIModeUnlockChecker entry(BattleMode::GuardMode);
  entry.greyImages = {{"Icon"}};
  entry.lockedElements = {{"Lock"}, {"LvLabel"}};
  entry.unlockedElements = {{"Enter"}};
  // The element lists have to be filled before this call, which puts them into the locked state.
  entry.Initialize();
  EXPECT_EQ(entry.unlockLvLabel, "Lv.25");
  EXPECT_FALSE(entry.IsUnlocked());
  EXPECT_TRUE(entry.greyImages[0].grey);
  EXPECT_TRUE(entry.lockedElements[1].visible);
  EXPECT_FALSE(entry.unlockedElements[0].visible);

  // Exactly the experience for one level, from 24 to 25. Initialize is not called again, so the
  // changes below can only come from the entry following the level-up.
  Player().AddExp(Player().LevelUpExp());
  EXPECT_TRUE(entry.IsUnlocked());
  EXPECT_FALSE(entry.greyImages[0].grey);
  EXPECT_FALSE(entry.lockedElements[0].visible);
  EXPECT_FALSE(entry.lockedElements[1].visible);
  EXPECT_TRUE(entry.unlockedElements[0].visible);
}

}  // namespace
