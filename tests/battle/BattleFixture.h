/*
 * Supplies the common ground for battle tests: a real director and player, with the screen
 * replaced by a recorder and the mode's rules by plain fields. A test fills in rules if it needs
 * them, builds combatants with Fighter, SetSkill or Dummy, puts them on a side with Add, and moves
 * time on with Run. What happened is then read from observer and log, or from the combatants
 * themselves. The recorder and Now take their times from the same frame clock, so the two can be
 * subtracted.
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleLog.h"
#include "battle/BattleModeRules.h"
#include "battle/BattleObserver.h"
#include "battle/CharacterSlotLogic.h"
#include "battle/UIBattleDirector.h"
#include "core/Attributes.h"
#include "core/Item.h"
#include "core/ItemHelper.h"
#include "engine/Engine.h"
#include "player/PlayerManager.h"
#include "testsupport/TestEnv.h"

// Records what the combatants ask the screen to show, with the frame time.
class RecordingBattleObserver : public IBattleObserver {
 public:
  struct Effect {
    double time;
    // Identifies the combatant by address only; the recorder neither owns it nor reads through it.
    const CharacterSlotLogic* at;
    Vandrel::QM::Core::BattleVFX vfx;
    float duration;
    std::vector<CharacterSlotLogic*> targets;
  };
  struct Line {
    double time;
    const CharacterSlotLogic* at;
    std::string text;
  };

  void ShowBattleVFX(const CharacterSlotLogic& at, Vandrel::QM::Core::BattleVFX vfx, float duration,
                     const std::vector<CharacterSlotLogic*>& targets) override {
    // The time is taken when the call arrives, so effects shown in the same frame carry equal
    // times and keep their call order.
    effects.push_back({Engine::Frames().NowSeconds(), &at, vfx, duration, targets});
  }
  void ShowBattleInfo(const CharacterSlotLogic& at, const std::string& text) override {
    lines.push_back({Engine::Frames().NowSeconds(), &at, text});
  }
  void DoDeathTween(const CharacterSlotLogic& csl) override { deaths.push_back(&csl); }

  // Frame times at which the effect was shown at the combatant.
  std::vector<double> TimesOf(const CharacterSlotLogic& at, Vandrel::QM::Core::BattleVFX vfx) const {
    std::vector<double> times;
    for (const Effect& e : effects) {
      if (e.at == &at && e.vfx == vfx) times.push_back(e.time);
    }
    return times;
  }
  // Counts calls, not targets: one effect shown with several targets counts once.
  int CountOf(const CharacterSlotLogic& at, Vandrel::QM::Core::BattleVFX vfx) const {
    return static_cast<int>(TimesOf(at, vfx).size());
  }

  std::vector<Effect> effects;
  std::vector<Line> lines;
  std::vector<const CharacterSlotLogic*> deaths;
};

// A mode of the test's making.
class FixtureRules : public BattleModeRules {
 public:
  std::vector<HeroAttributes> EnemyTeam() const override { return enemies; }
  AttributeMap HeroAttributeModifiers() const override { return modifiers; }
  AttributeMap HeroSpecialAttributes() const override { return specials; }
  std::optional<std::string> LevelName() const override { return levelName; }
  RewardItemList Rewards() const override { return rewards; }
  bool HasNextBattle() const override { return hasNextBattle; }
  bool AutoEntersNextBattle() const override { return autoEnters; }

  // Plain public fields returned as they are by the getters above; left alone, they give an empty
  // enemy team, no modifiers, no level name, no rewards and no next battle.
  std::vector<HeroAttributes> enemies;
  AttributeMap modifiers;
  AttributeMap specials;
  std::optional<std::string> levelName;
  RewardItemList rewards;
  bool hasNextBattle = false;
  bool autoEnters = false;
};

// A fresh player (nothing equipped, so the team-wide attributes are 0), a
// director with a recording observer and a battle log, and a mode whose
// rules the test writes.
class BattleTest : public TestEnv {
 protected:
  using AttributeMap = Vandrel::QM::Core::AttributeMap;
  using AttributeType = Vandrel::QM::Core::AttributeType;
  using BattleBuff = Vandrel::QM::Core::BattleBuff;
  using BattleMode = Vandrel::QM::Core::BattleMode;
  using BattleVFX = Vandrel::QM::Core::BattleVFX;
  using HeroAttributes = Vandrel::QM::Core::HeroAttributes;
  using IntervalBattlebuff = Vandrel::QM::Core::IntervalBattlebuff;
  using ItemGrade = Vandrel::QM::Core::ItemGrade;
  using ItemType = Vandrel::QM::Core::ItemType;
  using SkillType = Vandrel::QM::Core::SkillType;

  // Run turns seconds into frames with this value but makes each frame a tenth of a second, so the
  // two must stay equal for Run to cover the time asked for.
  static constexpr float Step = CharacterSlotLogic::StepSeconds;
  // Long enough never to come round in a test.
  static constexpr float Never = 10000.0f;

  void SetUp() override {
    // The environment comes up before the player and the director, and TearDown takes them down in
    // the opposite order.
    TestEnv::SetUp();
    player = std::make_unique<PlayerManager>();
    director = std::make_unique<UIBattleDirector>();
    // The director gets plain pointers to members of the fixture, so these must outlive it;
    // TearDown resets the director first.
    director->SetObserver(&observer);
    director->battleLog = &log;
    // Whatever the mode, the director gets a copy of rules as they stand at the moment it asks.
    // Changes a test makes later do not reach a copy already handed out.
    director->modeRules = [this](BattleMode) { return std::make_unique<FixtureRules>(rules); };
  }
  void TearDown() override {
    director.reset();
    player.reset();
    TestEnv::TearDown();
  }

  // A level-1 hero of the class with these values; both of its skills come
  // from the skill table unless changed with SetSkill.
  static HeroAttributes Fighter(ItemType type, float health, float attack, const AttributeMap& more = {}) {
    // Health and attack overwrite entries of the same type in more, while a defence given there is
    // kept and only a missing one becomes 0. Passing {{SkillCDReduction, 0.3f}} thus keeps that
    // entry and adds the other three.
    AttributeMap values = more;
    values[AttributeType::Health] = health;
    values[AttributeType::Attack] = attack;
    values.try_emplace(AttributeType::Defense, 0.0f);
    return HeroAttributes(type, ItemGrade::C, values);
  }
  static HeroAttributes& SetSkill(HeroAttributes& ha, SkillType type, float cdTime,
                                  std::vector<float> parameters = {}) {
    // Works on a copy of the skill, because the existing object may be shared with other heroes.
    // The hero must already have a skill of this type, since the result of GetSkill is
    // dereferenced.
    auto skill = std::make_shared<Vandrel::QM::Core::Skill>(*ha.GetSkill(type));
    skill->cdTime = cdTime;
    // An empty list means "keep the parameters there are", so this helper cannot clear them.
    if (!parameters.empty()) skill->parameters = std::move(parameters);
    ha.allSkills[type] = skill;
    return ha;
  }
  // A combatant that only stands and takes hits.
  static HeroAttributes Dummy(ItemType type = ItemType::Paladin, float health = 1e6f) {
    HeroAttributes ha = Fighter(type, health, 0.0f);
    // Both skills get the long cooldown, so a dummy can run its loop, which its timers need,
    // without releasing anything.
    SetSkill(ha, SkillType::NormalAttack, Never);
    return SetSkill(ha, Vandrel::QM::Core::ItemHelper::GetSkillTypeWithHeroType(type), Never);
  }

  CharacterSlotLogic& Add(const HeroAttributes& ha, bool isPlayerTeam) {
    // The slot index is the present size of the side: the first combatant gets 0, the second 1.
    const auto& side = isPlayerTeam ? director->playerCharacters : director->enemyCharacters;
    return director->AddCharacter(ha, "", isPlayerTeam, false, static_cast<int>(side.size()));
  }
  void Equip(const HeroAttributes& ha) {
    player->EquipItem(std::make_shared<Vandrel::QM::Core::Item>(std::make_shared<HeroAttributes>(ha)));
  }

  // Frames of a tenth of a second.
  void Run(double seconds) {
    // Rounded, not truncated: a float step of 0.1 is slightly above a tenth, so 1.6 s gives about
    // 15.9999998, which a plain cast would cut to 15 frames.
    StepExactFrames(static_cast<int>(std::lround(seconds / Step)), Engine::kTicksPerSecond / 10);
  }
  double Now() const { return Engine::Frames().NowSeconds(); }

  // Declared before the director, so they are destroyed after it even if TearDown does not run.
  FixtureRules rules;
  RecordingBattleObserver observer;
  BattleLog log;
  std::unique_ptr<PlayerManager> player;
  std::unique_ptr<UIBattleDirector> director;
};
