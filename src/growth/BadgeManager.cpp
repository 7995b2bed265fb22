/*
 * Takes a badge from locked, through unlocking and orders, to the next grade, and turns the
 * unlocked badges into attribute values. FillBadgeInfo has to run before purchases or totals,
 * because prices and values come from the table through LoadData and are not saved. The three
 * purchase methods share one path: check the badge's state, take the price with Pay, then change
 * the badge. AllAttributes adds a tier bonus that follows the lowest grade, so a single lagging
 * badge holds it back.
 */
#include "growth/BadgeManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "core/ConfigLoader.h"
#include "engine/GameLog.h"
#include "player/BaseDataManager.h"

namespace Vandrel::QM::Core {

namespace {

constexpr std::size_t kBadgeGradeCount = 6;  // B to UR

// UR maps to itself, so a UR badge gets equal current and next values and has no gap left to fill.
ItemGrade NextGrade(ItemGrade grade) {
  return grade < ItemGrade::UR ? static_cast<ItemGrade>(ToInt(grade) + 1) : ItemGrade::UR;
}

float GradeValueOf(const ConfigRow& row, ItemGrade grade) {
  return row.Float(fmt::format("{}_Value", EnumName(grade)));
}

// The entry of a grade in a column of six non-negative integers, B first.
std::int32_t GradeEntry(const ConfigRow& row, const char* column, ItemGrade grade) {
  const std::vector<int> entries = row.ReadList<int>(column);
  // The size is checked before indexing: B reads entry 0 and UR entry 5, so a shorter list would
  // be read past its end.
  if (entries.size() != kBadgeGradeCount) row.Fail(column, "needs six integers, one per grade from B to UR");
  if (std::ranges::any_of(entries, [](int entry) { return entry < 0; })) row.Fail(column, "holds a negative number");
  return entries[static_cast<std::size_t>(ToInt(grade) - ToInt(ItemGrade::B))];
}

// Checked before taking, so a refused purchase changes nothing at all.
bool Pay(BaseDataManager& wallet, MaterialItemType material, std::int32_t price) {
  return wallet.GetMaterialItemNumber(material) >= price && wallet.SubMaterialItem(material, price);
}

}  // namespace

// ---- BadgeItem

void BadgeItem::LoadData() {
  // The row is found by AttributeType and the column entries by BadgeGrade, so both must be set
  // before this call, and a change of grade needs a new call.
  const ConfigRow& row = ConfigLoader::GetSpecificBadgeInfo(AttributeType);
  GradeValue = GradeValueOf(row, BadgeGrade);
  NextGradeValue = GradeValueOf(row, NextGrade(BadgeGrade));
  UnlockCost = GradeEntry(row, "enableCost", BadgeGrade);
  OrderCount = GradeEntry(row, "orderCount", BadgeGrade);
  OrderCost = GradeEntry(row, "orderCost", BadgeGrade);
  GradeUpgradeCost = GradeEntry(row, "gradeUpgradeCost", BadgeGrade);
  // OrderCount is the divisor in ValueAfterOrders, so a grade that still sells orders may not have
  // 0.
  if (BadgeGrade < ItemGrade::UR && OrderCount < 1) row.Fail("orderCount", "needs at least one order below UR");
}

float BadgeItem::ValueAfterOrders(std::int32_t orders) const {
  // With values 0.10 and 0.20 and 4 orders, each order adds 0.10 * 0.8 / 4 = 0.02: two orders give
  // 0.14 and all four 0.18. The grade upgrade adds the last 0.02.
  return GradeValue +
         (NextGradeValue - GradeValue) * OrderShare / static_cast<float>(OrderCount) * static_cast<float>(orders);
}

float BadgeItem::PropertyValue() const {
  // UR may have an order count of 0, so it must return before the division.
  if (BadgeGrade >= ItemGrade::UR) return GradeValue;
  return ValueAfterOrders(CurrentNeededOrderCount);
}

float BadgeItem::NextPropertyValue() const {
  // Once the orders are bought, the next purchase is the grade upgrade, which gives the next
  // grade's full value.
  if (AllOrdersBought()) return NextGradeValue;
  return ValueAfterOrders(CurrentNeededOrderCount + 1);
}

std::int32_t BadgeItem::CostLevel() const {
  if (BadgeGrade <= ItemGrade::A) return 1;
  if (BadgeGrade <= ItemGrade::SS) return 2;
  return 3;
}

MaterialItemType BadgeItem::CostMaterial() const {
  constexpr std::array<MaterialItemType, 3> materials{MaterialItemType::HeroProofB, MaterialItemType::HeroProofS,
                                                      MaterialItemType::HeroProofSSR};
  // Cost levels start at 1 and the array at 0, so an SS badge, level 2, reads entry 1, HeroProofS.
  return materials[static_cast<std::size_t>(CostLevel() - 1)];
}

std::string BadgeItem::NameKey() const { return fmt::format("BadgeName_{}", EnumName(AttributeType)); }

// ---- BadgeManager

// Every row of the table gets its badge, the saved one or a new one, in table
// order; a saved badge whose row is gone is dropped, as nothing gives its values.
void BadgeManager::FillBadgeInfo() {
  // The new map is built aside, so the lookups below still find the saved badges, and a bad row
  // key leaves Badges unreplaced.
  BadgeMap filled;
  for (const ConfigRow& row : ConfigLoader::BadgeInfoDict()) {
    const auto type = EnumFromName<AttributeType>(row.Key());
    if (!type) throw ConfigError(row.TablePath(), row.Key(), "", "the row key is not an attribute");
    std::shared_ptr<BadgeItem> badge = Badge(*type);
    if (!badge) badge = std::make_shared<BadgeItem>(*type);
    badge->AttributeType = *type;  // the map key names the badge
    // Must follow the assignment of AttributeType, which selects the row that is read.
    badge->LoadData();
    filled[*type] = std::move(badge);
  }
  for (const auto& [type, badge] : Badges) {
    if (filled.count(type) == 0) {
      GameLog::LogError("BadgeManager: a badge without a table row is dropped: " + EnumText(type));
    }
  }
  Badges = std::move(filled);
}

std::shared_ptr<BadgeItem> BadgeManager::Badge(AttributeType BadgeType) const {
  const auto badge = Badges.find(BadgeType);
  return badge == Badges.end() ? nullptr : badge->second;
}

bool BadgeManager::UnlockBadge(AttributeType type, BaseDataManager& wallet) {
  const auto badge = Badge(type);
  // A locked badge above B is refused too, since unlocking is priced and defined as the first step
  // at B.
  if (!badge || badge->isUnlock || badge->BadgeGrade != ItemGrade::B) return false;
  if (!Pay(wallet, badge->CostMaterial(), badge->UnlockCost)) return false;
  badge->isUnlock = true;
  return true;
}

bool BadgeManager::UpgradeBadge(AttributeType type, BaseDataManager& wallet) {
  const auto badge = Badge(type);
  if (!badge || !badge->isUnlock || badge->BadgeGrade >= ItemGrade::UR || badge->AllOrdersBought()) return false;
  if (!Pay(wallet, badge->CostMaterial(), badge->OrderCost)) return false;
  // No reload is needed: the order's share is worked out from this count whenever the value is
  // asked for.
  ++badge->CurrentNeededOrderCount;
  return true;
}

// Lands exactly on the next grade's value; the new grade's prices may ask
// for another proof.
bool BadgeManager::GradeUpgradeBadge(AttributeType type, BaseDataManager& wallet) {
  const auto badge = Badge(type);
  if (!badge || !badge->isUnlock || badge->BadgeGrade >= ItemGrade::UR || !badge->AllOrdersBought()) return false;
  // The price is taken at the old grade: going from SS to SSR costs HeroProofS, and the orders at
  // SSR then cost HeroProofSSR.
  if (!Pay(wallet, badge->CostMaterial(), badge->GradeUpgradeCost)) return false;
  badge->CurrentNeededOrderCount = 0;
  badge->BadgeGrade = NextGrade(badge->BadgeGrade);
  badge->LoadData();
  return true;
}

AttributeMap BadgeManager::AllAttributes() const {
  AttributeMap all;
  // A locked badge adds 0 but still gets its key in the result.
  for (const auto& [type, badge] : Badges) all[type] += badge->isUnlock ? badge->PropertyValue() : 0.0f;
  const float bonus = UnlockExtraAttribute();
  for (const AttributeType type :
       {AttributeType::AttackPercent, AttributeType::HealthPercent, AttributeType::DefensePercent}) {
    // Added on top of what a badge for the same attribute already gave. With all badges unlocked
    // and the lowest at S, each of the three gains 0.03.
    all[type] += bonus;
  }
  return all;
}

ItemGrade BadgeManager::MinGrade() const {
  ItemGrade lowest = ItemGrade::UR;
  for (const auto& [type, badge] : Badges) {
    // C lies outside the bonus range, so one locked badge brings the tier bonus to 0.
    if (!badge->isUnlock) return ItemGrade::C;
    lowest = std::min(lowest, badge->BadgeGrade);
  }
  return lowest;
}

std::int32_t BadgeManager::MinGradeCount() const {
  const ItemGrade lowest = MinGrade();
  return static_cast<std::int32_t>(std::ranges::count_if(
      Badges, [&](const auto& entry) { return !entry.second->isUnlock || entry.second->BadgeGrade == lowest; }));
}

float BadgeManager::GetGradeBonus(ItemGrade grade) {
  if (grade < ItemGrade::B || grade > ItemGrade::UR) return 0.0f;
  // The table starts at B, so SS reads entry 3, which is 0.04.
  return badgeGradeBonus[static_cast<std::size_t>(ToInt(grade) - ToInt(ItemGrade::B))];
}

std::pair<ItemGrade, float> BadgeManager::GetHasGainBadgeGradeBonus() const {
  const ItemGrade lowest = MinGrade();
  return {lowest, GetGradeBonus(lowest)};
}

std::tuple<ItemGrade, std::int32_t, std::int32_t, float> BadgeManager::NotGainBadgeGradeBonus() const {
  const auto next = static_cast<ItemGrade>(ToInt(MinGrade()) + 1);
  // With 10 badges of which 3 are locked, MinGradeCount is 3 and the progress reads 7 of 10
  // towards the next tier.
  return {next, MaxBadgePrograss() - MinGradeCount(), MaxBadgePrograss(), GetGradeBonus(next)};
}

}  // namespace Vandrel::QM::Core
