#pragma once
#include <compare>
#include <cstdint>

namespace Vandrel::QM::Core {

// A cell of the hero-road map. Cells order by x, then y: the map order.
struct CellPos {
  std::int32_t x = 0;
  std::int32_t y = 0;

  auto operator<=>(const CellPos&) const = default;
};

}  // namespace Vandrel::QM::Core
