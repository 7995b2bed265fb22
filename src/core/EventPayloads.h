#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/EGameEvent.h"

// Payload types are only named here, so the bus needs none of their headers.
class GuardBuffInfo;
namespace Vandrel::QM::Core {
enum class AttributeType : std::int32_t;
enum class AudioType : std::int32_t;
enum class ItemGrade : std::int32_t;
enum class ItemType : std::int32_t;
enum class MaterialItemType : std::int32_t;
class RewardItem;
struct CellPos;
}  // namespace Vandrel::QM::Core

namespace Vandrel::Game::Common {

// An event and the argument types of its payload, in order.
template <EGameEvent Id, class... Args>
struct EventPayload {
  static constexpr EGameEvent kId = Id;
  using Arguments = std::tuple<Args...>;
};

// What a confirmation dialog runs on confirm or cancel.
using Action = std::function<void()>;

namespace payload {
using namespace Vandrel::QM::Core;
using E = EGameEvent;

// Every event with the arguments its raisers pass and its listeners take.
// Broadcast, AddListener and RemoveListener accept no other types. One event a line:
// clang-format off
using Table = std::tuple<
    EventPayload<E::None>,
    EventPayload<E::eGameEvent_EquipNewItem, ItemType>,  // the slot whose item changed
    EventPayload<E::eGameEvent_PlayerExpChange>,
    EventPayload<E::eGameEvent_OnFunctionBtnClick, int>,  // index of the bottom-bar function
    EventPayload<E::eGameEvent_MaterialItemNumberChanged>,
    EventPayload<E::eGameEvent_ChapterModeLevelPassed>,
    EventPayload<E::eGameEvent_ChapterModeInfoUpdate>,
    EventPayload<E::eGameEvent_TreasureOrderPurchased>,
    EventPayload<E::eGameEvent_TreasureUpgradeStarted>,
    EventPayload<E::eGameEvent_TreasureUpgradeFinished>,
    EventPayload<E::eGameEvent_EliteModeInfoUpdate>,
    EventPayload<E::eGameEvent_EliteModeLevelPassed>,
    EventPayload<E::eGameEvent_BattleEliteMode>,
    EventPayload<E::eGameEvent_ClickMopBtnClick, int, int>,
    EventPayload<E::eGameEvent_GuardModeLevelPassed>,
    EventPayload<E::eGameEvent_GuardModeShowChangeBuff, std::vector<GuardBuffInfo>>,
    EventPayload<E::eGameEvent_UpdateGuardModeInfo>,
    EventPayload<E::eGameEvent_ChangeGuardModeBuffIndex, int>,  // buff index
    EventPayload<E::eGameEvent_PlayerLevelUp>,
    EventPayload<E::eGameEvent_OpenChest>,
    EventPayload<E::eGameEvent_TaskFinish, int>,     // mission id
    EventPayload<E::eGameEvent_TaskGetReward, int>,  // mission id
    EventPayload<E::eGameEvent_ActiveNewTask, int>,  // mission id
    EventPayload<E::eGameEvent_AdvanceNewTask, int>,  // mission id
    EventPayload<E::eGameEvent_OpenJewelChest>,
    EventPayload<E::eGameEvent_HeroModeRoomClear>,
    EventPayload<E::eGameEvent_ShowRewardList, std::vector<RewardItem>, std::string>,  // rewards, title
    EventPayload<E::eGameEvent_HeroRoadModeLevelPassed>,
    EventPayload<E::eGameEvent_JewelAttributeChange>,
    EventPayload<E::eGameEvent_RelicStateChange>,
    EventPayload<E::eGameEvent_UpdateHeroLoadVtInfo, CellPos>,
    EventPayload<E::eGameEvent_ShowComfirmUI, std::string, Action, Action>,  // message, on confirm, on cancel
    // message, currency, price, on confirm, on cancel
    EventPayload<E::eGameEvent_ShowBuyComfirmUI, std::string, MaterialItemType, int, Action, Action>,
    EventPayload<E::eGameEvent_ShowCommonAttributes, std::map<AttributeType, float>>,
    EventPayload<E::eGameEvent_ShowGuardAttributes>,
    EventPayload<E::eGameEvent_HeroRoadModeLevelFail>,
    EventPayload<E::eGameEvent_PlaySound, AudioType>,
    EventPayload<E::eGameEvent_EnterBattle>,
    EventPayload<E::eGameEvent_ExitBattle>,
    EventPayload<E::eGameEvent_RefreshChallenge>,
    EventPayload<E::eGameEvent_RelicResourceChange>,
    EventPayload<E::eGameEvent_AttributeChange>,
    EventPayload<E::eGameEvent_EquipChange>,
    EventPayload<E::eGameEvent_JewelEquip>,
    EventPayload<E::eGameEvent_SynJewel>,
    EventPayload<E::eGameEvent_RuneEquip>,
    EventPayload<E::eGameEvent_ActiveBadge>,
    EventPayload<E::eGameEvent_RollRelic>,
    EventPayload<E::eGameEvent_ChooseAutoBoxGrade, ItemGrade>,
    EventPayload<E::eGameEvent_ShowFunctionDetail, std::string, std::string>,  // title, detail
    EventPayload<E::eGameEvent_ShowHeroModeAddAttributes>,
    EventPayload<E::eGameEvent_FinishAutoBox>,
    EventPayload<E::eGameEvent_CloseRewardListNode>>;
// clang-format on

template <class Arguments, class Rows>
struct Lookup;
template <class Arguments, class... Rows>
struct Lookup<Arguments, std::tuple<Rows...>> {
  static constexpr bool Has(EGameEvent id) { return ((Rows::kId == id) || ...); }
  static constexpr bool Matches(EGameEvent id) {
    return ((Rows::kId == id && std::is_same_v<typename Rows::Arguments, Arguments>) || ...);
  }
};

}  // namespace payload

// Whether the table lists the event, and with exactly these argument types.
constexpr bool HasPayload(EGameEvent id) { return payload::Lookup<std::tuple<>, payload::Table>::Has(id); }
template <class... Args>
constexpr bool IsPayloadOf(EGameEvent id) {
  return payload::Lookup<std::tuple<Args...>, payload::Table>::Matches(id);
}

// An event the bus's compile-time check skips: the bus's own checks at run
// time still hold. For the tests of those checks and for test recorders of
// events chosen at run time.
struct UncheckedEvent {
  EGameEvent id;
};

// An event id checked by the compiler to carry the payload Args. It converts
// from a constant EGameEvent; an id known only at run time does not compile.
// Keep such ids in a constant table of EventOf instead (the events a screen
// listens to, the event of each mission type).
template <class... Args>
class EventOf {
 public:
  consteval EventOf(EGameEvent id) : id_(id) {
    // A compile error here: the arguments are not the payload the table
    // above gives this event.
    if (!IsPayloadOf<Args...>(id)) throw "argument types differ from the event's payload";
  }
  constexpr EventOf(UncheckedEvent event) : id_(event.id) {}

  constexpr operator EGameEvent() const { return id_; }
  constexpr EGameEvent Id() const { return id_; }

 private:
  EGameEvent id_;
};

}  // namespace Vandrel::Game::Common
