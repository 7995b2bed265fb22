/*
 * Passes messages to the installed sink, or to standard error without one, and drops them while
 * logging is off. The switch and the sink are shared by the whole process.
 */
#include "engine/GameLog.h"

#include <cstdio>

namespace {
bool gEnabled = false;
GameLog::Sink gSink;

void Emit(GameLog::Level level, std::string_view message) {
  if (!gEnabled) return;
  if (gSink) {
    gSink(level, message);
    return;
  }
  // A string_view need not end in a null, so its length is passed along.
  std::fprintf(stderr, "%s%.*s\n", level == GameLog::Level::Error ? "error: " : "", static_cast<int>(message.size()),
               message.data());
}
}  // namespace

void GameLog::Log(std::string_view message) { Emit(Level::Info, message); }
void GameLog::LogError(std::string_view message) { Emit(Level::Error, message); }
void GameLog::SetEnabled(bool enabled) { gEnabled = enabled; }
bool GameLog::Enabled() { return gEnabled; }
void GameLog::SetSink(Sink sink) { gSink = std::move(sink); }
