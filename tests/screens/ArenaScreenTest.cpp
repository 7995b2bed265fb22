/*
 * Checks the arena panel and the sample hero button by reading the fields they would draw, with no
 * rendering. A test sets state through the facade, builds a PVPPanel, which fills its rows on
 * construction, and compares them with the facade's ranking, opponents and tickets. Changes made
 * behind an existing panel's back are followed by Show() before its texts are read. Clicks are
 * direct method calls, whose results appear in the panel, the facade or the recorded tips.
 */
#include <memory>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "player/PlayerManager.h"
#include "screens/ItemAttributesUIControl.h"
#include "screens/PVPPanel.h"

using Vandrel::QM::Core::AttributeType;
using Vandrel::QM::Core::BattleMode;
using Vandrel::QM::Core::ItemGrade;
using Vandrel::QM::Core::ItemType;
using Vandrel::QM::Core::MaterialItemType;

namespace {

class ArenaScreenTest : public FacadeScreensTest {};

TEST_F(ArenaScreenTest, RankingListsTheTopTwentyWithMedalsAndThePlayersOwnRow) {
  const PVPPanel panel;
  ASSERT_EQ(panel.rankRows.size(), 20u);
  for (int i = 0; i < 20; ++i) {
    const PVPPlayerRankUIItem& row = panel.rankRows[static_cast<std::size_t>(i)];
    // A medal replaces the number in the first three rows: index 2 has a medal and no text, index
    // 3 has no medal and reads "4".
    EXPECT_EQ(row.medalShown, i < 3) << i;
    EXPECT_EQ(row.rankText, i < 3 ? "" : std::to_string(i + 1)) << i;
  }
  EXPECT_EQ(panel.rankRows[1].medalPath, "Textures/Icon/Icon_ImageIcon_Medal_Silver");
  EXPECT_EQ(panel.rankRows[0].PlyaerName, "ID0");
  EXPECT_EQ(panel.rankRows[0].levelText, "Lv.100");
  EXPECT_EQ(panel.rankRows[0].scoreText, "1080");

  EXPECT_FALSE(panel.MyInfo.medalShown);
  // The player's place is read from the facade rather than fixed, since it depends on the other
  // players' scores.
  EXPECT_EQ(panel.MyInfo.rankText, std::to_string(facade->PVPMyInfo()->UIRank));
  EXPECT_EQ(panel.MyInfo.PlyaerName, "My Name Here");
  EXPECT_EQ(panel.MyInfo.levelText, "Lv.1");
  EXPECT_EQ(panel.MyInfo.scoreText, "1000");
}

TEST_F(ArenaScreenTest, ThePlayersRowShowsAMedalInTheTopThree) {
  // 2000 beats the 1080 of the usual leader. The score is written directly, so the ranking is
  // refreshed before the panel is built from it.
  facade->PVPMyInfo()->Score = 2000;
  facade->RefreshPVPRank();
  const PVPPanel panel;
  EXPECT_EQ(panel.MyInfo.medalPath, "Textures/Icon/Icon_ImageIcon_Medal_Gold");
  EXPECT_EQ(panel.rankRows[0].PlyaerName, "My Name Here");
  // Moving the player to the top must not lengthen the list.
  EXPECT_EQ(panel.rankRows.size(), 20u);
}

TEST_F(ArenaScreenTest, ChallengeRowsShowTheOfferedOpponentsAndRefill) {
  PVPPanel panel;
  const auto offered = facade->GetChallengePlayerList();
  ASSERT_EQ(offered.size(), panel.Challenges.size());
  const PVPPlayerChallengeUIItem& first = panel.Challenges[0];
  EXPECT_TRUE(first.shown);
  EXPECT_EQ(first.player, offered[0]);
  EXPECT_EQ(first.nameText, offered[0]->Name);
  EXPECT_EQ(first.levelText, "Lv." + std::to_string(offered[0]->Level()));
  EXPECT_EQ(first.scoreText, "Score:" + std::to_string(offered[0]->Score));

  // A refresh may put the same opponent first again, so it is repeated, at most twenty times,
  // until the first row changes.
  for (int i = 0; i < 20 && panel.Challenges[0].player == offered[0]; ++i) panel.RefreshChallenger();
  EXPECT_EQ(panel.Challenges[0].player, facade->GetChallengePlayerList()[0]);
  EXPECT_NE(panel.Challenges[0].player, offered[0]);
}

// Without an entry the challenge buttons look disabled and a tap says why.
TEST_F(ArenaScreenTest, AChallengeTakesOneEntryAndWithoutOneSaysWhatIsMissing) {
  RecordingPresentation tips;
  // The presentation is a local object, so the pointer has to be cleared before the test returns.
  // The checks in between are all EXPECT, which do not leave early.
  Engine::SetPresentation(&tips);
  PVPPanel panel;
  EXPECT_EQ(panel.entriesText, "0/3");
  EXPECT_FALSE(panel.HasEntry());
  panel.OnOpenChallengesClick();
  EXPECT_FALSE(panel.challengePageShown);
  panel.OnChallengeBtnClick(0);
  EXPECT_FALSE(panel.requestBattle);
  EXPECT_EQ(facade->ChallengingPlayer(), nullptr);
  // One tip from trying to open the challenge page and one from the challenge button.
  EXPECT_EQ(tips.tips, std::vector<std::string>(2, "Not enough Arena Tickets!"));

  facade->AddMaterialItem(MaterialItemType::ArenaEntry, 1);
  // The ticket was added past the panel, so Show() brings its entry text up to date.
  panel.Show();
  EXPECT_EQ(panel.entriesText, "1/3");
  EXPECT_TRUE(panel.HasEntry());
  panel.OnOpenChallengesClick();
  EXPECT_TRUE(panel.challengePageShown);
  panel.OnChallengeBtnClick(2);
  EXPECT_EQ(panel.requestBattle, BattleMode::Challenge);
  EXPECT_EQ(facade->ChallengingPlayer(), panel.Challenges[2].player);
  // The ticket is spent by the click that requests the battle, before any battle runs.
  EXPECT_EQ(facade->GetMaterialItemNumber(MaterialItemType::ArenaEntry), 0);
  panel.OnChallengeBtnClick(panel.Challenges.size());  // no such row
  Engine::SetPresentation(nullptr);
}

TEST_F(ArenaScreenTest, TheSampleHeroIsAStrongWarriorShownInTheItemDetail) {
  // The button is never handed this control, yet its click shows the hero here, so the control has
  // to exist before the click.
  ItemAttributesUIControl detail;
  const ShowFakeHeroInfo button;
  const auto sample = button.MakeSampleHero();
  EXPECT_EQ(sample->ItType(), ItemType::Warroir);
  EXPECT_EQ(sample->Grade(), ItemGrade::SSR);
  EXPECT_EQ(sample->Lv(), 60);
  EXPECT_EQ(sample->heroAttributes->specialAttributes.at(AttributeType::DamageReduction), 0.05f);
  EXPECT_EQ(sample->heroAttributes->specialAttributes.at(AttributeType::CritChance), 0.05f);
  // At full strength, not rolled.
  EXPECT_EQ(button.MakeSampleHero()->heroAttributes->Attack(), sample->heroAttributes->Attack());

  button.OnClick();
  EXPECT_TRUE(detail.shown);
  EXPECT_NE(detail.card.nameText.find("Warrior"), std::string::npos);
}

}  // namespace
