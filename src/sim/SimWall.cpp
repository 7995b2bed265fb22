/*
 * Keeps a mode closed after a streak of losses, remembering when it closed and how strong the team
 * was then.
 */
#include "sim/SimWall.h"

#include "player/PlayerManager.h"
#include "sim/SimSession.h"

namespace Sim {

Wall::Power Wall::TeamPower(const Session& session) {
  const auto& team = session.Player().PlayerAttributes();
  return {team.TeamHealth(), team.TeamAttack(), team.TeamDefense()};
}

bool Wall::IsOpen(const Session& session) const {
  if (!closedAt_) return true;
  if (session.Elapsed() - *closedAt_ >= RetrySeconds) return true;
  const Power now = TeamPower(session);
  // A stat that was zero counts as not grown. Growth of 1.04, 1.03 and 1.00 has a mean of about
  // 1.023, enough for a retry.
  const auto growth = [](double after, double before) { return before > 0.0 ? after / before : 1.0; };
  const double mean = (growth(now.health, closedPower_.health) + growth(now.attack, closedPower_.attack) +
                       growth(now.defense, closedPower_.defense)) /
                      3.0;
  return mean >= 1.0 + StrongerBy;
}

void Wall::Record(bool won, const Session& session) {
  if (won) {
    losses_ = 0;
    closedAt_.reset();
    return;
  }
  if (++losses_ < LossesInARow) return;
  // The count starts over, so a reopened wall takes three more losses to close again.
  losses_ = 0;
  closedAt_ = session.Elapsed();
  closedPower_ = TeamPower(session);
}

}  // namespace Sim
