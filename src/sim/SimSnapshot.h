#pragma once
#include <cstdint>
#include <span>

class PlayerManager;

namespace Sim {

class Session;

// The player's progress at one moment of a run.
struct Snapshot {
  double hours = 0.0;        // calendar hours since the start of the run
  double activeHours = 0.0;  // hours of play since the start of the run
  std::int64_t playerLevel = 0;
  std::int64_t chapter = 0;  // levels passed
  std::int64_t elite = 0;    // levels passed
  std::int64_t guard = 0;    // the week's best level
  std::int64_t chestLevel = 0;
  std::int64_t jewels = 0;  // equipped
  std::int64_t jewelMerges = 0;
  std::int64_t badges = 0;       // unlocked
  std::int64_t badgeGrades = 0;  // sum over the unlocked badges
  std::int64_t relics = 0;       // unlocked
  std::int64_t relicLevels = 0;
  std::int64_t runes = 0;      // owned
  std::int64_t runeLevel = 0;  // steps of the equipped rune
  std::int64_t teamAttack = 0;
  std::int64_t teamHealth = 0;
  std::int64_t teamDefense = 0;
  std::int64_t coins = 0;
  std::int64_t gems = 0;
  std::int64_t chests = 0;
  std::int64_t boosters = 0;
  std::int64_t jewelKeys = 0;
  std::int64_t ancientDebris = 0;
  std::int64_t ancientEssence = 0;
  std::int64_t heroProofB = 0;
  std::int64_t heroProofS = 0;
  std::int64_t heroProofSSR = 0;
  std::int64_t secretStoneA = 0;
  std::int64_t secretStoneSS = 0;
  std::int64_t missions = 0;  // claimed
  std::int64_t battlesWon = 0;
  std::int64_t battlesLost = 0;
  // What this run did so far.
  std::int64_t chapterWon = 0;
  std::int64_t chapterLost = 0;
  std::int64_t arenaWon = 0;
  std::int64_t arenaLost = 0;
  std::int64_t guardLost = 0;
  std::int64_t coinsSpent = 0;
  std::int64_t boostersSpent = 0;
  std::int64_t essenceSpent = 0;
  // The sum of the attribute values that each growth system adds, in thousandths.
  std::int64_t jewelBonus = 0;
  std::int64_t badgeBonus = 0;
  std::int64_t runeBonus = 0;
};

struct SnapshotField {
  const char* name;   // CSV column
  const char* label;  // summary row
  std::int64_t Snapshot::*member;
};
// Every field but the times, in column order: the player's state, then
// (RunFields) what the run did.
std::span<const SnapshotField> SnapshotFields();
std::span<const SnapshotField> RunFields();

// The state of the open game of the session.
Snapshot TakeSnapshot(const Session& session, double hours, double activeHours);

}  // namespace Sim
