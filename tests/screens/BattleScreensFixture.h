/*
 * Gives battle tests a fresh player, a recording presentation and builders for heroes, and lets
 * them choose the opposing team. Hero and Dummy make attributes that go either to Equip, for the
 * player's side, or into TestRules, for the enemies. Run then moves the engine forward in fixed
 * steps. A derived fixture must call this SetUp before its own work and this TearDown after it.
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleModeRules.h"
#include "core/Attributes.h"
#include "core/EventCenter.h"
#include "core/Item.h"
#include "core/ItemHelper.h"
#include "engine/Engine.h"
#include "player/PlayerManager.h"
#include "testsupport/TestEnv.h"

// A fresh player with tips recorded, and heroes made to order.
class BattleScreensTest : public TestEnv {
 protected:
  using AttributeType = Vandrel::QM::Core::AttributeType;
  using BattleMode = Vandrel::QM::Core::BattleMode;
  using HeroAttributes = Vandrel::QM::Core::HeroAttributes;
  using ItemGrade = Vandrel::QM::Core::ItemGrade;
  using ItemType = Vandrel::QM::Core::ItemType;
  using SkillType = Vandrel::QM::Core::SkillType;

  static constexpr float Never = 10000.0f;  // a cooldown that never comes round

  void SetUp() override {
    TestEnv::SetUp();
    // The engine keeps this pointer, so TearDown has to clear it before the member is destroyed.
    Engine::SetPresentation(&presentation);
    player = std::make_unique<PlayerManager>();
  }
  void TearDown() override {
    // The player goes while the engine and event centre still work; listeners left over are then
    // cleared so that none reach the next test.
    player.reset();
    Engine::SetPresentation(nullptr);
    Vandrel::Game::Common::EventCenter::Cleanup();
    TestEnv::TearDown();
  }

  static HeroAttributes Hero(ItemType type, float health, float attack) {
    return HeroAttributes(
        type, ItemGrade::S,
        {{AttributeType::Health, health}, {AttributeType::Attack, attack}, {AttributeType::Defense, 0}});
  }
  // A combatant that releases nothing.
  static HeroAttributes Dummy(ItemType type = ItemType::Paladin) {
    HeroAttributes ha = Hero(type, 1e6f, 0.0f);
    // Covers both skills a hero of this class uses, the normal attack and the class skill.
    for (const SkillType skill :
         {SkillType::NormalAttack, Vandrel::QM::Core::ItemHelper::GetSkillTypeWithHeroType(type)}) {
      // The skill sits behind a pointer, so the cooldown is changed on a copy and no other holder
      // of the original sees it.
      auto copy = std::make_shared<Vandrel::QM::Core::Skill>(*ha.GetSkill(skill));
      copy->cdTime = Never;
      ha.allSkills[skill] = copy;
    }
    return ha;
  }
  void Equip(const HeroAttributes& ha) {
    player->EquipItem(std::make_shared<Vandrel::QM::Core::Item>(std::make_shared<HeroAttributes>(ha)));
  }
  // Rounds to the nearest whole step. 0.3 / 0.05f comes out just under 6, and cutting it off would
  // lose a step.
  void Run(double seconds, float dt = 0.05f) { StepFrames(static_cast<int>(std::lround(seconds / dt)), dt); }

  RecordingPresentation presentation;
  std::unique_ptr<PlayerManager> player;
};

// A mode whose enemies and rewards the test chooses.
class TestRules : public BattleModeRules {
 public:
  std::vector<HeroAttributes> EnemyTeam() const override { return enemies; }
  std::optional<std::string> LevelName() const override { return "3"; }
  RewardItemList Rewards() const override { return rewards; }
  bool HasNextBattle() const override { return hasNextBattle; }

  // Left alone, these give a battle with no enemies, no rewards and no next battle.
  std::vector<HeroAttributes> enemies;
  RewardItemList rewards;
  bool hasNextBattle = false;
};
