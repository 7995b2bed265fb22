/*
 * Each label carries its own serial number, so its timer removes the right one however many labels
 * were added or removed meanwhile.
 */
#include "screens/HUD.h"

#include <utility>

void HUD::Show(std::string text, float x, float y) {
  const std::uint64_t serial = nextSerial_++;
  labels.push_back({serial, std::move(text), x, y + StartDrop, Engine::Tween::Start(0.0f, 1.0f, RiseSeconds)});
  timers_.Wait(LifeSeconds, [this, serial] { labels.remove_if([serial](const Label& l) { return l.serial == serial; }); });
}

void HUD::Clear() {
  timers_.CancelAll();
  labels.clear();
}
