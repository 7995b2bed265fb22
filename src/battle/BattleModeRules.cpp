/*
 * Answers what a battle needs to know about its mode: who the enemies are, how the heroes are
 * adjusted, what is shown and what is paid. BattleModeRules::For turns a BattleMode into one rules
 * object, and the objects ask PlayerManager anew at each call instead of storing answers. A rule
 * that a mode does not override keeps the base class's empty or false default. Since answers are
 * read live, BattleEnded has to run before Rewards, as the base class lays down.
 */
#include "battle/BattleModeRules.h"

#include "battle/UIBattleDirector.h"
#include "growth/RelicManager.h"
#include "modes/SimPVPManager.h"
#include "player/PlayerManager.h"

using Vandrel::QM::Core::BattleMode;
using Vandrel::QM::Core::MaterialItemType;
using Vandrel::QM::Core::RewardItem;

namespace {

// The pointer is used unchecked, so PlayerManager must exist before a rule is asked.
PlayerManager& Player() { return *PlayerManager::Instance(); }

class ChapterModeRules final : public BattleModeRules {
 public:
  std::vector<HeroAttributes> EnemyTeam() const override { return Player().ChapterLevelMonstersAttributes(); }
  std::optional<std::string> LevelName() const override { return Player().ChapterLevelName(); }
  // The last level of a chapter also pays the chapter's reward.
  RewardItemList Rewards() const override {
    RewardItemList list = Player().ChapterLevelRewards();
    if (Player().IsLastLevelInChapter()) list.AddRewards(Player().ChapterRewards().rewardItems);
    return list;
  }
  // Not the same test as in Rewards: that one asks about the chapter, this one about the whole
  // mode, so a chapter's last level can pay its reward and still offer a next battle.
  bool HasNextBattle() const override { return !Player().IsLastLevelInChapterMode(); }
  bool AutoEntersNextBattle() const override { return Player().IsAutoBattleInChapterModeEnebled(); }
};

class EliteModeRules final : public BattleModeRules {
 public:
  std::vector<HeroAttributes> EnemyTeam() const override { return Player().EliteModeLevelMonstersAttributes(); }
  std::optional<std::string> LevelName() const override { return std::to_string(Player().EliteModeCurLevelID()); }
  RewardItemList Rewards() const override { return Player().EliteModeCurLevelFirstWinRewards(); }
};

class GuardModeRules final : public BattleModeRules {
 public:
  std::vector<HeroAttributes> EnemyTeam() const override { return Player().GuardModeLevelMonstersAttributes(); }
  AttributeMap HeroAttributeModifiers() const override { return Player().GetGuardModeBasicAllAttributes(); }
  AttributeMap HeroSpecialAttributes() const override { return Player().GetGuardModeSpecialAllAttributes(); }
  // Shown one higher than the stored id, so id 0 reads "Level 1"; the elite mode shows its id
  // unchanged.
  std::optional<std::string> LevelName() const override { return std::to_string(Player().GuardModeCurLevelID() + 1); }
  // A level already paid this week pays nothing.
  RewardItemList Rewards() const override { return Player().GetGuardModeCurLevelRewards().value_or(RewardItemList{}); }
};

// An elite or boss room of the hero road: the heroes fight with the run's
// modifiers for the reward rolled on entering the room.
class HeroRoadModeRules final : public BattleModeRules {
 public:
  // The flag selects only the enemy team; modifiers and reward are read the same way for both
  // kinds of room.
  explicit HeroRoadModeRules(bool boss) : boss_(boss) {}
  std::vector<HeroAttributes> EnemyTeam() const override {
    return boss_ ? Player().HeroRoadModeBossAttrs() : Player().HeroRoadModeEliteAttrs();
  }
  AttributeMap HeroAttributeModifiers() const override { return Player().HeroRoadAttributesModify(); }
  RewardItemList Rewards() const override { return Player().CurrentRoomReward(); }

 private:
  bool boss_;
};

class ChallengeModeRules final : public BattleModeRules {
 public:
  std::vector<HeroAttributes> EnemyTeam() const override { return Player().ChallengeTargetTeam(); }
  // Won or lost, new challengers are drawn as the result is computed.
  void BattleEnded() override { Player().RefreshChallengePlayer(); }
  RewardItemList Rewards() const override {
    // A fixed sum that does not depend on the opponent, so the challengers drawn in BattleEnded
    // cannot change it.
    return RewardItemList({RewardItem(MaterialItemType::Coin, SimPVPManager::ChallengeWinCoins)});
  }
};

}  // namespace

std::unique_ptr<BattleModeRules> BattleModeRules::For(BattleMode battleMode) {
  switch (battleMode) {
    case BattleMode::ChapterMode: return std::make_unique<ChapterModeRules>();
    case BattleMode::EliteMode: return std::make_unique<EliteModeRules>();
    case BattleMode::GuardMode: return std::make_unique<GuardModeRules>();
    case BattleMode::HeroRoadElite: return std::make_unique<HeroRoadModeRules>(false);
    case BattleMode::HeroRoadBoss: return std::make_unique<HeroRoadModeRules>(true);
    case BattleMode::Challenge: return std::make_unique<ChallengeModeRules>();
  }
  // Reached by a mode without a case above: no enemies, no modifiers, no reward.
  return std::make_unique<BattleModeRules>();
}

// Qualified: at this scope the arena's Player class shares the helper's name.
void RelicEffectInBattle(UIBattleDirector& director) { PlayerManager::Instance()->RelicEffectInBattle(director); }
