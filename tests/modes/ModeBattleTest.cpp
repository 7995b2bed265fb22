/*
 * Fights chapter, elite and guard battles to their result and checks what the claim pays and how
 * far each mode advances. A test equips one overpowering hero per class, notes the player's
 * counts, lets WinAndClaim run the battle, then compares the counts through PlayerManager.
 */
#include "ModesFixture.h"
#include "battle/UIBattleDirector.h"
#include "core/ItemHelper.h"
#include "modes/GuardBuffInfo.h"
#include "player/BaseDataManager.h"

using namespace Vandrel::QM::Core;

namespace {

// Battles of the three modes, fought by a team far stronger than any enemy.
class ModeBattleTest : public ModesTest {
 protected:
  void EquipStrongTeam() {
    for (const ItemType type : ItemHelper::HeroItemTypes) {
      const AttributeMap values{
          {AttributeType::Health, 1e9f}, {AttributeType::Attack, 1e8f}, {AttributeType::Defense, 1e6f}};
      Player().EquipItem(std::make_shared<Item>(std::make_shared<HeroAttributes>(type, ItemGrade::UR, values)));
    }
  }

  // Fights the mode's current level to its result, then claims it.
  void WinAndClaim(BattleMode mode) {
    UIBattleDirector director;
    director.Initialize(mode);
    // Stops after 3000 steps, so a stuck battle fails the next assertion instead of hanging. A
    // fatal failure leaves only this helper; the calling test goes on.
    for (int frame = 0; frame < 3000 && !director.battleResult.isShown; ++frame) StepFrames(1, 0.1f);
    ASSERT_TRUE(director.battleResult.isShown);
    ASSERT_TRUE(director.battleResult.isWin);
    director.battleResult.ClaimReward();
  }
};

TEST_F(ModeBattleTest, AWonChapterBattleAtTheEndOfAChapterPaysOnClaim) {
  PlayerManager& player = Player();
  EquipStrongTeam();
  ASSERT_TRUE(player.SetChapterLevel(10));
  // Counts are taken after equipping and compared as differences, so what the player starts with
  // doesn't matter.
  const int chests = player.ChestNumber();
  const int boosters = player.BoosterNumber();
  const int gems = player.GemNumber();

  WinAndClaim(BattleMode::ChapterMode);

  EXPECT_EQ(player.ChestNumber(), chests + 2);
  EXPECT_EQ(player.BoosterNumber(), boosters + 3);
  EXPECT_EQ(player.GemNumber(), gems + 50);
  EXPECT_EQ(player.ChapterLevel(), 11);
}

TEST_F(ModeBattleTest, WonEliteAndGuardBattlesAdvanceTheirModes) {
  PlayerManager& player = Player();
  player.baseDataManager->playerLv = 30;
  EquipStrongTeam();

  WinAndClaim(BattleMode::EliteMode);
  EXPECT_EQ(player.EliteModeCurLevelID(), 2);

  const int coins = player.CoinNumber();
  WinAndClaim(BattleMode::GuardMode);
  // After one win this reads 1, while the elite id above reads 2.
  EXPECT_EQ(player.GuardModeCurLevelID(), 1);
  EXPECT_TRUE(player.IsGetGuardModeLevelReward(1));
  EXPECT_GT(player.CoinNumber(), coins);
  EXPECT_EQ(player.CurGuardModeBuffs().size(), 3u);
}

}  // namespace
