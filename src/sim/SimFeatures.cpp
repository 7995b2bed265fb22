/*
 * Holds one table with each feature's name and opening rule, and stamps when a feature opened and
 * was first used. Observe polls the player, so an opening is dated to the first call that sees it,
 * and a later loss of the condition leaves the stamp alone. Used records what the caller reports
 * without testing whether the feature is open.
 */
#include "sim/SimFeatures.h"

#include "core/GeneralSettings.h"
#include "player/PlayerManager.h"

using Vandrel::QM::Core::GeneralSettings;
using Vandrel::QM::Core::MaterialItemType;

namespace Sim {
namespace {

// The Feature value is the index, so rows must keep the enum's order; a missing last row would
// have no name and follow the arena rule.
constexpr std::array<FeatureInfo, FeatureCount> kFeatures{{
    {"chest", 1},
    {"missions", 1},
    {"chapter", GeneralSettings::ChapterModeUnlockLv},
    {"chest upgrade", GeneralSettings::ChestUpgradeUnlockLv},
    {"elite", GeneralSettings::EliteModeUnlockLv},
    {"store", GeneralSettings::StoreFunctionUnlockLv},
    {"jewels", GeneralSettings::JewelUnlockLv},
    {"auto chest", GeneralSettings::AutoChestUnlockLv},
    {"guard", GeneralSettings::GuardModeUnlockLv},
    {"runes", GeneralSettings::RuneUnlockLv},
    {"hero road", GeneralSettings::HeroRoadUnlockLv},
    {"badges", GeneralSettings::BadgeUnlockLv},
    {"relics", GeneralSettings::RelicUnlockLv},
    {"arena", std::nullopt},
}};

bool IsOpen(const FeatureInfo& info, const PlayerManager& player) {
  return info.unlockLv ? player.PlayerLv() >= *info.unlockLv
                       : player.GetMaterialItemNumber(MaterialItemType::ArenaEntry) > 0;
}

}  // namespace

const FeatureInfo& Info(Feature feature) { return kFeatures[static_cast<std::size_t>(feature)]; }

void FeatureLog::Observe(const PlayerManager& player, double seconds) {
  for (std::size_t i = 0; i < FeatureCount; ++i) {
    if (!times_[i].unlockedAt && IsOpen(kFeatures[i], player)) times_[i].unlockedAt = seconds;
  }
}

void FeatureLog::Used(Feature feature, double seconds) {
  Times& times = times_[static_cast<std::size_t>(feature)];
  if (!times.firstUsedAt) times.firstUsedAt = seconds;
}

}  // namespace Sim
