/*
 * Shows the chapter mode entry: level name, both reward lists and a fight button. The fixed
 * captions are registered once, while the rest is rebuilt from the player manager on construction
 * and at each chapter info event. A tap on the fight button starts no battle itself but leaves a
 * request in requestBattle.
 */
#include "screens/UIChapterModeEntry.h"

#include "core/EventCenter.h"
#include "player/PlayerManager.h"
#include "screens/RewardWidgets.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"
#include "support/TextKeys.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::BattleMode;

UIChapterModeEntry::UIChapterModeEntry() {
  labels_.Add(TextKey::UI_Chapter, &titleText);
  labels_.Add(TextKey::UI_Fight, &fightText);
  labels_.Add(TextKey::UI_LevelRewards, &levelRewardsText);
  labels_.Add(TextKey::UI_ChapterReward, &chapterRewardText);
  EventCenter::AddListener(EGameEvent::eGameEvent_ChapterModeInfoUpdate, this, &UIChapterModeEntry::Refresh);
  // The event reports later changes, so the first content has to be fetched here.
  Refresh();
}

UIChapterModeEntry::~UIChapterModeEntry() {
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_ChapterModeInfoUpdate, this,
                                       &UIChapterModeEntry::Refresh);
}

void UIChapterModeEntry::Refresh() {
  const PlayerManager& player = *PlayerManager::Instance();
  // A passed chapter mode has nothing left to fight, so the button goes.
  isFightButtonShown = !player.IsChapterModePassed();
  levelRewards = MakeRewardWidgets(player.ChapterLevelRewards());
  chapterRewards = MakeRewardWidgets(player.ChapterRewards());
  levelText = FormatText(LanguageSetting::GetString(TextKey::UI_Level), {player.ChapterLevelName()});
}

void UIChapterModeEntry::OnFightBtnClick() {
  // Uses the flag from the last Refresh, so a tap is judged by what the screen shows.
  if (!isFightButtonShown) return;
  requestBattle = BattleMode::ChapterMode;
}
