/*
 * Drives a BattleScreen through whole battles one frame at a time and checks what it would draw:
 * cards, health bars, popups, lunges, effects and the result panel. A test puts combatants into
 * the player and into rules, calls Show, steps frames, then reads the screen's state directly. The
 * director runs the fight, and the screen turns its events into cards, HUD labels and effects.
 * Heroes and enemies have to be in place before Show, and UIBattleDirector::StartBattleDelay has
 * to pass before fighting starts. Later tests swap in the real mode rules and compare battle
 * speeds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "BattleScreensFixture.h"
#include "battle/BattleLog.h"
#include "battle/CharacterSlotLogic.h"
#include "screens/BattleScreen.h"
#include "screens/FrameDriver.h"
#include "support/UserDataManage.h"

namespace {

using Vandrel::QM::Core::BattleVFX;

// One drawn frame at 60 per second, in seconds for StepFrames and in engine ticks for
// AdvanceFrame.
constexpr float Frame = 1.0f / 60.0f;
constexpr Engine::Ticks FrameTicks = Engine::TicksPerFrame(60);

}  // namespace

class BattleScreenTest : public BattleScreensTest {
 protected:
  void SetUp() override {
    // The base makes the player and presentation first, so they exist before the screen is built.
    BattleScreensTest::SetUp();
    screen = std::make_unique<BattleScreen>();
    // Every call hands out a copy of rules, so whatever a test stores there before Show reaches
    // the battle, while later changes do not reach a copy already made.
    screen->director.modeRules = [this](BattleMode) { return std::make_unique<TestRules>(rules); };
  }
  void TearDown() override {
    // The screen goes first, while the player and the event centre it was built on are still
    // there.
    screen.reset();
    BattleScreensTest::TearDown();
  }

  // Shows a battle of dummies and lets it start.
  void StartDummyBattle(int enemies = 2) {
    // With no attack power and cooldowns of 10000 s on both sides, nothing happens in this battle
    // except what the test triggers itself.
    Equip(Dummy(ItemType::Mage));
    rules.enemies.assign(static_cast<std::size_t>(enemies), Dummy());
    screen->Show(BattleMode::EliteMode);
    Run(UIBattleDirector::StartBattleDelay);
  }
  CharacterSlotLogic& FirstHero() { return *screen->director.playerCharacters.front(); }
  // The index is not checked, so i must be below the number of enemies given to rules.
  CharacterSlotLogic& Enemy(int i = 0) { return *screen->director.enemyCharacters[static_cast<std::size_t>(i)]; }
  BattleScreen::BattleCard& CardOf(const CharacterSlotLogic& csl) { return *screen->CardOf(csl); }

  TestRules rules;
  std::unique_ptr<BattleScreen> screen;
};

// Two heroes and five enemies give seven cards. The mage is second in the team but takes place 2,
// two card widths and gaps from the left, so a hero's column follows the class and not the order
// of equipping.
TEST_F(BattleScreenTest, ShowsOneCardPerCombatantAtItsPlace) {
  Equip(Hero(ItemType::Warroir, 100, 10));
  Equip(Hero(ItemType::Mage, 100, 10));
  rules.enemies = {Dummy(ItemType::Hunter), Dummy(), Dummy(), Dummy(), Dummy()};
  screen->Show(BattleMode::ChapterMode);

  EXPECT_TRUE(screen->IsShown());
  ASSERT_EQ(screen->cards.size(), 7u);
  const BattleScreen::BattleCard& mage = CardOf(*screen->director.playerCharacters[1]);
  EXPECT_TRUE(mage.isPlayerTeam);
  EXPECT_EQ(mage.place, 2);  // a hero stands at its class's anchor
  EXPECT_FLOAT_EQ(mage.x, BattleScreen::RowsLeft + 2 * (BattleScreen::CardWidth + BattleScreen::CardGap));
  EXPECT_FLOAT_EQ(mage.y, BattleScreen::PlayerRowsTop);
  EXPECT_EQ(mage.framePath, "Textures/UI/ItemGrade_S");
  EXPECT_EQ(mage.skillSlots[0].picturePath, "Textures/Skills/NormalAttack");
  EXPECT_EQ(mage.skillSlots[1].picturePath, "Textures/Skills/MageClassSkill");
  EXPECT_FLOAT_EQ(mage.health, 1.0f);

  const BattleScreen::BattleCard& fifth = CardOf(Enemy(4));  // second row of the enemies
  EXPECT_FALSE(fifth.isPlayerTeam);
  // Enemy 4 is back at the left edge one row down: enemies fill rows of four in team order.
  EXPECT_FLOAT_EQ(fifth.x, BattleScreen::RowsLeft);
  EXPECT_FLOAT_EQ(fifth.y, BattleScreen::EnemyRowsTop + BattleScreen::CardHeight + BattleScreen::CardGap);
  EXPECT_EQ(CardOf(Enemy(0)).avatarPath, "Textures/Items/Hunter/Enemy_Hunter");
}

TEST_F(BattleScreenTest, HealthBarsAndSkillShadesFollowTheFight) {
  // A million health against an attack of 10 keeps both fighters alive, so the bars and timers are
  // still moving when they are read.
  Equip(Hero(ItemType::Warroir, 1e6f, 10));
  rules.enemies = {Hero(ItemType::Paladin, 1e6f, 10)};
  screen->Show(BattleMode::ChapterMode);
  Run(UIBattleDirector::StartBattleDelay + 5.05);

  for (CharacterSlotLogic* csl : {&FirstHero(), &Enemy()}) {
    const BattleScreen::BattleCard& card = CardOf(*csl);
    EXPECT_LT(card.health, 1.0f);
    EXPECT_FLOAT_EQ(card.health, csl->hp / csl->maxHP);
    // The shade is the part of the cooldown still to wait. A timer at 0.5 s of a 2 s cooldown
    // gives 1 - 0.25 = 0.75, and a full timer gives 0.
    EXPECT_FLOAT_EQ(card.skillSlots[0].shade, 1.0f - csl->normalTimer / csl->normalAttackCD);
    EXPECT_FLOAT_EQ(card.skillSlots[1].shade, 1.0f - csl->classTimer / csl->classSkillCD);
  }
}

TEST_F(BattleScreenTest, ShowsOneQueuedInfoLineEveryFiftiethOfASecondAsARisingPopup) {
  StartDummyBattle();
  // All three lines are queued in the same instant; the screen releases them one at a time, 0.05 s
  // or three frames apart.
  for (const char* text : {"a", "b", "c"}) FirstHero().AddBattleInfo(text, "#FFFFFF");
  const BattleScreen::BattleCard& card = CardOf(FirstHero());

  // Two frames are 0.033 s, short of the first release.
  StepFrames(2, Frame);
  EXPECT_TRUE(screen->hud.labels.empty());
  StepFrames(1, Frame);  // 0.05 s
  ASSERT_EQ(screen->hud.labels.size(), 1u);
  StepFrames(3, Frame);
  EXPECT_EQ(screen->hud.labels.size(), 2u);
  StepFrames(3, Frame);
  ASSERT_EQ(screen->hud.labels.size(), 3u);
  // Half a second more brings the total to 39 frames. The first label appeared at frame 3, so it
  // is now 36 frames old.
  StepFrames(30, Frame);
  EXPECT_EQ(screen->hud.labels.size(), 3u);  // nothing more was queued

  const HUD::Label& first = screen->hud.labels.front();
  EXPECT_EQ(first.text, "<color=#FFFFFF>a</color>");
  EXPECT_FLOAT_EQ(first.x, card.x + BattleScreen::CardWidth / 2);
  EXPECT_FLOAT_EQ(first.startY, card.y + BattleScreen::InfoLineY + HUD::StartDrop);
  // Above the health bar, and the three lines a line apart where they would overlap.
  EXPECT_LT(first.startY + HUD::LineHeight / 2, card.y + 94);
  // 36 frames after it appeared: risen the whole 128 units, still there until 0.8 s.
  EXPECT_FLOAT_EQ(first.Y(), first.startY - HUD::RiseDistance);
  StepFrames(11, Frame);
  EXPECT_EQ(screen->hud.labels.front().text, "<color=#FFFFFF>a</color>");
  StepFrames(1, Frame);  // 48 frames: 0.8 s
  // The second line came three frames after the first, so it is 45 frames old here and becomes the
  // front label.
  EXPECT_EQ(screen->hud.labels.front().text, "<color=#FFFFFF>b</color>");
}

TEST_F(BattleScreenTest, PopupsAtOnePointStackALineApartAndOthersStayPut) {
  // This HUD belongs to no screen, yet the same engine frames move its labels.
  HUD hud;
  hud.Show("Curse", 60, 100);
  StepFrames(3, Frame);  // 0.05 s: the first has risen 12.8 units only
  hud.Show("-43", 60, 100);
  hud.Show("Decay", 60, 100);
  hud.Show("elsewhere", 188, 100);
  // Stacking works upwards from the newest label at a point. With S = 100 + StartDrop, "Decay"
  // stays at S, "-43" goes to S - LineHeight and "Curse" to S - 2 * LineHeight, above the 12.8
  // units it has risen by itself. The label at x = 188 is too far away to be moved.
  const std::vector<float> ys = hud.StackedYs();
  ASSERT_EQ(ys.size(), 4u);
  EXPECT_FLOAT_EQ(ys[2], 100 + HUD::StartDrop);  // the newest keeps its place
  EXPECT_FLOAT_EQ(ys[1], ys[2] - HUD::LineHeight);
  EXPECT_FLOAT_EQ(ys[0], ys[1] - HUD::LineHeight);
  EXPECT_FLOAT_EQ(ys[3], 100 + HUD::StartDrop);
  // The oldest label is now 33 frames old and the others 30, or 0.5 s. That is enough for the full
  // rise but under the 0.8 s lifetime, so all four are still listed.
  StepFrames(30, Frame);  // all risen to the top: still a line apart
  const std::vector<float> risen = hud.StackedYs();
  EXPECT_FLOAT_EQ(risen[1] - risen[0], HUD::LineHeight);
  EXPECT_FLOAT_EQ(risen[2] - risen[1], HUD::LineHeight);
}

TEST_F(BattleScreenTest, APopupRisesHalfWayInAQuarterSecond) {
  HUD hud;
  hud.Show("x", 10, 100);
  // The rise is steady: 12.8 units in 0.05 s makes 64 of the 128 units after 0.25 s.
  Run(0.25);
  EXPECT_FLOAT_EQ(hud.labels.front().Y(), 100 + HUD::StartDrop - HUD::RiseDistance / 2);
}

TEST_F(BattleScreenTest, TheLungeGoesTowardsTheOtherSideAndBack) {
  StartDummyBattle();
  FirstHero().DoAttackTween();
  Enemy().DoAttackTween();
  // One LungeSeconds takes the card to its farthest point and a second one brings it back to 0.
  // The hero's offset is negative and the enemy's positive, so the two move in opposite
  // directions.
  Run(IBattleObserver::LungeSeconds);
  EXPECT_FLOAT_EQ(CardOf(FirstHero()).LungeOffset(), -IBattleObserver::LungeDistance);
  EXPECT_FLOAT_EQ(CardOf(Enemy()).LungeOffset(), IBattleObserver::LungeDistance);
  Run(IBattleObserver::LungeSeconds);
  EXPECT_FLOAT_EQ(CardOf(FirstHero()).LungeOffset(), 0.0f);
}

TEST_F(BattleScreenTest, TheDeathLookHidesBarsAndSlotsAndDimsTheCard) {
  StartDummyBattle();
  const CharacterSlotLogic& dying = Enemy(1);
  // The tween is started directly, without any damage, so this checks the look alone. The flags
  // change at once, while the alpha is still 1 here and reaches DeadAlpha only after DeathSeconds.
  Enemy(1).DoDeathTween();
  const BattleScreen::BattleCard& card = CardOf(dying);
  EXPECT_TRUE(card.isDead);
  EXPECT_FALSE(card.isHealthBarShown);
  EXPECT_FALSE(card.skillSlots[0].isShown);
  EXPECT_FALSE(card.skillSlots[1].isShown);
  EXPECT_FLOAT_EQ(card.Alpha(), 1.0f);
  Run(BattleScreen::DeathSeconds);
  EXPECT_FLOAT_EQ(card.Alpha(), BattleScreen::DeadAlpha);
  EXPECT_FALSE(screen->director.isBattleOver);  // one enemy is left
  EXPECT_FALSE(CardOf(Enemy(0)).isDead);
}

TEST_F(BattleScreenTest, EffectsLastTheirDurationsAndMissilesKnowTheirTargets) {
  StartDummyBattle(3);
  // The effects start together but end at different times: missiles after MissileSeconds, the crit
  // after EffectSeconds, the hit within the next 0.5 s and the stun within another second. Each
  // Run below moves past one of these ends.
  Enemy(0).ShowBattleVFX(BattleVFX::Damaged_NormalAttack, CharacterSlotLogic::NormalAttackEffectSeconds);
  Enemy(1).OnStun(2.0f);
  FirstHero().ShowBattleVFX(BattleVFX::SkillRelease_HunterClassSkill, 0.0f, {&Enemy(2), &Enemy(0)});
  FirstHero().ShowBattleVFX(BattleVFX::AbilityTrigged_Crit);
  FirstHero().ShowBattleVFX(BattleVFX::Damaged_DamageRebound);  // values without a look
  FirstHero().ShowBattleVFX(BattleVFX::RelicTrigger_Rebirth);

  // Lists the running effects in the order they were started. The last two calls above leave no
  // entry, so four remain out of six.
  auto shown = [this] {
    std::vector<BattleVFX> list;
    for (const BattleScreen::Effect& e : screen->effects) list.push_back(e.vfx);
    return list;
  };
  ASSERT_EQ(shown(),
            (std::vector<BattleVFX>{BattleVFX::Damaged_NormalAttack, BattleVFX::Debuffed_Stun,
                                    BattleVFX::SkillRelease_HunterClassSkill, BattleVFX::AbilityTrigged_Crit}));
  // Read this reference before the next Run, because the missile effect is removed there.
  const BattleScreen::Effect& missiles = *std::next(screen->effects.begin(), 2);
  // An effect stores indices into cards, not pointers to combatants. Targets keep the order in
  // which they were passed, so Enemy(2) comes before Enemy(0).
  EXPECT_EQ(screen->cards[static_cast<std::size_t>(missiles.card)].combatant, &FirstHero());
  ASSERT_EQ(missiles.targets.size(), 2u);
  EXPECT_EQ(screen->cards[static_cast<std::size_t>(missiles.targets[0])].combatant, &Enemy(2));

  Run(BattleScreen::MissileSeconds);
  EXPECT_EQ(shown(), (std::vector<BattleVFX>{BattleVFX::Damaged_NormalAttack, BattleVFX::Debuffed_Stun,
                                             BattleVFX::AbilityTrigged_Crit}));
  Run(BattleScreen::EffectSeconds - BattleScreen::MissileSeconds);
  EXPECT_EQ(shown(), (std::vector<BattleVFX>{BattleVFX::Damaged_NormalAttack, BattleVFX::Debuffed_Stun}));
  Run(0.5);
  EXPECT_EQ(shown(), (std::vector<BattleVFX>{BattleVFX::Debuffed_Stun}));
  Run(1.0);
  EXPECT_TRUE(shown().empty());
}

// A real chapter battle through the screen: won, claimed, and the screen is
// empty again; the next battle brings fresh cards.
TEST_F(BattleScreenTest, AChapterBattleIsWonClaimedAndFollowedByTheNextOne) {
  // Replaces the fixture's TestRules with the real rules for the mode, so enemies, rewards and
  // level progress come from the game.
  screen->director.modeRules = &BattleModeRules::For;
  // One hero per class, strong enough to win well inside the time limit.
  for (const ItemType type : Vandrel::QM::Core::ItemHelper::HeroItemTypes) Equip(Hero(type, 1e6f, 1e5f));
  screen->Show(BattleMode::ChapterMode);
  EXPECT_EQ(screen->cards.size(), 16u);
  // Stops as soon as the result appears. The cap of 300 rounds, 30 s of battle, makes a stuck
  // fight fail at the assertion below instead of hanging.
  for (int i = 0; i < 300 && !screen->director.battleResult.isShown; ++i) Run(0.1);

  const UIBattleResult& result = screen->director.battleResult;
  ASSERT_TRUE(result.isShown);
  EXPECT_EQ(screen->director.shownOutcome, std::optional<bool>(true));
  EXPECT_EQ(screen->victoryText, "Victory!");
  EXPECT_EQ(screen->claimText, "Claim");
  ASSERT_EQ(result.rewardItems.size(), 2u);  // chests and a booster
  EXPECT_TRUE(result.isNextButtonShown);

  // Taken before the claim, which adds the reward to this count.
  const int chests = player->ChestNumber();
  screen->director.battleResult.ClaimReward();
  EXPECT_FALSE(screen->IsShown());
  EXPECT_TRUE(screen->cards.empty());
  EXPECT_TRUE(screen->hud.labels.empty());
  EXPECT_EQ(player->ChapterLevel(), 2);
  EXPECT_EQ(player->ChestNumber(), chests + 1);

  screen->Show(BattleMode::ChapterMode);
  for (int i = 0; i < 300 && !screen->director.battleResult.isShown; ++i) Run(0.1);
  // No ClaimReward is called this time, yet the level still goes from 2 to 3: NextBattle collects
  // the win before it moves on.
  screen->director.battleResult.NextBattle();
  // The new cards are checked only once the fade is over. They must carry nothing over from the
  // fight just won, neither a death look nor lost health.
  Run(UIBattleResult::FadeSeconds);
  EXPECT_TRUE(screen->IsShown());
  EXPECT_EQ(player->ChapterLevel(), 3);
  ASSERT_EQ(screen->cards.size(), 16u);
  for (const BattleScreen::BattleCard& card : screen->cards) {
    EXPECT_FALSE(card.isDead);
    EXPECT_FLOAT_EQ(card.health, 1.0f);
  }
}

// Faster battles take more logic steps of the same length per drawn frame:
// the same seed gives the same fight, in a third of the frames, while the
// autosave counts real time only.
TEST_F(BattleScreenTest, AChapterBattleAtTripleSpeedIsTheSameFightInAThirdOfTheFrames) {
  screen->director.modeRules = &BattleModeRules::For;
  // Moderate heroes make the fight long enough to fill the log, which gives the comparison
  // something to compare.
  for (const ItemType type : Vandrel::QM::Core::ItemHelper::HeroItemTypes) Equip(Hero(type, 3000, 60));
  struct Fight {
    std::string log;
    std::optional<bool> outcome;
    int frames = 0;
    Engine::Ticks autosaveClock = 0;
  };
  // Plays one whole chapter battle at the given speed and returns its log, outcome, drawn frames
  // and autosave clock. Speed, seed and log are set before Show, so both fights start alike.
  const auto fight = [this](int speed) {
    UserDataManage::SetBattleSpeed(speed);
    // Without the same seed the two fights would draw different random numbers and their logs
    // would differ.
    Engine::Rng().Seed(99);
    BattleLog log;
    screen->director.battleLog = &log;
    screen->Show(BattleMode::ChapterMode);
    // Zeroed so that the clock holds only the time of this fight.
    player->addTime = 0;
    Fight f;
    // Counts drawn frames, not logic steps. The cap of 20000 is about 333 s at 60 frames per
    // second.
    for (; f.frames < 20000 && !screen->director.battleResult.isShown; ++f.frames)
      FrameDriver::AdvanceFrame(FrameTicks);
    f.autosaveClock = player->addTime;
    f.log = log.ToText();
    f.outcome = screen->director.shownOutcome;
    // Leaves without claiming, so the second fight is not played one level higher.
    screen->director.ExitBattle();
    // The director holds a plain pointer to the local log, which has to be cleared before the log
    // goes out of scope.
    screen->director.battleLog = nullptr;
    return f;
  };
  const Fight normal = fight(1);
  const Fight fast = fight(3);

  ASSERT_TRUE(normal.outcome.has_value());
  // Makes sure the logs have real content, since two empty ones would also be equal.
  EXPECT_GT(std::count(normal.log.begin(), normal.log.end(), '\n'), 20);
  EXPECT_EQ(fast.log, normal.log);
  EXPECT_EQ(fast.outcome, normal.outcome);
  // The last fast frame may be only partly needed: 601 logic steps take 201 frames, while 601 / 3
  // gives 200.
  EXPECT_NEAR(fast.frames, normal.frames / 3, 1);
  // The clock advances by one frame's ticks per drawn frame, even though three logic steps ran in
  // it.
  EXPECT_EQ(fast.autosaveClock, fast.frames * FrameTicks);
  EXPECT_EQ(UserDataManage::GetBattleSpeed(), 3);  // remembered
}

TEST_F(BattleScreenTest, TheSpeedButtonGoesRoundAndOnlyABattleOnScreenIsSpedUp) {
  EXPECT_EQ(screen->SpeedText(), "x1");
  screen->OnSpeedBtnClick();
  EXPECT_EQ(screen->SpeedText(), "x2");
  EXPECT_EQ(FrameDriver::LogicSteps(), 1);  // no battle shown
  StartDummyBattle();
  EXPECT_EQ(FrameDriver::LogicSteps(), 2);
  // Two clicks go from x2 to x3 and round to x1.
  screen->OnSpeedBtnClick();
  screen->OnSpeedBtnClick();
  EXPECT_EQ(screen->SpeedText(), "x1");
  // Written straight to the preferences, past SetBattleSpeed. A stored value of 7 reads back as
  // speed 1.
  Engine::Preferences().SetInt(UserDataManage::kBattleSpeed, 7);  // a damaged store
  EXPECT_EQ(screen->Speed(), 1);
  // The stored speed becomes 3, but with the battle left, a frame is one logic step again.
  screen->director.ExitBattle();
  UserDataManage::SetBattleSpeed(3);
  EXPECT_EQ(FrameDriver::LogicSteps(), 1);
}
