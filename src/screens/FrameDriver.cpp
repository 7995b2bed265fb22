/*
 * Turns one drawn frame into one or more logic steps, with the count read before the frame
 * advances.
 */
#include "screens/FrameDriver.h"

#include "battle/UIBattleDirector.h"
#include "engine/Engine.h"
#include "support/UserDataManage.h"

namespace FrameDriver {

int LogicSteps() {
  const UIBattleDirector* director = UIBattleDirector::Instance();
  const bool battleOnScreen = director != nullptr && director->isShown && director->HasObserver();
  return battleOnScreen ? UserDataManage::GetBattleSpeed() : 1;
}

void AdvanceFrame(Engine::Ticks dt) {
  const int steps = LogicSteps();
  Engine::Frames().Tick(dt);
  // Tick is the first step, so the loop starts at 1: speed 3 makes one Tick and two Steps.
  for (int i = 1; i < steps; ++i) Engine::Frames().Step(dt);
}

}  // namespace FrameDriver
