#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "modes/SimPVPManager.h"
#include "screens/LabelSet.h"
#include "screens/PVPPlayerChallengeUIItem.h"
#include "screens/PVPPlayerRankUIItem.h"
#include "screens/ShowFakeHeroInfo.h"

// The arena panel: the ladder's top 20 and the player's own row, the page
// of offered opponents with the arena entries held, and the sample hero.
class PVPPanel {
 public:
  // Listens to eGameEvent_RefreshChallenge while it exists; shown at once.
  PVPPanel();
  ~PVPPanel();
  PVPPanel(const PVPPanel&) = delete;
  PVPPanel& operator=(const PVPPanel&) = delete;

  // Each time the panel is shown: the ranking, then the challenges.
  void Show();
  // Draws new opponents (the refresh control).
  void RefreshChallenger();
  void SetChallengePage(bool shown) { challengePageShown = shown; }
  // A challenge takes an arena entry: without one the challenge buttons look
  // disabled, and a tap on them says what is missing instead of acting.
  bool HasEntry() const;
  void OnOpenChallengesClick();
  // Challenge row index's button: asks for the arena battle when it starts.
  void OnChallengeBtnClick(std::size_t index);
  // Shows the texts again in the current language.
  void RefreshTexts() { Show(); }

  std::vector<PVPPlayerRankUIItem> rankRows;
  PVPPlayerRankUIItem MyInfo;
  bool challengePageShown = false;
  std::string entriesText;  // "{0}/{1}": entries held, GameUtil::maxArenaEntry
  std::array<PVPPlayerChallengeUIItem, SimPVPManager::ChallengeOfferCount> Challenges;
  ShowFakeHeroInfo sampleHero;
  std::string titleText, rankingText, opponentsText, challengeText, refreshText, entriesLabel, sampleHeroText;
  // Set by a challenge that starts; the client opens the battle screen with it and clears it.
  std::optional<Vandrel::QM::Core::BattleMode> requestBattle;

 private:
  void FillRanking();
  void FillChallenges();
  // False, with the shortage tip, without an entry.
  [[nodiscard]] bool CheckEntry() const;

  LabelSet labels_;
};
