/*
 * Turns a game event into the text of its enumerator, with the decimal value as the fallback for
 * anything the switch does not match.
 */
#include "core/EGameEvent.h"

namespace Vandrel::Game::Common {

std::string EGameEventName(EGameEvent event) {
  // No default: the compiler then reports a member that has no name here.
  switch (event) {
// The text is made from the same token as the case label, so the two cannot differ:
// EVENT_NAME(None) becomes a case for EGameEvent::None that returns "None". The macro is undefined
// again after the list, which keeps it out of any code that follows.
#define EVENT_NAME(member) \
  case EGameEvent::member: return #member;
    // The order of the list does not matter, since each line is its own case. A member entered
    // twice, or one the enumeration lacks, does not compile. Renaming a member there means
    // renaming it here, and the returned text changes with it.
    EVENT_NAME(None)
    EVENT_NAME(eGameEvent_EquipNewItem)
    EVENT_NAME(eGameEvent_PlayerExpChange)
    EVENT_NAME(eGameEvent_OnFunctionBtnClick)
    EVENT_NAME(eGameEvent_MaterialItemNumberChanged)
    EVENT_NAME(eGameEvent_ChapterModeLevelPassed)
    EVENT_NAME(eGameEvent_ChapterModeInfoUpdate)
    EVENT_NAME(eGameEvent_TreasureOrderPurchased)
    EVENT_NAME(eGameEvent_TreasureUpgradeStarted)
    EVENT_NAME(eGameEvent_TreasureUpgradeFinished)
    EVENT_NAME(eGameEvent_EliteModeInfoUpdate)
    EVENT_NAME(eGameEvent_EliteModeLevelPassed)
    EVENT_NAME(eGameEvent_BattleEliteMode)
    EVENT_NAME(eGameEvent_ClickMopBtnClick)
    EVENT_NAME(eGameEvent_GuardModeLevelPassed)
    EVENT_NAME(eGameEvent_GuardModeShowChangeBuff)
    EVENT_NAME(eGameEvent_UpdateGuardModeInfo)
    EVENT_NAME(eGameEvent_ChangeGuardModeBuffIndex)
    EVENT_NAME(eGameEvent_PlayerLevelUp)
    EVENT_NAME(eGameEvent_OpenChest)
    EVENT_NAME(eGameEvent_TaskFinish)
    EVENT_NAME(eGameEvent_TaskGetReward)
    EVENT_NAME(eGameEvent_ActiveNewTask)
    EVENT_NAME(eGameEvent_AdvanceNewTask)
    EVENT_NAME(eGameEvent_OpenJewelChest)
    EVENT_NAME(eGameEvent_HeroModeRoomClear)
    EVENT_NAME(eGameEvent_ShowRewardList)
    EVENT_NAME(eGameEvent_HeroRoadModeLevelPassed)
    EVENT_NAME(eGameEvent_JewelAttributeChange)
    EVENT_NAME(eGameEvent_RelicStateChange)
    EVENT_NAME(eGameEvent_UpdateHeroLoadVtInfo)
    EVENT_NAME(eGameEvent_ShowComfirmUI)
    EVENT_NAME(eGameEvent_ShowBuyComfirmUI)
    EVENT_NAME(eGameEvent_ShowCommonAttributes)
    EVENT_NAME(eGameEvent_ShowGuardAttributes)
    EVENT_NAME(eGameEvent_HeroRoadModeLevelFail)
    EVENT_NAME(eGameEvent_PlaySound)
    EVENT_NAME(eGameEvent_EnterBattle)
    EVENT_NAME(eGameEvent_ExitBattle)
    EVENT_NAME(eGameEvent_RefreshChallenge)
    EVENT_NAME(eGameEvent_RelicResourceChange)
    EVENT_NAME(eGameEvent_AttributeChange)
    EVENT_NAME(eGameEvent_EquipChange)
    EVENT_NAME(eGameEvent_JewelEquip)
    EVENT_NAME(eGameEvent_SynJewel)
    EVENT_NAME(eGameEvent_RuneEquip)
    EVENT_NAME(eGameEvent_ActiveBadge)
    EVENT_NAME(eGameEvent_RollRelic)
    EVENT_NAME(eGameEvent_ChooseAutoBoxGrade)
    EVENT_NAME(eGameEvent_ShowFunctionDetail)
    EVENT_NAME(eGameEvent_ShowHeroModeAddAttributes)
    EVENT_NAME(eGameEvent_FinishAutoBox)
    EVENT_NAME(eGameEvent_CloseRewardListNode)
#undef EVENT_NAME
  }
  // Reached when the value equals none of the listed members, which a cast from an integer can
  // produce; a value of -1 without a member gives "-1".
  return std::to_string(static_cast<int32_t>(event));
}

}  // namespace Vandrel::Game::Common
