#pragma once
#include <string>
#include <vector>

#include "battle/BattleCalculater.h"

// An optional record of a battle: every hit with what it set off and every
// death, with the battle time at which it happened. Tests compare its text
// for fixed-seed battles; the command-line tool prints it.
class BattleLog {
 public:
  struct Entry {
    double time = 0.0;  // seconds since the fight started
    bool isDeath = false;
    std::string attacker;  // "-" for a hit without an attacker (a curse tick)
    std::string defender;  // the hit's defender, or who died
    std::string skill;     // what dealt the hit
    float finalDamage = 0.0f;
    bool isCrit = false;
    bool isDodge = false;
    bool isImmute = false;
    TriggeredAbilityList abilities;
  };

  // The fight starts now: later entries count their time from here.
  void Begin();
  void RecordHit(const std::string& attacker, const std::string& defender, const std::string& skill,
                 const DamageInfo& damage, const TriggeredAbilityList& tbas);
  void RecordDeath(const std::string& who);

  // One line per entry, numbers with one decimal, for example
  // "2.5 P-Mage -> E3-Hunter NormalAttack 118.0 crit [Crit]" and "9.1 E3-Hunter dies".
  std::string ToText() const;

  std::vector<Entry> entries;

 private:
  double Now() const;
  double origin_ = 0.0;
};
