#pragma once
#include <SDL.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ScriptParser.h"
#include "ui/Ui.h"

// Runs a UI script against the real window, one command a line:
//   click X Y | click-text TEXT | drag X1 Y1 X2 Y2 | frames N | wait SECONDS
//   shot FILE.png | expect-text TEXT | expect-no-text TEXT | language english|chinese|traditionalchinese
//   check-layout (no text beyond its box or on another, no picture without a path) | quit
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

  std::string path_;
  std::vector<Command> commands_;
  std::size_t next_ = 0;
  int framesLeft_ = 0;
  int frameIndex_ = 0;
  std::vector<Input> inputs_;
};
