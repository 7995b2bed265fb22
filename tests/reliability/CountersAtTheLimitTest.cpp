// Counters loaded at the 32-bit limits stop there instead of wrapping (a
// wrapped count is undefined behaviour and reads as a negative number).
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "core/ItemHelper.h"
#include "growth/JewelManager.h"
#include "growth/RelicManager.h"
#include "growth/RuneManager.h"
#include "modes/ChapterModeManager.h"
#include "player/PlayerManager.h"
#include "testsupport/TestEnv.h"

using namespace Vandrel::QM::Core;

namespace {
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
}  // namespace

// The player is built after TestEnv::SetUp and destroyed before TestEnv::TearDown, so it lives
// only while the test environment is up.
class CountersAtTheLimitTest : public TestEnv {
 protected:
  void SetUp() override {
    TestEnv::SetUp();
    player = std::make_unique<PlayerManager>();
  }
  void TearDown() override {
    player.reset();
    TestEnv::TearDown();
  }
  std::unique_ptr<PlayerManager> player;
};

TEST_F(CountersAtTheLimitTest, ValuesComputedFromACounterStopAtTheLimit) {
  ChapterModeManager chapter;
  const std::int32_t lastOfAChapter = kMax - kMax % ChapterModeManager::LevelCountPerChapter;  // pays double
  // At kMax the reward still fits: (2147483647 - 300) / 5 * 5 + 40 = 2147483385, so that row
  // expects an exact value, not the limit. Doubling a reward of that size does not fit and has to
  // stop at kMax; the lowest possible level still gives one chest.
  for (const auto& [level, chests] : std::vector<std::pair<std::int32_t, std::int32_t>>{
           {kMax, (kMax - 300) / 5 * 5 + 40}, {lastOfAChapter, kMax}, {kMin, 1}}) {
    chapter.levelID = level;
    EXPECT_EQ(chapter.GetCurLevelRewards().rewardItems.at(0).number, chests) << level;
  }

  RuneObject rune;
  rune.CurLevel = kMax;
  rune.CurOrder = 4;
  rune.MaxLevel = kMax;
  EXPECT_EQ(rune.SubLevel(), kMax);
  EXPECT_EQ(rune.MaxSubLevel(), kMax);

  // A number far above the named grades, so that a gain computed from it leaves the 32-bit range.
  const auto grade = static_cast<ItemGrade>(kMax);
  EXPECT_EQ(ItemHelper::GetItemExpGain(grade), kMax);
  EXPECT_EQ(ItemHelper::GetItemCoinGain(kMax, grade), kMax);
}

TEST_F(CountersAtTheLimitTest, CountsOfThingsDoneStopAtTheLimit) {
  JewelManager& jewels = *player->jewelManager;
  jewels.GenrateJewelId = kMax;
  const auto model = player->GetJewel(AttributeType::Attack, ItemGrade::D);
  // The ID counter staying at kMax means something only if both jewels were really made.
  ASSERT_NE(model, nullptr);
  ASSERT_NE(player->GetJewel(AttributeType::Attack, ItemGrade::D), nullptr);
  EXPECT_EQ(jewels.GenrateJewelId, kMax);
  jewels.MergeCount = kMax;
  ASSERT_TRUE(player->TryMergeJewel(model->InventoryId));
  EXPECT_EQ(player->JewelMergeCount(), kMax);

  RelicManager& relics = *player->relicManager;
  relics.DrawCount = kMax;
  // With one weighted grade the roll has to yield a relic; an empty result would leave DrawCount
  // at kMax without testing the limit.
  ASSERT_FALSE(relics.RollRelic(std::vector<RelicManager::GradeWeight>{{ItemGrade::A, 1.0f}}, 0.0f, 0.0f).empty());
  EXPECT_EQ(player->RelicRollCount(), kMax);
}
