/*
 * Checks the badge screen: its list of badges, the attribute lines, the two tier areas and the
 * detail with its single action. Each test writes badge states straight into the player's badge
 * manager, then builds a BadgeUIManager and opens it with OnBadgeFunctionClick, so the screen
 * starts from those states. Clicking an entry fills the screen's detail, and the detail's action
 * goes back to the same badge objects. The tests then read texts, picture paths and visibility
 * flags. Entries are addressed by position: 0 is Health, 1 Attack and 2 Defense.
 */
#include <string>
#include <vector>

#include "FeatureScreensFixture.h"
#include "core/EnumNames.h"
#include "core/GameUtil.h"
#include "screens/BadgeUIManager.h"

namespace {

using Vandrel::QM::Core::BadgeItem;

class BadgeScreenTest : public FeatureScreensTest {
 protected:
  // Returns the manager's own badge, not a copy, so writes reach the screen under test. A type
  // without a badge throws.
  BadgeItem& Badge(AttributeType type) { return *player->badgeManager->Badges.at(type); }
  void SetBadge(AttributeType type, ItemGrade grade, bool unlocked = true, int orders = 0) {
    BadgeItem& badge = Badge(type);
    badge.isUnlock = unlocked;
    badge.BadgeGrade = grade;
    badge.CurrentNeededOrderCount = orders;
    // Called last, so that it works from the unlock state, grade and orders just set.
    badge.LoadData();
  }
  void SetAllBadges(ItemGrade grade) {
    for (auto& [type, badge] : player->badgeManager->Badges) SetBadge(type, grade);
  }
  // Taken from the manager so that expected counts follow the number of badges that exist.
  int BadgeCount() const { return static_cast<int>(player->badgeManager->Badges.size()); }
};

TEST_F(BadgeScreenTest, WithOneBadgeLockedOnlyTheNextTierIsShownNamingB) {
  SetAllBadges(ItemGrade::A);
  // Defense already has grade B but is locked, and a locked badge does not count towards the tier.
  // It alone keeps the title one short of the total and the current tier hidden.
  SetBadge(AttributeType::Defense, ItemGrade::B, false);
  BadgeUIManager screen;
  screen.OnBadgeFunctionClick();
  EXPECT_TRUE(screen.isOpen);
  EXPECT_TRUE(screen.nextTier.shown);
  EXPECT_FALSE(screen.lastTier.shown);
  const std::string total = std::to_string(BadgeCount());
  EXPECT_EQ(screen.nextTier.titleText,
            "Next tier: badges at grade B (" + std::to_string(BadgeCount() - 1) + "/" + total + ")");
  EXPECT_EQ(screen.nextTier.lines[0].nameText, "Attack Bonus");
  EXPECT_EQ(screen.nextTier.lines[0].valueText, "1%");

  ASSERT_EQ(screen.entries.size(), static_cast<std::size_t>(BadgeCount()));
  ASSERT_EQ(screen.attributeLines.size(), screen.entries.size());
  const BadgeUIItem& health = screen.entries[0];
  EXPECT_EQ(health.picturePath, "Textures/Items/Badge/Health_A");
  EXPECT_FALSE(health.lockShown);
  EXPECT_EQ(health.gradeFramePath, "Textures/UI/ItemGrade_A");
  EXPECT_EQ(health.progressText, "0/5");
  EXPECT_TRUE(screen.attributeLines[0].shown);
  // An unlocked badge has a line with its value; the locked Defense keeps its place in the list
  // but its line is hidden, so the indexes of both lists still match.
  EXPECT_EQ(screen.attributeLines[0].row.valueText, "40");
  const BadgeUIItem& defense = screen.entries[2];
  EXPECT_TRUE(defense.lockShown);
  EXPECT_EQ(defense.progressText, "");
  EXPECT_FALSE(screen.attributeLines[2].shown);
}

TEST_F(BadgeScreenTest, TierAreasFollowTheLowestGrade) {
  struct Case {
    ItemGrade grade;
    bool nextShown;
    bool lastShown;
    std::string lastTitle;
    std::string lastBonus;
  };
  // At S a tier is reached and a higher one remains, so both areas show. At UR nothing is left to
  // reach and the next tier disappears.
  const Case cases[] = {
      {ItemGrade::S, true, true, "Current tier: all badges at grade S", "3%"},
      {ItemGrade::UR, false, true, "Current tier: all badges at grade UR", "10%"},
  };
  for (const Case& c : cases) {
    SetAllBadges(c.grade);
    // A new screen for each case, so no area stays visible from the case before.
    BadgeUIManager screen;
    screen.OnBadgeFunctionClick();
    EXPECT_EQ(screen.nextTier.shown, c.nextShown);
    EXPECT_EQ(screen.lastTier.shown, c.lastShown);
    EXPECT_EQ(screen.lastTier.titleText, c.lastTitle);
    EXPECT_EQ(screen.lastTier.lines[2].valueText, c.lastBonus);
  }
}

TEST_F(BadgeScreenTest, AnURBadgesDetailShowsTheTopTextAndNoAction) {
  SetBadge(AttributeType::Attack, ItemGrade::UR);
  BadgeUIManager screen;
  screen.OnBadgeFunctionClick();
  screen.entries[1].OnClick();
  const BadgeInfoPop& detail = screen.detail;
  EXPECT_TRUE(detail.visible);
  EXPECT_EQ(detail.gradeTitlePath, "Textures/UI/Other/Title_UR");
  EXPECT_EQ(detail.gradeText, "UR");
  EXPECT_NE(detail.nameText.find("<color="), std::string::npos);
  EXPECT_EQ(detail.progressText, "Top grade reached");
  // The list uses the short "MAX" where the detail spells the same state out.
  EXPECT_EQ(screen.entries[1].progressText, "MAX");
  EXPECT_FALSE(detail.nextShown);
  EXPECT_FALSE(detail.actionShown);
}

TEST_F(BadgeScreenTest, TheDetailOffersTheOneActionOfTheBadgesState) {
  struct Case {
    ItemGrade grade;
    bool unlocked;
    int orders;
    std::string label;
    MaterialItemType material;
    std::string progress;
  };
  // The state picks the action: locked gives Unlock, orders still missing give Upgrade, and a full
  // count gives Break Through. SS with 6 of 6 orders is the full case, and it is paid in
  // HeroProofS just like grade S.
  const Case cases[] = {
      {ItemGrade::B, false, 0, "Unlock", MaterialItemType::HeroProofB, "Locked"},
      {ItemGrade::B, true, 1, "Upgrade", MaterialItemType::HeroProofB, "1/4"},
      {ItemGrade::S, true, 2, "Upgrade", MaterialItemType::HeroProofS, "2/5"},
      {ItemGrade::SS, true, 6, "Break Through", MaterialItemType::HeroProofS, "6/6"},
      {ItemGrade::SSR, true, 0, "Upgrade", MaterialItemType::HeroProofSSR, "0/4"},
  };
  for (const Case& c : cases) {
    SetBadge(AttributeType::Health, c.grade, c.unlocked, c.orders);
    BadgeUIManager screen;
    screen.OnBadgeFunctionClick();
    screen.entries[0].OnClick();
    const BadgeInfoPop& detail = screen.detail;
    const BadgeItem& badge = Badge(AttributeType::Health);
    EXPECT_EQ(detail.actionText, c.label);
    EXPECT_EQ(detail.priceMaterial, c.material);
    EXPECT_EQ(detail.priceIconPath,
              "Textures/Icon/Material/Icon_" + std::string(Vandrel::QM::Core::EnumName(c.material)));
    // Each action has its own cost on the badge. The S case with 2/5 is an Upgrade and expects
    // OrderCost, while SS with 6/6 falls through to GradeUpgradeCost.
    const int price = !c.unlocked ? badge.UnlockCost : c.label == "Upgrade" ? badge.OrderCost : badge.GradeUpgradeCost;
    EXPECT_EQ(detail.priceText, std::to_string(price));
    EXPECT_EQ(detail.progressText, c.progress);
    EXPECT_TRUE(detail.nextShown);
    EXPECT_EQ(detail.currentValue.valueText,
              std::to_string(Vandrel::QM::Core::GameUtil::GetIntNum(badge.PropertyValue())));
  }
}

TEST_F(BadgeScreenTest, TheActionTellsWhatIsShortOrBuysAndShowsTheBadgeAgain) {
  SetBadge(AttributeType::Health, ItemGrade::S, true, 0);
  // Two proofs are fewer than the five one order costs here, so the click may only give the tip
  // and must leave the order count at 0.
  Hold(MaterialItemType::HeroProofS, 2);
  BadgeUIManager screen;
  screen.OnBadgeFunctionClick();
  screen.entries[0].OnClick();
  screen.detail.OnActionBtnClick();
  EXPECT_EQ(Tips(), std::vector<std::string>{"Not enough Hero Proof S!"});
  EXPECT_EQ(Badge(AttributeType::Health).CurrentNeededOrderCount, 0);

  // Hold sets the amount rather than adding to it: 100 - 5 leaves the 95 expected below, where
  // adding to the earlier 2 would leave 97.
  Hold(MaterialItemType::HeroProofS, 100);
  screen.detail.OnActionBtnClick();
  EXPECT_EQ(Badge(AttributeType::Health).CurrentNeededOrderCount, 1);
  EXPECT_EQ(player->HeroProofSNumber(), 95);
  // The entry, the proof count and the open detail all have to follow the purchase without the
  // screen being opened again.
  EXPECT_EQ(screen.entries[0].progressText, "1/5");
  EXPECT_EQ(screen.heroProofSText, "95");
  EXPECT_TRUE(screen.detail.visible);
  EXPECT_EQ(screen.detail.progressText, "1/5");
}

}  // namespace
