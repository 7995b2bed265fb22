#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/EnumNames.h"
#include "core/Enums.h"
#include "core/RewardItem.h"

class BaseDataManager;

namespace Vandrel::QM::Core {

enum class RelicType : std::int32_t {
  None = 0,
  RelicA_1 = 1,
  RelicA_2 = 2,
  RelicA_3 = 3,
  RelicA_4 = 4,
  RelicA_5 = 5,
  RelicS_1 = 6,
  RelicS_2 = 7,
  RelicS_3 = 8,
  RelicS_4 = 9,
  RelicS_5 = 10,
  RelicSS_1 = 11,
  RelicSS_2 = 12,
  RelicSS_3 = 13,
  RelicSS_4 = 14,
  RelicSSR_1 = 15,
  RelicSSR_2 = 16,
  RelicSSR_3 = 17,
  RelicSSR_4 = 18,
  RelicUR_1 = 19,
  RelicUR_2 = 20,
  RelicUR_3 = 21,
};

std::span<const EnumEntry<RelicType>> EnumEntries(RelicType);

// How a relic acts on each hero of the team in battle: a buff lasting the
// whole battle, or the regeneration relic's interval effect. None has none.
struct RelicBattleEffect {
  std::optional<BattleBuff> buff;
  bool autoRecover = false;
};
RelicBattleEffect GetRelicBattleEffect(RelicType relicType);

// One relic of the player: the saved progress, and its costs, weights and
// values from the relic table.
class RelicObject {
 public:
  RelicObject() = default;
  // A relic the player has not collected yet: level 0, no debris, locked.
  explicit RelicObject(RelicType type) : relicType(type) {}

  // Reads the relic's row of the relic table.
  void OnRefreshData();

  // The effect value, a percentage.
  float CurrentRelicValue() const { return relicBaseValue + relicBaseValuePerLevel * static_cast<float>(CurrentLevel); }
  std::string NameKey() const;
  // A relic that has received all the debris it can use almost never comes up again.
  float RollWeight() const { return AccumulateDebris < UpgradeSumcost ? DebrisWeight : CappedWeight; }

  [[nodiscard]] bool CheckUnlockCondition() const { return !isUnlock && CurrentDebris >= UnlockCost; }
  [[nodiscard]] bool CheckUpgradeCondition() const;
  // Both change nothing when their condition fails.
  [[nodiscard]] bool Unlock();
  [[nodiscard]] bool Upgrade();

  static constexpr float CappedWeight = 0.001f;

  RelicType relicType = RelicType::None;
  std::int32_t CurrentLevel = 0;
  std::int32_t CurrentDebris = 0;
  std::int32_t AccumulateDebris = 0;
  bool isUnlock = false;

  // From the table; never saved.
  std::int32_t UnlockCost = 0;
  std::int32_t maxLevel = 0;
  std::vector<std::int32_t> UpgradeCost;
  std::int32_t UpgradeSumcost = 0;
  float DebrisWeight = 0.0f;
  float relicBaseValue = 0.0f;
  float relicBaseValuePerLevel = 0.0f;
  ::Vandrel::QM::Core::ItemGrade ItemGrade{};
  std::string relicIntroducation;
  std::string IconName;
};

// Today's free junior rolls.
class RelicRollDailyInfo : public DailyInfo {
 public:
  static constexpr std::int32_t DailyFreeRolls = 3;
  void CreateInit() override;
  std::int32_t FreeRoll = 0;
};

// Relic debris from the fortune wheel, the relics it unlocks and levels, the
// relics equipped in up to three slots, and what they do in battle.
class RelicManager {
 public:
  static constexpr const char* UserdataKey = "RelicManager";
  // The name the facade's loading reads.
  static constexpr const char* UserDataKey = UserdataKey;

  static constexpr std::int32_t RelicSlotCount = 3;
  struct SlotPrice {
    std::int32_t level;
    std::int32_t gems;
  };
  // The price of going from 1 to 2 slots and from 2 to 3.
  static constexpr std::array<SlotPrice, RelicSlotCount - 1> SlotPrices{{{70, 400}, {80, 800}}};

  static constexpr std::array<ItemGrade, 3> JuniorRollGrades{ItemGrade::A, ItemGrade::S, ItemGrade::SS};
  static constexpr float JuniorDoubleRate = 40.0f;
  static constexpr float JuniorTribleRate = 10.0f;
  static constexpr std::array<ItemGrade, 3> SeniorRollGrades{ItemGrade::SSR, ItemGrade::UR, ItemGrade::SS};
  static constexpr float SeniorDoubleRate = 10.0f;
  static constexpr float SeniorTribleRate = 3.0f;

  // The regeneration relic lasts the whole battle and heals once a second.
  static constexpr float AutoRecoverDuration = 10000.0f;
  static constexpr float AutoRecoverInterval = 1.0f;

