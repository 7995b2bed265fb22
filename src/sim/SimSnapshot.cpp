/*
 * Gathers a player's progress into one flat record of numbers, and lists for each number the
 * column name and label it is reported under. TakeSnapshot reads the open game's facade for the
 * state and the session's own tallies for battles and spending, so the session must be open when
 * it is called. The two field tables hold pointers to members, which lets a writer loop over a
 * Snapshot without naming its fields. The hours are passed in by the caller and stand outside both
 * tables.
 */
#include "sim/SimSnapshot.h"

#include <array>
#include <cmath>

#include "economy/MissionManager.h"
#include "growth/BadgeManager.h"
#include "growth/JewelManager.h"
#include "growth/RelicManager.h"
#include "growth/RuneManager.h"
#include "modes/EliteModeManager.h"
#include "player/PlayerManager.h"
#include "sim/SimSession.h"

namespace Sim {
namespace {

// The order here is the column order. The array size must follow the number of rows: too small
// does not compile, while too large leaves rows at the end with null names and a null member
// pointer. A new number needs a member in Snapshot, a row here or in kRunFields, and a line in
// TakeSnapshot, or it stays at 0.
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

// Most rows come from the session's tallies, which start at zero with the session; the three bonus
// rows are read from the player's present state and can fall as well as rise.
constexpr std::array<SnapshotField, 11> kRunFields{{
    {"chapter_won", "chapter battles won", &Snapshot::chapterWon},
    {"chapter_lost", "chapter battles lost", &Snapshot::chapterLost},
    {"arena_won", "arena battles won", &Snapshot::arenaWon},
    {"arena_lost", "arena battles lost", &Snapshot::arenaLost},
    {"guard_lost", "guard battles lost", &Snapshot::guardLost},
    {"coins_spent", "coins spent", &Snapshot::coinsSpent},
    {"boosters_spent", "boosters spent", &Snapshot::boostersSpent},
    {"essence_spent", "ancient essence spent", &Snapshot::essenceSpent},
    {"jewel_bonus", "jewel bonus (1/1000)", &Snapshot::jewelBonus},
    {"badge_bonus", "badge bonus (1/1000)", &Snapshot::badgeBonus},
    {"rune_bonus", "rune bonus (1/1000)", &Snapshot::runeBonus},
}};

// Halves round away from zero, so 2.5 becomes 3 and -2.5 becomes -3. Infinity and NaN become 0,
// because llround has no defined result for them.
std::int64_t Rounded(float value) { return std::isfinite(value) ? std::llround(value) : 0; }

// Flat values and shares alike, so that any growth of the system shows.
std::int64_t Bonus(const Vandrel::QM::Core::AttributeMap& attributes) {
  // Summed in double and scaled before rounding, so small shares survive: a flat 120 and a share
  // of 0.05 give 120.05, recorded as 120050. An empty map gives 0.
  double sum = 0.0;
  for (const auto& [type, value] : attributes) sum += value;
  return Rounded(static_cast<float>(sum * 1000.0));
}

// A mode without an entry in the map counts as zero won and zero lost. The lookup uses find
// because the battles are const and operator[] would have to insert.
BattleCount::Tally TallyOf(const BattleCount& battles, Vandrel::QM::Core::BattleMode mode) {
  const auto it = battles.byMode.find(mode);
  return it == battles.byMode.end() ? BattleCount::Tally{} : it->second;
}

}  // namespace

// Both spans view constants that live as long as the program, so callers may keep them.
std::span<const SnapshotField> SnapshotFields() { return kFields; }
std::span<const SnapshotField> RunFields() { return kRunFields; }

Snapshot TakeSnapshot(const Session& session, double hours, double activeHours) {
  using Vandrel::QM::Core::BattleMode;
  const PlayerManager& player = session.Player();
  const BattleCount& battles = session.battles;
  Snapshot s;
  s.hours = hours;
  s.activeHours = activeHours;
  s.playerLevel = player.PlayerLv();
  // The level number is the one being played, so the levels passed are one fewer, until the mode
  // is passed and the last level counts too: level 8 gives 7, or 8 once passed. The elite count
  // below works the same way.
  s.chapter = std::int64_t{player.ChapterLevel()} - 1 + (player.IsChapterModePassed() ? 1 : 0);
  s.elite = player.EliteModeCurLevelID() - 1 + (player.eliteModeManager->isAllLevelPassed ? 1 : 0);
  s.guard = player.GuardModeCurWeekLevelID();
  s.chestLevel = player.TreasureLv();
  s.jewels = static_cast<std::int64_t>(player.EquipJewels().size());
  s.jewelMerges = player.JewelMergeCount();
  for (const auto& [type, badge] : player.BadgeInfo()) {
    // A locked badge adds neither to the count nor to the sum. With grades 2 and 3 unlocked and a
    // grade 4 locked, badges is 2 and badgeGrades is 5. Relics follow the same rule.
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
  // Without an equipped rune the level keeps its initial 0.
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
  // Ids below the next one have been given out, and those no longer active count as claimed: a
  // next id of 12 with 3 missions active gives 12 - 1 - 3 = 8.
  s.missions = missions.NextMissonId - 1 - static_cast<std::int64_t>(missions.ActiveMissons.size());
  s.battlesWon = battles.won;
  s.battlesLost = battles.lost;
  const BattleCount::Tally chapter = TallyOf(battles, BattleMode::ChapterMode);
  const BattleCount::Tally arena = TallyOf(battles, BattleMode::Challenge);
  s.chapterWon = chapter.won;
  s.chapterLost = chapter.lost;
  s.arenaWon = arena.won;
  s.arenaLost = arena.lost;
  s.guardLost = TallyOf(battles, BattleMode::GuardMode).lost;
  // Spending comes from the session because the coin and booster numbers above are only what is
  // held now; income would hide what was paid.
  s.coinsSpent = session.spent.coins;
  s.boostersSpent = session.spent.boosters;
  s.essenceSpent = session.spent.essence;
  s.jewelBonus = Bonus(player.jewelManager->attributes);
  s.badgeBonus = Bonus(player.badgeManager->AllAttributes());
  s.runeBonus = Bonus(player.RuneAttribute());
  return s;
}

}  // namespace Sim
