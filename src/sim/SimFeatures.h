#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

class PlayerManager;

namespace Sim {

// What a player can do, in the order of the summary.
enum class Feature : std::int32_t {
  Chest,
  Missions,
  Chapter,
  ChestUpgrade,
  Elite,
  Store,
  Jewels,
  AutoChest,
  Guard,
  Runes,
  HeroRoad,
  Badges,
  Relics,
  Arena,
};
inline constexpr std::size_t FeatureCount = 14;

struct FeatureInfo {
  std::string_view name;
  // The player level that opens it; none for the arena, open from the first
  // arena entry held.
  std::optional<std::int32_t> unlockLv;
};
const FeatureInfo& Info(Feature feature);

// When each feature opened and when it was first used, in seconds of this
// run; a feature open at the start opened at 0.
class FeatureLog {
 public:
  struct Times {
    std::optional<double> unlockedAt;
    std::optional<double> firstUsedAt;
  };

  // Notes the features that the player's state has opened by now.
  void Observe(const PlayerManager& player, double seconds);
  void Used(Feature feature, double seconds);
  const Times& Of(Feature feature) const { return times_[static_cast<std::size_t>(feature)]; }

 private:
  std::array<Times, FeatureCount> times_{};
};

}  // namespace Sim
