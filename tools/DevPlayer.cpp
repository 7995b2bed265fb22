/*
 * Brings a player to a wanted state by driving PlayerManager through the steps its screens would
 * take, instead of writing the state directly. Where a purchase has a price, the helpers grant it
 * first and then run the normal operation, so the game's own rules still decide. A step those
 * rules reject is thrown as Refused and a bad argument as WrongArgument; steps done before the
 * throw stay done. Some progress is made through broadcast events or engine ticks, so their
 * listeners must be set up beforehand. The last two functions only read: the attributes go into
 * JSON, and the text report is printed from that JSON.
 */
#include "DevPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <memory>

#include "core/ConfigLoader.h"
#include "core/EventCenter.h"
#include "core/GameUtil.h"
#include "core/GeneralSettings.h"
#include "core/JsonConventions.h"
#include "economy/Mission.h"
#include "engine/Engine.h"
#include "growth/BadgeManager.h"
#include "growth/JewelManager.h"
#include "growth/RelicManager.h"
#include "growth/RuneManager.h"
#include "modes/CellPos.h"
#include "modes/HeroModeManager.h"
#include "modes/HeroRoadContent.h"
#include "player/PlayerManager.h"
#include "player/TreasureManager.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using namespace Vandrel::QM::Core;

namespace DevPlayer {
namespace {

// A loop that should end after a few steps but does not is a fault of the
// rules or the tables, reported instead of hanging the tool.
constexpr int kStepLimit = 100000;

// Neither this nor GradeAbove checks the range, and both need grades with consecutive numbers.
// Callers keep them in bounds: MakeJewel returns at D before stepping down, and AddSpareJewels
// steps up only from a grade below its top.
ItemGrade GradeBelow(ItemGrade grade) { return static_cast<ItemGrade>(ToInt(grade) - 1); }
ItemGrade GradeAbove(ItemGrade grade) { return static_cast<ItemGrade>(ToInt(grade) + 1); }

// Grants the price, then lets the operation take it; when the operation
// refuses, the grant is taken back.
template <class Operation>
bool Paid(PlayerManager& player, MaterialItemType type, std::int32_t price, Operation&& operation) {
  // The operation must charge the price itself. With 300 gems and a price of 50, the balance goes
  // to 350, and both a purchase and a refusal end at 300. A price of zero or less skips the grant
  // and the taking back, so a free operation still runs.
  if (price > 0) player.AddMaterialItem(type, price);
  if (operation()) return true;
  // The grant just made is always there to take back.
  if (price > 0) static_cast<void>(player.SubMaterialItem(type, price));
  return false;
}

void Require(bool condition, const std::string& refusal) {
  // The message is built before the call even when the condition holds, so its arguments must be
  // valid to read in both cases.
  if (!condition) throw Refused(refusal);
}

void RequireOpen(bool unlocked, const char* feature, int unlockLv, const PlayerManager& player) {
  // The flag alone decides; unlockLv is used only in the message and is not compared with the
  // player's level.
  Require(unlocked,
          fmt::format("{} open at player level {} (the player is level {})", feature, unlockLv, player.PlayerLv()));
}

// The home screen's choice: the new hero replaces the equipped one (which is
// sold) when it is better in health, attack and defense alike.
void OpenOneChest(PlayerManager& player) {
  player.AddMaterialItem(MaterialItemType::Chest, 1);
  const std::shared_ptr<Item> item = player.OpenChest();
  Require(item != nullptr, "a chest yielded no hero");
  const std::shared_ptr<Item> equipped = player.GetPartItem(item->ItType());
  // A class with nobody equipped takes any hero, however weak, which is what lets
  // OpenChestsForTeam fill the team.
  if (equipped && !GameUtil::IsBetterItem(*item, *equipped)) {
    player.SellItem(*item);
    return;
  }
  // The old hero is sold before the new one takes its place; the local shared pointer keeps it
  // alive during the sale.
  if (equipped) player.SellItem(*equipped);
  player.EquipItem(item);
}

bool TeamComplete(const PlayerManager& player) {
  return std::ranges::all_of(TreasureManager::randomItemTypes,
                             [&](ItemType type) { return player.GetPartItem(type) != nullptr; });
}

std::shared_ptr<JewelItem> NewJewel(PlayerManager& player, AttributeType type, ItemGrade grade) {
  std::shared_ptr<JewelItem> jewel = player.GetJewel(type, grade);
  Require(jewel != nullptr, fmt::format("no {} jewel of grade {}", EnumText(type), EnumText(grade)));
  return jewel;
}

void MergeInto(PlayerManager& player, const JewelItem& model) {
  Require(player.TryMergeJewel(model.InventoryId), "two identical jewels did not merge");
  EventCenter::Broadcast(EGameEvent::eGameEvent_SynJewel);  // as the jewel screen does after a merge
}

// A jewel made as the jewel screen makes it: two of the grade below (for
// stars, two UR jewels of one star less) merged into one.
std::shared_ptr<JewelItem> MakeJewel(PlayerManager& player, AttributeType type, ItemGrade grade, std::int32_t stars) {
  // Ends the recursion, as nothing lies below D to merge; stars are ignored at this grade.
  if (grade == ItemGrade::D) return NewJewel(player, type, grade);
  const auto makePart = [&] {
    // Without stars the parts come ready-made from the grade below and are not merged up from D.
    // With stars the recursion doubles at each level: a two-star UR jewel takes 2 one-star, 4
    // starless and so 8 jewels of the grade below.
    return stars > 0 ? MakeJewel(player, type, grade, stars - 1) : NewJewel(player, type, GradeBelow(grade));
  };
  // Both parts must be in the inventory before the merge, because MergeInto names only the first
  // and leaves finding its twin to the player. The first object is also what is returned as the
  // merged jewel.
  const std::shared_ptr<JewelItem> model = makePart();
  makePart();
  MergeInto(player, *model);
  return model;
}

JewelTableItem NamedJewelTable(const PlayerManager& player, const std::string& name) {
  JewelTableItem table(name);
  // FillData looks the table up by its name, so failure means an unknown name; that is the
  // caller's mistake, hence WrongArgument and a list of valid names.
  if (!table.FillData()) {
    throw WrongArgument(
        fmt::format("no jewel table \"{}\"; the tables are {}", name, fmt::join(player.allJewelTables(), ", ")));
  }
  return table;
}

// The table of the best grade the player's level allows (the later of equals).
JewelTableItem BestJewelTable(const PlayerManager& player) {
  std::optional<JewelTableItem> best;
  for (const std::string& name : player.allJewelTables()) {
    JewelTableItem table(name);
    // The level and grade are read only once FillData has succeeded, and a table that cannot be
    // filled is passed over.
    if (table.FillData() && table.UnlockLv <= player.PlayerLv() && (!best || table.Grade >= best->Grade)) best = table;
  }
  Require(best.has_value(), "no jewel table is open at the player's level");
  return *best;
}

bool Owns(const std::vector<std::string>& tables, const std::string& name) {
  return std::ranges::find(tables, name) != tables.end();
}

// The one action the badge screen offers for a badge below the top grade.
bool NextBadgeStep(PlayerManager& player, AttributeType type, const BadgeItem& badge) {
  // One call makes one step, so RaiseBadges calls it in a loop. The order is fixed: unlock first,
  // then buy orders until none is left, then raise the grade. The material and costs are read from
  // the badge again on each call.
  const MaterialItemType material = badge.CostMaterial();
  if (!badge.isUnlock) return Paid(player, material, badge.UnlockCost, [&] { return player.UnlockBadge(type); });
  if (!badge.AllOrdersBought()) {
    return Paid(player, material, badge.OrderCost, [&] { return player.UpgradeBadge(type); });
  }
  return Paid(player, material, badge.GradeUpgradeCost, [&] { return player.gradeUpgradeBadge(type); });
}

void RollRelicWheels(PlayerManager& player) {
  // A free junior roll is used before any stones are granted; the senior roll below is paid for
  // every time.
  if (!player.HasFreeBaseRelicRoll())
    player.AddMaterialItem(MaterialItemType::SecretStoneA, GameUtil::juniorRollRelicCost);
  Require(!player.RollJuniorRelic().empty(), "a junior relic roll yielded nothing");
  player.AddMaterialItem(MaterialItemType::SecretStoneSS, GameUtil::seniorRollRelicCost);
  Require(!player.RollSeniorRelic().empty(), "a senior relic roll yielded nothing");
}

void UnlockAndLevelRelics(PlayerManager& player) {
  // The types are collected first so that unlocking and upgrading do not happen while AllRelics is
  // being iterated.
  std::vector<RelicType> types;
  for (const RelicObject& relic : player.AllRelics()) types.push_back(relic.relicType);
  for (const RelicType type : types) {
    if (player.CheckUnlockRelicCondition(type)) Require(player.UnlockRelic(type), "a relic could not be unlocked");
    // Nothing is granted here, so a relic rises only as far as the player's own state allows. A
    // refused upgrade throws, which keeps the loop from repeating on a condition that stays true.
    while (player.CheckUngradeRelicCondition(type))
      Require(player.UpgradgeRelic(type), "a relic could not be upgraded");
  }
}

void BuyRelicSlots(PlayerManager& player) {
  while (player.HasSpaceForRelicSlot()) {
    const auto [reason, gems] = player.CanAddRelicSlot();
    // A level that is too low ends the buying quietly. Any other reason, such as too few gems, is
    // passed over because Paid supplies the gems; if the purchase still fails, it throws.
    if (reason == PlayerManager::ActionReason::NotEnoughLevel) return;
    Require(Paid(player, MaterialItemType::Gem, gems, [&] { return player.UnlockRelicSlot(); }),
            "a relic slot could not be bought");
  }
}

// Empty slots get the unlocked relics not yet equipped: best grade first,
// then highest level.
void FillRelicSlots(PlayerManager& player) {
  const auto& slots = player.EquipRelicTypes();
  std::vector<const RelicObject*> candidates;
  for (const RelicObject& relic : player.AllRelics()) {
    // The candidates point into the player's own relics, so no relic may be added or removed until
    // the last one is equipped.
    if (relic.isUnlock && std::ranges::find(slots, relic.relicType) == slots.end()) candidates.push_back(&relic);
  }
  // The stable sort leaves relics of equal grade and level in the order AllRelics gives them.
  std::ranges::stable_sort(candidates, [](const RelicObject* a, const RelicObject* b) {
    return a->ItemGrade != b->ItemGrade ? a->ItemGrade > b->ItemGrade : a->CurrentLevel > b->CurrentLevel;
  });
  auto next = candidates.begin();
  for (std::int32_t index = 0; index < player.RelicNumberLimit() && next != candidates.end(); ++index) {
    // The candidate advances only when a slot is empty. With slot 0 taken and two candidates, they
    // go to slots 1 and 2 if the limit reaches that far.
    if (slots[static_cast<std::size_t>(index)] == RelicType::None) player.EquipRelic((*next++)->relicType, index);
  }
}

void TakeBestOfferedRune(PlayerManager& player) {
  // Declared outside the lambda so that the offer outlives the purchase. The result of Paid is
  // ignored because a refused refresh leaves this empty, and the check below reports it.
  std::optional<RuneManager::Offer> offer;
  Paid(player, MaterialItemType::Gem, player.GetRuneSpecialRefreshCost(), [&] {
    offer = player.RuneSpecialRefresh();
    return offer.has_value();
  });
  Require(offer && !offer->empty(), fmt::format("no rune is offered at player level {}", player.PlayerLv()));
  const auto best = std::ranges::max_element(*offer, {}, &RuneInfoData::Grade);
  // ExchangeRune takes the position within the offer, so a best rune at the third place gives 2.
  // The offer must not be refreshed between this search and the exchange. Among equal grades the
  // first wins.
  const auto index = static_cast<std::int32_t>(best - offer->begin());
  Require(Paid(player, MaterialItemType::AncientDebris, best->buyCost,
               [&] { return player.ExchangeRune(index) != nullptr; }),
          "an offered rune could not be taken");
}

std::shared_ptr<RuneObject> BestRune(const PlayerManager& player) {
  const auto& runes = player.AllRunes();
  // Gives the first rune of the highest grade; current level plays no part. An empty list becomes
  // a null pointer, which callers must check.
  const auto best = std::ranges::max_element(runes, {}, [](const auto& rune) { return rune->Grade; });
  return best == runes.end() ? nullptr : *best;
}

void RaiseRune(PlayerManager& player, RuneObject& rune, std::int32_t level) {
  // The loop watches the player's live rune, so its level and cost are read again after each
  // upgrade. A rune already at or above the level is left alone.
  while (rune.CurLevel < level) {
    Require(Paid(player, MaterialItemType::AncientEssence, rune.OrderCost(),
                 [&] { return player.UpgradeRune(rune.RuneId); }),
            "a rune upgrade was refused");
  }
}

void ExploreWithBestRunes(PlayerManager& player) {
  for (const auto& rune : player.ExploringRunes()) player.RemoveExploreRune(rune->RuneId);
  // A copy is sorted, so the player's own list keeps its order.
  RuneManager::RuneList runes = player.AllRunes();
  std::ranges::stable_sort(runes, std::ranges::greater{}, [](const auto& rune) { return rune->ancientExploreGain; });
  // With fewer runes than slots, the remaining slots stay empty.
  const std::size_t count = std::min(runes.size(), RuneManager::ExploreSlotCount);
  for (std::size_t slot = 0; slot < count; ++slot) {
    player.EquipExploreRune(runes[slot]->RuneId, static_cast<std::int32_t>(slot));
  }
}

// The hardest offered difficulty not yet played; none when all were.
std::optional<std::int32_t> HardestChoice(const PlayerManager& player) {
  // Holds a position in the choices, not a difficulty. If the choices were 3, 7 and 5 with the 7
  // already played, the result would be 2. The strict comparison keeps the earlier of equals.
  std::optional<std::int32_t> best;
  const auto& choices = player.HeroRoadDifficultyChoices();
  for (std::int32_t i = 0; i < HeroModeManager::ChoiceCount; ++i) {
    const auto index = static_cast<std::size_t>(i);
    if (player.HeroRoadDifficultyChoiceUse()[index]) continue;
    if (!best || choices[index] > choices[static_cast<std::size_t>(*best)]) best = i;
  }
  return best;
}

void StartHeroRoadRun(PlayerManager& player) {
  const std::optional<std::int32_t> price = player.HeroRoadStartPrice();
  Require(price.has_value(), "no hero-road run is left today");
  // A refresh is bought only when no unplayed difficulty is left. A missing refresh price is tried
  // as zero, which leaves the refusal to RefreshDifficulty.
  if (!HardestChoice(player)) {
    const std::int32_t refreshPrice = player.HeroRoadRefreshPrice().value_or(0);
    Require(Paid(player, MaterialItemType::Gem, refreshPrice, [&] { return player.RefreshDifficulty(refreshPrice); }),
            "the hero-road difficulties could not be refreshed");
  }
  // Searched again because a refresh may have replaced the choices; the difficulty and its index
  // must come from the same set for HeroRoadStart.
  const std::int32_t index = HardestChoice(player).value_or(0);
  const std::int32_t difficulty = player.HeroRoadDifficultyChoices()[static_cast<std::size_t>(index)];
  Require(Paid(player, MaterialItemType::Gem, *price, [&] { return player.HeroRoadStart(difficulty, index); }),
          "the hero-road run could not start");
}

// The next room towards the boss (down, else right) that can be entered,
// leaving the boss room out; none at a dead end.
std::optional<CellPos> NextRoomTowardsBoss(const PlayerManager& player) {
  const CellPos here = player.CurrentRoom();
  const CellPos size = player.HeroRoadContent()->Size;
  const CellPos boss{size.x - 1, size.y - 1};
  // Here x grows downwards and y to the right. On a 5 by 5 map the boss is at (4, 4): from (4, 3)
  // down leaves the map and right is the boss, so the walk ends there. It never turns back to try
  // another path.
  for (const CellPos room : {CellPos{here.x + 1, here.y}, CellPos{here.x, here.y + 1}}) {
    if (room.x < size.x && room.y < size.y && room != boss && player.HeroRoadCanReach(room)) return room;
  }
  return std::nullopt;
}

// Enters the room as a click does; an elite room's battle is claimed as won,
// as the hero road screen does when the battle result is claimed.
bool EnterHeroRoadRoom(PlayerManager& player, CellPos room) {
  switch (player.HeroRoadClickCell(room)) {
    case HeroRoadClick::EliteBattle: player.OnHeroRoadRoomClear(); return true;
    case HeroRoadClick::Entered:
    case HeroRoadClick::BuffTaken:
    case HeroRoadClick::RewardTaken: return true;
    // These clicks did not complete a room, and false makes WalkHeroRoad stop rather than click
    // the same room again.
    case HeroRoadClick::Refused:
    case HeroRoadClick::StepNeeded:
    case HeroRoadClick::BossBattle: break;
  }
  return false;
}

// Does once what the mission in play counts; false for a mission that reads
// a state instead.
bool AdvanceCounter(PlayerManager& player, const Mission& mission) {
  if (mission.ListenEvent == EGameEvent::eGameEvent_OpenChest) {
    OpenOneChest(player);
    return true;
  }
  if (mission.ListenEvent != EGameEvent::eGameEvent_RuneEquip) return false;
  // The rune already in use is equipped again so that the action is performed without changing the
  // player's choice; the best rune is used only when none is equipped.
  const std::shared_ptr<RuneObject> rune = player.EquipedRune() ? player.EquipedRune() : BestRune(player);
  if (!rune) return false;
  player.EquipRune(rune->RuneId);
  return true;
}

// Expects a flat object of numbers. Six significant digits are kept, so 1234567 prints as
// 1.23457e+06.
std::string AttributeLine(const Json& attributes) {
  std::string line;
  for (const auto& [name, value] : attributes.items()) {
    line += fmt::format("{}{} {:.6g}", line.empty() ? "" : ", ", name, value.get<float>());
  }
  return line.empty() ? "none" : line;
}

}  // namespace

const std::vector<MaterialItemType>& CountedMaterials() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const std::vector<MaterialItemType> materials{
      MaterialItemType::Coin,           MaterialItemType::Gem,          MaterialItemType::Chest,
      MaterialItemType::Booster,        MaterialItemType::JewelKey,     MaterialItemType::AncientDebris,
      MaterialItemType::AncientEssence, MaterialItemType::HeroProofB,   MaterialItemType::HeroProofS,
      MaterialItemType::HeroProofSSR,   MaterialItemType::SecretStoneA, MaterialItemType::SecretStoneSS,
      MaterialItemType::ArenaEntry,
  };
  return materials;
}

