/*
 * Decides whether a mode the player keeps losing is worth another try. Callers ask IsOpen before a
 * battle and give its result to Record, which counts losses while the wall is open and lengthens
 * the wait while it is closed. The moment stored at closing holds the team that growth is measured
 * against.
 */
#include "sim/SimWall.h"

#include <algorithm>

#include "player/PlayerManager.h"
#include "sim/SimSession.h"

namespace Sim {

Wall::Moment Wall::Now(const Session& session) {
  const auto& team = session.Player().PlayerAttributes();
  return {session.Elapsed(), session.LocalDay(), {team.TeamHealth(), team.TeamAttack(), team.TeamDefense()}};
}

bool Wall::HasGrown(const Power& team) const {
  const Power& before = closed_->team;
  // A value that was zero counts as unchanged, which avoids dividing by zero.
  const auto growth = [](double after, double was) { return was > 0.0 ? after / was : 1.0; };
  const double mean =
      (growth(team.health, before.health) + growth(team.attack, before.attack) + growth(team.defense, before.defense)) /
      3.0;
  return mean >= 1.0 + StrongerBy;
}

bool Wall::IsOpen(const Moment& now) const {
  if (!closed_) return true;
  return HasGrown(now.team) || now.day != closed_->day || now.elapsed - closed_->elapsed >= waitSeconds_;
}

void Wall::Record(bool won, const Moment& now) {
  // A loss after growth clears the wall and then falls through to the counter below, so it is
  // already the first of three new losses.
  if (won || (closed_ && HasGrown(now.team))) {
    losses_ = 0;
    waitSeconds_ = FirstWaitSeconds;
    closed_.reset();
    if (won) return;
  }
  if (closed_) {  // a retry on time alone, lost: growth is still measured from the team that first lost
    waitSeconds_ = std::min(2.0 * waitSeconds_, LongestWaitSeconds);
    closed_->elapsed = now.elapsed;
    closed_->day = now.day;
    return;
  }
  if (++losses_ < LossesInARow) return;
  losses_ = 0;
  closed_ = now;
}

}  // namespace Sim
