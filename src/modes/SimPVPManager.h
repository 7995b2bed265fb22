#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Attributes.h"
#include "core/Enums.h"
#include "modes/FakePlayer.h"

// The simulated arena: a fixed ladder of a hundred generated opponents around
// the player's own score, with a few opponents near the player offered for
// challenges. Scores never change; after every challenge the offer is drawn
// anew.
class SimPVPManager {
 public:
  using PlayerList = std::vector<std::shared_ptr<Player>>;
  using FakePlayerList = std::vector<std::shared_ptr<FakePlayer>>;

  static constexpr const char* UserDataKey = "SimPVPManager";
  static constexpr std::array<Vandrel::QM::Core::AttributeType, 4> FocusAttrs{
      Vandrel::QM::Core::AttributeType::CritChance, Vandrel::QM::Core::AttributeType::DodgeChance,
      Vandrel::QM::Core::AttributeType::StunChance, Vandrel::QM::Core::AttributeType::HealthSteal};
  static constexpr std::int32_t FakePlayerCount = 100;
  // Opponent i scores FirstFakePlayerScore - i and is of level FirstFakePlayerLevel - i.
  static constexpr std::int32_t FirstFakePlayerScore = 1080;
  static constexpr float FirstFakePlayerLevel = 100.0f;
  static constexpr std::int32_t MyStartScore = 1000;
  static constexpr std::int32_t TopPlayerCount = 20;
  // The offer is drawn from ten opponents around the player (see ChallengeWindowIds).
  static constexpr std::int32_t ChallengeWindowSize = 10;
  static constexpr std::int32_t ChallengeWindowAbove = 5;
  static constexpr std::int32_t ChallengeWindowFirst = 1;
  static constexpr std::int32_t ChallengeOfferCount = 6;
  static constexpr std::int32_t ChallengeWinCoins = 100;

  SimPVPManager();
  static SimPVPManager Default();

  void CreatePlayer();
  // Sorts the ladder by score (stable: the player ranks behind every
  // opponent of an equal score) and sets every rank and shown rank.
  void FreshRankInfo();
  // Draws the offered opponents from the window around the player's rank;
  // needs the ranking of FreshRankInfo.
  void FreshChallengePlayer(bool toBroadcast);
  PlayerList ShowTopPlayer() const;
  // The team of ChallengingPlayer, the same every time; empty with none.
  std::vector<Vandrel::QM::Core::HeroAttributes> curChallengingAttributes() const;

  // The offered opponents; an Id that matches no opponent is left out.
  FakePlayerList ChallengePlayerList() const;
  void SetChallengePlayerList(const FakePlayerList& players);
  // The offered opponent with that Id, or nullptr.
  std::shared_ptr<FakePlayer> OfferedPlayer(std::int32_t id) const;

  // Kept in ranking order.
  FakePlayerList FakePlayers;
  std::vector<std::int32_t> ChallengeId;
  std::shared_ptr<Player> MyScore;

  // Not saved.
  PlayerList RankedPlayer;
  std::shared_ptr<FakePlayer> ChallengingPlayer;

  // One the ladder could have made: a level on the ladder, a focus it gives.
  [[nodiscard]] static bool IsPossibleOpponent(const FakePlayer& opponent);

 private:
  std::vector<std::int32_t> ChallengeWindowIds() const;
};