void ChangeMaterials(PlayerManager& player, const std::vector<MaterialAmount>& amounts) {
  // The amounts are checked before any is applied, so taking 50 from a held 30 is refused with
  // nothing changed. The negation is done in 64 bits because the lowest 32-bit value has no
  // positive counterpart.
  for (const auto& [type, number] : amounts) {
    const std::int32_t held = player.GetMaterialItemNumber(type);
    Require(number >= 0 || held >= -static_cast<std::int64_t>(number),
            fmt::format("the player holds {} {}, fewer than {} to take", held, EnumText(type),
                        -static_cast<std::int64_t>(number)));
  }
  for (const auto& [type, number] : amounts) {
    if (number >= 0) {
      player.AddMaterialItem(type, number);
    } else {
      // Negating in 32 bits cannot overflow here: the first pass has refused the one value that
      // would, since no held amount could cover it.
      Require(player.SubMaterialItem(type, -number), fmt::format("{} could not be taken", EnumText(type)));
    }
  }
}

void RaisePlayerLevel(PlayerManager& player, std::int32_t level) {
  Require(level >= player.PlayerLv(),
          fmt::format("the player is level {} already: levels only rise", player.PlayerLv()));
  while (player.PlayerLv() < level) {
    const std::int32_t before = player.PlayerLv();
    // Adds just what is missing for the next level: with 100 needed and 40 held, 60. The minimum
    // of 1 keeps the call from adding nothing, and the check below ends the loop if the level does
    // not move, as at a level cap.
    player.AddExp(std::max(player.LevelUpExp() - player.PlayerExp(), 1));
    Require(player.PlayerLv() > before, "experience raised no level");
  }
}

