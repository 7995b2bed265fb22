#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/Localize.h"

// The text of a UI script, one command a line (see ScriptRunner.h for the
// commands). Pure parsing, without a window, so that it can be tested and fuzzed
// on its own. Every number is checked here, so running a command never meets
// a value it cannot convert.
struct ScriptCommand {
  int line = 0;
  std::string verb;
  std::vector<std::string> args;  // click-text / expect-text: the whole text as one
  std::vector<double> numbers;    // click, drag, frames, wait, count, expect-change: the values of args
};

// Limits of the numeric arguments: far beyond any script, well inside what an
// int frame count and a float coordinate hold.
inline constexpr double kScriptMaxFrames = 1'000'000;
inline constexpr double kScriptMaxWaitSeconds = kScriptMaxFrames / 60;
inline constexpr double kScriptMaxCoordinate = 100'000;
// The largest change a count may be expected to make (a count on screen is an int64).
inline constexpr double kScriptMaxCount = 1e15;

// nullopt, with the message in error, for a line that is not a command.
// text is the line without its comment, trimmed and not empty.
std::optional<ScriptCommand> ParseScriptLine(int line, const std::string& text, std::string& error);

// Every command of a script's text; '#' starts a comment and blank lines are
// skipped. nullopt, with "LINE: message" in error, at the first bad line.
std::optional<std::vector<ScriptCommand>> ParseScript(std::string_view text, std::string& error);

// The language a "language" command names ("english", ...).
std::optional<Localize> ScriptLanguageNamed(const std::string& name);
