#pragma once
#include <cstdint>
#include <vector>

#include "core/Attributes.h"
#include "core/ConfigTable.h"
#include "core/Enums.h"

// The enemy teams of the chapter, elite, guard and hero-road modes share how
// one enemy is finished from its base values and how the team pools its
// specials.
namespace EnemyTeam {

inline constexpr int TeamSize = 8;

// The row's "grade" cell: comma-separated grade names.
std::vector<Vandrel::QM::Core::ItemGrade> ReadGrades(const ConfigRow& row);

// An enemy's Health, Attack and Defense from its base values: each is
// multiplied by the grade and class modifiers and by the mode's team
// multiplier of that attribute (none: 1), then raised by what the growth
// systems add at player level lv (absolute, then relative).
Vandrel::QM::Core::AttributeMap ScaledBaseValues(Vandrel::QM::Core::ItemType itemType,
                                                 Vandrel::QM::Core::ItemGrade grade, std::int32_t lv,
                                                 const Vandrel::QM::Core::AttributeMap& baseValues,
                                                 const Vandrel::QM::Core::AttributeMap& teamMultiplier = {});

// One enemy of class and grade: its ScaledBaseValues and random specials of
// its class, level and grade.
Vandrel::QM::Core::HeroAttributes MakeEnemy(Vandrel::QM::Core::ItemType itemType, Vandrel::QM::Core::ItemGrade grade,
                                            std::int32_t lv, const Vandrel::QM::Core::AttributeMap& baseValues,
                                            const Vandrel::QM::Core::AttributeMap& teamMultiplier = {});

// Every enemy fights with the team's summed specials, as the player's heroes
// do with theirs: each special is summed over the team and the sum is set in
// every enemy's attribute map.
void ShareSpecialAttributes(std::vector<Vandrel::QM::Core::HeroAttributes>& team);

}  // namespace EnemyTeam
