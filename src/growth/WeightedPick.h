#pragma once
#include <cstddef>
#include <optional>

#include "engine/Engine.h"

namespace Vandrel::QM::Core {

// The weighted walk of the relic wheel and the rune offer: a uniform real r
// from [0, total weight], then the items in order, each weight subtracted from
// r; the first item at which r drops below 0 is picked. None when r never
// does (r drawn at the very top, or no weight at all).
template <class Items, class WeightOf>
std::optional<std::size_t> PickByWeight(const Items& items, WeightOf weightOf) {
  float total = 0.0f;
  for (const auto& item : items) total += weightOf(item);
  float r = Engine::Rng().Range(0.0f, total);
  std::size_t index = 0;
  for (const auto& item : items) {
    r -= weightOf(item);
    if (r < 0.0f) return index;
    ++index;
  }
  return std::nullopt;
}

}  // namespace Vandrel::QM::Core
