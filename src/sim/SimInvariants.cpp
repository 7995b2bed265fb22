/*
 * Tests a player's state in memory against range rules, and its records against their JSON and
 * their save files. FindViolation passes one Checks collector through the wallet, mode, growth and
 * mission checks, then merges in the record round trip and the search for uncounted changes. The
 * collector keeps just the first failure, so the order of those calls decides which broken rule is
 * reported. FindSaveMismatch walks the records through the same helper but compares them with the
 * stored text.
 */
#include "sim/SimInvariants.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string_view>

#include "core/ConfigLoader.h"
#include "core/EnumNames.h"
#include "core/Json.h"
#include "economy/Mission.h"
#include "growth/BadgeManager.h"
#include "growth/JewelManager.h"
#include "growth/RelicManager.h"
#include "growth/RuneManager.h"
#include "modes/HeroRoadContent.h"
#include "persistence/IUserDataAccess.h"
#include "player/PlayerManager.h"
#include "player/PlayerRecords.h"
#include "player/TreasureManager.h"

using namespace Vandrel::QM::Core;

namespace Sim {
namespace {

// The counted materials of the wallet.
constexpr MaterialItemType kCounters[] = {
    MaterialItemType::Coin,           MaterialItemType::Gem,          MaterialItemType::Chest,
    MaterialItemType::Booster,        MaterialItemType::JewelKey,     MaterialItemType::AncientDebris,
    MaterialItemType::AncientEssence, MaterialItemType::HeroProofB,   MaterialItemType::HeroProofS,
    MaterialItemType::HeroProofSSR,   MaterialItemType::SecretStoneA, MaterialItemType::SecretStoneSS,
    MaterialItemType::ArenaEntry,
};

// Collects the first failed check.
class Checks {
 public:
  // The caller evaluates the condition and the arguments even when a failure is already held, so
  // both must be valid on every call; only the formatting is skipped.
  template <class... Args>
  void Expect(bool holds, fmt::format_string<Args...> format, Args&&... args) {
    if (!holds && !failure_) failure_ = fmt::format(format, std::forward<Args>(args)...);
  }
  // Both ends belong to the range: for 1 to 5, the values 1 and 5 pass while 0 and 6 fail.
  void Within(std::string_view what, std::int64_t value, std::int64_t low, std::int64_t high) {
    Expect(value >= low && value <= high, "{} is {}, outside {} to {}", what, value, low, high);
  }
  // The argument is worked out before this test, so a check passed in here runs even when an
  // earlier rule has already failed.
  void Merge(std::optional<std::string> failure) {
    if (!failure_) failure_ = std::move(failure);
  }
  const std::optional<std::string>& Failure() const { return failure_; }