void SkipToChapterLevel(PlayerManager& player, std::int32_t level) {
  if (!player.SetChapterLevel(level)) {
    throw WrongArgument(fmt::format("the chapter has levels 1 to {}", ConfigLoader::ChapterModeLevelCount));
  }
}

// The player object is not touched here; whatever the win brings comes from the listeners of the
// event.
void WinChapterLevel(PlayerManager&) { EventCenter::Broadcast(EGameEvent::eGameEvent_ChapterModeLevelPassed); }

void PassEliteLevels(PlayerManager& player) {
  // The event carries no level number, so one is sent per level, in order from the current one.
  // The first level that needs a higher player level ends the run without an error.
  for (std::int32_t level = player.EliteModeCurLevelID(); level <= player.EliteModeMaxLevelID(); ++level) {
    if (player.GetEliteModeUnlockLvOfLevel(level) > player.PlayerLv()) return;
    EventCenter::Broadcast(EGameEvent::eGameEvent_EliteModeLevelPassed);
  }
}

void RaiseChestLevel(PlayerManager& player, std::int32_t level) {
  RequireOpen(player.IsChestUpgradeUnlocked(), "chest upgrades", GeneralSettings::ChestUpgradeUnlockLv, player);
  Require(level >= player.TreasureLv(),
          fmt::format("the chest is level {} already: levels only rise", player.TreasureLv()));
  while (player.TreasureLv() < level) {
    const TreasureUpgradeInfo& info = player.CurTreasureUpgradeInfo();
    // An upgrade already running is not paid for again; it is only sped up below.
    if (!info.isUpgrading) {
      // Orders are bought one at a time until the chest reports that it can upgrade.
      while (!player.CanTreasureUpgrade()) {
        Require(Paid(player, MaterialItemType::Coin, info.orderCost, [&] { return player.PurchaseTreasureOrder(); }),
                "a treasure order could not be bought");
      }
      Require(player.UpgradeTreasure(), "the chest upgrade could not start");
    }
    const std::int32_t boosters = player.GetNeedMaxBooster();
    player.AddMaterialItem(MaterialItemType::Booster, boosters);
    player.SpeedUpUpgradeTime(boosters);
    // The upgrade finishes at the next once-a-second check of the frame step.
    const std::int32_t before = player.TreasureLv();
    // Advances a full second's worth of ticks so that the check falls within them; without this
    // the level would not rise and the loop would throw.
    Engine::Frames().Tick(Engine::kTicksPerSecond);
    Require(player.TreasureLv() > before, "the chest upgrade did not finish");
  }
}

