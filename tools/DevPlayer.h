#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/Enums.h"
#include "core/Json.h"

class PlayerManager;

// Developer operations. Each brings the player to a state through the
// facade's own operations, the way a player would get there, and grants every
// price just before the operation takes it, so that the player's own
// materials stay as they were.
namespace DevPlayer {

// The rules refused: a feature not open yet, a level that only rises.
class Refused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An argument that names nothing the tables have (a jewel table, say).
class WrongArgument : public Refused {
 public:
  using Refused::Refused;
};

using MaterialAmount = std::pair<Vandrel::QM::Core::MaterialItemType, std::int32_t>;

// The materials the level manager counts: Coin to SecretStoneSS, ArenaEntry.
const std::vector<Vandrel::QM::Core::MaterialItemType>& CountedMaterials();

// Adds the positive amounts and takes the negative ones; refused as a whole
// when a counter holds less than is to be taken.
void ChangeMaterials(PlayerManager& player, const std::vector<MaterialAmount>& amounts);

// Gains exactly the experience each level needs; levels only rise.
void RaisePlayerLevel(PlayerManager& player, std::int32_t level);

// The chapter level to fight next (the levels before it count as passed).
void SkipToChapterLevel(PlayerManager& player, std::int32_t level);
// Claims a win of the current chapter level, as the battle result does: it
// is paid and the next level comes (after the last, the mode is passed).
void WinChapterLevel(PlayerManager& player);
// Claims a win of every elite level the player's level has opened, in order.
void PassEliteLevels(PlayerManager& player);

// Buys the orders, starts each upgrade and finishes it with boosters, one
// level at a time; levels only rise.
void RaiseChestLevel(PlayerManager& player, std::int32_t level);
// Opens chests as the home screen does, equipping a better hero and selling
// the other, and goes on until every class has a hero.
void OpenChestsForTeam(PlayerManager& player, std::int32_t chests);

// Buys and equips a jewel table (by default the best one the player's level
// allows), makes one jewel of the grade and stars per slot (by merging two of
// the grade below, or two of one star less, as the jewel screen does) and
// equips the best jewels.
void FillJewelTable(PlayerManager& player, const std::optional<std::string>& table, Vandrel::QM::Core::ItemGrade grade,
                    std::int32_t stars);
// Jewels for the inventory: count of each type at each grade from D to the
// grade below top, unequipped.
void AddSpareJewels(PlayerManager& player, std::int32_t count, Vandrel::QM::Core::ItemGrade top);

// Unlocks every badge and raises each to the grade through orders and grade
// upgrades.
void RaiseBadges(PlayerManager& player, Vandrel::QM::Core::ItemGrade grade);

// Junior and senior relic rolls (free rolls first), then every relic the
// debris allows is unlocked and levelled, every relic slot the player's level
// allows is bought, and the empty slots get the best unlocked relics.
void RollRelics(PlayerManager& player, std::int32_t rolls);

// Takes count runes from special offers (the best grade of each offer),
// raises the best owned rune to the level (its highest by default) and
// equips it, and sends the three runes with the best income exploring.
void CollectRunes(PlayerManager& player, std::int32_t count, const std::optional<std::int32_t>& level);

// Starts a hero-road run when none is in progress (at the hardest difficulty
// offered, refreshing the offer when every choice was played) and walks up to
// steps rooms towards the boss, claiming the elite battles as won; the boss
// room is left to the player.
void WalkHeroRoad(PlayerManager& player, std::int32_t steps);

// Claims finished missions, and does what a counting mission counts (opening
// a chest, equipping the rune), until mission upToId is in play, the chain is
// done, or the mission in play waits for a state the player has not reached.
void AdvanceMissions(PlayerManager& player, std::int32_t upToId);

// The team's attributes with the equipped heroes and what each growth
// system adds.
Json AttributesJson(const PlayerManager& player);
std::string AttributesText(const PlayerManager& player);

}  // namespace DevPlayer