  using GradeWeight = std::pair<ItemGrade, float>;
  // One field of the wheel: a grade, its weight and the debris it gives.
  struct RollEntry {
    ItemGrade grade;
    float weight;
    std::int32_t count;
  };
  // (relic, its grade, debris received), in pick order.
  using RollResult = std::vector<std::tuple<RelicType, ItemGrade, std::int32_t>>;

  // One slot, nothing equipped, no relic yet (ReadData fills them).
  static RelicManager Default() { return {}; }

  // After loading: one relic per table row in table order, saved progress
  // kept, costs and values refreshed; then today's record.
  void ReadData();
  void CheckTodayRelicInfo();
  // Today's free rolls; a record of another day would be renewed with 3.
  std::int32_t TodayFreeRoll() const;

  RelicObject* GetTargerRelic(RelicType relic);
  const RelicObject* GetTargerRelic(RelicType relic) const;
  // The unlocked relics in the unlocked slots, in slot order.
  std::vector<const RelicObject*> EquipRelics() const;

  // A slot index outside the unlocked slots, or a locked or unknown relic,
  // changes nothing; None empties the slot. True when the slot changed.
  [[nodiscard]] bool EquipRelic(RelicType relic, std::int32_t EIndex);
  // The level and gem price of the next slot; none once all three are unlocked.
  std::optional<SlotPrice> NextSlotPrice() const;
  // Refused once all three are unlocked.
  [[nodiscard]] bool UnlockRelicSlot();

  // Each pays first (a free roll, else a stone) and rolls nothing when the
  // payment is refused.
  [[nodiscard]] RollResult RollJuniorRelic(BaseDataManager& wallet);
  [[nodiscard]] RollResult RollSeniorRelic(BaseDataManager& wallet);

  [[nodiscard]] RollResult RollRelic(std::vector<GradeWeight> gradeWeights, float DoubleRate, float TribleRate);
  [[nodiscard]] RollResult RollRelic(std::span<const ItemGrade> grades, float DoubleRate, float TribleRate);
  // Picks an entry by weight, then a relic of its grade by weight, and
  // credits the entry's debris to that relic. Returns the picked entry's
  // index, and no relic when there are no entries or no relic of its grade.
  std::pair<std::size_t, RelicObject*> RollOneRelic(std::span<const RollEntry> entries);
  GradeWeight GetGradeWeight(ItemGrade Grade) const;

  float GetModifiedDodgeChanceLimit() const;

  // Puts each equipped relic's effect, in slot order, on every hero of the
  // battle's player team. A hero offers `battleCalcer` (its BattleCalculater)
  // and the interval-effect operation OnDebuffEnable(IntervalBattlebuff, v,
  // duration, interval), which attaches the healing handler.
  template <class Battle>
  void ApplyRelic(Battle& battle) const {
    for (const RelicObject* relic : EquipRelics()) _applyRelic(battle.playerCharacters, *relic);
  }
  template <class FriendTeam>
  static void _applyRelic(FriendTeam& team, const RelicObject& relic);

  std::int32_t DrawCount = 0;
  std::int32_t UnlockedSlotNumber = 1;
  std::array<RelicType, RelicSlotCount> CurrentEquipRelicType{RelicType::None, RelicType::None, RelicType::None};
  std::vector<RelicObject> Relics;
  std::shared_ptr<RelicRollDailyInfo> TodayRelicInfo;

 private:
  [[nodiscard]] RollResult RollPaid(std::span<const ItemGrade> grades, float DoubleRate, float TribleRate);
  std::int32_t RollEntryCount(float gradeWeightSum, float DoubleRate, float TribleRate) const;
  RelicObject* PickRelicOfGrade(ItemGrade grade);
};

namespace detail {
// Team lists hold combatants or pointers to them.
template <class T>
auto& Combatant(T& member) {
  if constexpr (requires { *member; }) {
    return *member;
  } else {
    return member;
  }
}
}  // namespace detail

template <class FriendTeam>
void RelicManager::_applyRelic(FriendTeam& team, const RelicObject& relic) {
  const RelicBattleEffect effect = GetRelicBattleEffect(relic.relicType);
  const float v = relic.CurrentRelicValue() / 100.0f;
  for (auto& member : team) {
    auto& hero = detail::Combatant(member);
    if (effect.autoRecover) {
      hero.OnDebuffEnable(IntervalBattlebuff::AutoRecover, v, AutoRecoverDuration, AutoRecoverInterval);
    } else if (effect.buff) {
      detail::Combatant(hero.battleCalcer).OnBuffEnable(*effect.buff, v, -1.0f);
    }
  }
}

// The facade's RelicEffectInBattle: the equipped relics act on the battle.
template <class Battle>
void ApplyRelics(const RelicManager& relics, Battle& battle) {
  relics.ApplyRelic(battle);
}

}  // namespace Vandrel::QM::Core
