/*
 * Builds the map of a hero-road run and supplies its enemies, rewards and bonuses. InitHeroRoad
 * draws the rooms once and stores them in HeroRoadList, the saved form; ReadData turns that list
 * back into the HeroRoad lookup and reads the level's values from the tables. Everything that
 * makes enemies or rolls rewards uses those values, so ReadData must have run first, both for a
 * new run and after loading. Rolls come from the engine's shared random generator, so each call
 * can give a new result.
 */
#include "modes/HeroRoadContent.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <tuple>

#include "core/ConfigLoader.h"
#include "core/EnumNames.h"
#include "core/ItemHelper.h"
#include "core/JsonConventions.h"
#include "engine/Engine.h"
#include "modes/EnemyTeam.h"

namespace Vandrel::QM::Core {

namespace {

// Both team multipliers must name Health, Attack and Defense.
AttributeMap ReadTeamMultiplier(const ConfigRow& row, const char* column) {
  // A type named twice keeps its last value. The check below reports a missing base type when the
  // table is read, not later in a battle.
  AttributeMap multiplier;
  for (const auto& [type, value] : row.ReadPairs<AttributeType, float>(column)) multiplier[type] = value;
  for (const AttributeType type : ItemHelper::BaseAttributeTypes) {
    if (!multiplier.contains(type)) row.Fail(column, "must name " + EnumText(type));
  }
  return multiplier;
}

template <class T>
const T& PickUniform(const std::vector<T>& items) {
  // The list must not be empty. The upper bound of an integer Range is exclusive, so size() itself
  // is never drawn.
  return items[static_cast<std::size_t>(Engine::Rng().Range(0, static_cast<int>(items.size())))];
}

}  // namespace

// ---- Map generation

void HeroRoadContent::InitHeroRoad(std::int32_t Difficulty, std::int32_t playerLv) {
  // Both are set before ReadData runs at the end, which looks up its table rows by them.
  LevelDifficuty = Difficulty;
  BaseLevel = playerLv;
  const ConfigRow& row = ConfigLoader::GetHeroModeCfgDict(Difficulty);
  const std::int32_t n = row.Int("cellSize");
  // The treasure box needs a cell besides the start and the boss room.
  if (n < 2) row.Fail("cellSize", "the map needs a side of at least 2");
  Size = {n, n};

  HeroRoad.clear();
  for (std::int32_t x = 0; x < n; ++x) {
    for (std::int32_t y = 0; y < n; ++y) HeroRoad[{x, y}] = HeroRoadSlotType::notInit;
  }
  // The fixed rooms are placed before the hidden ones, because the loop below fills only cells
  // that are still notInit.
  HeroRoad[{0, 0}] = HeroRoadSlotType::startSlot;
  HeroRoad[{n - 1, n - 1}] = HeroRoadSlotType::bossSlot;
  HeroRoad[DrawTreasureCell(n)] = HeroRoadSlotType::treasureBox;

  const auto weights = row.ReadPairs<std::string, float>("hiddenCellWeights");
  float total = 0.0f;
  // The weights need not add up to 100, as each draw runs over their actual total.
  for (const auto& [kind, weight] : weights) total += weight;
  for (auto& [cell, kind] : HeroRoad) {
    if (kind == HeroRoadSlotType::notInit) kind = DrawHiddenRoom(weights, total);
  }

  // Must be filled before ReadData, which clears HeroRoad and rebuilds it from this list.
  HeroRoadList.assign(HeroRoad.begin(), HeroRoad.end());
  // With the start room listed as finished, EnterRoom marks it resolved and HeroRoadCanReach never
  // leads back to it.
  FinishedSlot = {{0, 0}};
  Buff = {{AttributeType::Attack, 0.0f}, {AttributeType::Health, 0.0f}, {AttributeType::Defense, 0.0f}};
  // One step pays for entering the start room, and the rest just cover a shortest way to the boss.
  // For n = 5 that is 9 steps: 1 for the start and 4 + 4 to reach {4, 4}.
  FreeSlotMove = 2 * n - 1;
  ReadData();
}

CellPos HeroRoadContent::DrawTreasureCell(std::int32_t n) {
  CellPos cell;
  // Draws again on the start or boss cell. A side of 1 would have no other cell and loop forever,
  // which is why InitHeroRoad demands at least 2.
  do {
    cell.x = Engine::Rng().Range(0, n);
    cell.y = Engine::Rng().Range(0, n);
  } while (cell == CellPos{0, 0} || cell == CellPos{n - 1, n - 1});
  return cell;
}

// A kind the rules do not know leaves the room notInit.
HeroRoadSlotType HeroRoadContent::DrawHiddenRoom(const std::vector<std::pair<std::string, float>>& weights,
                                                 float total) {
  float r = Engine::Rng().Range(0.0f, total);
  for (const auto& [kind, weight] : weights) {
    // Walks the weights, taking off each one passed. With weights 40, 30 and 30, a draw of 55
    // passes the first, leaves 15 and lands in the second.
    if (r <= weight) {
      if (kind == "randomRewards") return HeroRoadSlotType::randomRewardSlot;
      if (kind == "buff") return HeroRoadSlotType::buffSlot;
      if (kind == "eliteFight") return HeroRoadSlotType::eliteSlot;
      return HeroRoadSlotType::notInit;
    }
    r -= weight;
  }
  // Reached with an empty list, or when rounding leaves r just above the last weight.
  return HeroRoadSlotType::notInit;
}

// ---- Derived data

void HeroRoadContent::ReadData() {
  HeroRoad.clear();
  for (const auto& [cell, kind] : HeroRoadList) HeroRoad[cell] = kind;

  const ConfigRow& base = ConfigLoader::GetHeroBaseAttributesCfgDict(BaseLevel);
  // Cleared because ReadData may run again on the same object, and values from an earlier row must
  // not stay behind.
  BaseLevelAttribute.clear();
  for (const auto& [column, text] : base.Cells()) {
    if (column == "lv") continue;
    const auto type = EnumFromName<AttributeType>(column);
    // Fail has to leave the function here, since the next line reads type.
    if (!type) base.Fail(column, "the column is not an AttributeType member name");
    BaseLevelAttribute[*type] = base.Float(column);
  }

  const ConfigRow& row = ConfigLoader::GetHeroModeCfgDict(LevelDifficuty);
  eliteTeamAttributesMultipiler = ReadTeamMultiplier(row, "eliteTeamAttributesMultiplier");
  bossTeamAttributesMultipiler = ReadTeamMultiplier(row, "bossAttributesMultiplier");
  std::tie(minEliteSpecialAttributesCount, maxEliteSpecialAttributesCount) =
      row.ReadMinMax<int>("eliteSpecialAttributesCount");
  std::tie(minEliteSpecialAttributesValue, maxEliteSpecailAttributesValue) =
      row.ReadMinMax<float>("eliteSpecialAttributesValue");
  std::tie(minBossSpecialAttributesCount, maxBossSpecialAttributesCount) =
      row.ReadMinMax<int>("bossSpecialAttributesCount");
  std::tie(minBossSpecialAttributesValue, maxBossSpecailAttributesValue) =
      row.ReadMinMax<float>("bossSpecialAttributesValue");
  eliteTeamGrades = row.ReadList<ItemGrade>("eliteTeamGrades");
  bossTeamGrades = row.ReadList<ItemGrade>("bossGrade");
  eliteTeamReward = row.ReadPairs<MaterialItemType, IntRange>("eliteTeamRewards");
  bossTeamReward = row.ReadPairs<MaterialItemType, IntRange>("bossRewards");
  treasureReward = row.ReadPairs<MaterialItemType, IntRange>("chestCellRewards");
  randomRewardInHiddenCell = row.ReadPairs<MaterialItemType, int>("randomRewardsInHiddenCell");
  BuffBase.clear();
  for (const auto& [type, value] : row.ReadPairs<AttributeType, float>("buffAttributesPlus")) BuffBase[type] = value;
}

// ---- Enemies

HeroAttributes HeroRoadContent::GerCurElteAttributes(ItemType heroType) const {
  const ItemGrade grade = PickUniform(eliteTeamGrades);
  return EnemyTeam::MakeEnemy(heroType, grade, BaseLevel, BaseLevelAttribute, eliteTeamAttributesMultipiler);
}

HeroAttributes HeroRoadContent::GetCurBossAttributes(ItemType heroType) const {
  // The boss takes the first listed grade, while each elite draws one of its own.
  const ItemGrade grade = bossTeamGrades.front();
  AttributeMap values =
      EnemyTeam::ScaledBaseValues(heroType, grade, BaseLevel, BaseLevelAttribute, bossTeamAttributesMultipiler);
  AddBossSpecialAttributes(values);
  return HeroAttributes(heroType, grade, values);
}

// Each special goes to a type the boss does not hold yet: from a random
// type on to the next free one.
void HeroRoadContent::AddBossSpecialAttributes(AttributeMap& values) const {
  const auto& types = ItemHelper::SpecialAttributeTypes;
  const int typeCount = static_cast<int>(types.size());
  // More specials than types could never find a free one.
  const int count =
      std::min(Engine::Rng().Range(minBossSpecialAttributesCount, maxBossSpecialAttributesCount + 1), typeCount);
  for (int i = 0; i < count; ++i) {
    // A taken type moves the pick on by one, wrapping at the end: with 5 types, a draw of 4 that
    // is taken goes on to 0. Types already among the base values count as taken too.
    int r = Engine::Rng().Range(0, typeCount);
    while (values.contains(types[static_cast<std::size_t>(r)])) r = (r + 1) % typeCount;
    values[types[static_cast<std::size_t>(r)]] =
        Engine::Rng().Range(minBossSpecialAttributesValue, maxBossSpecailAttributesValue);
  }
}

// ---- Rewards

RewardItemList HeroRoadContent::RollRewards(const RewardRanges& ranges, bool keepZero) {
  RewardItemList list;
  for (const auto& [type, range] : ranges) {
    // The + 1 makes max reachable: a range of 0 to 2 gives 0, 1 or 2. Treasure drops a 0 from the
    // list, while elite and boss loot keep it as an entry.
    const int amount = Engine::Rng().Range(range.min, range.max + 1);
    if (amount > 0 || keepZero) list.rewardItems.emplace_back(type, amount);
  }
  return list;
}

RewardItemList HeroRoadContent::RandomRewardSlot() const {
  if (randomRewardInHiddenCell.empty()) return {};
  const auto& [type, amount] = PickUniform(randomRewardInHiddenCell);
  return RewardItemList({RewardItem(type, amount)});
}

RewardItemList HeroRoadContent::TreasureSlot() const { return RollRewards(treasureReward, false); }
RewardItemList HeroRoadContent::EliteMonsterLoot() const { return RollRewards(eliteTeamReward, true); }
RewardItemList HeroRoadContent::BossLoot() const { return RollRewards(bossTeamReward, true); }

void HeroRoadContent::GetBuff() {
  // Bonuses add up and do not multiply: 0.1 taken in two rooms gives 0.2.
  for (const auto& [type, value] : BuffBase) Buff[type] += value;
}

void HeroRoadContent::RefreshCurrentRoomReward() {
  switch (RoomType(CurrentSlot)) {
    case HeroRoadSlotType::randomRewardSlot: currentRoomReward = RandomRewardSlot(); break;
    case HeroRoadSlotType::treasureBox: currentRoomReward = TreasureSlot(); break;
    case HeroRoadSlotType::eliteSlot: currentRoomReward = EliteMonsterLoot(); break;
    case HeroRoadSlotType::bossSlot: currentRoomReward = BossLoot(); break;
    // Clears the previous room's reward. A buff room lands here as well, since its bonus is
    // applied by GetBuff.
    default: currentRoomReward = RewardItemList(); break;
  }
}

// ---- Lookups

HeroRoadSlotType HeroRoadContent::RoomType(const CellPos& cell) const {
  // A cell off the map gives notInit, the same answer as a room of no kind.
  const auto it = HeroRoad.find(cell);
  return it == HeroRoad.end() ? HeroRoadSlotType::notInit : it->second;
}

bool HeroRoadContent::IsFinished(const CellPos& cell) const {
  // The list may hold a cell twice, as it does the start room after HeroRoadStart; the search only
  // asks whether it is there.
  return std::find(FinishedSlot.begin(), FinishedSlot.end(), cell) != FinishedSlot.end();
}

}  // namespace Vandrel::QM::Core
