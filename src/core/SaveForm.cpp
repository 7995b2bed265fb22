/*
 * Logs repaired and dropped save data and counts both in one running total, which is never reset,
 * so callers compare RepairCount before and after a read.
 */
#include "core/SaveForm.h"

#include <fmt/format.h>

#include "engine/GameLog.h"

namespace {
std::uint64_t repairs = 0;
}

void ReportRepair(const char* what, const char* field, const std::string& read, const std::string& repaired) {
  ++repairs;
  GameLog::LogError(fmt::format("save: \"{}\" of {} was {}, a value the rules never produce; it is now {}", field, what,
                                read, repaired));
}

void ReportDropped(const std::string& message) {
  ++repairs;
  GameLog::LogError(message);
}

std::uint64_t RepairCount() { return repairs; }
