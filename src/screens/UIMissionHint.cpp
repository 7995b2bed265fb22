/*
 * Starts a tween whenever a task advances and derives the hint's scale from its progress, so no
 * per-frame update is needed here.
 */
#include "screens/UIMissionHint.h"

#include <cmath>
#include <numbers>

#include "core/EventCenter.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;

UIMissionHint::UIMissionHint() {
  EventCenter::AddListener(EGameEvent::eGameEvent_AdvanceNewTask, this, &UIMissionHint::OnAdvanceNewTask);
}

UIMissionHint::~UIMissionHint() {
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_AdvanceNewTask, this, &UIMissionHint::OnAdvanceNewTask);
}

void UIMissionHint::OnAdvanceNewTask(std::int32_t /*Id*/) { pulse = Engine::Tween::Start(0.0f, 1.0f, PulseTime); }

float UIMissionHint::Scale() const {
  if (!IsPulsing()) return 1.0f;
  // Half a sine wave: progress 0.25 gives about 1.18, 0.5 gives 1.25, and both ends give 1.
  return 1.0f + (PulseScale - 1.0f) * std::sin(pulse.Progress() * std::numbers::pi_v<float>);
}
