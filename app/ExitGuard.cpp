#include "ExitGuard.h"

#include <dlfcn.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <utility>

#include "engine/GameLog.h"
#include "player/PlayerManager.h"

namespace ExitGuard {
namespace {

volatile std::sig_atomic_t gQuit = 0;
PlayerManager* gArmed = nullptr;
std::optional<bool> gFinalSave;

void OnStopSignal(int) { gQuit = 1; }

std::string CurrentError() {
  const std::exception_ptr error = std::current_exception();
  if (!error) return "an unexpected stop";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
  }
  return "an unknown error";
}

// An error no handler could catch (thrown through a noexcept frame).
[[noreturn]] void OnTerminate() {
  ReportStop(CurrentError(), TryFinalSave());
  std::_Exit(1);
}

// Xlib calls this when the connection to the display is gone; it must not return.
[[noreturn]] int OnDisplayLost(void*) {
  ReportStop("the connection to the display was lost", TryFinalSave());
  std::_Exit(1);
}

}  // namespace

void InstallHandlers() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
  std::signal(SIGXFSZ, SIG_IGN);
  std::set_terminate(OnTerminate);
}

void WatchDisplay() {
  // The display library is the one SDL loaded; without it there is no X display to lose.
  void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (x11 == nullptr) return;
  using Handler = int (*)(void*);
  using SetHandler = Handler (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(x11, "XSetIOErrorHandler"))) set(OnDisplayLost);
  dlclose(x11);
}

bool QuitRequested() { return gQuit != 0; }

std::optional<bool> TryFinalSave() {
  PlayerManager* facade = std::exchange(gArmed, nullptr);  // once: a save that fails again must not loop
  if (facade == nullptr) return std::nullopt;
  try {
    return facade->SaveData().ok;
  } catch (...) {
    return false;
  }
}

std::optional<bool> FinalSaveResult() { return gFinalSave; }

void ReportStop(const std::string& why, std::optional<bool> saved) {
  const char* outcome = !saved ? "nothing was saved" : *saved ? "the game was saved" : "the last save failed";
  GameLog::LogError("the game stopped: " + why);
  std::fprintf(stderr, "chestbound: the game stopped: %s (%s)\n", why.c_str(), outcome);
}

Armed::Armed(PlayerManager& facade) : uncaught_(std::uncaught_exceptions()) { gArmed = &facade; }

Armed::~Armed() {
  if (std::uncaught_exceptions() > uncaught_) gFinalSave = TryFinalSave();
  gArmed = nullptr;
}

}  // namespace ExitGuard
