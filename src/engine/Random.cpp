/*
 * Turns the raw 32-bit output of a Mersenne Twister into bounded integers and floats. Results
 * follow from the seed and the draws made before, so one extra draw shifts the later ones in a
 * replay.
 */
#include "engine/Random.h"

#include <algorithm>

namespace Engine {

void Random::Seed(std::uint64_t seed) {
  seed_ = seed;
  std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
  engine_.seed(seq);
}

int Random::Range(int a, int b) {
  if (b <= a) return a;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  // Multiply-shift with rejection: unbiased and independent of the library's distributions.
  std::uint64_t m = static_cast<std::uint64_t>(Next()) * span;
  auto low = static_cast<std::uint32_t>(m);
  if (low < span) {
    // This is 2^32 mod span: for Range(1, 7) the span is 6 and low values 0 to 3 are drawn again.
    const auto threshold = static_cast<std::uint32_t>((0x100000000ULL - span) % span);
    while (low < threshold) {
      m = static_cast<std::uint64_t>(Next()) * span;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<int>(a + static_cast<std::int64_t>(m >> 32));
}

float Random::Range(float a, float b) {
  const double unit = static_cast<double>(Next()) / 4294967295.0;  // [0, 1] inclusive
  const float value = static_cast<float>(a + (static_cast<double>(b) - a) * unit);
  // Rounding to float can step past an end, so the value is clamped, also when a is above b.
  return a <= b ? std::min(std::max(value, a), b) : std::min(std::max(value, b), a);
}

}  // namespace Engine
