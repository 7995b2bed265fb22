#include "ScriptParser.h"

#include <cmath>
#include <sstream>

namespace {

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

std::string Unquote(std::string text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
  return text;
}

bool ToNumber(const std::string& text, double& value) {
  try {
    std::size_t used = 0;
    value = std::stod(text, &used);
    return used == text.size() && std::isfinite(value);
  } catch (const std::exception&) {
    return false;
  }
}

struct Shape {
  const char* verb;
  std::size_t numbers;  // how many numeric arguments
  double max;           // the largest value each may have
  bool whole;
  const char* usage;
};
constexpr Shape kShapes[] = {
    {"click", 2, kScriptMaxCoordinate, false, "click X Y"},
    {"drag", 4, kScriptMaxCoordinate, false, "drag X1 Y1 X2 Y2"},
    {"frames", 1, kScriptMaxFrames, true, "frames N"},
    {"wait", 1, kScriptMaxWaitSeconds, false, "wait SECONDS"},
    {"quit", 0, 0, false, "quit"},
    {"check-layout", 0, 0, false, "check-layout"},
};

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

}  // namespace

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
  if (command.verb == "click-text" || command.verb == "expect-text" || command.verb == "expect-no-text") {
    const std::string wanted = Unquote(rest);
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
  return commands;
}
