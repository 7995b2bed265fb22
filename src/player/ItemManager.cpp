/*
 * Computes the hero team's attributes from the equipped items and the growth totals. Item values
 * are summed first, flat growth bonuses are then added once per item, and percentages scale the
 * result last. With heroes of 100 and 200 Health, a flat bonus of 10 and HealthPercent 0.5, the
 * team sum is (300 + 10 * 2) * 1.5 = 480.
 */
#include "player/ItemManager.h"

#include <fmt/format.h>

#include "core/EnumNames.h"
#include "core/ItemHelper.h"
#include "core/JsonConventions.h"
#include "engine/GameLog.h"

using namespace Vandrel::QM::Core;

namespace {

void AddContribution(AttributeMap& target, const AttributeMap& contribution) {
  // An attribute the target lacks starts at 0 before the value is added.
  for (const auto& [type, value] : contribution) target[type] += value;
}

void LogSummary(const CharacterAttributes& team, std::size_t itemCount) {
  // Leaving on an empty team also keeps the averages below from dividing by zero.
  if (!GameLog::Enabled() || itemCount == 0) return;
  const float n = static_cast<float>(itemCount);
  GameLog::Log(fmt::format("Team of {}: average Health {:.1f} Attack {:.1f} Defense {:.1f}; Attack/Health {:.3f}",
                           itemCount, team.TeamHealth() / n, team.TeamAttack() / n, team.TeamDefense() / n,
                           team.TeamHealth() > 0.0f ? team.TeamAttack() / team.TeamHealth() : 0.0f));
}

}  // namespace

// 32-bit float arithmetic in this order: each hero's flat bonus is added once
// per equipped item, then the team sums are scaled by the percentages.
CharacterAttributes ItemManager::GetRecalculatedAttributes(const GrowthContributions& growth) const {
  CharacterAttributes team;
  for (const auto& [slot, item] : equipedItems) {
    // The item is dereferenced unchecked, so the map must hold no null entry; an empty slot has no
    // entry at all.
    for (const auto& [type, value] : item->itemAttributes().allAttributes) {
      team.allAttributes[type] += value;
      if (type == AttributeType::Health || type == AttributeType::Attack || type == AttributeType::Defense) {
        team.teamSumBaseAttributes[type] += value;
      }
    }
  }
  // The heroes' own base values live only in the team sums.
  for (const AttributeType type : ItemHelper::BaseAttributeTypes) team.allAttributes[type] = 0.0f;

  AddContribution(team.allAttributes, growth.jewel);
  AddContribution(team.allAttributes, growth.badge);
  AddContribution(team.allAttributes, growth.rune);

  const float itemCount = static_cast<float>(equipedItems.size());
  for (const AttributeType type : ItemHelper::BaseAttributeTypes) {
    // With nothing equipped the count is 0, so flat bonuses add nothing to the team sums.
    team.teamSumBaseAttributes[type] += team.allAttributes[type] * itemCount;
  }
  // Percentages are fractions, and those of items and growth are summed before this single
  // scaling: 0.1 and 0.2 give a factor of 1.3, and none gives 1.
  team.teamSumBaseAttributes[AttributeType::Health] *= team.allAttributes[AttributeType::HealthPercent] + 1.0f;
  team.teamSumBaseAttributes[AttributeType::Attack] *= team.allAttributes[AttributeType::AttackPercent] + 1.0f;
  team.teamSumBaseAttributes[AttributeType::Defense] *= team.allAttributes[AttributeType::DefensePercent] + 1.0f;

  LogSummary(team, equipedItems.size());
  return team;
}
