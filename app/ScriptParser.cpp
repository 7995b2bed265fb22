/*
 * Turns the text of a script into ScriptCommands with checked arguments and keeps no state between
 * calls. ParseScript walks the lines, drops comments and blanks, and hands the rest to
 * ParseScriptLine, which cuts off the verb and picks how the remainder is read: as one whole text,
 * by a row of kShapes, or by a branch of its own. Numeric arguments are also appended to
 * command.numbers in argument order, and the runner later picks them out by position. The first
 * bad line ends the parse with a message.
 */
#include "ScriptParser.h"

#include <cmath>
#include <sstream>

namespace {

// Text of nothing but whitespace comes back empty. Since \r is stripped too, a script with CRLF
// line ends parses like one with LF.
std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// Takes off one matching pair of quotes, so a text can keep spaces at its ends. The size check
// stops a single quote mark from counting as both ends.
std::string Unquote(std::string text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
  return text;
}

bool ToNumber(const std::string& text, double& value) {
  try {
    std::size_t used = 0;
    value = std::stod(text, &used);
    // std::stod stops at the first character it can't use, so "12px" is refused by the length
    // check. It also accepts "inf" and "nan", which the finite check refuses; text without a
    // number, or one out of range, throws instead.
    return used == text.size() && std::isfinite(value);
  } catch (const std::exception&) {
    return false;
  }
}

// The form of a verb whose arguments are all numbers. With numbers at 0, max and whole are not
// looked at and any argument is an error.
struct Shape {
  const char* verb;
  std::size_t numbers;  // how many numeric arguments
  double max;           // the largest value each may have
  bool whole;
  const char* usage;
};
constexpr Shape kShapes[] = {
    {"click", 2, kScriptMaxCoordinate, false, "click X Y"},
    {"hover", 2, kScriptMaxCoordinate, false, "hover X Y"},
    {"drag", 4, kScriptMaxCoordinate, false, "drag X1 Y1 X2 Y2"},
    {"frames", 1, kScriptMaxFrames, true, "frames N"},
    {"wait", 1, kScriptMaxWaitSeconds, false, "wait SECONDS"},
    {"quit", 0, 0, false, "quit"},
    {"check-layout", 0, 0, false, "check-layout"},
};

// On failure command.numbers may be partly filled; the caller then drops the command. Both bounds
// are inclusive, so 0 and max themselves pass.
bool ReadNumbers(const Shape& shape, ScriptCommand& command) {
  if (command.args.size() != shape.numbers) return false;
  for (const std::string& arg : command.args) {
    double value = 0;
    if (!ToNumber(arg, value) || value < 0 || value > shape.max) return false;
    if (shape.whole && value != std::floor(value)) return false;
    command.numbers.push_back(value);
  }
  return true;
}

// The coordinates from args[first] on, into numbers.
bool ReadPoint(ScriptCommand& command, std::size_t first) {
  // Reads two arguments without checking that they exist, so the caller must check the size of
  // args first.
  for (std::size_t i = first; i < first + 2; ++i) {
    double value = 0;
    if (!ToNumber(command.args[i], value) || value < 0 || value > kScriptMaxCoordinate) return false;
    command.numbers.push_back(value);
  }
  return true;
}

// The optional fourth argument of count: which number of the text, from 1 (the first, when left out).
bool ReadIndex(ScriptCommand& command) {
  // Pushed even when the argument is left out, so numbers[2] of a count command can be read
  // without a check.
  double value = 1;
  if (command.args.size() == 4 &&
      (!ToNumber(command.args[3], value) || value < 1 || value > kScriptMaxCoordinate || value != std::floor(value))) {
    return false;
  }
  command.numbers.push_back(value);
  return true;
}

// "+3", "-2": the number; "+price", "-price": a sign and a count's name, kept in args; "up", "down": any rise or fall.
bool ReadDelta(ScriptCommand& command) {
  // Numbers stays empty for "up", "down" and a name, and that is how ExpectChange tells "+price"
  // from "+3". "-2" is read as 2 and stored as -2.
  const std::string& delta = command.args[1];
  if (delta == "up" || delta == "down") return true;
  if (delta.size() < 2 || (delta[0] != '+' && delta[0] != '-')) return false;
  double value = 0;
  if (ToNumber(delta.substr(1), value)) {
    if (value > kScriptMaxCount || value != std::floor(value)) return false;
    command.numbers.push_back(delta[0] == '-' ? -value : value);
  }
  return true;
}

}  // namespace

