#pragma once
#include <string>
#include <string_view>

#include "engine/GameLog.h"

// What a caller does with a refusal it has nothing of its own to show for:
// the operation has shown its tip where it has one (a price short), and the
// state is as it was, so the refusal shows as nothing changed. A tap's screen
// redraws from the state either way; a confirmed dialog has closed. The log
// names the action, so that a button offered where the rules refuse is found.
template <class Result>
void LogRefusal(const Result& done, std::string_view action) {
  if (!done) GameLog::Log(std::string(action) + " was refused");
}
