#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "sim/SimPolicy.h"
#include "sim/SimWall.h"

class FakePlayer;

namespace Sim {

// The arena opponent a player challenges among those offered: the strongest
// whose level is not above its own (a fair fight, where the weakest would be
// a sure one once it outgrows the ladder), else the weakest; none when none
// is offered.
std::shared_ptr<FakePlayer> ArenaOpponent(const std::vector<std::shared_ptr<FakePlayer>>& offered,
                                          std::int32_t playerLevel);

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
  [[nodiscard]] bool FightOneBattle(Session& session);

  Wall chapterWall_;
  Wall eliteWall_;
  Wall guardWall_;
  Wall heroRoadWall_;
};

}  // namespace Sim
