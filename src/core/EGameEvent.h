/*
 * Numbers the events that EventCenter carries and declares the function that turns them into text.
 * EventCenter uses these values as the keys of its listener table, so one number stands for one
 * list of listeners sharing one signature. EGameEventName supplies the event part of its error
 * texts and of its table printout.
 */
#pragma once
#include <cstdint>
#include <string>

namespace Vandrel::Game::Common {

// Every event of the bus. Each event's payload, the argument types every
// raiser and listener must use, is in core/EventPayloads.h.
enum class EGameEvent : int32_t {
  // The underlying type is fixed at 32 bits, so a cast can produce numbers that have no member
  // here.
  None = 0,
  // The numbers have gaps (1, 2, 12, 29, 39 and 48), so they cannot serve as an index or be looped
  // over as a range.
  eGameEvent_EquipNewItem = 3,
  eGameEvent_PlayerExpChange = 4,
  eGameEvent_OnFunctionBtnClick = 5,
  eGameEvent_MaterialItemNumberChanged = 6,
  eGameEvent_ChapterModeLevelPassed = 7,
  eGameEvent_ChapterModeInfoUpdate = 8,
  eGameEvent_TreasureOrderPurchased = 9,
  eGameEvent_TreasureUpgradeStarted = 10,
  eGameEvent_TreasureUpgradeFinished = 11,
  // The step from 11 to 13 is one of the gaps: EGameEventName writes 12 as "12".
  eGameEvent_EliteModeInfoUpdate = 13,
  eGameEvent_EliteModeLevelPassed = 14,
  eGameEvent_BattleEliteMode = 15,
  eGameEvent_ClickMopBtnClick = 16,
  eGameEvent_GuardModeLevelPassed = 17,
  eGameEvent_GuardModeShowChangeBuff = 18,
  eGameEvent_UpdateGuardModeInfo = 19,
  eGameEvent_ChangeGuardModeBuffIndex = 20,
  eGameEvent_PlayerLevelUp = 21,
  eGameEvent_OpenChest = 22,
  eGameEvent_TaskFinish = 23,
  eGameEvent_TaskGetReward = 24,
  eGameEvent_ActiveNewTask = 25,
  eGameEvent_AdvanceNewTask = 26,
  eGameEvent_OpenJewelChest = 27,
  eGameEvent_HeroModeRoomClear = 28,
  eGameEvent_ShowRewardList = 30,
  eGameEvent_HeroRoadModeLevelPassed = 31,
  eGameEvent_JewelAttributeChange = 32,
  eGameEvent_RelicStateChange = 33,
  eGameEvent_UpdateHeroLoadVtInfo = 34,
  eGameEvent_ShowComfirmUI = 35,
  eGameEvent_ShowBuyComfirmUI = 36,
  eGameEvent_ShowCommonAttributes = 37,
  eGameEvent_ShowGuardAttributes = 38,
  eGameEvent_HeroRoadModeLevelFail = 40,
  eGameEvent_PlaySound = 41,
  eGameEvent_EnterBattle = 42,
  eGameEvent_ExitBattle = 43,
  eGameEvent_RefreshChallenge = 44,
  eGameEvent_RelicResourceChange = 45,
  eGameEvent_AttributeChange = 46,
  eGameEvent_EquipChange = 47,
  eGameEvent_JewelEquip = 49,
  eGameEvent_SynJewel = 50,
  eGameEvent_RuneEquip = 51,
  eGameEvent_ActiveBadge = 52,
  eGameEvent_RollRelic = 53,
  eGameEvent_ChooseAutoBoxGrade = 54,
  eGameEvent_ShowFunctionDetail = 55,
  eGameEvent_ShowHeroModeAddAttributes = 56,
  eGameEvent_FinishAutoBox = 57,
  eGameEvent_CloseRewardListNode = 58,
};

// The member name ("eGameEvent_OpenChest"); a number that is no member is
// written as its decimal.
std::string EGameEventName(EGameEvent event);

}  // namespace Vandrel::Game::Common
