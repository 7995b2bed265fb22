/*
 * Turns a run's snapshots, feature times and battle counts into text: CSV, fixed-width tables and
 * an SVG chart. Each public function builds one string and leaves writing it out to the caller.
 * The CSV and the summary table both walk the SnapshotFields and RunFields lists, so a field added
 * there appears in both. Snapshots carry hours while the feature log carries seconds, so feature
 * times are converted here.
 */
#include "sim/SimReport.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "core/ConfigLoader.h"
#include "core/EnumNames.h"

using Vandrel::QM::Core::EnumText;

namespace Sim {
namespace {

// The header of FeatureTable spells this out as "1 h", so the two must change together.
constexpr double UseWithinHours = 1.0;
// Widths are minimums: a longer label is not cut but pushes its row's columns to the right.
constexpr int LabelWidth = 24;
constexpr int ColumnWidth = 11;
constexpr double HoursPerDay = 24.0;

std::string Hours(double hours) { return fmt::format("{:.3f}", hours); }

// Takes seconds and prints hours: 5400 becomes "1.50", and a time that never came becomes a dash.
std::string OptionalHours(const std::optional<double>& seconds) {
  return seconds ? fmt::format("{:.2f}", *seconds / 3600.0) : "-";
}

struct Series {
  const char* label;
  const char* colour;
  // A pointer to member, so that one loop in SvgPlot can read a different field for each line.
  std::int64_t Snapshot::*member;
  // The value drawn at 100%; SvgPlot divides by it, so it must not be zero.
  double maximum;
};

// The labels repeat the maximums as text and must be kept in step with the ConfigLoader constants
// beside them.
constexpr std::array<Series, 4> kSeries{{
    {"player level (of 100)", "#1f77b4", &Snapshot::playerLevel, ConfigLoader::MaxPlayerLv},
    {"chapter levels passed (of 500)", "#d62728", &Snapshot::chapter, ConfigLoader::ChapterModeLevelCount},
    {"chest level (of 30)", "#2ca02c", &Snapshot::chestLevel, ConfigLoader::MaxTreasureLv},
    {"elite levels passed (of 20)", "#9467bd", &Snapshot::elite, ConfigLoader::EliteModeLevelCount},
}};

// Works on one character at a time, so the ampersand of an entity just written is not escaped
// again.
std::string XmlEscaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

std::string CsvText(const std::vector<Snapshot>& rows) {
  std::string text = "hours";
  for (const SnapshotField& field : SnapshotFields()) text += fmt::format(",{}", field.name);
  text += ",active_hours";
  for (const SnapshotField& field : RunFields()) text += fmt::format(",{}", field.name);
  text += '\n';
  // Each row must visit the lists in the same order as the header above, or values land under the
  // wrong names.
  for (const Snapshot& row : rows) {
    text += Hours(row.hours);
    for (const SnapshotField& field : SnapshotFields()) text += fmt::format(",{}", row.*field.member);
    text += ',' + Hours(row.activeHours);
    for (const SnapshotField& field : RunFields()) text += fmt::format(",{}", row.*field.member);
    text += '\n';
  }
  return text;
}

std::string SummaryTable(const std::vector<Snapshot>& checkpoints, bool inDays) {
  std::string text = fmt::format("{:<{}}", "after", LabelWidth);
  for (const Snapshot& s : checkpoints) {
    // In days, 36 hours is headed "day 1.5".
    const std::string when = inDays ? fmt::format("day {:.3g}", s.hours / HoursPerDay) : fmt::format("{:g} h", s.hours);
    text += fmt::format("{:>{}}", when, ColumnWidth);
  }
  text += '\n';
  text += fmt::format("{:<{}}", "hours of play", LabelWidth);
  for (const Snapshot& s : checkpoints) text += fmt::format("{:>{}.1f}", s.activeHours, ColumnWidth);
  text += '\n';
  // The braces need both lists to have the same type; the player's state comes first, then what
  // the run did.
  for (const auto fields : {SnapshotFields(), RunFields()}) {
    for (const SnapshotField& field : fields) {
      text += fmt::format("{:<{}}", field.label, LabelWidth);
      for (const Snapshot& s : checkpoints) text += fmt::format("{:>{}}", s.*field.member, ColumnWidth);
      text += '\n';
    }
  }
  return text;
}

std::string FeatureTable(const FeatureLog& features, double playedHours) {
  std::string text = fmt::format("{:<16}{:>12}{:>12}{:>12}   {}\n", "feature", "opens at", "opened (h)", "first use",
                                 "used within 1 h");
  for (std::size_t i = 0; i < FeatureCount; ++i) {
    const auto feature = static_cast<Feature>(i);
    const FeatureInfo& info = Info(feature);
    const FeatureLog::Times& times = features.Of(feature);
    std::string verdict = "-";
    if (times.unlockedAt) {
      // In hours of play: a feature opened at 1800 seconds has its deadline at 1.5, and a first
      // use at 5400 seconds still counts as in time.
      const double deadline = *times.unlockedAt / 3600.0 + UseWithinHours;
      if (times.firstUsedAt && *times.firstUsedAt / 3600.0 <= deadline) {
        verdict = "yes";
      } else if (deadline <= playedHours) {
        verdict = times.firstUsedAt ? "no (late)" : "no (never)";
      } else {
        // The run ended before the deadline, so the question is still open: with a deadline of 1.5
        // hours and 1.2 played, neither yes nor no would be fair.
        verdict = "not yet";
      }
    }
    const std::string opensAt = info.unlockLv ? fmt::format("level {}", *info.unlockLv) : "an entry";
    text += fmt::format("{:<16}{:>12}{:>12}{:>12}   {}\n", info.name, opensAt, OptionalHours(times.unlockedAt),
                        OptionalHours(times.firstUsedAt), verdict);
  }
  return text;
}

std::string BattleTable(const BattleCount& battles) {
  std::string text = fmt::format("{:<16}{:>10}{:>10}\n", "battles", "won", "lost");
  // BattleCount::Add creates a mode's entry on its first counted battle, so a mode without one has
  // no row.
  for (const auto& [mode, tally] : battles.byMode) {
    text += fmt::format("{:<16}{:>10}{:>10}\n", EnumText(mode), tally.won, tally.lost);
  }
  return text;
}

std::string SvgPlot(const std::vector<Snapshot>& rows, const std::string& title, bool inDays) {
  // The wide right margin holds the legend; the plot area comes out at 580 by 410.
  constexpr double width = 900, height = 520, left = 70, right = 250, top = 50, bottom = 60;
  const double plotW = width - left - right;
  const double plotH = height - top - bottom;
  const double unit = inDays ? HoursPerDay : 1.0;
  // Keeps the divisor in x above zero when there are no rows or the last one is at hour 0. The
  // last row sets the scale, so rows must be in time order.
  const double lastTime = rows.empty() ? 1.0 : std::max(rows.back().hours / unit, 1e-9);
  const auto x = [&](double time) { return left + plotW * time / lastTime; };
  // SVG's y grows downwards, so the share is turned over: 0.25 gives 50 + 410 * 0.75 = 357.5.
  // Shares outside 0 to 1 are drawn on the border.
  const auto y = [&](double share) { return top + plotH * (1.0 - std::clamp(share, 0.0, 1.0)); };

  std::string svg = fmt::format(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\" "
      "font-family=\"sans-serif\" font-size=\"13\">\n"
      "<rect width=\"{0}\" height=\"{1}\" fill=\"white\"/>\n"
      "<text x=\"{2}\" y=\"28\" font-size=\"16\">{3}</text>\n",
      width, height, left, XmlEscaped(title));
  for (int step = 0; step <= 10; ++step) {  // share grid
    const double gy = y(step / 10.0);
    svg += fmt::format("<line x1=\"{}\" y1=\"{:.1f}\" x2=\"{}\" y2=\"{:.1f}\" stroke=\"#e0e0e0\"/>\n", left, gy,
                       left + plotW, gy);
    svg += fmt::format("<text x=\"{}\" y=\"{:.1f}\" text-anchor=\"end\">{}%</text>\n", left - 6, gy + 4, step * 10);
  }
  const int timeTicks = 10;
  for (int step = 0; step <= timeTicks; ++step) {
    const double time = lastTime * step / timeTicks;
    svg += fmt::format("<text x=\"{:.1f}\" y=\"{}\" text-anchor=\"middle\">{:.3g}</text>\n", x(time), top + plotH + 18,
                       time);
  }
  svg += fmt::format(
      "<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"none\" stroke=\"#444\"/>\n"
      "<text x=\"{}\" y=\"{}\" text-anchor=\"middle\">{}</text>\n",
      left, top, plotW, plotH, left + plotW / 2, height - 18, inDays ? "calendar days" : "simulated hours");
  for (std::size_t i = 0; i < kSeries.size(); ++i) {
    const Series& series = kSeries[i];
    std::string points;
    for (const Snapshot& row : rows) {
      const double share = static_cast<double>(row.*series.member) / series.maximum;
      points += fmt::format("{:.1f},{:.1f} ", x(row.hours / unit), y(share));
    }
    svg += fmt::format("<polyline fill=\"none\" stroke=\"{}\" stroke-width=\"2\" points=\"{}\"/>\n", series.colour,
                       points);
    // Stacks the legend 22 units apart beside the plot: 70, 92, 114 and 136.
    const double ly = top + 20 + 22.0 * static_cast<double>(i);
    svg += fmt::format(
        "<line x1=\"{0}\" y1=\"{1}\" x2=\"{2}\" y2=\"{1}\" stroke=\"{3}\" stroke-width=\"3\"/>\n"
        "<text x=\"{4}\" y=\"{5}\">{6}</text>\n",
        left + plotW + 15, ly, left + plotW + 40, series.colour, left + plotW + 46, ly + 4, XmlEscaped(series.label));
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace Sim
