#pragma once
#include <array>
#include <memory>
#include <string>

#include "modes/FakePlayer.h"

// One row of the arena ranking: a medal for the top three, else the shown
// rank; the level, the name and the score.
class PVPPlayerRankUIItem {
 public:
  static constexpr std::array<const char*, 3> MedalPaths{"Textures/Icon/Icon_ImageIcon_Medal_Gold",
                                                         "Textures/Icon/Icon_ImageIcon_Medal_Silver",
                                                         "Textures/Icon/Icon_ImageIcon_Medal_Bronze"};

  // An opponent shows its own level and name, the player's own entry the
  // player's level and "My Name Here".
  void SetInfo(std::shared_ptr<Player> entry);

  bool medalShown = false;
  std::string medalPath;
  std::string rankText;  // empty with a medal
  std::string levelText;
  std::string PlyaerName;
  std::string scoreText;
  std::shared_ptr<Player> player;
};