void OpenChestsForTeam(PlayerManager& player, std::int32_t chests) {
  // The count is a minimum. Asked for 10, it opens 10 if the team is complete after 6, but 37 if
  // the last class appears only in the 37th. The step limit counts the requested chests too.
  for (int opened = 0; opened < chests || !TeamComplete(player); ++opened) {
    Require(opened < kStepLimit, "the chests never yielded every class");
    OpenOneChest(player);
  }
}

void FillJewelTable(PlayerManager& player, const std::optional<std::string>& name, ItemGrade grade,
                    std::int32_t stars) {
  // The arguments are checked before the player is changed, and before the level check, so a wrong
  // name is reported even while jewels are still locked.
  if (stars > 0 && grade != ItemGrade::UR) throw WrongArgument("only UR jewels have stars");
  const std::optional<JewelTableItem> named = name ? std::optional(NamedJewelTable(player, *name)) : std::nullopt;
  RequireOpen(player.IsJewelUnlocked(), "jewels", GeneralSettings::JewelUnlockLv, player);
  const JewelTableItem table = named ? *named : BestJewelTable(player);
  if (!Owns(player.jewelTables(), table.jewelTableType)) {
    // Matters for a table given by name, since BestJewelTable has already left out those above the
    // player's level. A table already owned skips this check.
    Require(table.UnlockLv <= player.PlayerLv(),
            fmt::format("the jewel table {} opens at player level {}", table.jewelTableType, table.UnlockLv));
    Require(Paid(player, MaterialItemType::Gem, table.UnlockCost,
                 [&] { return player.UnlockJewelTable(table.jewelTableType); }),
            "the jewel table could not be bought");
  }
  if (player.jewelTable().jewelTableType != table.jewelTableType) {
    Require(player.EquipJewelTable(table.jewelTableType), "the jewel table could not be equipped");
  }
  // Makes one jewel for each slot of the chosen table, so the table has to be settled first.
  // Equipping waits until the whole set exists.
  for (const AttributeType type : JewelManager::CanDrawJewelType) {
    for (std::int32_t slot = 0; slot < table.SlotCount(type); ++slot) MakeJewel(player, type, grade, stars);
  }
  player.JewelAutoEquip();
}

