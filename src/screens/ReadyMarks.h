#pragma once
#include "core/Enums.h"
#include "screens/ItemUILogic.h"

class PlayerManager;

// What the player can do now without paying, or has waiting to collect: the
// one place that every red dot of the screens reads, derived from the rules'
// own state on every call.
namespace ReadyMarks {

enum class Mark {
  FreeRelicRoll,      // a free roll of the relic wheel today
  FreeRuneRefresh,    // a free refresh of the rune offer today
  EssenceWaiting,     // rune exploration has whole essence to collect
  FreeQuickWin,       // an elite quick win that costs no gems
  FreeHeroRoadRun,    // today's free hero-road run, none in progress
  ArenaTicket,        // an arena entry to challenge with
  MissionClaimable,   // the mission in play is finished and unclaimed
  ChestUpgradeReady,  // no upgrade runs and the next order or the start is affordable
};

// False without a player or while the feature is locked.
bool IsReady(Mark mark);
bool IsReady(PlayerManager& player, Mark mark);

// The dot of a bottom-bar function: something of that function is ready.
bool Function(Vandrel::QM::Core::MainFunctionType type);
// The dot of a feature tile of the equipment view.
bool Feature(ItemUILogic::Feature feature);

}  // namespace ReadyMarks
