/*
 * Plays a parsed script against the interface, spread over the client's frames. The client calls
 * BeforeFrame ahead of drawing, which feeds the pointer input planned for that frame, and
 * AfterFrame once the frame is drawn, which records what was on it and starts further commands.
 * Commands that need time set a frame count and a list of inputs through RunFrames; checks read
 * the last drawn frame and finish at once, so several can run on one frame. What was tapped and
 * counted is kept across commands for later checks.
 */
#include "ScriptRunner.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>

#include "Screenshot.h"
#include "support/LanguageSetting.h"
#include "ui/Screens.h"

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
    // The parser's message starts with the line number, so the result reads "path:12: message".
    error = path + ":" + error;
    return std::nullopt;
  }
  ScriptRunner runner;
  runner.path_ = path;
  runner.commands_ = std::move(*commands);
  return runner;
}

// Replaces the current plan. Input frames count from 0, the next frame to be drawn. A count of 0,
// as from "frames 0", lets AfterFrame go straight on to the next command.
void ScriptRunner::RunFrames(int count, std::vector<Input> inputs) {
  framesLeft_ = count;
  frameIndex_ = 0;
  inputs_ = std::move(inputs);
}

// Press and release fall in the same frame and are fed in list order, so the press must stand
// first.
void ScriptRunner::Tap(ImVec2 p) { RunFrames(kClickFrames, {{0, Input::Down, p}, {0, Input::Up, p}}); }

void ScriptRunner::BeforeFrame(ui::Ui& ui) {
  if (framesLeft_ <= 0) return;
  for (const Input& input : inputs_) {
    if (input.frame != frameIndex_) continue;
    if (input.kind == Input::Down) ui.PointerDown(input.p);
    if (input.kind == Input::Move) ui.PointerMove(input.p);
    if (input.kind == Input::Up) ui.PointerUp(input.p);
  }
  // Advanced after the inputs are fed, so the first call of a plan serves frame 0.
  ++frameIndex_;
  --framesLeft_;
}

ScriptRunner::Status ScriptRunner::AfterFrame(const ui::Ui& ui, const FrameSource& frame) {
  // Comes before any command starts, so a check-taps right after a click already knows of that
  // tap.
  Record(ui);
  // Goes on until a command asks for frames, fails or ends the script. After a click framesLeft_
  // is 2: the tap frame leaves 1, the frame after it leaves 0, and then the next command starts
  // and sees the result of the tap.
  while (framesLeft_ <= 0) {
    // Running out of commands is a success, the same as "quit".
    if (next_ >= commands_.size()) return Status::Finished;
    bool finished = false;
    if (!Start(commands_[next_++], ui, frame, finished)) return Status::Failed;
    if (finished) return Status::Finished;
  }
  return Status::Running;
}

// Returns false so that a command can report and fail in one return statement.
bool ScriptRunner::Fail(const Command& command, const std::string& what) const {
  std::fprintf(stderr, "%s:%d: %s: %s\n", path_.c_str(), command.line, command.verb.c_str(), what.c_str());
  return false;
}

// False means the command failed; finished is set by "quit" alone. A command that takes time has
// only been planned when this returns, and its input arrives with the next BeforeFrame.
bool ScriptRunner::Start(const Command& command, const ui::Ui& ui, const FrameSource& frame, bool& finished) {
  const auto& args = command.args;
  if (command.verb == "quit") {
    finished = true;
  } else if (command.verb == "frames") {
    RunFrames(static_cast<int>(command.numbers[0]));
  } else if (command.verb == "wait") {
    // A script run advances the game by a sixtieth of a second a frame, so "wait 0.5" is 30
    // frames. A wait under half a frame rounds to none.
    RunFrames(static_cast<int>(std::lround(60.0 * command.numbers[0])));
  } else if (command.verb == "click") {
    Tap(Point(command.numbers, 0));
  } else if (command.verb == "hover") {
    RunFrames(kClickFrames, {{0, Input::Move, Point(command.numbers, 0)}});
  } else if (command.verb == "click-text") {
    bool covered = false;
    for (const ui::RegisteredText& text : ui.LastFrameTexts()) {
      // The whole label must match, unlike expect-text, which looks for a part.
      if (!text.clickable || text.text != args[0]) continue;
      // A tap goes to whatever lies on top at that point, so a covered match is passed over. The
      // search goes on, as another item may carry the same label.
      if (ui.TopHit(text.rect.Center()) != text.id) {
        covered = true;
        continue;
      }
      Tap(text.rect.Center());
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
      // A part is enough and clickable labels count too, so "Lv.1" is also found in "Lv.12".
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
      // Evenly spaced points, the last one exactly at the target: from x 100 to 200, frame 1 moves
      // to 110 and frame 10 to 200.
      const float t = static_cast<float>(i) / kDragMoves;
      inputs.push_back({i, Input::Move, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}});
    }
    inputs.push_back({kDragMoves + 1, Input::Up, to});
    // Press in frame 0, moves in 1 to 10, release in 11, and frame 12 to draw the result: 13
    // frames.
    RunFrames(kDragMoves + 3, std::move(inputs));
  } else if (command.verb == "shot") {
    // Calling frame() makes the client put the last drawn frame into the renderer if it isn't
    // there yet, so it is called just when a picture is wanted.
    if (!WriteScreenshot(frame(), args[0])) return Fail(command, "cannot write " + args[0]);
  } else if (command.verb == "click-id") {
    return ClickId(command, ui);
  } else if (command.verb == "untapped") {
    // Checks nothing yet. It may stand before the screen first opens, since the entry is created
    // here; the name is tested by check-taps.
    taps_[args[0]].untapped.insert(args[1]);
  } else if (command.verb == "check-taps") {
    return CheckTaps(command);
  } else if (command.verb == "expect-screens") {
    return CheckScreens(command);
  } else if (command.verb == "count") {
    return Count(command, ui);
  } else if (command.verb == "expect-change") {
    return ExpectChange(command, ui);
  } else if (command.verb == "language") {
    LanguageSetting::SetLanguageAndRefresh(*ScriptLanguageNamed(args[0]));
    // The next command has to read texts drawn in the new language, so one frame passes first.
    RunFrames(1);
  }
  return true;
}

