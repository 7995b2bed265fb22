#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Sim {

// When the simulated player has the game open.
enum class ScheduleKind { Nonstop, Daily, Casual };

inline constexpr const char* NonstopScheduleName = "nonstop";
inline constexpr const char* DailyScheduleName = "daily";
inline constexpr const char* CasualScheduleName = "casual";

std::vector<std::string> ScheduleNames();
std::optional<ScheduleKind> ParseSchedule(const std::string& name);
const char* ScheduleName(ScheduleKind kind);

// One stretch of play, in microseconds of calendar time since the run's start.
struct Sitting {
  std::int64_t from = 0;
  std::int64_t to = 0;
};

// The sittings of a run of runMicros from startUnixMicros: the whole run for
// nonstop, else the schedule's windows of local time on every day, cut to
// the run.
std::vector<Sitting> Sittings(ScheduleKind kind, std::int64_t startUnixMicros, std::int64_t runMicros);

}  // namespace Sim
