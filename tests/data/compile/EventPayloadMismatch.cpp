// Compiled by the tests, once with each WRONG_* case defined: each of them
// must fail to compile; with none it compiles.
#include <string>

#include "core/EventCenter.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;

struct Screen {
  void OnTask(int) {}
  void OnChest() {}
};

// The calls before the #if compile in each build, so a failing build can only owe its failure to
// its own case.
void Use(Screen& screen) {
  EventCenter::Broadcast(EGameEvent::eGameEvent_TaskFinish, 7);
  EventCenter::AddListener(EGameEvent::eGameEvent_TaskFinish, &screen, &Screen::OnTask);
  EventCenter::RemoveListener(EGameEvent::eGameEvent_OpenChest, &screen, &Screen::OnChest);
#if defined(WRONG_TYPE)
  // The payload is an int, and the float must not be narrowed to 7 silently.
  EventCenter::Broadcast(EGameEvent::eGameEvent_TaskFinish, 7.5f);
#elif defined(WRONG_COUNT)
  EventCenter::Broadcast(EGameEvent::eGameEvent_OpenChest, 1);
#elif defined(WRONG_LITERAL)
  // The second argument is already a std::string, so the literal alone is at fault.
  EventCenter::Broadcast(EGameEvent::eGameEvent_ShowFunctionDetail, "title", std::string("detail"));
#elif defined(WRONG_LISTENER)
  EventCenter::AddListener(EGameEvent::eGameEvent_OpenChest, &screen, &Screen::OnTask);
#elif defined(WRONG_REMOVAL)
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_TaskFinish, &screen, &Screen::OnChest);
#elif defined(WRONG_RUNTIME_ID)
  // A non-const local is no constant expression, so its payload types can't be known at compile
  // time.
  EGameEvent chosen = EGameEvent::eGameEvent_OpenChest;
  EventCenter::Broadcast(chosen);
#endif
}
