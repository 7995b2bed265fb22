#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <nlohmann/ordered_map.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/Attributes.h"
#include "core/DateTime.h"
#include "core/Enums.h"
#include "core/GameUtil.h"
#include "core/RewardItem.h"
#include "core/Saturating.h"

class BaseDataManager;
class ConfigRow;

namespace Vandrel::QM::Core {

enum class RollRuneType : std::int32_t { NormalRoll = 0, SpecialRoll = 1 };

// One row of the rune table.
class RuneInfoData {
 public:
  static RuneInfoData FromRow(const ConfigRow& row);

  std::string NameKey() const { return "RuneName_" + RuneType; }
  // The offer weight for a player of that level; 0 when the rune is not offered to it.
  float ExploreWeight(RollRuneType rollType, std::int32_t PlayerLevel) const;

  std::string RuneType;
  ItemGrade Grade{};
  float healthPlus = 0.0f;
  float attackPlus = 0.0f;
  float defensePlus = 0.0f;
  AttributeMap extraAttributes;
  std::int32_t maxLevel = 0;
  float plusPerLevel = 0.0f;
  std::int32_t buyCost = 0;
  std::int32_t orderCount = 0;
  std::int32_t orderCostStart = 0;
  std::int32_t orderCostEnd = 0;
  std::int32_t breakdownBaseGain = 0;
  float breakdownOrderRefund = 0.0f;
  float ancientEnploreGain = 0.0f;
  float normalExploreWeight = 0.0f;
  float specialExploreWeight = 0.0f;
  std::int32_t NormalExploreLevelLimit = 0;
  std::int32_t SpecialExploreLevelLimit = 0;
};

// An owned rune. It keeps the values its table row had when it was taken.
class RuneObject {
 public:
  static constexpr std::int32_t OrdersPerLevel = 5;
  static constexpr float OrderShare = 0.2f;

  std::int32_t SubLevel() const { return Saturating::Add(CurOrder, Saturating::Mul(OrdersPerLevel, CurLevel)); }
  std::int32_t MaxSubLevel() const { return Saturating::Mul(OrdersPerLevel, MaxLevel); }
  [[nodiscard]] bool IsMaxLevel() const { return CurLevel >= MaxLevel; }
  float HealthPlus() const { return baseHealthPlus + plusPerLevel * LevelProgress(); }
  float AttackPlus() const { return baseAttackPlus + plusPerLevel * LevelProgress(); }
  float DefensePlus() const { return baseDefensePlus + plusPerLevel * LevelProgress(); }
  // Essence for the next step; every step of a level costs the same.
  std::int32_t OrderCost() const;
  AttributeMap FinalAttributes() const;
  std::int32_t breakdownFinalGain() const;
  std::string NameKey() const { return "RuneName_" + RuneMarker; }

  // One step: five make a level.
  void Upgrade();

  std::int32_t RuneId = 0;
  std::int32_t CurLevel = 0;
  std::int32_t CurOrder = 0;
  std::int32_t HasSpentCost = 0;
  std::string RuneMarker;
  ItemGrade Grade{};
  float baseHealthPlus = 0.0f;
  float baseAttackPlus = 0.0f;
  float baseDefensePlus = 0.0f;
  AttributeMap extraAttributes;
  std::int32_t MaxLevel = 0;
  float plusPerLevel = 0.0f;
  std::int32_t BuyCost = 0;
  std::int32_t OrderCount = 0;
  std::int32_t OrderCostStart = 0;
  std::int32_t OrderCostEnd = 0;
  float breakdownORderRefund = 0.0f;
  std::int32_t breakdownBaseGain = 0;
  float ancientExploreGain = 0.0f;

 private:
  // Levels reached, each step counting a fifth.
  float LevelProgress() const { return static_cast<float>(CurOrder) * OrderShare + static_cast<float>(CurLevel); }
};

// Today's free normal refreshes.
class RuneDailyInfo : public DailyInfo {
 public:
  static constexpr std::int32_t DailyFreeRefreshes = 1;
  void CreateInit() override;
  std::int32_t FreeRefresh = 0;
};

// The runes: the offer and its refreshes, owned runes with their upgrades and
// breakdown, the equipped rune and the exploring runes' essence income.
class RuneManager {
 public:
  static constexpr const char* UserdataKey = "RuneManager";
  // The name the facade's loading reads.
  static constexpr const char* UserDataKey = UserdataKey;

