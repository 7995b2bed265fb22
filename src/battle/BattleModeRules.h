#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Attributes.h"
#include "core/Enums.h"
#include "core/RewardItem.h"

class UIBattleDirector;

// A mode's side of a battle: the enemy team it supplies, how it adjusts the
// player's heroes, the level it shows and what the result offers. Each
// BattleMode has its class in BattleModeRules.cpp, where the mode's facade
// operations are called.
class BattleModeRules {
 public:
  using AttributeMap = Vandrel::QM::Core::AttributeMap;
  using HeroAttributes = Vandrel::QM::Core::HeroAttributes;
  using RewardItemList = Vandrel::QM::Core::RewardItemList;

  virtual ~BattleModeRules() = default;

  static std::unique_ptr<BattleModeRules> For(Vandrel::QM::Core::BattleMode battleMode);

  // One entry per enemy, in placement order; read once per battle.
  virtual std::vector<HeroAttributes> EnemyTeam() const { return {}; }
  // (attribute, x): an attribute the hero's copy holds becomes value x (1 + x).
  virtual AttributeMap HeroAttributeModifiers() const { return {}; }
  // (attribute, x): added to the hero's special attributes.
  virtual AttributeMap HeroSpecialAttributes() const { return {}; }
  // The number in "Level {0}" once the fight starts; none leaves the label empty.
  virtual std::optional<std::string> LevelName() const { return std::nullopt; }
  // What the mode does once a battle is over, won or lost, before Rewards.
  virtual void BattleEnded() {}
  // What a won battle pays; computed after every battle, won or lost.
  virtual RewardItemList Rewards() const { return {}; }
  // After a win: whether a next battle is offered, and counted down to.
  virtual bool HasNextBattle() const { return false; }
  virtual bool AutoEntersNextBattle() const { return false; }
};

// The equipped relics put their buffs on the player's team, after it is set
// up and before the fight starts.
void RelicEffectInBattle(UIBattleDirector& director);
