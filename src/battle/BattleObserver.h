#pragma once
#include <string>
#include <vector>

#include "core/Enums.h"

class CharacterSlotLogic;

// What a battle asks the battle screen to show. The screen's battle state
// implements it; the logic needs nothing back, so a battle without a screen
// runs with the silent default (every hook does nothing).
class IBattleObserver {
 public:
  virtual ~IBattleObserver() = default;

  // The combatant is set up: avatar, grade frames, skill slots (0 normal
  // attack, 1 class skill, 2 hidden), health bar, boss marker, dead marker hidden.
  virtual void OnCharacterSetUp(const CharacterSlotLogic&) {}
  // An effect at a combatant; duration 0 is the effect's own length; the
  // missile effects fly to each target.
  virtual void ShowBattleVFX(const CharacterSlotLogic&, Vandrel::QM::Core::BattleVFX, float /*duration*/,
                             const std::vector<CharacterSlotLogic*>& /*targets*/) {}
  // The lunge: LungeDistance towards the enemy in LungeSeconds and back.
  virtual void DoAttackTween(const CharacterSlotLogic&) {}
  // The death look: avatar and frames dimmed, bars and slots hidden, dead marker shown.
  virtual void DoDeathTween(const CharacterSlotLogic&) {}
  // A floating battle-info line ("<color=#FFFFFF>text</color>").
  virtual void ShowBattleInfo(const CharacterSlotLogic&, const std::string& /*text*/) {}
  virtual void SetHealthBar(const CharacterSlotLogic&, float /*fraction*/) {}
  // Skill slot 0 or 1; the slot shades 1 - progress of itself.
  virtual void SetCDProgress(const CharacterSlotLogic&, int /*slot*/, float /*progress*/) {}

  static constexpr float LungeDistance = 32.0f;
  static constexpr float LungeSeconds = 0.1f;
};
