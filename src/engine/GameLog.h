#pragma once
#include <functional>
#include <string>
#include <string_view>

// Debug log of the game. Off at start; a sink may be installed (tests, tools).
class GameLog {
 public:
  enum class Level { Info, Error };
  using Sink = std::function<void(Level, std::string_view)>;

  static void Log(std::string_view message);
  static void LogError(std::string_view message);

  static void SetEnabled(bool enabled);
  static bool Enabled();
  // Replaces where messages go; nullptr restores standard error.
  static void SetSink(Sink sink);
};
