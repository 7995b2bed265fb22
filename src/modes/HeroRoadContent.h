#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "core/Attributes.h"
#include "core/ConfigTable.h"
#include "core/Enums.h"
#include "core/RewardItem.h"
#include "modes/CellPos.h"

namespace Vandrel::QM::Core {

// The kind of a hero-road room; saved as its number.
enum class HeroRoadSlotType : std::int32_t {
  notInit = 0,
  startSlot = 1,
  buffSlot = 2,
  randomRewardSlot = 3,
  treasureBox = 4,
  eliteSlot = 5,
  bossSlot = 6,
};

// One hero-road run: a square map of hidden rooms walked from (0, 0) to the
// boss in the opposite corner. The map list, the position, the resolved rooms,
// the current room's reward, the run's modifiers and the free steps are saved;
// the rest is rebuilt from the tables by ReadData.
class HeroRoadContent {
 public:
  // Cells in map order (x, then y), which is the order of CellPos.
  using RoadMap = std::map<CellPos, HeroRoadSlotType>;
  using RoadList = std::vector<std::pair<CellPos, HeroRoadSlotType>>;
  // Material with its minimum and maximum, in the table's order.
  using RewardRanges = std::vector<std::pair<MaterialItemType, IntRange>>;

  // Generates the map of a run of that difficulty for a player of level
  // playerLv. A row whose map would have a side below 2 fails (ConfigError).
  void InitHeroRoad(std::int32_t Difficulty, std::int32_t playerLv);
  // Rebuilds the unsaved data from the map list and the tables.
  void ReadData();

  HeroAttributes GerCurElteAttributes(ItemType heroType) const;
  HeroAttributes GetCurBossAttributes(ItemType heroType) const;

  RewardItemList RandomRewardSlot() const;
  RewardItemList TreasureSlot() const;
  RewardItemList EliteMonsterLoot() const;
  RewardItemList BossLoot() const;
  // Adds the buff room's bonus to the run's modifiers.
  void GetBuff();
  // Rolls the reward of the current room by its kind.
  void RefreshCurrentRoomReward();

  // notInit for a cell that is not on the map.
  HeroRoadSlotType RoomType(const CellPos& cell) const;
  [[nodiscard]] bool IsOnMap(const CellPos& cell) const { return HeroRoad.contains(cell); }
  [[nodiscard]] bool IsFinished(const CellPos& cell) const;

  // Saved.
  std::int32_t LevelDifficuty = 0;
  std::int32_t BaseLevel = 0;
  CellPos Size;
  CellPos CurrentSlot;
  // May hold a cell more than once; only membership counts.
  std::vector<CellPos> FinishedSlot;
  bool ResolveCurrentRoom = true;
  RoadList HeroRoadList;
  RewardItemList currentRoomReward;
  // Fractions: 0.1 is +10 percent.
  AttributeMap Buff;
  std::int32_t FreeSlotMove = 0;

  // Rebuilt by ReadData.
  RoadMap HeroRoad;
  AttributeMap BaseLevelAttribute;
  AttributeMap eliteTeamAttributesMultipiler;
  AttributeMap bossTeamAttributesMultipiler;
  AttributeMap BuffBase;
  std::vector<ItemGrade> eliteTeamGrades;
  std::vector<ItemGrade> bossTeamGrades;
  std::int32_t minBossSpecialAttributesCount = 0;
  std::int32_t maxBossSpecialAttributesCount = 0;
  float minBossSpecialAttributesValue = 0.0f;
  float maxBossSpecailAttributesValue = 0.0f;
  // Read with the row; elites roll their specials like every enemy.
  std::int32_t minEliteSpecialAttributesCount = 0;
  std::int32_t maxEliteSpecialAttributesCount = 0;
  float minEliteSpecialAttributesValue = 0.0f;
  float maxEliteSpecailAttributesValue = 0.0f;

 private:
  // Each entry's amount is uniform in [min, max]; entries of 0 are left out
  // unless keepZero.
  static RewardItemList RollRewards(const RewardRanges& ranges, bool keepZero);
  // Anywhere but the start and the boss room.
  static CellPos DrawTreasureCell(std::int32_t n);
  static HeroRoadSlotType DrawHiddenRoom(const std::vector<std::pair<std::string, float>>& weights, float total);
  void AddBossSpecialAttributes(AttributeMap& values) const;

  RewardRanges eliteTeamReward;
  RewardRanges bossTeamReward;
  RewardRanges treasureReward;
  std::vector<std::pair<MaterialItemType, std::int32_t>> randomRewardInHiddenCell;
};

}  // namespace Vandrel::QM::Core
