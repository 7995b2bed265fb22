/*
 * Builds one constant table that describes the player's saved records, so that loading, saving and
 * checking can treat differently typed managers alike through plain function pointers. Ops
 * supplies the functions for one manager type and its slot in PlayerManager, and Describe packs
 * them into a row. The order of the rows is the load order, and afterLoad hooks may rely on the
 * rows above them. A save follows the separate saveOrder numbers, which SaveOrder turns into a
 * list of pointers into the same table.
 */
#include "player/PlayerRecords.h"

#include <algorithm>
#include <array>

#include "core/ItemHelper.h"
#include "economy/MissionSave.h"
#include "economy/StoreSave.h"
#include "growth/BadgeManagerSave.h"
#include "growth/JewelManagerSave.h"
#include "growth/RelicManagerSave.h"
#include "growth/RuneManagerSave.h"
#include "modes/ChapterModeManagerSave.h"
#include "modes/EliteModeManagerSave.h"
#include "modes/GuardModeManagerSave.h"
#include "modes/HeroModeManagerSave.h"
#include "modes/SimPVPManagerSave.h"
#include "persistence/IUserDataAccess.h"
#include "player/BaseDataManagerSave.h"
#include "player/ItemManagerSave.h"
#include "player/PlayerManager.h"
#include "player/TreasureManagerSave.h"

using namespace Vandrel::QM::Core;

namespace {

// The slot is a template argument, so these static functions need no captured state and their
// addresses fit the function pointers of PlayerRecord.
template <class Manager, RecordSlot<Manager> PlayerManager::*Slot>
struct Ops {
  // The record is filled aside and moved into the slot only once get_to has returned. If the JSON
  // throws, the player keeps the record held before.
  static void Read(PlayerManager& player, const Json& json) {
    auto record = std::make_unique<Manager>();
    json.get_to(*record);
    player.*Slot = std::move(record);
  }
  static void SetDefault(PlayerManager& player) { player.*Slot = std::make_unique<Manager>(Manager::Default()); }
  // The const player selects the slot's const operator*, which does not count as a change. A
  // non-const path would raise the counter on every serialization. The slot must already hold a
  // record.
  static std::string Text(const PlayerManager& player) { return RecordJsonText(*(player.*Slot)); }
  static std::uint64_t Changes(const PlayerManager& player) { return (player.*Slot).Changes(); }
  static std::string DefaultText() { return RecordJsonText(Manager::Default()); }
  // A round trip from text to record and back to text. Text that is not JSON and JSON that does
  // not fit the manager both end as nullopt, the second by way of the exception caught below.
  static std::optional<std::string> Reread(std::string_view text) {
    const std::optional<Json> json = ParseRecordText(text);
    if (!json) return std::nullopt;
    try {
      return RecordJsonText(json->template get<Manager>());
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
};

void Nothing(PlayerManager&) {}

template <class Manager, RecordSlot<Manager> PlayerManager::*Slot>
constexpr PlayerRecord Describe(int saveOrder, void (*afterLoad)(PlayerManager&) = Nothing) {
  using O = Ops<Manager, Slot>;
  // The values follow the field order of PlayerRecord. setDefault and afterLoad have the same
  // type, so swapping them would still compile.
  return {Manager::UserDataKey, saveOrder,      O::Read,  O::SetDefault, afterLoad, O::Text,
          O::Changes,           O::DefaultText, O::Reread};
}

// The missions come last: their progress rules read every other record.
const std::array<PlayerRecord, 14> kRecords{
    Describe<BaseDataManager, &PlayerManager::baseDataManager>(1),
    Describe<ItemManager, &PlayerManager::itemManager>(0),
    Describe<TreasureManager, &PlayerManager::treasureManager>(2),
    Describe<ChapterModeManager, &PlayerManager::chapterModeManager>(3),
    Describe<EliteModeManager, &PlayerManager::eliteModeManager>(4),
    Describe<GuardModeManager, &PlayerManager::guardModeManager>(6),
    Describe<JewelManager, &PlayerManager::jewelManager>(7, [](PlayerManager& p) { p.jewelManager->Init(); }),
    Describe<BadgeManager, &PlayerManager::badgeManager>(8, [](PlayerManager& p) { p.badgeManager->FillBadgeInfo(); }),
    Describe<HeroModeManager, &PlayerManager::heroModeManager>(
        9, [](PlayerManager& p) { p.heroModeManager->ReadContentData(); }),
    Describe<RelicManager, &PlayerManager::relicManager>(10,
                                                         [](PlayerManager& p) {
                                                           p.relicManager->ReadData();
                                                           // The team's dodge cap outside battle follows the
                                                           // equipped relics.
                                                           CharacterAttributes::SetDodgeChanceLimitSource([] {
                                                             // The facade is looked up on each call instead of
                                                             // capturing p, so the source holds no reference to a
                                                             // player that may be gone. Without a facade the base
                                                             // limit applies.
                                                             const PlayerManager* facade = PlayerManager::Instance();
                                                             return facade ? facade->GetModifiedDodgeChanceLimit()
                                                                           : ItemHelper::DodgeChanceLimit;
                                                           });
                                                         }),
    Describe<RuneManager, &PlayerManager::runeManager>(11, [](PlayerManager& p) { p.runeManager->Init(); }),
    Describe<StoreInfoManager, &PlayerManager::storeInfoManager>(12),
    Describe<SimPVPManager, &PlayerManager::simPVPManager>(13,
                                                           [](PlayerManager& p) { p.simPVPManager->FreshRankInfo(); }),
    Describe<MissionManager, &PlayerManager::missionManager>(5, [](PlayerManager& p) { p.missionManager->Init(); }),
};

// The saveOrder numbers must be 0 to 13, each used once. A number outside that range makes at()
// throw, and a duplicate would leave another place null. The missions, last in the table, carry 5
// and so land between the elite mode at 4 and the guard mode at 6.
std::array<const PlayerRecord*, kRecords.size()> SaveOrder() {
  std::array<const PlayerRecord*, kRecords.size()> order{};
  for (const PlayerRecord& record : kRecords) order.at(static_cast<std::size_t>(record.saveOrder)) = &record;
  return order;
}

}  // namespace

std::span<const PlayerRecord> PlayerRecords() { return kRecords; }

std::span<const PlayerRecord* const> PlayerRecordsInSaveOrder() {
  // Built on the first call and kept. The pointers stay valid because kRecords lives as long as
  // the program.
  static const auto order = SaveOrder();
  return order;
}

const PlayerRecord* FindPlayerRecord(std::string_view key) {
  // Comparing with a string_view compares the characters, not the addresses of the keys.
  const auto it = std::ranges::find_if(kRecords, [key](const PlayerRecord& record) { return record.key == key; });
  return it == kRecords.end() ? nullptr : &*it;
}
