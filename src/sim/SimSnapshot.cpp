/*
 * Copies the player's progress into a flat record of numbers and names those numbers for the
 * reports. TakeSnapshot reads the player and the session's battle counts without changing either,
 * so it can be called at any moment of a run. SnapshotFields pairs each number with its column
 * name, its row label and a member pointer, which lets the reports loop over the fields without
 * knowing them. A new field therefore needs a member, an entry in the table and a line that fills
 * it.
 */
#include "sim/SimSnapshot.h"

#include <array>
#include <cmath>

#include "player/PlayerManager.h"
#include "sim/SimSession.h"

namespace Sim {
namespace {

// The size must follow the entries: with too many the code does not compile, with too few the rest
// are filled with null names and member pointers, which the reports would then use.
constexpr std::array<SnapshotField, 31> kFields{{
    {"player_level", "player level", &Snapshot::playerLevel},
    {"chapter", "chapter levels passed", &Snapshot::chapter},
    {"elite", "elite levels passed", &Snapshot::elite},
    {"guard", "guard best this week", &Snapshot::guard},
    {"chest_level", "chest level", &Snapshot::chestLevel},
    {"jewels", "jewels equipped", &Snapshot::jewels},
    {"jewel_merges", "jewel merges", &Snapshot::jewelMerges},
    {"badges", "badges unlocked", &Snapshot::badges},
    {"badge_grades", "badge grades (sum)", &Snapshot::badgeGrades},
    {"relics", "relics unlocked", &Snapshot::relics},
    {"relic_levels", "relic levels (sum)", &Snapshot::relicLevels},
    {"runes", "runes owned", &Snapshot::runes},
    {"rune_level", "equipped rune steps", &Snapshot::runeLevel},
    {"team_attack", "team attack", &Snapshot::teamAttack},
    {"team_health", "team health", &Snapshot::teamHealth},
    {"team_defense", "team defense", &Snapshot::teamDefense},
    {"coins", "coins", &Snapshot::coins},
    {"gems", "gems", &Snapshot::gems},
    {"chests", "chests", &Snapshot::chests},
    {"boosters", "boosters", &Snapshot::boosters},
    {"jewel_keys", "jewel keys", &Snapshot::jewelKeys},
    {"ancient_debris", "ancient debris", &Snapshot::ancientDebris},
    {"ancient_essence", "ancient essence", &Snapshot::ancientEssence},
    {"hero_proof_b", "hero proofs B", &Snapshot::heroProofB},
    {"hero_proof_s", "hero proofs S", &Snapshot::heroProofS},
    {"hero_proof_ssr", "hero proofs SSR", &Snapshot::heroProofSSR},
    {"secret_stone_a", "secret stones A", &Snapshot::secretStoneA},
    {"secret_stone_ss", "secret stones SS", &Snapshot::secretStoneSS},
    {"missions", "missions claimed", &Snapshot::missions},
    {"battles_won", "battles won", &Snapshot::battlesWon},
    {"battles_lost", "battles lost", &Snapshot::battlesLost},
}};

// Infinity and NaN have no integer value for llround to return, so they become 0. Halves round
// away from zero: 2.5 gives 3.
std::int64_t Rounded(float value) { return std::isfinite(value) ? std::llround(value) : 0; }

}  // namespace

// The table lives as long as the program, so the span stays valid for its callers.
std::span<const SnapshotField> SnapshotFields() { return kFields; }

Snapshot TakeSnapshot(const PlayerManager& player, const BattleCount& battles, double hours) {
  Snapshot s;
  s.hours = hours;
  s.playerLevel = player.PlayerLv();
  // The level counted here is the one being played, so level 37 means 36 passed. The last level
  // has no next one to move to, so the flag adds it: 500 gives 499, then 500 once the mode is
  // passed. Elite below works the same way.
  s.chapter = player.ChapterLevel() - 1 + (player.IsChapterModePassed() ? 1 : 0);
  s.elite = player.EliteModeCurLevelID() - 1 + (player.eliteModeManager->isAllLevelPassed ? 1 : 0);
  s.guard = player.GuardModeCurWeekLevelID();
  s.chestLevel = player.TreasureLv();
  s.jewels = static_cast<std::int64_t>(player.EquipJewels().size());
  s.jewelMerges = player.JewelMergeCount();
  for (const auto& [type, badge] : player.BadgeInfo()) {
    // Locked badges count neither in the number nor in the sum, which adds the grades' enum
    // values.
    if (!badge->isUnlock) continue;
    ++s.badges;
    s.badgeGrades += static_cast<std::int64_t>(badge->BadgeGrade);
  }
  for (const auto& relic : player.AllRelics()) {
    if (!relic.isUnlock) continue;
    ++s.relics;
    s.relicLevels += relic.CurrentLevel;
  }
  s.runes = static_cast<std::int64_t>(player.AllRunes().size());
  // Without an equipped rune the field keeps its 0.
  if (const auto rune = player.EquipedRune()) s.runeLevel = rune->SubLevel();
  const auto& team = player.PlayerAttributes();
  s.teamAttack = Rounded(team.TeamAttack());
  s.teamHealth = Rounded(team.TeamHealth());
  s.teamDefense = Rounded(team.TeamDefense());
  s.coins = player.CoinNumber();
  s.gems = player.GemNumber();
  s.chests = player.ChestNumber();
  s.boosters = player.BoosterNumber();
  s.jewelKeys = player.JewelKeyNumber();
  s.ancientDebris = player.AncientDebrisNumber();
  s.ancientEssence = player.AncientEssenceNumber();
  s.heroProofB = player.HeroProofBNumber();
  s.heroProofS = player.HeroProofSNumber();
  s.heroProofSSR = player.HeroProofSSRNumber();
  s.secretStoneA = player.SecretStoneANumber();
  s.secretStoneSS = player.SecretStoneSSNumber();
  const auto& missions = *player.missionManager;
  // Ids below the next one have been handed out, and those no longer active are claimed: with next
  // id 8 and 2 active missions, 8 - 1 - 2 = 5. This holds while ids start at 1 and leave no gaps.
  s.missions = missions.NextMissonId - 1 - static_cast<std::int64_t>(missions.ActiveMissons.size());
  s.battlesWon = battles.won;
  s.battlesLost = battles.lost;
  return s;
}

}  // namespace Sim
