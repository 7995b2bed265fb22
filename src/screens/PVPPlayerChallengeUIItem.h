#pragma once
#include <memory>
#include <string>

#include "modes/FakePlayer.h"

// One offered opponent of the arena: head, name, level, score, what a win
// pays, and the challenge button.
class PVPPlayerChallengeUIItem {
 public:
  void SetInfo(std::shared_ptr<FakePlayer> opponent);
  // The challenge: one arena entry for a battle against this opponent; true
  // when the battle is to start, false (nothing changed) without an entry.
  [[nodiscard]] bool OnChallengeBtnClick();

  bool shown = false;
  std::string headPath;
  std::string nameText;
  std::string levelText;  // "Lv.{0}"
  std::string scoreText;  // "{0}:{1}", the "Common_Score" text and the score
  std::string bonusText;
  std::shared_ptr<FakePlayer> player;
};
