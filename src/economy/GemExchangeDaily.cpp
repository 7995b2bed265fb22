/*
 * Drives the day's limited gem exchanges from one table that ties each material to its maximum,
 * its counter member and its JSON key. Construction, lookup, spending and saving all go through
 * that table, so no method names a single counter. A material missing from it counts as unlimited
 * here and reads as 0.
 */
#include "economy/GemExchangeDaily.h"

#include <array>

#include <fmt/format.h>

namespace Vandrel::QM::Core {

namespace {

// The member pointer lets one row reach its counter in whichever GemExchangeDaily it is applied
// to. A new limited material needs a counter field and a row, and the array's size raised.
struct Limit {
  MaterialItemType material;
  std::int32_t maximum;
  std::int32_t GemExchangeDaily::*count;
  const char* jsonKey;
};

constexpr std::array<Limit, 7> kLimits{{
    {MaterialItemType::AncientDebris, 2, &GemExchangeDaily::AncientDebrisCount, "AncientDebrisCount"},
    {MaterialItemType::AncientEssence, 5, &GemExchangeDaily::AncientEssenceCount, "AncientEssenceCount"},
    {MaterialItemType::HeroProofB, 5, &GemExchangeDaily::HeroProofBCount, "HeroProofBCount"},
    {MaterialItemType::HeroProofS, 3, &GemExchangeDaily::HeroProofSCount, "HeroProofSCount"},
    {MaterialItemType::HeroProofSSR, 2, &GemExchangeDaily::HeroProofSSRCount, "HeroProofSSRCount"},
    {MaterialItemType::SecretStoneA, 3, &GemExchangeDaily::SecretStoneACount, "SecretStoneACount"},
    {MaterialItemType::SecretStoneSS, 2, &GemExchangeDaily::SecretStoneSSCount, "SecretStoneSSCount"},
}};

const Limit* FindLimit(MaterialItemType type) {
  for (const Limit& limit : kLimits) {
    if (limit.material == type) return &limit;
  }
  return nullptr;
}

}  // namespace

GemExchangeDaily::GemExchangeDaily() {
  // Replaces the zeros of the field initializers with the maxima.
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
  // The test keeps a counter from going below 0, and a material without a row is left alone.
  if (limit && this->*limit->count > 0) --(this->*limit->count);
}

std::string GemExchangeDaily::ShowSurplusNum(MaterialItemType type) const {
  // After two exchanges of HeroProofS, whose maximum is 3, this gives "1/3".
  return fmt::format("{}/{}", GetExchangeCount(type), MaxExchangeCount(type));
}

void to_json(Json& json, const GemExchangeDaily& daily) {
  json = Json::object();
  for (const Limit& limit : kLimits) json[limit.jsonKey] = daily.*limit.count;
}

void from_json(const Json& json, GemExchangeDaily& daily) {
  // A counter absent from the save keeps its present value, which is the full maximum on a newly
  // built object.
  for (const Limit& limit : kLimits) ReadMember(json, limit.jsonKey, daily.*limit.count);
}

}  // namespace Vandrel::QM::Core
