#pragma once
#include <string>
#include <vector>

#include "sim/SimFeatures.h"
#include "sim/SimSession.h"
#include "sim/SimSnapshot.h"

namespace Sim {

// The snapshots as CSV: a header line, then one line per snapshot with the
// simulated hours first.
std::string CsvText(const std::vector<Snapshot>& rows);

// A table of the snapshots' fields, one column per snapshot.
std::string SummaryTable(const std::vector<Snapshot>& checkpoints);

// When each feature opened and was first used, in hours of the run, and
// whether the use came within an hour of the opening.
std::string FeatureTable(const FeatureLog& features, double runHours);

// Battles won and lost in each mode.
std::string BattleTable(const BattleCount& battles);

// An SVG chart of the player level, chapter, chest level and elite over the
// hours, each as a share of its maximum.
std::string SvgPlot(const std::vector<Snapshot>& rows, const std::string& title);

}  // namespace Sim