void AddSpareJewels(PlayerManager& player, std::int32_t count, ItemGrade top) {
  // The top grade itself is left out, so a top of D adds nothing. The jewels stay unmerged: a
  // count of 3 gives three of each type in each lower grade.
  for (ItemGrade grade = ItemGrade::D; grade < top; grade = GradeAbove(grade)) {
    for (const AttributeType type : JewelManager::CanDrawJewelType) {
      for (std::int32_t n = 0; n < count; ++n) NewJewel(player, type, grade);
    }
  }
}

void RaiseBadges(PlayerManager& player, ItemGrade grade) {
  RequireOpen(player.IsBadgeUnlocked(), "badges", GeneralSettings::BadgeUnlockLv, player);
  for (const auto& [type, badge] : player.BadgeInfo()) {
    // The badge is the player's live object, so the condition sees each step's effect. A locked
    // badge is unlocked even if its grade already meets the target.
    for (int step = 0; !badge->isUnlock || badge->BadgeGrade < grade; ++step) {
      Require(step < kStepLimit && NextBadgeStep(player, type, *badge),
              fmt::format("the badge {} could not be raised", EnumText(type)));
    }
  }
}

void RollRelics(PlayerManager& player, std::int32_t rolls) {
  RequireOpen(player.IsRelicUnlocked(), "relics", GeneralSettings::RelicUnlockLv, player);
  // Brings the daily data up to date before the first roll asks whether a free one is left.
  player.CheckRelicDailyData();
  for (std::int32_t roll = 0; roll < rolls; ++roll) RollRelicWheels(player);
  // The order matters: rolls come before unlocking, and both unlocking and slot buying come before
  // filling, which considers only unlocked relics and slots within the limit. With zero rolls
  // these steps still run.
  UnlockAndLevelRelics(player);
  BuyRelicSlots(player);
  FillRelicSlots(player);
}

