#pragma once
#include <string>
#include <vector>

#include "sim/SimFeatures.h"
#include "sim/SimSession.h"
#include "sim/SimSnapshot.h"

namespace Sim {

// The snapshots as CSV: a header line, then one line per snapshot with the
// calendar hours first, the player's state, the hours of play and what the
// run did.
std::string CsvText(const std::vector<Snapshot>& rows);

// A table of the snapshots' fields, one column per snapshot, headed in
// calendar hours or days.
std::string SummaryTable(const std::vector<Snapshot>& checkpoints, bool inDays);

// When each feature opened and was first used, in hours of play, and whether
// the use came within an hour of play of the opening.
std::string FeatureTable(const FeatureLog& features, double playedHours);

// Battles won and lost in each mode.
std::string BattleTable(const BattleCount& battles);

// An SVG chart of the player level, chapter, chest level and elite over the
// calendar hours or days, each as a share of its maximum.
std::string SvgPlot(const std::vector<Snapshot>& rows, const std::string& title, bool inDays);

}  // namespace Sim
