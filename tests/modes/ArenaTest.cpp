/*
 * Checks the arena against simulated opponents: the ladder and its displayed ranks, the offer of
 * challengers, their teams, the cost and reward of a challenge, saving, and the command line. The
 * default ladder is regular, which makes expected ranks computable: opponent i scores 1080 - i and
 * has level 100 - i, while the player scores 1000. A ranking places the player among the
 * opponents, and the offer is then drawn from a window around that place. Starting a challenge
 * spends an entry and its battle result draws a new offer, so tests ask for the offered ids again
 * after each fight.
 */
#include <algorithm>
#include <set>

#include "ModesFixture.h"
#include "battle/BattleModeRules.h"
#include "battle/UIBattleDirector.h"
#include "core/ConfigLoader.h"
#include "core/ItemHelper.h"
#include "modes/FakePlayer.h"
#include "modes/SimPVPManager.h"
#include "testsupport/CliRun.h"

using namespace Vandrel::QM::Core;
using ::testing::AllOf;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Ge;
using ::testing::Le;
using Vandrel::Game::Common::EGameEvent;

namespace {

class ArenaTest : public ModesTest {
 protected:
  // Looks the manager up on each call, so it gives the current one after RestartPlayer, unlike a
  // reference kept from before.
  SimPVPManager& Arena() { return *Player().simPVPManager; }

  std::vector<int> OfferedIds() {
    std::vector<int> ids;
    for (const auto& opponent : Player().GetChallengePlayerList()) ids.push_back(opponent->Id);
    return ids;
  }

  // Finds the lowest id outside the offer. The ids in the offer are distinct, so the search ends
  // after at most one more step than the offer has entries.
  int NotOfferedId() {
    const std::vector<int> offered = OfferedIds();
    int id = 0;
    while (std::ranges::find(offered, id) != offered.end()) ++id;
    return id;
  }

  // Lists scores in ranking order, so comparing two snapshots shows a changed score as well as a
  // changed place.
  std::vector<int> Scores() {
    std::vector<int> scores;
    for (const auto& entry : Arena().RankedPlayer) scores.push_back(entry->Score);
    return scores;
  }

