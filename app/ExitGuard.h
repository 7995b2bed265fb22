#pragma once
#include <optional>
#include <string>

class PlayerManager;

// How the client ends when it cannot end normally: an escaped error, a signal
// to stop, the display gone. Each tries one last save, but only of a facade
// whose records have all loaded; a half-loaded one would overwrite good saves.
namespace ExitGuard {

// Signals to stop (SIGTERM, SIGINT, SIGHUP) end the frame loop like closing
// the window; SIGXFSZ is ignored, so a full disk is a failed save, not a kill.
void InstallHandlers();
// Once the display is open: losing it saves and exits 1.
void WatchDisplay();
bool QuitRequested();

// Saves the armed facade once; none when there is none, else whether the save worked.
[[nodiscard]] std::optional<bool> TryFinalSave();
// The final save made while an error unwound the client, if one was.
std::optional<bool> FinalSaveResult();
// Prints the line of an abnormal end on stderr and logs it.
void ReportStop(const std::string& why, std::optional<bool> saved);

// Arms the final save for a facade while it lives (the facade must outlive
// it); an error unwinding past it makes the final save on its way out.
class Armed {
 public:
  explicit Armed(PlayerManager& facade);
  ~Armed();
  Armed(const Armed&) = delete;
  Armed& operator=(const Armed&) = delete;

 private:
  int uncaught_;
};

}  // namespace ExitGuard