void CollectRunes(PlayerManager& player, std::int32_t count, const std::optional<std::int32_t>& level) {
  RequireOpen(player.IsRuneUnlocked(), "runes", GeneralSettings::RuneUnlockLv, player);
  for (std::int32_t taken = 0; taken < count; ++taken) TakeBestOfferedRune(player);
  const std::shared_ptr<RuneObject> best = BestRune(player);
  Require(best != nullptr, "the player has no rune");
  // No level means the rune's maximum, and a higher one is cut to it: asking for 50 on a rune that
  // ends at 30 gives 30.
  RaiseRune(player, *best, std::min(level.value_or(best->MaxLevel), best->MaxLevel));
  if (player.EquipedRune() != best) player.EquipRune(best->RuneId);
  // Done after the raise, so that the ranking by explore gain uses the rune's final state.
  ExploreWithBestRunes(player);
}

void WalkHeroRoad(PlayerManager& player, std::int32_t steps) {
  RequireOpen(player.IsBattleModeUnlocked(BattleMode::HeroRoadElite), "the hero road",
              GeneralSettings::HeroRoadUnlockLv, player);
  // Must come before the start, which depends on how many runs are left today.
  player.CheckDailyInfo();
  if (!player.HeroRoadHasStart()) StartHeroRoadRun(player);
  // A run already begun is continued. The walk may take fewer steps than asked: it ends without an
  // error at a dead end, before the boss, or when the current room cannot be left.
  for (std::int32_t step = 0; step < steps && player.HeroRoadCanLeave(); ++step) {
    const std::optional<CellPos> room = NextRoomTowardsBoss(player);
    if (!room || !EnterHeroRoadRoom(player, *room)) return;
  }
}

