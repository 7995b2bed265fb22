#include "ScriptRunner.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "Screenshot.h"
#include "support/LanguageSetting.h"

namespace {

constexpr int kClickFrames = 2;  // the tap frame and one that draws its result
constexpr int kDragMoves = 10;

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

std::optional<Localize> LanguageNamed(const std::string& name) {
  if (name == "english") return Localize::English;
  if (name == "chinese") return Localize::Chinese;
  if (name == "traditionalchinese") return Localize::TraditionalChinese;
  return std::nullopt;
}

ImVec2 Point(const std::vector<std::string>& args, std::size_t first) {
  return {static_cast<float>(std::stod(args[first])), static_cast<float>(std::stod(args[first + 1]))};
}

}  // namespace

std::optional<ScriptRunner> ScriptRunner::Load(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read the script " + path;
    return std::nullopt;
  }
  ScriptRunner runner;
  runner.path_ = path;
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    const auto hash = text.find('#');
    const std::string body = Trim(hash == std::string::npos ? text : text.substr(0, hash));
    if (body.empty()) continue;
    auto command = Parse(line, body, error);
    if (!command) {
      error = path + ":" + std::to_string(line) + ": " + error;
      return std::nullopt;
    }
    runner.commands_.push_back(std::move(*command));
  }
  return runner;
}

std::optional<ScriptRunner::Command> ScriptRunner::Parse(int line, const std::string& text, std::string& error) {
  Command command;
  command.line = line;
  const auto space = text.find_first_of(" \t");
  command.verb = text.substr(0, space);
  const std::string rest = space == std::string::npos ? std::string() : Trim(text.substr(space));
  if (command.verb == "click-text" || command.verb == "expect-text") {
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

  struct Shape {
    const char* verb;
    std::size_t numbers;  // how many numeric arguments
    const char* usage;
  };
  static constexpr Shape kShapes[] = {
      {"click", 2, "click X Y"},         {"drag", 4, "drag X1 Y1 X2 Y2"}, {"frames", 1, "frames N"},
      {"wait", 1, "wait SECONDS"},       {"quit", 0, "quit"},
  };
  for (const Shape& shape : kShapes) {
    if (command.verb != shape.verb) continue;
    bool ok = command.args.size() == shape.numbers;
    for (std::size_t i = 0; ok && i < command.args.size(); ++i) {
      double value = 0;
      ok = ToNumber(command.args[i], value) && value >= 0;
      if (ok && command.verb == "frames") ok = value == std::floor(value);
    }
    if (!ok) {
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
    if (command.args.size() != 1 || !LanguageNamed(command.args[0])) {
      error = "expected: language english|chinese|traditionalchinese";
      return std::nullopt;
    }
    return command;
  }
  error = "unknown command \"" + command.verb + "\"";
  return std::nullopt;
}

void ScriptRunner::RunFrames(int count, std::vector<Input> inputs) {
  framesLeft_ = count;
  frameIndex_ = 0;
  inputs_ = std::move(inputs);
}

void ScriptRunner::BeforeFrame(ui::Ui& ui) {
  if (framesLeft_ <= 0) return;
  for (const Input& input : inputs_) {
    if (input.frame != frameIndex_) continue;
    if (input.kind == Input::Down) ui.PointerDown(input.p);
    if (input.kind == Input::Move) ui.PointerMove(input.p);
    if (input.kind == Input::Up) ui.PointerUp(input.p);
  }
  ++frameIndex_;
  --framesLeft_;
}

ScriptRunner::Status ScriptRunner::AfterFrame(const ui::Ui& ui, const FrameSource& frame) {
  while (framesLeft_ <= 0) {
    if (next_ >= commands_.size()) return Status::Finished;
    bool finished = false;
    if (!Start(commands_[next_++], ui, frame, finished)) return Status::Failed;
    if (finished) return Status::Finished;
  }
  return Status::Running;
}

bool ScriptRunner::Fail(const Command& command, const std::string& what) const {
  std::fprintf(stderr, "%s:%d: %s: %s\n", path_.c_str(), command.line, command.verb.c_str(), what.c_str());
  return false;
}

bool ScriptRunner::Start(const Command& command, const ui::Ui& ui, const FrameSource& frame, bool& finished) {
  const auto& args = command.args;
  const auto tap = [&](ImVec2 p) { RunFrames(kClickFrames, {{0, Input::Down, p}, {0, Input::Up, p}}); };
  if (command.verb == "quit") {
    finished = true;
  } else if (command.verb == "frames") {
    RunFrames(std::stoi(args[0]));
  } else if (command.verb == "wait") {
    RunFrames(static_cast<int>(std::lround(60.0 * std::stod(args[0]))));
  } else if (command.verb == "click") {
    tap(Point(args, 0));
  } else if (command.verb == "click-text") {
    bool covered = false;
    for (const ui::RegisteredText& text : ui.LastFrameTexts()) {
      if (!text.clickable || text.text != args[0]) continue;
      if (ui.TopHit(text.rect.Center()) != text.id) {
        covered = true;
        continue;
      }
      tap(text.rect.Center());
      return true;
    }
    std::string what = "no visible button or item labelled \"" + args[0] + "\"";
    if (covered) what += " (it is covered by something drawn over it)";
    what += "; on screen:";
    for (const ui::RegisteredText& text : ui.LastFrameTexts()) {
      what += text.clickable ? " [" + text.text + "]" : " \"" + text.text + "\"";
    }
    return Fail(command, what);
  } else if (command.verb == "expect-text") {
    for (const ui::RegisteredText& text : ui.LastFrameTexts()) {
      if (text.text.find(args[0]) != std::string::npos) return true;
    }
    std::string what = "\"" + args[0] + "\" is not on screen; on screen:";
    for (const ui::RegisteredText& text : ui.LastFrameTexts()) what += " \"" + text.text + "\"";
    return Fail(command, what);
  } else if (command.verb == "drag") {
    const ImVec2 from = Point(args, 0);
    const ImVec2 to = Point(args, 2);
    std::vector<Input> inputs{{0, Input::Down, from}};
    for (int i = 1; i <= kDragMoves; ++i) {
      const float t = static_cast<float>(i) / kDragMoves;
      inputs.push_back({i, Input::Move, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}});
    }
    inputs.push_back({kDragMoves + 1, Input::Up, to});
    RunFrames(kDragMoves + 3, std::move(inputs));
  } else if (command.verb == "shot") {
    if (!WriteScreenshot(frame(), args[0])) return Fail(command, "cannot write " + args[0]);
  } else if (command.verb == "language") {
    LanguageSetting::SetLanguageAndRefresh(*LanguageNamed(args[0]));
    RunFrames(1);
  }
  return true;
}
