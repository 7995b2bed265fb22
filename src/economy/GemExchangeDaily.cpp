/*
 * Tracks how many gem exchanges of each limited material remain. One table ties a material to its
 * maximum and to the member that counts it, and the constructor, the queries and the exchange all
 * go through it. A material missing from the table therefore reads as 0 of 0, and exchanging it
 * changes nothing.
 */
#include "economy/GemExchangeDaily.h"

#include <fmt/format.h>

#include <array>

namespace Vandrel::QM::Core {

namespace {

struct Limit {
  MaterialItemType material;
  std::int32_t maximum;
  // A pointer to member, so the constant table can name a counter without an object.
  std::int32_t GemExchangeDaily::*count;
};

constexpr std::array<Limit, 7> kLimits{{
    {MaterialItemType::AncientDebris, 2, &GemExchangeDaily::AncientDebrisCount},
    {MaterialItemType::AncientEssence, 5, &GemExchangeDaily::AncientEssenceCount},
    {MaterialItemType::HeroProofB, 5, &GemExchangeDaily::HeroProofBCount},
    {MaterialItemType::HeroProofS, 3, &GemExchangeDaily::HeroProofSCount},
    {MaterialItemType::HeroProofSSR, 2, &GemExchangeDaily::HeroProofSSRCount},
    {MaterialItemType::SecretStoneA, 3, &GemExchangeDaily::SecretStoneACount},
    {MaterialItemType::SecretStoneSS, 2, &GemExchangeDaily::SecretStoneSSCount},
}};

const Limit* FindLimit(MaterialItemType type) {
  for (const Limit& limit : kLimits) {
    if (limit.material == type) return &limit;
  }
  return nullptr;
}

}  // namespace

GemExchangeDaily::GemExchangeDaily() {
  for (const Limit& limit : kLimits) this->*limit.count = limit.maximum;
}

std::int32_t GemExchangeDaily::MaxExchangeCount(MaterialItemType type) {
  const Limit* limit = FindLimit(type);
  return limit ? limit->maximum : 0;
}

std::int32_t GemExchangeDaily::GetExchangeCount(MaterialItemType type) const {
  const Limit* limit = FindLimit(type);
  return limit ? this->*limit->count : 0;
}

void GemExchangeDaily::Exchange(MaterialItemType type) {
  const Limit* limit = FindLimit(type);
  // Stops at 0 without reporting it, so callers check the count first: HeroProofS goes 3, 2, 1, 0
  // and stays there.
  if (limit && this->*limit->count > 0) --(this->*limit->count);
}

std::string GemExchangeDaily::ShowSurplusNum(MaterialItemType type) const {
  return fmt::format("{}/{}", GetExchangeCount(type), MaxExchangeCount(type));
}

}  // namespace Vandrel::QM::Core
