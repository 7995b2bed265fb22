#include "modes/FakePlayer.h"

#include <cmath>

#include "engine/Engine.h"

using Vandrel::QM::Core::ToInt;

void Player::SetUIRank() {
  const std::int32_t r = ActualRank;
  if (r <= ExactUIRankLimit) {
    UIRank = r;
  } else if (r <= FourfoldUIRankLimit) {
    // Each rank gets its own band, so shown ranks never overlap or swap: rank 21 gives 20 + 1 to
    // 4, that is 21 to 24, and rank 22 gives 25 to 28. Rank 40 ends at 100, and rank 41 starts the
    // wider bands with 106 to 120.
    UIRank = 4 * r - 64 + Engine::Rng().Range(1, 5);
  } else {
    UIRank = 15 * r - 510 + Engine::Rng().Range(1, 16);
  }
}

std::int32_t FakePlayer::Level() const { return static_cast<std::int32_t>(std::floor(LevelPrograss)); }
