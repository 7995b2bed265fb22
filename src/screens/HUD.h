#pragma once
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "engine/Scheduler.h"

// The floating texts of the battle screen. A label appears 50 units below the
// point it is shown at, rises 128 units over 0.5 s and is removed 0.8 s after
// it appeared; labels at one point stack instead of overlapping. Positions are
// window units, y growing downwards.
class HUD {
 public:
  static constexpr float StartDrop = 50.0f;
  static constexpr float RiseDistance = 128.0f;
  static constexpr double RiseSeconds = 0.5;
  static constexpr double LifeSeconds = 0.8;
  // Labels at one x never come closer than this: a newer one pushes the older up.
  static constexpr float LineHeight = 24.0f;

  struct Label {
    std::uint64_t serial = 0;
    std::string text;  // may hold <color=#rrggbb> tags
    float x = 0.0f;
    float startY = 0.0f;
    Engine::Tween rise;
    float Y() const { return startY - RiseDistance * rise.Value(); }
  };

  void Show(std::string text, float x, float y);
  // Where each label shows now (in the order of labels): its own height, or
  // higher where the labels after it at the same x would overlap it.
  std::vector<float> StackedYs() const;
  void Clear();

  std::list<Label> labels;  // oldest first

 private:
  std::uint64_t nextSerial_ = 1;
  Engine::ScopedTimers timers_;
};
