#pragma once
#include <string>

#include "screens/ExploreSubPanel.h"
#include "ui/Ui.h"

// The rune exploration, drawn by the rune screen's explore view and by the Explore function.
namespace ui {

// A rune's icon in its grade frame.
void DrawRuneIcon(Ui& ui, Rect r, const std::string& framePath, const std::string& iconPath);
// The three slots with their hourly essence, the waiting income and its collect button.
void DrawExploreSlots(Ui& ui, Rect r, ExploreSubPanel& panel);
// The choice of a slot's rune, as a popup while it is open.
void DrawExploreSelection(Ui& ui, ExploreSubPanel& panel);

}  // namespace ui
