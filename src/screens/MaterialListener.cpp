/*
 * Shows the owned amount of one material and lets a gain count up over CountUpTime. The change
 * event calls Refresh, which sets both ends of the count; the frame listener then calls Advance
 * until the time is used up. Both registrations refer to this object, so the destructor must end
 * them.
 */
#include "screens/MaterialListener.h"

#include <algorithm>

#include "core/EventCenter.h"
#include "engine/Engine.h"
#include "player/PlayerManager.h"
#include "support/CountText.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;

MaterialListener::MaterialListener(Vandrel::QM::Core::MaterialItemType materialType) : type(materialType) {
  EventCenter::AddListener(EGameEvent::eGameEvent_MaterialItemNumberChanged, this, &MaterialListener::Refresh);
  target_ = from_ = PlayerManager::Instance()->GetMaterialItemNumber(materialType);
  Show(target_);
  frameListener_ = Engine::Frames().AddFrameListener(
      [this](Engine::Ticks dt) { Advance(static_cast<float>(Engine::TicksToSeconds(dt))); });
}

MaterialListener::~MaterialListener() {
  Engine::Frames().RemoveFrameListener(frameListener_);
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_MaterialItemNumberChanged, this,
                                       &MaterialListener::Refresh);
}

void MaterialListener::Refresh() {
  const std::int64_t value = PlayerManager::Instance()->GetMaterialItemNumber(type);
  if (value == target_) return;
  // A gain counts up from what is shown now, also when an earlier count is still running.
  from_ = value > target_ ? Shown() : value;
  target_ = value;
  // After a loss both ends are equal, so the count starts as finished and the new amount shows at
  // once.
  elapsed_ = value > from_ ? 0.0f : CountUpTime;
  Show(Shown());
}

void MaterialListener::Advance(float dt) {
  if (elapsed_ >= CountUpTime) return;
  elapsed_ += dt;
  Show(Shown());
}

std::int64_t MaterialListener::Shown() const {
  const double t = std::min(elapsed_ / CountUpTime, 1.0f);
  // Fast at first, then slower: at half the time, a count from 100 to 200 already shows 175.
  const double eased = 1.0 - (1.0 - t) * (1.0 - t);
  return from_ + static_cast<std::int64_t>(static_cast<double>(target_ - from_) * eased);
}

void MaterialListener::Show(std::int64_t value) {
  text = ShortCount(value);
  // Uses the final amount, even while text is still counting up.
  exactText = ExactCount(target_);
}
