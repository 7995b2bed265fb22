/*
 * Builds the ladder of generated opponents, ranks it together with the player, draws the challenge
 * offer and works out the team of the chosen opponent. The steps depend on each other:
 * CreatePlayer fills FakePlayers, FreshRankInfo sorts them and sets the ranks, and
 * FreshChallengePlayer reads the player's rank to pick opponents nearby. The offer is held as Ids
 * and turned back into opponents on request, while the ranking shares its objects with
 * FakePlayers, so a rank written through one list shows in the other.
 */
#include "modes/SimPVPManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "core/ConfigLoader.h"
#include "core/EnumNames.h"
#include "core/EventCenter.h"
#include "core/ItemHelper.h"
#include "engine/Engine.h"
#include "engine/GameLog.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using namespace Vandrel::QM::Core;

namespace {

// Stable, so equal scores keep their previous order.
template <class List>
void SortByScore(List& players) {
  // Highest score first. The comparison must stay strict: with >= equal scores would each come
  // before the other, which the sort doesn't allow.
  std::ranges::stable_sort(players, [](const auto& a, const auto& b) { return a->Score > b->Score; });
}

// The column is named by the attribute's enum text, so the table headers and those names have to
// match.
float Cell(const ConfigRow& row, AttributeType type) { return row.Float(EnumText(type)); }

// The opponent's focus attribute scaled by ExtraAttNumber, then the first
// NotFucusAttNumber special attributes at their table value.
AttributeMap ExtraAttributes(const FakePlayer& opponent, const ConfigRow& row) {
  AttributeMap extra{{opponent.FocusAttr, Cell(row, opponent.FocusAttr) * static_cast<float>(opponent.ExtraAttNumber)}};
  // A negative count becomes 0 before the cast; cast directly, -1 would wrap to a huge number. The
  // outer min then keeps the loop inside SpecialAttributeTypes.
  const auto count = std::min<std::size_t>(static_cast<std::size_t>(std::max(opponent.NotFucusAttNumber, 0)),
                                           ItemHelper::SpecialAttributeTypes.size());
  for (std::size_t i = 0; i < count; ++i) {
    const AttributeType type = ItemHelper::SpecialAttributeTypes[i];
    // Adds rather than assigns: if the focus attribute is among these too, its scaled value stays
    // and one more table value goes on top, so an ExtraAttNumber of 2 gives 3 times the cell.
    extra[type] += Cell(row, type);
  }
  return extra;
}

}  // namespace

bool SimPVPManager::IsPossibleOpponent(const FakePlayer& opponent) {
  const float lv = opponent.LevelPrograss;
  // Accepts 1 up to but not including 101: 100.5 passes, 101 and 0.9 fail. NaN and infinities fail
  // as well.
  const bool levelInLadder = std::isfinite(lv) && lv >= 1.0f && lv < SimPVPManager::FirstFakePlayerLevel + 1.0f;
  return levelInLadder &&
         std::ranges::find(SimPVPManager::FocusAttrs, opponent.FocusAttr) != SimPVPManager::FocusAttrs.end();
}

// MyScore exists from construction on, which FreshRankInfo and ChallengeWindowIds rely on when
// they dereference it.
SimPVPManager::SimPVPManager() : MyScore(std::make_shared<Player>(MyStartScore)) {}

SimPVPManager SimPVPManager::Default() {
  SimPVPManager manager;
  // The order matters: the ranking needs the opponents, and the offer needs the player's rank. The
  // offer is drawn without a broadcast.
  manager.CreatePlayer();  // the constructor gave MyScore its start score
  manager.FreshRankInfo();
  manager.FreshChallengePlayer(false);
  return manager;
}

// Appends without clearing, so a second call would repeat the Ids 0 to 99. Scores run from 1080
// down to 981 and levels from 100 down to 1. The ranks set here leave out the player and hold only
// until FreshRankInfo.
void SimPVPManager::CreatePlayer() {
  for (std::int32_t i = 0; i < FakePlayerCount; ++i) {
    auto opponent = std::make_shared<FakePlayer>();
    opponent->Id = i;
    const int focus = Engine::Rng().Range(0, static_cast<int>(FocusAttrs.size()));
    opponent->FocusAttr = FocusAttrs[static_cast<std::size_t>(focus)];
    opponent->Name = fmt::format("ID{0}", i);
    opponent->Score = FirstFakePlayerScore - i;
    opponent->LevelPrograss = FirstFakePlayerLevel - static_cast<float>(i);
    opponent->ActualRank = i + 1;
    FakePlayers.push_back(std::move(opponent));
  }
}

void SimPVPManager::FreshRankInfo() {
  SortByScore(FakePlayers);
  RankedPlayer.assign(FakePlayers.begin(), FakePlayers.end());
  // The player goes in last, so the stable sort leaves them behind equal scores. At the start,
  // opponents 0 to 80 score 1000 or more, which puts the player's 1000 at rank 82.
  RankedPlayer.push_back(MyScore);
  SortByScore(RankedPlayer);
  for (std::size_t k = 0; k < RankedPlayer.size(); ++k) {
    RankedPlayer[k]->ActualRank = static_cast<std::int32_t>(k) + 1;
    RankedPlayer[k]->SetUIRank();
  }
}

