/*
 * Turns a schedule into the stretches of play of one run. Sittings steps through local days from
 * the start's date, fixes each day's windows to instants with LocalInstant and cuts them to the
 * run. Instants are Unix microseconds inside, while the result counts from the run's start.
 */
#include "sim/SimSchedule.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <span>

namespace Sim {
namespace {

constexpr std::int64_t MicrosPerSecond = 1'000'000;

// A window of local time, in minutes after midnight.
struct Window {
  int from;
  int to;
};

// Windows are in time order and do not overlap, which gives the sittings the same order.
constexpr std::array<Window, 3> DailyWindows{
    {{8 * 60, 8 * 60 + 20}, {12 * 60 + 30, 12 * 60 + 50}, {20 * 60, 21 * 60 + 20}}};
constexpr std::array<Window, 2> CasualWindows{{{12 * 60 + 30, 12 * 60 + 45}, {20 * 60, 20 * 60 + 15}}};

std::span<const Window> WindowsOf(ScheduleKind kind) {
  if (kind == ScheduleKind::Daily) return DailyWindows;
  if (kind == ScheduleKind::Casual) return CasualWindows;
  return {};
}

// The instant of a local date's midnight plus some minutes (through mktime, so
// a change of the clocks is followed).
std::int64_t LocalInstant(std::tm day, int minutes) {
  day.tm_hour = minutes / 60;
  day.tm_min = minutes % 60;
  day.tm_sec = 0;
  // Lets mktime work out whether summer time applies on that date. It adjusts only this copy of
  // the day, not the caller's.
  day.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&day)) * MicrosPerSecond;
}

}  // namespace

std::vector<std::string> ScheduleNames() { return {NonstopScheduleName, DailyScheduleName, CasualScheduleName}; }

std::optional<ScheduleKind> ParseSchedule(const std::string& name) {
  for (const ScheduleKind kind : {ScheduleKind::Nonstop, ScheduleKind::Daily, ScheduleKind::Casual}) {
    if (name == ScheduleName(kind)) return kind;
  }
  return std::nullopt;
}

const char* ScheduleName(ScheduleKind kind) {
  switch (kind) {
    case ScheduleKind::Daily: return DailyScheduleName;
    case ScheduleKind::Casual: return CasualScheduleName;
    default: return NonstopScheduleName;
  }
}

std::vector<Sitting> Sittings(ScheduleKind kind, std::int64_t startUnixMicros, std::int64_t runMicros) {
  if (kind == ScheduleKind::Nonstop) return {{0, runMicros}};
  std::vector<Sitting> sittings;
  const std::int64_t end = startUnixMicros + runMicros;
  auto seconds = static_cast<std::time_t>(startUnixMicros / MicrosPerSecond);
  std::tm day{};
  localtime_r(&seconds, &day);
  for (;; ++day.tm_mday) {  // mktime carries the day into the month and year
    // Once a day's midnight is at or past the end, no later window can fall within the run.
    if (LocalInstant(day, 0) >= end) break;
    for (const Window& window : WindowsOf(kind)) {
      const std::int64_t from = std::max(LocalInstant(day, window.from), startUnixMicros);
      const std::int64_t to = std::min(LocalInstant(day, window.to), end);
      // Drops windows outside the run. A daily run starting at 12:40 loses the 8:00 window and
      // keeps minutes 0 to 10 of the 12:30 one.
      if (from < to) sittings.push_back({from - startUnixMicros, to - startUnixMicros});
    }
  }
  return sittings;
}

}  // namespace Sim
