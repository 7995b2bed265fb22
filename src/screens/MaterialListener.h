#pragma once
#include <cstdint>
#include <string>

#include "core/Enums.h"
#include "engine/Scheduler.h"

// A counter label of one material: its number when it starts and after every
// eGameEvent_MaterialItemNumberChanged, as a short count. A gain counts up to
// the new number over CountUpTime; a loss shows at once.
class MaterialListener {
 public:
  static constexpr float CountUpTime = 0.6f;

  explicit MaterialListener(Vandrel::QM::Core::MaterialItemType materialType);
  ~MaterialListener();
  MaterialListener(const MaterialListener&) = delete;
  MaterialListener& operator=(const MaterialListener&) = delete;

  void Refresh();

  Vandrel::QM::Core::MaterialItemType type;
  std::string text;       // the number shown, short
  std::string exactText;  // the number held, in full (where the player holds or hovers)

 private:
  void Show(std::int64_t value);
  void Advance(float dt);
  std::int64_t Shown() const;

  std::int64_t from_ = 0;
  std::int64_t target_ = 0;
  float elapsed_ = CountUpTime;
  Engine::Scheduler::FrameListenerId frameListener_ = 0;
};
