#pragma once
#include <cstdint>

#include "core/Enums.h"

namespace Vandrel::QM::Core {

// Coin to SecretStoneSS: the counted materials that a purchase can add.
[[nodiscard]] bool IsStoreMaterial(MaterialItemType type);

// One good of the mystery store, to be bought once for gems.
class Store {
 public:
  // A new good drawn from the store table.
  static Store NewStore();
  // Draws the good's row by weight and its discount from that row's list.
  void Init();
  // discountWeight x itemValue in 32-bit floats, truncated: the gems it costs.
  std::int32_t Price() const;

  MaterialItemType materialItemType = MaterialItemType::Coin;
  std::int32_t itemNum = 0;
  std::int32_t itemValue = 0;
  float discountWeight = 1.0f;  // 0.9 for 10 percent off, 0.8 for 20 ...
  bool isBuy = false;
};

}  // namespace Vandrel::QM::Core
