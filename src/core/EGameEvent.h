#pragma once
#include <cstdint>
#include <string>

namespace Vandrel::Game::Common {

// Every event of the bus. The comment after each id is its payload, the
// argument types every raiser and listener of that event must use.
enum class EGameEvent : int32_t {
  None = 0,
  eGameEvent_EquipNewItem = 3,                // ItemType (the slot whose item changed)
  eGameEvent_PlayerExpChange = 4,             // -
  eGameEvent_OnFunctionBtnClick = 5,          // int (index of the bottom-bar function)
  eGameEvent_MaterialItemNumberChanged = 6,   // -
  eGameEvent_ChapterModeLevelPassed = 7,      // -
  eGameEvent_ChapterModeInfoUpdate = 8,       // -
  eGameEvent_TreasureOrderPurchased = 9,      // -
  eGameEvent_TreasureUpgradeStarted = 10,     // -
  eGameEvent_TreasureUpgradeFinished = 11,    // -
  eGameEvent_EliteModeInfoUpdate = 13,        // -
  eGameEvent_EliteModeLevelPassed = 14,       // -
  eGameEvent_BattleEliteMode = 15,            // -
  eGameEvent_ClickMopBtnClick = 16,           // int, int
  eGameEvent_GuardModeLevelPassed = 17,       // -
  eGameEvent_GuardModeShowChangeBuff = 18,    // std::vector<GuardBuffInfo>
  eGameEvent_UpdateGuardModeInfo = 19,        // -
  eGameEvent_ChangeGuardModeBuffIndex = 20,   // int (buff index)
  eGameEvent_PlayerLevelUp = 21,              // -
  eGameEvent_OpenChest = 22,                  // -
  eGameEvent_TaskFinish = 23,                 // int (mission id)
  eGameEvent_TaskGetReward = 24,              // int (mission id)
  eGameEvent_ActiveNewTask = 25,              // int (mission id)
  eGameEvent_AdvanceNewTask = 26,             // int (mission id)
  eGameEvent_OpenJewelChest = 27,             // -
  eGameEvent_HeroModeRoomClear = 28,          // -
  eGameEvent_ShowRewardList = 30,             // std::vector<RewardItem>, std::string (title)
  eGameEvent_HeroRoadModeLevelPassed = 31,    // -
  eGameEvent_JewelAttributeChange = 32,       // -
  eGameEvent_RelicStateChange = 33,           // -
  eGameEvent_UpdateHeroLoadVtInfo = 34,       // CellPos
  // std::string (message), std::function<void()> (on confirm), std::function<void()> (on cancel)
  eGameEvent_ShowComfirmUI = 35,
  // std::string (message), MaterialItemType (currency), int (price),
  // std::function<void()> (on confirm), std::function<void()> (on cancel)
  eGameEvent_ShowBuyComfirmUI = 36,
  eGameEvent_ShowCommonAttributes = 37,       // std::map<AttributeType, float>
  eGameEvent_ShowGuardAttributes = 38,        // -
  eGameEvent_HeroRoadModeLevelFail = 40,      // -
  eGameEvent_PlaySound = 41,                  // AudioType
  eGameEvent_EnterBattle = 42,                // -
  eGameEvent_ExitBattle = 43,                 // -
  eGameEvent_RefreshChallenge = 44,           // -
  eGameEvent_RelicResourceChange = 45,        // -
  eGameEvent_AttributeChange = 46,            // -
  eGameEvent_EquipChange = 47,                // -
  eGameEvent_JewelEquip = 49,                 // -
  eGameEvent_SynJewel = 50,                   // -
  eGameEvent_RuneEquip = 51,                  // -
  eGameEvent_ActiveBadge = 52,                // -
  eGameEvent_RollRelic = 53,                  // -
  eGameEvent_ChooseAutoBoxGrade = 54,         // ItemGrade
  eGameEvent_ShowFunctionDetail = 55,         // std::string (title), std::string (detail)
  eGameEvent_ShowHeroModeAddAttributes = 56,  // -
  eGameEvent_FinishAutoBox = 57,              // -
  eGameEvent_CloseRewardListNode = 58,        // -
};

// The member name ("eGameEvent_OpenChest"); a number that is no member is
// written as its decimal.
std::string EGameEventName(EGameEvent event);

}  // namespace Vandrel::Game::Common
