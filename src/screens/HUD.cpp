/*
 * Adds floating labels, each with a timer that removes it by serial, and works out their stacked
 * heights on request without moving the labels themselves.
 */
#include "screens/HUD.h"

#include <algorithm>
#include <utility>

void HUD::Show(std::string text, float x, float y) {
  const std::uint64_t serial = nextSerial_++;
  labels.push_back({serial, std::move(text), x, y + StartDrop, Engine::Tween::Start(0.0f, 1.0f, RiseSeconds)});
  timers_.Wait(LifeSeconds,
               [this, serial] { labels.remove_if([serial](const Label& l) { return l.serial == serial; }); });
}

std::vector<float> HUD::StackedYs() const {
  std::vector<float> ys;
  std::vector<const Label*> order;
  for (const Label& label : labels) {
    ys.push_back(label.Y());
    order.push_back(&label);
  }
  // Newest first: each label stays at least a line above every newer one at its x.
  for (std::size_t i = ys.size(); i-- > 0;) {
    for (std::size_t j = i + 1; j < ys.size(); ++j) {
      // With a newer label at 100 and this one at 90, this one goes to 76; ys[j] is already final.
      if (order[j]->x == order[i]->x) ys[i] = std::min(ys[i], ys[j] - LineHeight);
    }
  }
  return ys;
}

void HUD::Clear() {
  timers_.CancelAll();
  labels.clear();
}
