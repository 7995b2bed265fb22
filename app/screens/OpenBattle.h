#pragma once
#include "core/Enums.h"

// Opens the battle screen on top and sets up a battle of the mode there.
// Screens whose state asks for a battle (a requestBattle field) call it from
// their draw code.
void OpenBattleScreen(Vandrel::QM::Core::BattleMode battleMode);
