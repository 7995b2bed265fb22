/*
 * Spends the stored permission before the delayed request starts, so a repeated report of the
 * prompt level cannot ask twice.
 */
#include "screens/ReviewPrompt.h"

#include "engine/Engine.h"
#include "support/UserDataManage.h"

void ReviewPrompt::OnPlayerLevelUp(int newLevel) {
  if (newLevel != PromptLevel || !UserDataManage::CanShowEvaluate()) return;
  UserDataManage::SetShowEvaluate();
  timers_.Wait(Delay, [] { Engine::Device().RequestReview(); });
}
