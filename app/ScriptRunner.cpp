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

// The parser checked the range of every number.
ImVec2 Point(const std::vector<double>& numbers, std::size_t first) {
  return {static_cast<float>(numbers[first]), static_cast<float>(numbers[first + 1])};
}

}  // namespace

std::optional<ScriptRunner> ScriptRunner::Load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read the script " + path;
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  auto commands = ParseScript(text.str(), error);
  if (!commands) {
    error = path + ":" + error;
    return std::nullopt;
  }
  ScriptRunner runner;
  runner.path_ = path;
  runner.commands_ = std::move(*commands);
  return runner;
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
    RunFrames(static_cast<int>(command.numbers[0]));
  } else if (command.verb == "wait") {
    RunFrames(static_cast<int>(std::lround(60.0 * command.numbers[0])));
  } else if (command.verb == "click") {
    tap(Point(command.numbers, 0));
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
  } else if (command.verb == "expect-no-text") {
    for (const ui::RegisteredText& text : ui.LastFrameTexts()) {
      if (text.text.find(args[0]) != std::string::npos) return Fail(command, "\"" + text.text + "\" is on screen");
    }
  } else if (command.verb == "check-layout") {
    const auto faults = ui.LastFrameLayoutFaults();
    if (faults.empty()) return true;
    std::string what;
    for (const ui::LayoutFault& fault : faults) what += "\n  " + fault.what;
    return Fail(command, std::to_string(faults.size()) + " layout faults:" + what);
  } else if (command.verb == "drag") {
    const ImVec2 from = Point(command.numbers, 0);
    const ImVec2 to = Point(command.numbers, 2);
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
    LanguageSetting::SetLanguageAndRefresh(*ScriptLanguageNamed(args[0]));
    RunFrames(1);
  }
  return true;
}
