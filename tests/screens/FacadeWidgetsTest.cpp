/*
 * Tests widgets that read the player through the facade: the material counter, the team attribute
 * panel and the attribute summary. Each test changes the player or hands over values, then reads
 * the texts the widget would show. The counter and the team panel follow such changes through
 * events, without being told by the test.
 */
#include <memory>
#include <string>

#include "ScreensFixture.h"
#include "core/GameUtil.h"
#include "player/PlayerManager.h"
#include "screens/AttributesUIControl.h"
#include "screens/CommonAttributesShowUIControl.h"
#include "screens/MaterialListener.h"
#include "screens/sound/SoundsManager.h"

using Vandrel::QM::Core::AttributeType;
using Vandrel::QM::Core::GameUtil;
using Vandrel::QM::Core::MaterialItemType;

namespace {

class FacadeWidgetsTest : public FacadeScreensTest {};

// A gain counts up, a loss shows at once, and the exact number is always the one held.
TEST_F(FacadeWidgetsTest, MaterialCounterCountsUpToAGainAndShowsLossesAtOnce) {
  // Spends all gems so that the counter starts from a known 0.
  EXPECT_TRUE(facade->SubMaterialItem(MaterialItemType::Gem, facade->GemNumber()));
  MaterialListener gems(MaterialItemType::Gem);
  EXPECT_EQ(gems.text, "0");
  facade->AddMaterialItem(MaterialItemType::Gem, 1000);
  EXPECT_EQ(gems.text, "0");
  EXPECT_EQ(gems.exactText, "1,000");
  Seconds(MaterialListener::CountUpTime / 2);
  // Reading the text as a number works because values below 1000 are shown in full, without the K.
  const int halfway = std::stoi(gems.text);
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 1000);
  // A second gain while counting goes on from what is shown.
  facade->AddMaterialItem(MaterialItemType::Gem, 11'345);
  // The total is now 12,345, but the shown number carries on from halfway instead of jumping or
  // starting over.
  EXPECT_EQ(std::stoi(gems.text), halfway);
  Seconds(MaterialListener::CountUpTime);
  EXPECT_EQ(gems.text, "12.3K");
  EXPECT_EQ(gems.exactText, "12,345");
  // No time passes after this loss, so 12,345 - 12,000 has to show immediately.
  EXPECT_TRUE(facade->SubMaterialItem(MaterialItemType::Gem, 12'000));
  EXPECT_EQ(gems.text, "345");
}

TEST_F(FacadeWidgetsTest, TeamPanelShowsTotalsAndFollowsEquipment) {
  SoundsManager sounds;
  AttributesUIControl panel;
  ASSERT_EQ(panel.rows.size(), 11u);
  EXPECT_EQ(panel.rows[0].name, "Health");
  // A reference, so it also gives the totals after the equipment change below.
  const auto& team = facade->PlayerAttributes();
  EXPECT_EQ(panel.rows[3].value, GameUtil::GetFloatStr(team.CritChance() * 100.0f) + "%");
  const std::string before = panel.rows[1].value;

  facade->EquipItem(facade->OpenChest());
  EXPECT_NE(panel.rows[1].value, before);  // refreshed by the equipment events
  // Team attack is rounded up to a whole number for display.
  EXPECT_EQ(panel.rows[1].value, std::to_string(static_cast<long long>(std::ceil(team.TeamAttack()))));

  panel.OnDetailOpenClick();
  EXPECT_TRUE(panel.detailOpen);
  EXPECT_EQ(device->audio.log.back(), "play 0");
  panel.OnDetailCloseClick();
  EXPECT_FALSE(panel.detailOpen);
  EXPECT_EQ(device->audio.log.back(), "play 1");
}

TEST_F(FacadeWidgetsTest, SummaryRowsForAMapAndForTheGuardBonuses) {
  CommonAttributesShowUIControl summary;
  summary.ShowAttributes({{AttributeType::Attack, 40.0f}, {AttributeType::StunChance, 0.03f}});
  ASSERT_EQ(summary.rows.size(), 2u);
  EXPECT_EQ(summary.rows[0].name, "Attack");
  EXPECT_EQ(summary.rows[0].value, "40");
  // 0.03 is a fraction and shows as a percentage, while the attack of 40 stays a plain number.
  EXPECT_EQ(summary.rows[1].value, "3%");

  summary.ShowGuardAttributes();
  const auto basic = facade->GetGuardModeBasicAllAttributes();
  const auto special = facade->GetGuardModeSpecialAllAttributes();
  // The guard bonuses replace the two rows above, basic ones first and special ones after them.
  ASSERT_EQ(summary.rows.size(), basic.size() + special.size());
  // A player may have no basic bonus yet, and then there is no first row to compare.
  if (!basic.empty()) {
    EXPECT_EQ(summary.rows[0].value, GameUtil::GetFloatStr(basic.begin()->second * 100.0f) + "%");
  }
  summary.OnCloseClick();
  EXPECT_TRUE(summary.destroyed);
}

}  // namespace