// Adds the last frame to the totals of the whole run. Names are stored by family, so tapping one
// entry of a list covers the others of its family. Open screens are noted separately, because one
// may have nothing to tap.
void ScriptRunner::Record(const ui::Ui& ui) {
  for (const std::string& screen : ui::Screens().OpenNames()) taps_[screen].opened = true;
  for (const ui::DrawnTappable& tappable : ui.LastFrameTappables()) {
    Taps& taps = taps_[tappable.screen];
    const std::string family = ui::TappableFamily(tappable.name);
    taps.drawn.insert(family);
    if (tappable.tapped) taps.tapped.insert(family);
  }
}

bool ScriptRunner::ClickId(const Command& command, const ui::Ui& ui) {
  const std::string& name = command.args[0];
  bool covered = false;
  for (const ui::DrawnTappable& tappable : ui.LastFrameTappables()) {
    // "close" or "Rune/close" (the one of that screen); "rune:" for a list's first entry.
    const std::string family = ui::TappableFamily(tappable.name);
    const std::string screen = tappable.screen + "/";
    // Four spellings match: the name or its family, each with or without the screen in front.
    // Without a screen, the first uncovered match on any screen is tapped.
    if (name != tappable.name && name != family && name != screen + tappable.name && name != screen + family) continue;
    if (ui.TopHit(tappable.rect.Center()) != tappable.id) {
      covered = true;
      continue;
    }
    Tap(tappable.rect.Center());
    return true;
  }
  std::string what = "nothing to tap named \"" + name + "\"";
  if (covered) what += " (it is covered by something drawn over it)";
  what += "; to tap:";
  for (const ui::DrawnTappable& tappable : ui.LastFrameTappables()) what += " " + tappable.screen + "/" + tappable.name;
  return Fail(command, what);
}

// Works in both directions: what was drawn must have been tapped or listed as untapped, and what
// was listed must have been drawn, so the exceptions can't outlive the things they name. It judges
// the run up to this command.
bool ScriptRunner::CheckTaps(const Command& command) const {
  const auto it = taps_.find(command.args[0]);
  // An entry alone doesn't prove the screen was open, since "untapped" creates one too.
  if (it == taps_.end() || !it->second.opened) return Fail(command, "the screen was never open");
  const Taps& taps = it->second;
  std::string untapped;
  for (const std::string& name : taps.drawn) {
    if (taps.tapped.count(name) == 0 && taps.untapped.count(name) == 0) untapped += " " + name;
  }
  std::string stale;
  for (const std::string& name : taps.untapped) {
    if (taps.drawn.count(name) == 0) stale += " " + name;
  }
  if (!untapped.empty()) return Fail(command, "drawn but never tapped:" + untapped);
  if (!stale.empty()) return Fail(command, "left untapped but never drawn:" + stale);
  return true;
}

bool ScriptRunner::CheckScreens(const Command& command) const {
  std::vector<std::string> expected = command.args;
  // Lets the script list the names in any order. The comparison below goes entry by entry, so it
  // relies on RegisteredNames returning them sorted.
  std::sort(expected.begin(), expected.end());
  const std::vector<std::string> registered = ui::RegisteredNames();
  if (expected == registered) return true;
  std::string what = "the registered screens are";
  for (const std::string& name : registered) what += " " + name;
  return Fail(command, what);
}

