/*
 * Computes the displayed rank and level of ladder entries and saves them; an opponent's JSON
 * extends the base entry's object with its own members.
 */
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

void to_json(Json& json, const Player& player) {
  json = Json::object();
  json["Score"] = player.Score;
}

void from_json(const Json& json, Player& player) { ReadMember(json, "Score", player.Score); }

void to_json(Json& json, const FakePlayer& player) {
  to_json(json, static_cast<const Player&>(player));
  json["Id"] = player.Id;
  json["Name"] = player.Name;
  json["LevelPrograss"] = player.LevelPrograss;
  json["Focus"] = ToInt(player.FocusAttr);
  json["Potential"] = player.Potentiality;
  json["ExtraAttNumber"] = player.ExtraAttNumber;
}

void from_json(const Json& json, FakePlayer& player) {
  from_json(json, static_cast<Player&>(player));
  ReadMember(json, "Id", player.Id);
  ReadMember(json, "Name", player.Name);
  ReadMember(json, "LevelPrograss", player.LevelPrograss);
  ReadMember(json, "Focus", player.FocusAttr);
  ReadMember(json, "Potential", player.Potentiality);
  ReadMember(json, "ExtraAttNumber", player.ExtraAttNumber);
}