  // Every hero of the given base values, so a fight's outcome is certain.
  void EquipTeam(float health, float attack) {
    for (const ItemType type : ItemHelper::HeroItemTypes) {
      const AttributeMap values{
          {AttributeType::Health, health}, {AttributeType::Attack, attack}, {AttributeType::Defense, 1.0f}};
      Player().EquipItem(std::make_shared<Item>(std::make_shared<HeroAttributes>(type, ItemGrade::UR, values)));
    }
  }
};

TEST_F(ArenaTest, ANewLadderRanksThePlayerBehindTheOpponentOfEqualScore) {
  PlayerManager& player = Player();
  const SimPVPManager& arena = Arena();
  ASSERT_EQ(arena.FakePlayers.size(), 100u);
  for (int i = 0; i < 100; ++i) {
    const FakePlayer& opponent = *arena.FakePlayers[static_cast<std::size_t>(i)];
    EXPECT_EQ(opponent.Id, i);
    EXPECT_EQ(opponent.Name, "ID" + std::to_string(i));
    EXPECT_EQ(opponent.Score, 1080 - i);
    EXPECT_EQ(opponent.Level(), 100 - i);
    // Opponents up to ID80 stand ahead of the player and have rank i + 1. From ID81 on, the player
    // at rank 82 pushes them down by one, to i + 2.
    EXPECT_EQ(opponent.ActualRank, i < 81 ? i + 1 : i + 2);
    EXPECT_NE(std::ranges::find(SimPVPManager::FocusAttrs, opponent.FocusAttr), SimPVPManager::FocusAttrs.end());
  }
  ASSERT_EQ(arena.RankedPlayer.size(), 101u);
  EXPECT_EQ(player.PVPMyInfo()->Score, 1000);
  EXPECT_EQ(player.PVPMyInfo()->ActualRank, 82);
  // ID80 has the player's score of 1000 and still stands first: on a tie the player goes behind.
  EXPECT_EQ(arena.RankedPlayer[80]->Score, 1000);  // ID80
  EXPECT_EQ(arena.RankedPlayer[81], player.PVPMyInfo());
  EXPECT_THAT(player.PVPMyInfo()->UIRank, AllOf(Ge(721), Le(735)));

  // Six of the window: ID77 to ID80 above the player, ID81 to ID86 below.
  const std::vector<int> offered = OfferedIds();
  EXPECT_EQ(offered.size(), 6u);
  EXPECT_THAT(offered, Each(AllOf(Ge(77), Le(86))));
  EXPECT_TRUE(std::ranges::is_sorted(offered));
  EXPECT_EQ(std::set<int>(offered.begin(), offered.end()).size(), 6u);
}

TEST_F(ArenaTest, TheTopTwentyShowTheirRanksAndLowerRanksAreStretched) {
  PlayerManager& player = Player();
  const auto top = player.GetTopPlayer();
  ASSERT_EQ(top.size(), 20u);
  for (int k = 0; k < 20; ++k) {
    EXPECT_EQ(top[static_cast<std::size_t>(k)]->ActualRank, k + 1);
    EXPECT_EQ(top[static_cast<std::size_t>(k)]->UIRank, k + 1);
  }

  struct Case {
    int rank, low, high;
  };
  // Up to rank 20 the shown rank is the real one. Ranks 21 to 40 get four values each: rank 40
  // starts at 21 + 19 * 4 = 97. From rank 41 on there are 15 each, starting at 106: rank 82 begins
  // at 106 + 41 * 15 = 721 and ends at 735.
  for (const Case c : {Case{20, 20, 20}, Case{21, 21, 24}, Case{40, 97, 100}, Case{41, 106, 120}, Case{82, 721, 735},
                       Case{101, 1006, 1020}}) {
    ::Player entry;
    // The drawn rank depends on ActualRank, so a bare entry without a ladder is enough.
    entry.ActualRank = c.rank;
    std::set<int> shown;
    // Both ends of the range must turn up, so there are many draws: with 15 equally likely values,
    // 200 draws miss a given one about once in a million runs.
    for (int draw = 0; draw < 200; ++draw) {
      entry.SetUIRank();
      shown.insert(entry.UIRank);
    }
    EXPECT_EQ(*shown.begin(), c.low) << "rank " << c.rank;
    EXPECT_EQ(*shown.rbegin(), c.high) << "rank " << c.rank;
  }

  // Every ranking draws the display ranks anew; the ranks stay.
  std::set<int> myShownRanks;
  for (int i = 0; i < 20; ++i) {
    player.RefreshPVPRank();
    myShownRanks.insert(player.PVPMyInfo()->UIRank);
    EXPECT_EQ(player.PVPMyInfo()->ActualRank, 82);
  }
  EXPECT_GT(myShownRanks.size(), 1u);
}

// The offer is drawn from ten opponents from four ranks above the player,
// never from the top place, shifted up to stay inside the ladder at its
// bottom; a short ladder offers what it can.
// Over many draws every opponent of the window is offered, and no other.
TEST_F(ArenaTest, TheOfferedWindowStaysInsideTheLadder) {
  struct Case {
    int opponents, myScore, lowId, highId;
    std::size_t offered;
  };
  // The window starts at id rank - 5. A score of 1075 ties with ID5 and gives rank 7, so it starts
  // at ID2; 1076 gives rank 6 and ID1, the lowest start while the ladder is long enough to skip
  // the top. A score of 985 gives rank 97 and would start at ID92, so it is moved up to 90 to 99.
  // With eight opponents or fewer, the whole ladder is the window, top place included.
  for (const Case c :
       {Case{100, 5000, 1, 10, 6}, Case{100, 1076, 1, 10, 6}, Case{100, 1075, 2, 11, 6}, Case{100, 1000, 77, 86, 6},
        Case{100, 985, 90, 99, 6}, Case{100, 0, 90, 99, 6}, Case{11, 5000, 1, 10, 6}, Case{8, 0, 0, 7, 6},
        Case{3, 1079, 0, 2, 3}, Case{0, 1000, 0, -1, 0}}) {
    SimPVPManager arena = SimPVPManager::Default();
    arena.FakePlayers.resize(static_cast<std::size_t>(c.opponents));
    arena.MyScore->Score = c.myScore;
    // Ranks must be worked out again after the score and the opponents change, because the window
    // is placed by the player's rank.
    arena.FreshRankInfo();
    std::set<int> everOffered;
    // With six of ten drawn each time, 40 draws are enough for the whole window to turn up, which
    // lets the test demand equal sets and not just a subset.
    for (int draw = 0; draw < 40; ++draw) {
      arena.FreshChallengePlayer(false);
      const auto offered = arena.ChallengePlayerList();
      ASSERT_EQ(offered.size(), c.offered) << c.opponents << " opponents, score " << c.myScore;
      for (const auto& opponent : offered) everOffered.insert(opponent->Id);
    }
    std::set<int> window;
    // The case without opponents has highId -1, so the loop does not run and the window stays
    // empty.
    for (int id = c.lowId; id <= c.highId; ++id) window.insert(id);
    EXPECT_EQ(everOffered, window) << c.opponents << " opponents, score " << c.myScore;
  }
}

TEST_F(ArenaTest, AnOpponentsTeamComesFromItsLevelRowAndIsTheSameEveryTime) {
  PlayerManager& player = Player();
  EXPECT_TRUE(player.ChallengeTargetTeam().empty());                     // no challenge
  const std::shared_ptr<FakePlayer> opponent = Arena().FakePlayers[77];  // level 23
  player.SetChallengingPlayer(opponent);

  const std::vector<HeroAttributes> team = player.ChallengeTargetTeam();
  // Built twice with equal results, so nothing in the team is random and the player fights the
  // same team that was shown.
  EXPECT_EQ(team, player.ChallengeTargetTeam());
  ASSERT_EQ(team.size(), 8u);
  const ConfigRow& row = ConfigLoader::GetPVPModeLevelsCfgDict(23);
  for (std::size_t i = 0; i < team.size(); ++i) {
    const HeroAttributes& hero = team[i];
    EXPECT_EQ(hero.itemType, ItemHelper::HeroItemTypes[i]);
    EXPECT_EQ(hero.grade, ItemGrade::D);
    // A hero's value is the level row's base times the row's grade factor times the modifier of
    // its hero type.
    EXPECT_FLOAT_EQ(hero.Health(), row.Float("Health") * row.Float("GradeModify") *
                                       ItemHelper::GetHeroAttributeModifier(hero.itemType, AttributeType::Health));
    EXPECT_FLOAT_EQ(hero.Attack(), row.Float("Attack") * row.Float("GradeModify") *
                                       ItemHelper::GetHeroAttributeModifier(hero.itemType, AttributeType::Attack));
    // The focus attribute is there, worth nothing: ExtraAttNumber is 0.
    ASSERT_TRUE(hero.allAttributes.contains(opponent->FocusAttr));
    EXPECT_EQ(hero.allAttributes.at(opponent->FocusAttr), 0.0f);
    EXPECT_EQ(hero.allAttributes.size(), 4u);
  }
}

TEST_F(ArenaTest, AChallengeSpendsAnEntryAndNeedsOne) {
  PlayerManager& player = Player();
  const int offeredId = OfferedIds().front();
  const int notOfferedId = NotOfferedId();

  EXPECT_FALSE(player.StartChallenge(offeredId));  // no entry
  EXPECT_EQ(player.ChallengingPlayer(), nullptr);

  // The entry is there now, so the refusal is due to the id alone, and it must not use up the
  // entry.
  player.AddMaterialItem(MaterialItemType::ArenaEntry, 1);
  EXPECT_FALSE(player.StartChallenge(notOfferedId));
  EXPECT_EQ(player.GetMaterialItemNumber(MaterialItemType::ArenaEntry), 1);
  EXPECT_EQ(player.ChallengingPlayer(), nullptr);

  ASSERT_TRUE(player.StartChallenge(offeredId));
  EXPECT_EQ(player.GetMaterialItemNumber(MaterialItemType::ArenaEntry), 0);
  ASSERT_NE(player.ChallengingPlayer(), nullptr);
  EXPECT_EQ(player.ChallengingPlayer()->Id, offeredId);
}

TEST_F(ArenaTest, AskingWhatAChallengePaysDrawsNoNewOffer) {
  const std::vector<int> offered = OfferedIds();
  Record({EGameEvent::eGameEvent_RefreshChallenge});
  const auto rules = BattleModeRules::For(BattleMode::Challenge);
  // Asked twice on purpose: reading the reward must not count as finishing a challenge, which
  // would draw a new offer.
  EXPECT_EQ(rules->Rewards().rewardItems.size(), 1u);
  EXPECT_EQ(rules->Rewards().rewardItems.size(), 1u);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(OfferedIds(), offered);
}

// Won or lost, the result draws a new offer; only a claimed win pays, and no
// score moves.
TEST_F(ArenaTest, AChallengeBattlePays100CoinsForAWinAndRefreshesTheOfferEitherWay) {
  PlayerManager& player = Player();
  const std::vector<int> scores = Scores();
  Record({EGameEvent::eGameEvent_RefreshChallenge});
  struct Case {
    bool strong;
    int coinsGained;
  };
  for (const Case c : {Case{true, 100}, Case{false, 0}}) {
    // The values are so far apart that the outcome does not hang on which opponent was offered.
    EquipTeam(c.strong ? 1e9f : 1.0f, c.strong ? 1e8f : 1.0f);
    player.AddMaterialItem(MaterialItemType::ArenaEntry, 1);
    // Each pass spends its own entry and asks for the offer again, because the previous battle
    // replaced it.
    ASSERT_TRUE(player.StartChallenge(OfferedIds().front()));
    const int coins = player.CoinNumber();
    events.clear();

    UIBattleDirector director;
    director.Initialize(BattleMode::Challenge);
    EXPECT_EQ(director.enemyCharacters.size(), 8u);
    // The frame limit turns a battle that never ends into a failed assertion instead of a hanging
    // test.
    for (int frame = 0; frame < 6000 && !director.battleResult.isShown; ++frame) StepFrames(1, 0.1f);
    ASSERT_TRUE(director.battleResult.isShown);
    EXPECT_EQ(director.battleResult.isWin, c.strong);
    // The new offer comes with the result itself, before the reward is claimed, and just once.
    EXPECT_THAT(events, ElementsAre("RefreshChallenge"));
    EXPECT_EQ(OfferedIds().size(), 6u);
    director.battleResult.ClaimReward();
    director.battleResult.ExitBattle();

    // The claim is made after a loss too, where it must pay nothing.
    EXPECT_EQ(player.CoinNumber(), coins + c.coinsGained);
    EXPECT_EQ(Scores(), scores);
  }
}

TEST_F(ArenaTest, TheLadderAndTheOfferSurviveARestartAndImpossibleOpponentsAreDropped) {
  const std::vector<int> offered = OfferedIds();
  std::vector<AttributeType> focus;
  // Copied as values before the restart, to be compared with the opponents that are loaded.
  for (const auto& opponent : Arena().FakePlayers) focus.push_back(opponent->FocusAttr);

  PlayerManager& player = RestartPlayer();
  EXPECT_EQ(OfferedIds(), offered);
  ASSERT_EQ(Arena().FakePlayers.size(), 100u);
  for (std::size_t i = 0; i < focus.size(); ++i) EXPECT_EQ(Arena().FakePlayers[i]->FocusAttr, focus[i]);
  EXPECT_EQ(player.PVPMyInfo()->ActualRank, 82);  // ranked again after loading

  Arena().FakePlayers[3]->LevelPrograss = 0.5f;               // no level row
  Arena().FakePlayers[4]->FocusAttr = AttributeType::Health;  // not a focus attribute
  ASSERT_TRUE(player.SaveData());
  RestartPlayer();
  EXPECT_EQ(Arena().FakePlayers.size(), 98u);
  // Both dropped opponents stood above the player, so rank 82 becomes 80.
  EXPECT_EQ(Player().PVPMyInfo()->ActualRank, 80);
}

// The command-line arena battle is a real challenge: it spends an entry.
TEST_F(ArenaTest, TheCliFightsAnOfferedOpponentForAnEntry) {
  Player().AddMaterialItem(MaterialItemType::ArenaEntry, 1);
  const int offered = OfferedIds().back();
  // The command-line program works on the data directory, so the entry and the offer have to be on
  // disk before it runs.
  RestartPlayer();  // saved
  const std::string folder = " --data-dir " + dataDir + " ";
  const CliRun wrong = RunCli("battle" + folder + "--mode arena --opponent " + std::to_string(NotOfferedId()));
  EXPECT_EQ(wrong.exitCode, 1);
  EXPECT_NE(wrong.err.find("is not offered"), std::string::npos) << wrong.err;
  // An opponent makes no sense in mirror mode, which is a usage error with exit code 2, while a
  // refused challenge exits with 1.
  EXPECT_EQ(RunCli("battle" + folder + "--mode mirror --opponent " + std::to_string(offered)).exitCode, 2);

  // This succeeds only if the two refused runs above left the single entry alone. The exit code is
  // 0 for a fought battle, and the test does not ask who won.
  const CliRun fought = RunCli("battle" + folder + "--mode arena --json --opponent " + std::to_string(offered));
  ASSERT_EQ(fought.exitCode, 0) << fought.err;
  EXPECT_NE(fought.out.find("\"mode\":\"arena\""), std::string::npos) << fought.out;

  // The entry spent by the previous run was written back to the data directory, so this new
  // process finds none.
  const CliRun again = RunCli("battle" + folder + "--mode arena");
  EXPECT_EQ(again.exitCode, 1);
  EXPECT_NE(again.err.find("no arena entry left"), std::string::npos) << again.err;
}

}  // namespace
