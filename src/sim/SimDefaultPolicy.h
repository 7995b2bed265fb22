#pragma once
#include "sim/SimPolicy.h"
#include "sim/SimWall.h"

namespace Sim {

// A sensible player. Every round it claims finished missions, opens its
// chests, buys treasure orders and upgrades, grows the jewels, runes, badges
// and relics, spends gems in the store above what it saves for the next
// jewel table or relic slot, and then fights one battle: the day's and
// week's limited modes first (elite, guard, hero road, arena), else the
// chapter, else a farm of the last elite level; with nothing to fight it waits.
class DefaultPolicy final : public Policy {
 public:
  void PlayRound(Session& session) override;

 private:
  void Housekeeping(Session& session);
  bool FightOneBattle(Session& session);

  Wall chapterWall_;
  Wall eliteWall_;
  Wall guardWall_;
  Wall heroRoadWall_;
};

}  // namespace Sim
