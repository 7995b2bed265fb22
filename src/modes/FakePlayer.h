#pragma once
#include <cstdint>
#include <string>

#include "core/Enums.h"

// One entry of the arena ladder: the player's own or an opponent's.
class Player {
 public:
  Player() = default;
  explicit Player(std::int32_t score) : Score(score) {}
  virtual ~Player() = default;
  Player(const Player&) = default;
  Player& operator=(const Player&) = default;

  // The shown rank: the rank itself in the top 20, stretched below so that
  // the ladder looks larger than it is; the random part is drawn anew.
  void SetUIRank();

  // Ranks shown as they are.
  static constexpr std::int32_t ExactUIRankLimit = 20;
  // Ranks up to here are stretched four times, those below fifteen times.
  static constexpr std::int32_t FourfoldUIRankLimit = 40;

  std::int32_t Score = 0;
  std::int32_t ActualRank = 0;  // 1-based position in the ranking; not saved
  std::int32_t UIRank = 0;      // not saved
};

// A generated opponent. Nothing changes it after creation.
class FakePlayer final : public Player {
 public:
  std::int32_t Level() const;

  std::int32_t Id = 0;
  std::string Name;
  float LevelPrograss = 0.0f;
  Vandrel::QM::Core::AttributeType FocusAttr = Vandrel::QM::Core::AttributeType::CritChance;
  float Potentiality = 0.0f;  // read by no rule
  std::int32_t ExtraAttNumber = 0;
  std::int32_t NotFucusAttNumber = 0;  // not saved
};