// Names match exactly, in lower case. The parser checks with this function and the runner converts
// with it, so a name that parsed also converts.
std::optional<Localize> ScriptLanguageNamed(const std::string& name) {
  if (name == "english") return Localize::English;
  if (name == "chinese") return Localize::Chinese;
  if (name == "traditionalchinese") return Localize::TraditionalChinese;
  return std::nullopt;
}

std::optional<ScriptCommand> ParseScriptLine(int line, const std::string& text, std::string& error) {
  ScriptCommand command;
  command.line = line;
  const auto space = text.find_first_of(" \t");
  command.verb = text.substr(0, space);
  const std::string rest = space == std::string::npos ? std::string() : Trim(text.substr(space));
  // These verbs take the rest of the line before it is split into words, so the spaces inside a
  // label survive: click-text Buy now gives the one argument "Buy now".
  if (command.verb == "click-text" || command.verb == "expect-text" || command.verb == "expect-no-text" ||
      command.verb == "click-id") {
    const std::string wanted = Unquote(rest);
    // A pair of quotes with nothing between them is refused too: an empty text would be found in
    // every text on screen.
    if (wanted.empty()) {
      error = command.verb + " needs a text";
      return std::nullopt;
    }
    command.args = {wanted};
    return command;
  }
  std::istringstream words(rest);
  for (std::string word; words >> word;) command.args.push_back(word);

  for (const Shape& shape : kShapes) {
    if (command.verb != shape.verb) continue;
    if (!ReadNumbers(shape, command)) {
      error = std::string("expected: ") + shape.usage;
      return std::nullopt;
    }
    return command;
  }
  if (command.verb == "shot") {
    if (command.args.size() != 1) {
      error = "expected: shot FILE.png";
      return std::nullopt;
    }
    return command;
  }
  if (command.verb == "check-taps") {
    if (command.args.size() != 1) {
      error = "expected: check-taps SCREEN";
      return std::nullopt;
    }
    return command;
  }
  if (command.verb == "untapped") {
    // The name is the rest of the line: a label may have spaces.
    if (command.args.size() < 2) {
      error = "expected: untapped SCREEN NAME";
      return std::nullopt;
    }
    // rest is trimmed and starts with the first word, so cutting that word's length leaves the
    // name: "Shop  big chest" gives "Shop" and "big chest".
    command.args = {command.args[0], Trim(rest.substr(command.args[0].size()))};
    return command;
  }
  if (command.verb == "expect-screens") {
    if (command.args.empty()) {
      error = "expected: expect-screens NAME...";
      return std::nullopt;
    }
    return command;
  }
  if (command.verb == "count") {
    // The order matters: the size check guards the indexing in ReadPoint, and ReadPoint before
    // ReadIndex makes numbers X, Y, N.
    if (command.args.size() < 3 || command.args.size() > 4 || !ReadPoint(command, 1) || !ReadIndex(command)) {
      error = "expected: count NAME X Y [N]";
      return std::nullopt;
    }
    return command;
  }
  if (command.verb == "expect-change") {
    if (command.args.size() != 2 || !ReadDelta(command)) {
      error = "expected: expect-change NAME +N|-N|+NAME|-NAME|up|down";
      return std::nullopt;
    }
    return command;
  }
  if (command.verb == "language") {
    if (command.args.size() != 1 || !ScriptLanguageNamed(command.args[0])) {
      error = "expected: language english|chinese|traditionalchinese";
      return std::nullopt;
    }
    return command;
  }
  error = "unknown command \"" + command.verb + "\"";
  return std::nullopt;
}

std::optional<std::vector<ScriptCommand>> ParseScript(std::string_view text, std::string& error) {
  std::vector<ScriptCommand> commands;
  std::istringstream in{std::string(text)};
  std::string lineText;
  for (int line = 1; std::getline(in, lineText); ++line) {
    // The cut is made before quotes are looked at, so a '#' inside a quoted text starts a comment
    // as well.
    const auto hash = lineText.find('#');
    const std::string body = Trim(hash == std::string::npos ? lineText : lineText.substr(0, hash));
    if (body.empty()) continue;
    auto command = ParseScriptLine(line, body, error);
    if (!command) {
      error = std::to_string(line) + ": " + error;
      return std::nullopt;
    }
    commands.push_back(std::move(*command));
  }
  // A script without commands gives an empty list, not nullopt, and the runner finishes it
  // successfully.
  return commands;
}
