#pragma once
#include "screens/MissionUIControl.h"
#include "screens/guide/GuideStep.h"
#include "ui/Ui.h"

namespace ui {

// Marks a drawn control for the tutorial: names its rect for the spotlight and
// lets its marker take the spotlight when its step comes. Call it every frame
// the control is shown and can be tapped; pass the control's taps to
// marker.OnClick().
void GuideTarget(Ui& ui, Vandrel::Client::Game::GamePlay::GuideStep& marker, Rect r);

// The mission bar inside r (a strip about 520 x 76): the hint, the reward,
// name, progress and the claim button; and the finish banner, which slides in
// from the window's left edge 210 units from the bar, towards the window's middle.
void DrawMissionBar(Ui& ui, MissionUIControl& bar, Rect r);

}  // namespace ui
