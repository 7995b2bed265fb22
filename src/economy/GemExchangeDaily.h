#pragma once
#include <cstdint>
#include <string>

#include "core/Enums.h"

namespace Vandrel::QM::Core {

// The day's remaining gem exchanges of the seven limited materials. Each
// count starts at its fixed daily maximum (the maximum is not saved).
class GemExchangeDaily {
 public:
  // All counters full.
  GemExchangeDaily();

  // The daily maximum; 0 for a material without a limit.
  static std::int32_t MaxExchangeCount(MaterialItemType type);
  [[nodiscard]] static bool IsLimited(MaterialItemType type) { return MaxExchangeCount(type) > 0; }

  // Exchanges left today; 0 for a material without a limit.
  std::int32_t GetExchangeCount(MaterialItemType type) const;
  // Takes one from the material's remaining count if it is above 0.
  void Exchange(MaterialItemType type);
  // "{0}/{1}": remaining, maximum.
  std::string ShowSurplusNum(MaterialItemType type) const;

  std::int32_t AncientDebrisCount = 0;
  std::int32_t AncientEssenceCount = 0;
  std::int32_t HeroProofBCount = 0;
  std::int32_t HeroProofSCount = 0;
  std::int32_t HeroProofSSRCount = 0;
  std::int32_t SecretStoneACount = 0;
  std::int32_t SecretStoneSSCount = 0;
};

}  // namespace Vandrel::QM::Core