void AdvanceMissions(PlayerManager& player, std::int32_t upToId) {
  for (int step = 0; step < kStepLimit; ++step) {
    const std::shared_ptr<Mission> mission = player.GetTopMission();
    // The target itself is not played: with 20 given, the chain stops once mission 20 is on top.
    if (!mission || mission->ID >= upToId) return;
    if (mission->isFinish) {
      // Claiming lets the next pass fetch the new top mission; an unfinished one gets a single
      // count per pass.
      Require(mission->GetReward(), "a finished mission could not be claimed");
    } else if (!AdvanceCounter(player, *mission)) {
      // A mission that opening chests or equipping a rune cannot advance stays on top, so
      // returning normally does not mean the target was reached.
      return;
    }
  }
  throw Refused("the mission chain did not advance");
}

Json AttributesJson(const PlayerManager& player) {
  const CharacterAttributes& team = player.PlayerAttributes();
  Json json;
  json["playerLv"] = player.PlayerLv();
  // These are the stored values, which can differ from the effective ones below.
  json["attributes"] = EnumMapToJson(team.allAttributes);
  // What battles use: capped dodge and cool-down reduction, crit damage with its base.
  json["effective"] = {{"DodgeChance", team.DodgeChance()},
                       {"CritDamage", team.CritDamage()},
                       {"SkillCDReduction", team.SkillCDReduction()}};
  json["teamSums"] = EnumMapToJson(team.teamSumBaseAttributes);
  json["heroes"] = Json::array();
  for (const auto& [type, item] : player.EquipedItems()) {
    json["heroes"].push_back({{"class", EnumText(type)},
                              {"grade", EnumText(item->Grade())},
                              {"lv", item->Lv()},
                              {"attributes", EnumMapToJson(item->itemAttributes().allAttributes)}});
  }
  json["growth"] = {{"jewel", EnumMapToJson(player.JewelAttrs())},
                    {"badge", EnumMapToJson(player.BadgeAttribute())},
                    {"rune", EnumMapToJson(player.RuneAttribute())}};
  return json;
}

