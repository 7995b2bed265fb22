/*
 * Fills the arena screen from the player's manager: the ranking rows, the offered opponents and
 * the entries held. Show rebuilds both halves, while eGameEvent_RefreshChallenge rebuilds only the
 * challenges, so new opponents leave the ranking untouched. Taps that lead to a battle pass
 * through CheckEntry first, and a challenge that starts leaves its mode in requestBattle for the
 * client.
 */
#include "screens/PVPPanel.h"

#include "core/EventCenter.h"
#include "core/GameUtil.h"
#include "engine/Engine.h"
#include "player/PlayerManager.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"
#include "support/TextKeys.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::BattleMode;
using Vandrel::QM::Core::GameUtil;
using Vandrel::QM::Core::MaterialItemType;

PVPPanel::PVPPanel() {
  labels_.Add(TextKey::UI_Function_PVP, &titleText);
  labels_.Add(TextKey::UI_Ranking, &rankingText);
  labels_.Add(TextKey::UI_Opponents, &opponentsText);
  labels_.Add(TextKey::UI_Challenge, &challengeText);
  labels_.Add(TextKey::UI_NormalRefresh, &refreshText);
  labels_.Add(TextKey::Common_ArenaEntry, &entriesLabel);
  labels_.Add(TextKey::UI_SampleHero, &sampleHeroText);
  // Removed again when the panel goes, so the bus never calls a panel that is gone.
  EventCenter::AddListener(EGameEvent::eGameEvent_RefreshChallenge, this, &PVPPanel::FillChallenges);
  Show();
}

PVPPanel::~PVPPanel() {
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_RefreshChallenge, this, &PVPPanel::FillChallenges);
}

void PVPPanel::Show() {
  FillRanking();
  FillChallenges();
}

void PVPPanel::FillRanking() {
  const PlayerManager& player = *PlayerManager::Instance();
  // Without the clear, each Show would append the ladder again below the old rows.
  rankRows.clear();
  MyInfo.SetInfo(player.PVPMyInfo());
  for (auto& entry : player.GetTopPlayer()) rankRows.emplace_back().SetInfo(std::move(entry));
}

void PVPPanel::FillChallenges() {
  const PlayerManager& player = *PlayerManager::Instance();
  entriesText =
      FormatText("{0}/{1}", {player.GetMaterialItemNumber(MaterialItemType::ArenaEntry), GameUtil::maxArenaEntry});
  const SimPVPManager::FakePlayerList offered = player.GetChallengePlayerList();
  // The number of rows is fixed and the offer may be shorter: with two opponents offered, the rows
  // from index 2 on get nullptr and hide.
  for (std::size_t i = 0; i < Challenges.size(); ++i) Challenges[i].SetInfo(i < offered.size() ? offered[i] : nullptr);
}

void PVPPanel::RefreshChallenger() {
  // The new offer is broadcast, and the challenges refill on it.
  PlayerManager::Instance()->RefreshChallengePlayer();
}

bool PVPPanel::HasEntry() const {
  return PlayerManager::Instance()->GetMaterialItemNumber(MaterialItemType::ArenaEntry) > 0;
}

// HasEntry only asks, so it suits drawing the buttons; this one raises a tip and belongs to taps.
bool PVPPanel::CheckEntry() const {
  if (HasEntry()) return true;
  Engine::Presentation().ShowTip(LanguageSetting::NotEnoughText(TextKey::Common_ArenaEntry));
  return false;
}

void PVPPanel::OnOpenChallengesClick() {
  if (CheckEntry()) SetChallengePage(true);
}

void PVPPanel::OnChallengeBtnClick(std::size_t index) {
  // Checked again although opening the page checked it too, because the entries can run out while
  // the page is open.
  if (!CheckEntry()) return;
  // The row's call stands last because it starts the challenge. When it returns false,
  // requestBattle keeps its earlier value and no battle is asked for.
  if (index < Challenges.size() && Challenges[index].OnChallengeBtnClick()) requestBattle = BattleMode::Challenge;
}
