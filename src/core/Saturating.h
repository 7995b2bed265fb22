#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

// Counters are 32-bit: a sum that does not fit stops at the limit instead of
// wrapping, and a float that does not fit is clamped before it is converted
// (an out-of-range conversion is undefined).
namespace Saturating {

inline std::int32_t ToInt32(std::int64_t value) {
  constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(value < lo ? lo : (value > hi ? hi : value));
}

inline std::int32_t Add(std::int32_t a, std::int32_t b) {
  return ToInt32(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(b));
}

inline std::int32_t Mul(std::int32_t a, std::int32_t b) {
  return ToInt32(static_cast<std::int64_t>(a) * static_cast<std::int64_t>(b));
}

// Truncates toward zero; NaN gives 0.
inline std::int32_t FloatToInt32(float value) {
  if (std::isnan(value)) return 0;
  // 2^31 is exactly representable; every float below it fits.
  constexpr float limit = 2147483648.0f;
  if (value >= limit) return std::numeric_limits<std::int32_t>::max();
  if (value < -limit) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

}  // namespace Saturating
