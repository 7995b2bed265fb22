#pragma once
#include <cstdint>
#include <random>

namespace Engine {

// The one shared random generator of the game. Seedable, so runs replay.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0x5eed) { Seed(seed); }
  void Seed(std::uint64_t seed);
  std::uint64_t SeedValue() const { return seed_; }

  // Uniform integer in [a, b): b is excluded; returns a when b <= a.
  int Range(int a, int b);
  // Uniform float in [a, b], both ends included.
  float Range(float a, float b);
  // Uniform float in [0, 1].
  float Value() { return Range(0.0f, 1.0f); }

 private:
  std::uint32_t Next() { return static_cast<std::uint32_t>(engine_()); }
  std::uint64_t seed_ = 0;
  std::mt19937 engine_;
};

}  // namespace Engine