  static constexpr std::int32_t maxProfit = GameUtil::MaxExploreProfit;
  static constexpr std::size_t ExploreSlotCount = 3;
  static constexpr std::size_t OfferSize = 3;
  // A new record's first offer is a normal one for this level.
  static constexpr std::int32_t FirstOfferLevel = 25;
  static constexpr const char* RuneIconPath = "Textures/Items/Runes/";

  using RuneList = std::vector<std::shared_ptr<RuneObject>>;
  using RuneInfoMap = nlohmann::ordered_map<std::string, RuneInfoData>;
  using Offer = std::vector<RuneInfoData>;

  static RuneManager Default();
  // Rebuilds Datas from the rune table, in table order.
  void Init();
  void CheckDailyState();
  // Today's free normal refreshes; a record of another day would be renewed.
  std::int32_t TodayFreeRefresh() const;

  // ---- the offer
  Offer RollResult(RollRuneType rollType, std::int32_t PlayerLevel);
  Offer RollRuneInfoArray() const;
  std::int32_t NormalRefreshCost(const BaseDataManager& wallet) const;
  // None, and nothing changes, when the price cannot be paid.
  [[nodiscard]] std::optional<Offer> RuneNormalRefresh(BaseDataManager& wallet, std::int32_t PlayerLevel);
  [[nodiscard]] std::optional<Offer> RuneSpecialRefresh(BaseDataManager& wallet, std::int32_t PlayerLevel);
  // None for an invalid or taken entry or too little debris.
  [[nodiscard]] std::shared_ptr<RuneObject> ExchangeRune(std::int32_t rollIndex, BaseDataManager& wallet);
  static RuneObject TransformRuneDataToObject(const RuneInfoData& data);
  // The new rune with the next id, added to the owned runes.
  std::shared_ptr<RuneObject> GetRuneObjectByInfo(const RuneInfoData& data);

  // ---- owned runes
  std::shared_ptr<RuneObject> GetTargetRune(std::int32_t RuneId) const;
  std::shared_ptr<RuneObject> EquipRuneObject() const { return GetTargetRune(EquipRuneId); }
  // Shows its own tips when refused.
  [[nodiscard]] bool UpgradeRune(std::int32_t RuneId, BaseDataManager& wallet);
  // The essence gained; 0 for an id without a rune.
  float BreakdownRunr(std::int32_t RuneId, BaseDataManager& wallet);
  // -1 unequips; another id without a rune changes nothing.
  [[nodiscard]] bool EquipRune(std::int32_t RuneId);

  // ---- exploration
  RuneList ExploringRunes() const;
  void CalExploreBouns();
  void calProfitPerHour();
  // Refused for a slot outside the three, an id without a rune, or a rune
  // that explores already.
  void AddExploringRunes(std::int32_t RunesId, std::int32_t Index);
  // The freed slot, or -1.
  std::int32_t RemoveExploringRunes(std::int32_t RunesId);
  // Refused as a whole when Equip could not be added.
  void ReplaceExploringRunes(std::int32_t Remove, std::int32_t Equip);
  std::int32_t CheckCurrentRuneExplore();
  // Collects the whole units waiting; the fraction stays.
  std::int32_t GainExploreBouns(BaseDataManager& wallet);

  RuneList Runes;
  std::shared_ptr<RuneDailyInfo> dailyInfo;
  std::int32_t runeMarker = 0;
  std::int32_t EquipRuneId = -1;
  DateTime LastFreshTime = DateTime::Now();
  double ExploredBouns = 0.0;
  float profitPerHour = 0.0f;
  std::array<std::int32_t, ExploreSlotCount> ExploringRunesID{-1, -1, -1};
  std::vector<std::string> RollResultArray;
  std::array<bool, OfferSize> RollBuyStateArray{};

  RuneInfoMap Datas;  // not saved

 private:
  [[nodiscard]] bool CanExplore(std::int32_t RunesId) const;
  [[nodiscard]] bool IsExploring(std::int32_t RunesId) const;
  // Offer entries whose rune the table no longer has cannot be taken.
  void DropUnknownOffers();
};

}  // namespace Vandrel::QM::Core
