#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <nlohmann/ordered_map.hpp>
#include <string>
#include <tuple>
#include <utility>

#include "core/Attributes.h"
#include "core/Enums.h"

class BaseDataManager;

namespace Vandrel::QM::Core {

// One badge: it raises one attribute of every hero. Locked at B; orders
// within a grade, then a grade upgrade, up to UR.
class BadgeItem {
 public:
  static constexpr float OrderShare = 0.8f;  // of the gap to the next grade; the upgrade covers the rest

  // A saved badge is read into this one.
  BadgeItem() = default;
  // A new badge: locked at B with no orders.
  explicit BadgeItem(Core::AttributeType type) : AttributeType(type) {}

  // Values and prices of the current grade from the badge table.
  void LoadData();

  float PropertyValue() const;
  // The value after the next purchase (order or grade upgrade).
  float NextPropertyValue() const;
  [[nodiscard]] bool AllOrdersBought() const { return CurrentNeededOrderCount >= OrderCount; }
  // 1 at B and A, 2 at S and SS, 3 at SSR and UR.
  std::int32_t CostLevel() const;
  // The hero proof of CostLevel that pays for this badge.
  MaterialItemType CostMaterial() const;
  std::string NameKey() const;

  bool isUnlock = false;
  Core::AttributeType AttributeType = Core::AttributeType::Health;
  ItemGrade BadgeGrade = ItemGrade::B;
  std::int32_t CurrentNeededOrderCount = 0;

  // Not saved: read from the table by LoadData.
  float GradeValue = 0.0f;
  float NextGradeValue = 0.0f;
  std::int32_t OrderCount = 0;
  std::int32_t OrderCost = 0;
  std::int32_t GradeUpgradeCost = 0;
  std::int32_t UnlockCost = 0;

 private:
  float ValueAfterOrders(std::int32_t orders) const;
};

// Badges in the order of the badge table.
using BadgeMap = nlohmann::ordered_map<AttributeType, std::shared_ptr<BadgeItem>>;

// Every configured badge, and the tier bonus the lowest badge grade gives
// once all of them are unlocked.
class BadgeManager {
 public:
  static constexpr const char* UserDataKey = "";  // the file is ".json", as saved games hold it
  // The tier bonus for a lowest grade of B, A, S, SS, SSR, UR.
  static constexpr std::array<float, 6> badgeGradeBonus{0.01f, 0.02f, 0.03f, 0.04f, 0.06f, 0.1f};

  static BadgeManager Default() { return {}; }

  // After loading: a badge for every row of the table, each filled.
  void FillBadgeInfo();
  std::shared_ptr<BadgeItem> Badge(AttributeType BadgeType) const;

  // Each purchase is refused, changing nothing, for a badge that does not
  // exist, is in another state or costs more than the player holds.
  [[nodiscard]] bool UnlockBadge(AttributeType type, BaseDataManager& wallet);
  [[nodiscard]] bool UpgradeBadge(AttributeType type, BaseDataManager& wallet);
  [[nodiscard]] bool GradeUpgradeBadge(AttributeType type, BaseDataManager& wallet);

  // The badge contribution: every badge's value and the tier bonus.
  AttributeMap AllAttributes() const;
  float UnlockExtraAttribute() const { return GetGradeBonus(MinGrade()); }
  std::int32_t MaxBadgePrograss() const { return static_cast<std::int32_t>(Badges.size()); }
  // C while any badge is locked; UR with no badges.
  ItemGrade MinGrade() const;
  // Badges at the lowest grade or locked.
  std::int32_t MinGradeCount() const;
  // 0 outside B..UR.
  static float GetGradeBonus(ItemGrade grade);
  std::pair<ItemGrade, float> GetHasGainBadgeGradeBonus() const;
  // The next tier, the badges already past the lowest grade, the number of
  // badges and the next tier's bonus.
  std::tuple<ItemGrade, std::int32_t, std::int32_t, float> NotGainBadgeGradeBonus() const;

  BadgeMap Badges;
};

}  // namespace Vandrel::QM::Core
