/*
 * Collects hits and deaths in the order they are reported, stamped with the seconds since Begin,
 * and turns them into text on request. Each entry holds its own copy of the results, so later
 * changes to a hit do not reach the log.
 */
#include "battle/BattleLog.h"

#include <fmt/format.h>

#include "engine/Engine.h"

// Without this call the origin stays 0 and entries carry the raw clock time.
void BattleLog::Begin() { origin_ = Engine::Frames().NowSeconds(); }

double BattleLog::Now() const { return Engine::Frames().NowSeconds() - origin_; }

void BattleLog::RecordHit(const std::string& attacker, const std::string& defender, const std::string& skill,
                          const DamageInfo& damage, const TriggeredAbilityList& tbas) {
  Entry entry;
  entry.time = Now();
  entry.attacker = attacker;
  entry.defender = defender;
  entry.skill = skill;
  entry.finalDamage = damage.finalDamage();
  entry.isCrit = damage.isCrit;
  entry.isDodge = damage.isDodge;
  entry.isImmute = damage.isImmute;
  entry.abilities = tbas;
  entries.push_back(std::move(entry));
}

void BattleLog::RecordDeath(const std::string& who) {
  Entry entry;
  entry.time = Now();
  // The attacker, skill and abilities stay empty, as ToText prints just the time and name of a
  // death.
  entry.isDeath = true;
  entry.defender = who;
  entries.push_back(std::move(entry));
}

std::string BattleLog::ToText() const {
  std::string text;
  for (const Entry& entry : entries) {
    if (entry.isDeath) {
      text += fmt::format("{:.1f} {} dies\n", entry.time, entry.defender);
      continue;
    }
    text += fmt::format("{:.1f} {} -> {} {} {:.1f}", entry.time, entry.attacker, entry.defender, entry.skill,
                        entry.finalDamage);
    if (entry.isCrit) text += " crit";
    if (entry.isDodge) text += " dodge";
    if (entry.isImmute) text += " immune";
    if (!entry.abilities.empty()) {
      text += " [";
      for (std::size_t i = 0; i < entry.abilities.size(); ++i) {
        if (i > 0) text += ' ';
        // The ability's value is kept in the entry but not printed.
        text += Vandrel::QM::Core::EnumText(entry.abilities[i].first);
      }
      text += ']';
    }
    text += '\n';
  }
  return text;
}
