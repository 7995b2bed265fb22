#pragma once

#include "core/Enums.h"

class CharacterSlotLogic;

// One hit: built by the attacker, changed by its calculater, then dropped.
struct DamageInfo {
  float DamageValue = 0.0f;
  float DamageRate = 1.0f;
  bool canCrit = true;
  bool canBeDodge = true;
  bool canStealHealth = false;
  bool canRebound = true;
  bool canStun = false;
  bool calDefend = true;
  bool isMagic = false;
  bool isCrit = false;
  bool isDodge = false;
  bool isImmute = false;
  Vandrel::QM::Core::DamageType damageType = Vandrel::QM::Core::DamageType::NormalAttack;
  CharacterSlotLogic* Attacker = nullptr;  // none for interval damage
  CharacterSlotLogic* Defender = nullptr;

  bool successDamage() const { return !isDodge && !isImmute; }
  float finalDamage() const { return DamageValue * DamageRate; }
};