std::string AttributesText(const PlayerManager& player) {
  // The report is printed from the JSON, so both outputs show the same values, and a key renamed
  // there must be renamed here as well.
  const Json json = AttributesJson(player);
  std::string text = fmt::format("Team attributes at player level {}:\n", player.PlayerLv());
  for (const auto& [name, value] : json["attributes"].items()) {
    text += fmt::format("  {:<18}{:.6g}\n", name, value.get<float>());
  }
  text += "In battle: " + AttributeLine(json["effective"]) + "\n";
  text += "Team sums: " + AttributeLine(json["teamSums"]) + "\n";
  text += fmt::format("Heroes ({}):\n", json["heroes"].size());
  for (const Json& hero : json["heroes"]) {
    // A const lookup cannot create a missing key, so the hero's attributes must include Health,
    // Attack and Defense.
    const Json& attributes = hero["attributes"];
    text += fmt::format("  {:<8} {:<3} Lv.{:<3} Health {:.6g} Attack {:.6g} Defense {:.6g}\n",
                        hero["class"].get<std::string>(), hero["grade"].get<std::string>(), hero["lv"].get<int>(),
                        attributes["Health"].get<float>(), attributes["Attack"].get<float>(),
                        attributes["Defense"].get<float>());
  }
  for (const auto& [system, attributes] : json["growth"].items()) {
    // The plural is made by adding an s, so "jewel" prints as "From jewels"; the growth keys have
    // to stay singular.
    text += fmt::format("From {}s: {}\n", system, AttributeLine(attributes));
  }
  return text;
}

}  // namespace DevPlayer