namespace {

// The index-th whole number in a text (0: "12" in "Lv.12", "1,250", "-40"; 1: "15"
// in "12/15"); none for a short count ("12.4K") or a text without so many numbers.
std::optional<std::int64_t> NumberIn(const std::string& text, std::size_t index) {
  const auto digit = [&](std::size_t at) {
    // The cast is needed because std::isdigit is undefined for a negative char, which the bytes of
    // UTF-8 text can be.
    return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
  };
  std::size_t from = 0;
  for (std::size_t n = 0;; ++n) {
    const std::size_t first = text.find_first_of("0123456789", from);
    if (first == std::string::npos) return std::nullopt;
    std::int64_t value = 0;
    std::size_t i = first;
    for (; i < text.size(); ++i) {
      // A comma is skipped only when a digit follows: "1,250" reads as 1250, while "12, 15" holds
      // two numbers.
      if (text[i] == ',' && digit(i + 1)) continue;
      if (!digit(i)) break;
      // Keeps the next step from overflowing whatever the digit is. This refuses a few values just
      // below the int64 limit, and a number too large fails the search even when a later one was
      // wanted.
      if (value > (std::numeric_limits<std::int64_t>::max() - 9) / 10) return std::nullopt;
      value = value * 10 + (text[i] - '0');
    }
    if (n < index) {
      from = i;
      continue;
    }
    // A full stop after the number, as in "Level 12.", is no decimal point; a digit must follow
    // it.
    const bool decimal = i < text.size() && text[i] == '.' && digit(i + 1);
    const bool unit = i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]));
    if (decimal || unit) return std::nullopt;
    return first > 0 && text[first - 1] == '-' ? -value : value;
  }
}

// The topmost text drawn at p in the last frame (a tappable's label for scripts is not drawn).
const ui::RegisteredText* TextAt(const ui::Ui& ui, ImVec2 p) {
  const auto& texts = ui.LastFrameTexts();
  // Goes backwards because later texts are drawn over earlier ones.
  for (auto it = texts.rbegin(); it != texts.rend(); ++it) {
    if (it->drawn && it->rect.Contains(p)) return &*it;
  }
  return nullptr;
}

}  // namespace

bool ScriptRunner::Count(const Command& command, const ui::Ui& ui) {
  const ImVec2 at = Point(command.numbers, 0);
  const ui::RegisteredText* text = TextAt(ui, at);
  if (text == nullptr) return Fail(command, "no text there");
  // The script counts from 1 and NumberIn from 0. For "12/15", N = 2 gives index 1 and the value
  // 15.
  const auto index = static_cast<std::size_t>(command.numbers[2]) - 1;
  const auto value = NumberIn(text->text, index);
  if (!value) return Fail(command, "\"" + text->text + "\" is no exact count");
  // Place and index are kept with the value so that expect-change can read the same spot again.
  // Counting under a name already used replaces the old entry.
  counts_[command.args[0]] = {at, index, *value};
  return true;
}

bool ScriptRunner::ExpectChange(const Command& command, const ui::Ui& ui) {
  const auto it = counts_.find(command.args[0]);
  if (it == counts_.end()) return Fail(command, "nothing counted as " + command.args[0]);
  const ui::RegisteredText* text = TextAt(ui, it->second.at);
  const auto now = text ? NumberIn(text->text, it->second.index) : std::nullopt;
  if (!now) return Fail(command, text ? "\"" + text->text + "\" is no exact count" : "no text there any more");
  const std::int64_t was = it->second.value;
  const std::string& change = command.args[1];
  bool changedSo = false;
  std::string expected;
  if (change == "up" || change == "down") {
    changedSo = change == "up" ? *now > was : *now < was;
    expected = "expected it to go " + change;
  } else {
    // A number in the script is used directly; otherwise the rest of the argument names another
    // count, whose stored value is the change. With gold at 1000 and price at 250, "expect-change
    // gold -price" expects 750.
    std::int64_t delta = 0;
    if (!command.numbers.empty()) {
      delta = static_cast<std::int64_t>(command.numbers[0]);
    } else {
      const auto by = counts_.find(change.substr(1));
      if (by == counts_.end()) return Fail(command, "nothing counted as " + change.substr(1));
      delta = change[0] == '-' ? -by->second.value : by->second.value;
    }
    changedSo = *now == was + delta;
    expected = "expected " + std::to_string(was + delta);
  }
  // The new value becomes the base for the next expect-change on this name, so successive checks
  // measure one step at a time. It has to come after the comparison, which may use this same entry
  // as the change.
  it->second.value = *now;
  if (changedSo) return true;
  return Fail(command,
              command.args[0] + " is " + std::to_string(*now) + ", " + expected + " (was " + std::to_string(was) + ")");
}
