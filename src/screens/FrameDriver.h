#pragma once
#include "engine/Time.h"

// The game's drawn frame. Frame listeners and waits advance by dt once; while
// a battle is on screen the battle speed adds logic steps of the same length,
// so a battle comes out the same at every speed while the autosave and the
// clocks keep real time.
namespace FrameDriver {

// Logic steps the next drawn frame takes: the battle speed during a shown battle, else 1.
int LogicSteps();
void AdvanceFrame(Engine::Ticks dt);
// Frame times are ticks: a float here would be cut to 0.
void AdvanceFrame(float) = delete;
void AdvanceFrame(double) = delete;

}  // namespace FrameDriver
