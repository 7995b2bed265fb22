/*
 * Turns policy names into policy objects and supplies the chapter battle step, which the
 * chests-only policy runs after opening chests, waiting when there is nothing to fight.
 */
#include "sim/SimPolicy.h"

#include "player/PlayerManager.h"
#include "sim/SimDefaultPolicy.h"
#include "sim/SimSession.h"
#include "sim/SimWall.h"

using Vandrel::QM::Core::BattleMode;

namespace Sim {
namespace {

// Opens every chest and fights the chapter, nothing else.
class ChestsOnlyPolicy final : public Policy {
 public:
  void PlayRound(Session& session) override {
    session.OpenChests();
    // Without the wait, a round with no chests and no battle would step no frames.
    if (!FightChapter(session, chapterWall_)) session.Wait(IdleSeconds);
  }

 private:
  Wall chapterWall_;
};

}  // namespace

std::vector<std::string> PolicyNames() { return {DefaultPolicyName, ChestsOnlyPolicyName}; }

std::unique_ptr<Policy> MakePolicy(const std::string& name) {
  if (name == DefaultPolicyName) return std::make_unique<DefaultPolicy>();
  if (name == ChestsOnlyPolicyName) return std::make_unique<ChestsOnlyPolicy>();
  return nullptr;
}

bool FightChapter(Session& session, Wall& wall) {
  const PlayerManager& player = session.Player();
  if (!player.IsBattleModeUnlocked(BattleMode::ChapterMode) || player.IsChapterModePassed() || !wall.IsOpen(session)) {
    return false;
  }
  session.Used(Feature::Chapter);
  // The wall is told of losses as well as wins; the true below means a battle was tried, not won.
  wall.Record(session.Fight(BattleMode::ChapterMode), session);
  return true;
}

}  // namespace Sim
