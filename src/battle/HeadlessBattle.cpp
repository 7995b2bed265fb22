/*
 * Plays whole battles without a screen. One part copies the player's equipped heroes into an enemy
 * team; the other sets a director up, ticks the frame scheduler by hand until the result panel
 * shows or the deadline passes, and reads the outcome off the director.
 */
#include "battle/HeadlessBattle.h"

#include "battle/UIBattleDirector.h"
#include "core/ItemHelper.h"
#include "engine/Engine.h"
#include "player/PlayerManager.h"

using Vandrel::QM::Core::AttributeType;
using Vandrel::QM::Core::ItemHelper;

std::vector<BattleModeRules::HeroAttributes> MirrorBattleRules::EnemyTeam() const {
  const PlayerManager& player = *PlayerManager::Instance();
  const auto& team = player.PlayerAttributes().allAttributes;
  std::vector<HeroAttributes> copies;
  for (const auto itemType : ItemHelper::HeroItemTypes) {
    const auto item = player.GetPartItem(itemType);
    if (!item || !item->heroAttributes) continue;
    HeroAttributes copy = *item->heroAttributes;
    // The team map replaces the copy's own values, so base values are added from the item: team
    // 100 and hero 20 give 120.
    copy.allAttributes = team;
    for (const AttributeType base : ItemHelper::BaseAttributeTypes) {
      copy.allAttributes[base] += item->heroAttributes->GetAttribute(base);
    }
    copies.push_back(std::move(copy));
  }
  return copies;
}

namespace HeadlessBattle {

Outcome Run(UIBattleDirector& director, Vandrel::QM::Core::BattleMode battleMode, double maxSeconds) {
  Engine::Scheduler& frames = Engine::Frames();
  director.isShown = true;
  director.Initialize(battleMode);
  Outcome outcome;
  outcome.noEnemyTeam = director.enemyCharacters.empty();
  // Adding the start delay keeps it out of maxSeconds: 60 puts the deadline 62 s after set-up.
  const double deadline = frames.NowSeconds() + UIBattleDirector::StartBattleDelay + maxSeconds;
  while (!director.battleResult.isShown && frames.NowSeconds() < deadline) frames.Tick(FrameTicks);
  outcome.win = director.battleResult.isShown && director.battleResult.isWin;
  outcome.timedOut = !director.isBattleOver;
  // A battle cut off by the deadline has no end time yet.
  const double end = director.isBattleOver ? director.battleOverTime : frames.NowSeconds();
  outcome.battleSeconds = end - director.battleStartTime;
  outcome.heroesAlive = static_cast<int>(director.playerCharacters.size());
  outcome.enemiesAlive = static_cast<int>(director.enemyCharacters.size());
  return outcome;
}

}  // namespace HeadlessBattle