// The ActualRank - 1 opponents ranked above the player come first in
// FakePlayers, so the window starts at index ActualRank - 5 (four above the
// player, six below), not before index 1; near the bottom of the ladder it
// shifts up to stay inside it, and a ladder too short for it offers all.
std::vector<std::int32_t> SimPVPManager::ChallengeWindowIds() const {
  const auto count = static_cast<std::int32_t>(FakePlayers.size());
  const std::int32_t size = std::min(ChallengeWindowSize, count);
  // At rank 82 the window starts at index 77 and covers 77 to 86. At rank 101, first is 96 but the
  // start is held to 90, so it covers 90 to 99. At rank 1, first is raised from -4 to 1.
  const std::int32_t first = std::max(MyScore->ActualRank - ChallengeWindowAbove, ChallengeWindowFirst);
  const std::int32_t start = std::max(0, std::min(first, count - size));
  std::vector<std::int32_t> ids;
  // Stores Ids, not indexes, because a later sort can move an opponent to another index.
  for (std::int32_t k = start; k < start + size; ++k) ids.push_back(FakePlayers[static_cast<std::size_t>(k)]->Id);
  return ids;
}

void SimPVPManager::FreshChallengePlayer(bool toBroadcast) {
  ChallengeId = ChallengeWindowIds();
  // Drops random entries until six are left, so a full window of ten loses four and the rest keep
  // their ranking order. A window of six or fewer is offered whole.
  while (ChallengeId.size() > static_cast<std::size_t>(ChallengeOfferCount)) {
    ChallengeId.erase(ChallengeId.begin() + Engine::Rng().Range(0, static_cast<int>(ChallengeId.size())));
  }
  // Sent last, so a listener that reads the offer finds the new one complete.
  if (toBroadcast) EventCenter::Broadcast(EGameEvent::eGameEvent_RefreshChallenge);
}

// Empty until FreshRankInfo has run, since RankedPlayer is not saved. The player is in the list
// when ranked high enough.
SimPVPManager::PlayerList SimPVPManager::ShowTopPlayer() const {
  const auto count = std::min(RankedPlayer.size(), static_cast<std::size_t>(TopPlayerCount));
  return PlayerList(RankedPlayer.begin(), RankedPlayer.begin() + static_cast<std::ptrdiff_t>(count));
}

std::vector<HeroAttributes> SimPVPManager::curChallengingAttributes() const {
  if (!ChallengingPlayer) return {};
  const FakePlayer& opponent = *ChallengingPlayer;
  const ConfigRow& row = ConfigLoader::GetPVPModeLevelsCfgDict(opponent.Level());
  // Worked out once and added to each hero in full, without the grade or hero modifier.
  const AttributeMap extra = ExtraAttributes(opponent, row);
  const float gradeModify = row.Float("GradeModify");
  std::vector<HeroAttributes> team;
  for (const ItemType itemType : ItemHelper::HeroItemTypes) {
    AttributeMap values;
    for (const AttributeType type : ItemHelper::BaseAttributeTypes) {
      // A cell of 200 with GradeModify 1.5 and a hero modifier of 0.8 gives 240.
      values[type] = Cell(row, type) * gradeModify * ItemHelper::GetHeroAttributeModifier(itemType, type);
    }
    for (const auto& [type, value] : extra) values[type] += value;
    team.emplace_back(itemType, ItemGrade::D, values);
  }
  return team;
}

SimPVPManager::FakePlayerList SimPVPManager::ChallengePlayerList() const {
  FakePlayerList offered;
  for (const std::int32_t id : ChallengeId) {
    // FakePlayers is ordered by score, not by Id, so the Id can't serve as an index.
    const auto it = std::ranges::find_if(FakePlayers, [id](const auto& p) { return p->Id == id; });
    if (it != FakePlayers.end()) offered.push_back(*it);
  }
  return offered;
}

// Replaces the whole offer but keeps only the Ids; null entries are skipped. Ids are not checked
// against the ladder here, as ChallengePlayerList leaves out those without a match.
void SimPVPManager::SetChallengePlayerList(const FakePlayerList& players) {
  ChallengeId.clear();
  for (const auto& player : players) {
    if (player) ChallengeId.push_back(player->Id);
  }
}

std::shared_ptr<FakePlayer> SimPVPManager::OfferedPlayer(std::int32_t id) const {
  // Being on the ladder is not enough: the Id must be in the current offer. StartChallenge relies
  // on this to refuse other opponents before it takes an entry.
  if (std::ranges::find(ChallengeId, id) == ChallengeId.end()) return nullptr;
  const auto it = std::ranges::find_if(FakePlayers, [id](const auto& p) { return p->Id == id; });
  return it == FakePlayers.end() ? nullptr : *it;
}
