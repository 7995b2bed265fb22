#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ScriptParser.h"
#include "ui/Ui.h"

// Runs a UI script against the real window, one command a line:
//   click X Y | hover X Y (the pointer goes there, untapped: a count's exact hint) | click-text TEXT | drag X1 Y1 X2 Y2
//   | frames N | wait SECONDS shot FILE.png | expect-text TEXT | expect-no-text TEXT | language
//   english|chinese|traditionalchinese check-layout (no text beyond its box or on another, no picture without a path) |
//   quit click-id NAME (a tappable by its id or label; "rune:" taps the first entry of a list) untapped SCREEN NAME
//   (left out of check-taps; say why in a comment) check-taps SCREEN (every tappable SCREEN drew so far was tapped) |
//   expect-screens NAME... (the registered ones) count NAME X Y (the number of the text at X Y) | expect-change NAME
//   +N|-N|+OTHER|-OTHER (it changed so)
// '#' starts a comment. Commands that take frames feed the pointer before
// each frame; the others run between frames against the frame just drawn.
class ScriptRunner {
 public:
  enum class Status { Running, Finished, Failed };

  // nullopt, with the message in error, for an unreadable file or a bad line.
  static std::optional<ScriptRunner> Load(const std::string& path, std::string& error);

  // Before each frame: the pointer input of the running command.
  void BeforeFrame(ui::Ui& ui);
  // Gives the renderer holding the frame just drawn (for shots).
  using FrameSource = std::function<SDL_Renderer*()>;

  // After each frame is drawn.
  Status AfterFrame(const ui::Ui& ui, const FrameSource& frame);

 private:
  using Command = ScriptCommand;
  struct Input {
    int frame;  // 0-based frame of the running command
    enum Kind { Down, Move, Up } kind;
    ImVec2 p;
  };

  // Starts the next command; false when it failed.
  bool Start(const Command& command, const ui::Ui& ui, const FrameSource& frame, bool& finished);
  bool Fail(const Command& command, const std::string& what) const;
  void RunFrames(int count, std::vector<Input> inputs = {});
  void Tap(ImVec2 p);
  // What the frame just drawn offered to tap and what was tapped.
  void Record(const ui::Ui& ui);
  bool ClickId(const Command& command, const ui::Ui& ui);
  bool CheckTaps(const Command& command) const;
  bool CheckScreens(const Command& command) const;
  bool Count(const Command& command, const ui::Ui& ui);
  bool ExpectChange(const Command& command, const ui::Ui& ui);

  std::string path_;
  std::vector<Command> commands_;
  std::size_t next_ = 0;
  int framesLeft_ = 0;
  int frameIndex_ = 0;
  std::vector<Input> inputs_;

  struct Taps {
    bool opened = false;
    std::set<std::string> drawn, tapped, untapped;  // by family
  };
  std::map<std::string, Taps> taps_;  // by screen
  struct Counted {
    ImVec2 at;
    std::size_t index;  // which number of the text
    std::int64_t value;
  };
  std::map<std::string, Counted> counts_;
};
