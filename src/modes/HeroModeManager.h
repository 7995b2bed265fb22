#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/Attributes.h"
#include "core/RewardItem.h"
#include "modes/CellPos.h"
#include "modes/HeroRoadContent.h"

class BaseDataManager;

namespace Vandrel::QM::Core {

// Today's runs and refreshes of the difficulty choices, free and paid.
class DailyHeroRoadInfo : public DailyInfo {
 public:
  static constexpr std::int32_t FreeRefreshes = 1;
  static constexpr std::int32_t PaidRefreshes = 5;
  static constexpr std::int32_t FreeRuns = 1;
  static constexpr std::int32_t PaidRuns = 2;

  void CreateInit() override;

  std::int32_t TodayFreeToRefresh = 0;
  std::int32_t TodayPayToRefresh = 0;
  std::int32_t TodayFreeToExplode = 0;
  std::int32_t TodayPayToExplode = 0;
};

// What a click on a map cell led to, for the hero road screen.
enum class HeroRoadClick {
  Refused,      // nothing changed; a tip said why
  StepNeeded,   // no free step left: the screen offers one for gems (BuyRoadCount)
  Entered,      // the start room or a room of no kind: nothing more
  BuffTaken,    // the room's BuffBase joined the run's modifiers
  RewardTaken,  // the room's currentRoomReward was granted
  EliteBattle,  // a battle in mode HeroRoadElite is to start
  BossBattle,   // a battle in mode HeroRoadBoss is to start
};

// The hero road: up to three runs a day over a map of hidden rooms, each at
// one of three offered difficulties. Holds the run in progress, today's
// counters and the offered difficulties.
class HeroModeManager {
 public:
  static constexpr const char* UserDataKey = "HeroModeManager";
  static constexpr int ChoiceCount = 3;
  // Difficulty d is drawn with weights[d - 1] percent.
  static constexpr std::array<int, 6> FreeDifficultyWeights{30, 20, 20, 15, 10, 5};
  static constexpr std::array<int, 6> CostDifficultyWeights{10, 15, 25, 20, 15, 15};
  static constexpr int DifficultyWeightTotal = 100;
  // A step beyond the free ones.
  static constexpr std::int32_t StepGemCost = 10;
  // Paid runs by the number left: the second-to-last costs 100, the last 200.
  static constexpr std::array<std::int32_t, 3> PaidRunGemCosts{0, 200, 100};
  // Paid refreshes by the number left, 1 to 5: 80 down to 40.
  static constexpr std::array<std::int32_t, 6> PaidRefreshGemCosts{0, 80, 70, 60, 50, 40};

  static HeroModeManager Default();

  // ---- Daily counters
  void CheckDailyInfo();
  void CostRefreshCount();
  void CostExplodeCount();

  // ---- Difficulty choices
  void RefreshDifficulty(bool isUserCount, std::int32_t costGem);
  void UseDifficultyChoices(std::int32_t index);

  // ---- Moving and rooms (a run must be in progress)
  HeroRoadSlotType CurrentRoomType() const;
  void EnterRoom(const CellPos& cell);
  void FinishedRoom();
  // Adds the buff room's bonus to the run.
  void GetBuff();
  // A new team on every call; empty without a run.
  std::vector<HeroAttributes> GetEliteAttrs() const;
  std::vector<HeroAttributes> GetBossAttrs() const;

  // ---- Player actions, each checking what the screen checks. Prices are in
  // gems; tips go to the presentation.

  // The price of a start; none while a run is in progress or no run is left today.
  std::optional<std::int32_t> StartPrice() const;
  // The price of refreshing the choices; none unless a start is possible and
  // a refresh is left today.
  std::optional<std::int32_t> RefreshPrice() const;
  // Starts a run of the offered choice DifficultyIndex, whose difficulty must
  // be Difficulty, and takes the start's price. False, changing nothing, when
  // no start is possible, for another choice or difficulty, and with a tip
  // for a played choice or too few gems.
  [[nodiscard]] bool HeroRoadStart(std::int32_t Difficulty, std::int32_t DifficultyIndex, std::int32_t playerLv,
                                   BaseDataManager& wallet);
  // Takes the refresh's price, which must be costGem, and offers three new
  // difficulties. False, changing nothing, when no refresh is possible, for
  // another price, and with a tip for too few gems.
  [[nodiscard]] bool RefreshChoices(std::int32_t costGem, BaseDataManager& wallet);
  // An unresolved orthogonal neighbour on the map (or the current cell, when
  // unresolved).
  [[nodiscard]] bool HeroRoadCanReach(const CellPos& axis) const;
  // Enters the room the click rules allow, with a free step when it moves;
  // false, changing nothing, otherwise.
  [[nodiscard]] bool EnterSpace(const CellPos& cell);
  // A click on a map cell: enters it when allowed, resolving a buff or
  // reward room at once.
  HeroRoadClick ClickCell(const CellPos& cell, BaseDataManager& wallet);
  // Takes StepGemCost gems for one more free step; false with a tip, changing
  // nothing, when the gems are short, and false without a run.
  [[nodiscard]] bool OnGemBuyRoadCount(BaseDataManager& wallet);
  // Grants the current room's bonus or reward, resolves it and ends the run
  // after the boss. False, changing nothing, without a run or when the room
  // is resolved already.
  [[nodiscard]] bool ClearCurrentRoom(BaseDataManager& wallet);
  void HeroRoadEnd() { Content.reset(); }

  // After loading: rebuilds the unsaved parts of a run in progress. A run the
  // tables cannot rebuild is dropped (and logged).
  void ReadContentData();

  std::shared_ptr<HeroRoadContent> Content;
  // Null until the first check.
  std::shared_ptr<DailyHeroRoadInfo> DailyInfo;
  std::array<std::int32_t, ChoiceCount> DifficultyChoices{1, 1, 1};
  std::array<bool, ChoiceCount> DifficultyChoicesUse{};

 private:
  enum class EnterCheck { Allowed, NotReachable, NotCurrent, NoFreeStep };
  EnterCheck CheckEnter(const CellPos& cell) const;
  // Today's counters; a fresh day's while the record is missing or stale.
  DailyHeroRoadInfo TodayCounters() const;
  [[nodiscard]] static bool IsChoiceIndex(std::int32_t index) { return index >= 0 && index < ChoiceCount; }
  std::vector<HeroAttributes> EightElites() const;
};

}  // namespace Vandrel::QM::Core