 private:
  // Set at most once; empty means that every check so far has held.
  std::optional<std::string> failure_;
};

void CheckWallet(const PlayerManager& player, Checks& checks) {
  for (const MaterialItemType type : kCounters) {
    checks.Expect(player.GetMaterialItemNumber(type) >= 0, "the {} counter is negative: {}", EnumText(type),
                  player.GetMaterialItemNumber(type));
  }
  // The loop above has already reported a negative count in its own words, so what this adds is
  // the upper cap.
  checks.Within("the arena entries", player.GetMaterialItemNumber(MaterialItemType::ArenaEntry), 0,
                GameUtil::maxArenaEntry);
  checks.Within("the player level", player.PlayerLv(), 1, ConfigLoader::MaxPlayerLv);
  checks.Expect(player.PlayerExp() >= 0, "the experience is negative: {}", player.PlayerExp());
}

void CheckModes(const PlayerManager& player, Checks& checks) {
  checks.Within("the chapter level", player.ChapterLevel(), 1, ConfigLoader::ChapterModeLevelCount);
  checks.Within("the elite level", player.EliteModeCurLevelID(), 1, ConfigLoader::EliteModeLevelCount);
  // Zero is a legal guard level, unlike the chapter and elite levels, which start at 1.
  checks.Within("the guard level", player.GuardModeCurLevelID(), 0, ConfigLoader::GuardModeLevelCount);
  // The week's best may not fall behind the current level: at level 7 a best of 6 fails and 7
  // passes.
  checks.Within("the guard week's best", player.GuardModeCurWeekLevelID(), player.GuardModeCurLevelID(),
                ConfigLoader::GuardModeLevelCount);
  checks.Within("the chest level", player.TreasureLv(), 1, ConfigLoader::MaxTreasureLv);
  const auto& upgrade = player.CurTreasureUpgradeInfo();
  checks.Within("the treasure orders bought", upgrade.purchasedOrderCount, 0, upgrade.orderCount);
  // The pointer is null when there is no hero road run, and then there is nothing to check.
  if (const auto* run = player.HeroRoadContent()) {
    checks.Expect(run->FreeSlotMove >= 0, "the hero road's free steps are negative: {}", run->FreeSlotMove);
    // Rooms count from zero, so a map 5 wide allows x from 0 to 4.
    checks.Within("the hero road's room x", run->CurrentSlot.x, 0, run->Size.x - 1);
    checks.Within("the hero road's room y", run->CurrentSlot.y, 0, run->Size.y - 1);
  }
}

void CheckGrowth(const PlayerManager& player, Checks& checks) {
  for (const auto& jewel : player.Jewels()) {
    // Grades are compared as numbers, which relies on ItemGrade running upwards from D to UR.
    checks.Within("a jewel's grade", static_cast<std::int64_t>(jewel->Grade), static_cast<std::int64_t>(ItemGrade::D),
                  static_cast<std::int64_t>(ItemGrade::UR));
    checks.Within("a jewel's stars", jewel->ExtraStar, 0, JewelItem::MaxStar);
  }
  for (const auto& [type, badge] : player.BadgeInfo()) {
    checks.Within("a badge's grade", static_cast<std::int64_t>(badge->BadgeGrade),
                  static_cast<std::int64_t>(ItemGrade::B), static_cast<std::int64_t>(ItemGrade::UR));
    checks.Within("a badge's orders", badge->CurrentNeededOrderCount, 0, badge->OrderCount);
  }
  for (const auto& relic : player.AllRelics()) {
    checks.Within("a relic's level", relic.CurrentLevel, 0, relic.maxLevel);
    checks.Expect(relic.CurrentDebris >= 0, "a relic's debris is negative: {}", relic.CurrentDebris);
  }
  checks.Within("the relic slots", player.RelicNumberLimit(), 1, RelicManager::RelicSlotCount);
  for (const auto& rune : player.AllRunes()) {
    checks.Within("a rune's level", rune->CurLevel, 0, rune->MaxLevel);
    // The step stays below OrdersPerLevel: a rune whose step reaches that number without being
    // reset breaks the rule.
    checks.Within("a rune's step", rune->CurOrder, 0, RuneObject::OrdersPerLevel - 1);
  }
}

// The most that a mission kind's progress can reach; none for a kind that
// nothing advances.
std::optional<std::int64_t> MissionReach(int kind, const PlayerManager& player) {
  // The result is compared with a mission's target, so each case must use the unit in which that
  // kind counts its progress.
  switch (kind) {
    case 2: return ConfigLoader::MaxPlayerLv;
    // One less than the number of levels: with 500 levels a target of 499 can be met and one of
    // 500 cannot. Kind 5 follows the same rule.
    case 3: return ConfigLoader::ChapterModeLevelCount - 1;
    case 4: return ConfigLoader::MaxTreasureLv;
    case 5: return ConfigLoader::EliteModeLevelCount - 1;
    case 6: {
      // Finds the jewel table with the most slots, adding up its three kinds. Tables of 2+2+1 and
      // 3+3+3 slots give 9. A table whose data cannot be filled is passed over, and with none
      // filled the reach is 0.
      std::int64_t slots = 0;
      for (const auto& name : player.allJewelTables()) {
        JewelTableItem table(name);
        if (table.FillData()) {
          slots = std::max<std::int64_t>(slots, table.healthJewelNum + table.attackJewelNum + table.defenseJewelNum);
        }
      }
      return slots;
    }
    case 9: return static_cast<std::int64_t>(player.BadgeInfo().size());
    case 1:
    case 7:
    case 8:
    case 10: return INT_MAX;  // counts that grow with play
    default: return std::nullopt;
  }
}

void CheckMissionChain(const PlayerManager& player, Checks& checks) {
  const auto mission = player.GetTopMission();
  // With no mission, or one already finished, there is no target left to reach.
  if (!mission || mission->isFinish) return;
  const int kind = ConfigLoader::GetMissionIDDict(mission->ID).Int("missionType");
  const auto reach = MissionReach(kind, player);
  // A kind without a reach is reported here, and the comparison below is skipped because it would
  // have no number to read.
  checks.Expect(reach.has_value(), "mission {} is of kind {}, which nothing advances", mission->ID, kind);
  if (reach) {
    checks.Expect(mission->targetValue <= *reach, "mission {} needs {} but its kind {} reaches at most {}", mission->ID,
                  mission->targetValue, kind, *reach);
  }
}

std::optional<std::string> RoundTripMismatch(const PlayerManager& player, const PlayerRecord& record) {
  const std::string text = record.text(player);
  // Compares text with text, so a record must write the same state the same way each time. A text
  // that cannot be reread gives none, which equals no string, and so counts as a mismatch as well.
  if (record.reread(text) == text) return std::nullopt;
  return fmt::format("the record \"{}\" does not read back equal from its JSON", record.key);
}

std::optional<std::string> SaveMismatch(const PlayerManager& player, const PlayerRecord& record) {
  const std::optional<std::string> stored = player.userDataAccesser->ReadRecordText(record.key);
  // A missing save and a text that cannot be reread both end as none here and share the first
  // message. The reread text is what gets compared, not the stored one, so the file's own
  // formatting does not matter.
  const std::optional<std::string> read = stored ? record.reread(*stored) : std::nullopt;
  if (!read) return fmt::format("the save file of the record \"{}\" cannot be read back", record.key);
  if (*read == record.text(player)) return std::nullopt;
  return fmt::format("the save file of the record \"{}\" does not read back equal to the record", record.key);
}

// Calls check(player, record) on every record in save order; the first failure.
template <class Check>
std::optional<std::string> EachRecord(const PlayerManager& player, const Check& check) {
  for (const PlayerRecord* record : PlayerRecordsInSaveOrder()) {
    // Stops at the first record that fails, so the ones after it are not tested in this call.
    if (auto failure = check(player, *record)) return failure;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FindViolation(const PlayerManager& player) {
  Checks checks;
  CheckWallet(player, checks);
  CheckModes(player, checks);
  CheckGrowth(player, checks);
  CheckMissionChain(player, checks);
  checks.Merge(EachRecord(player, RoundTripMismatch));
  if (const auto unmarked = player.FindUnmarkedChange()) {
    // The change is already established by the search, hence the constant false; the message is
    // kept only when no earlier rule failed.
    checks.Expect(false, "the record \"{}\" changed but its change was not counted", *unmarked);
  }
  return checks.Failure();
}

std::optional<std::string> FindSaveMismatch(const PlayerManager& player) { return EachRecord(player, SaveMismatch); }

}  // namespace Sim
