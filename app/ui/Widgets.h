#pragma once
#include <string>

#include "core/Item.h"
#include "core/RewardItem.h"
#include "screens/AttributeUIItem.h"
#include "screens/AttributesUIControl.h"
#include "screens/InfoBtnItem.h"
#include "screens/IntroduceButton.h"
#include "screens/MaterialListener.h"
#include "screens/SettingsUIControl.h"
#include "ui/Ui.h"

// Drawing of the shared widgets inside a screen (their states live in src/screens).
namespace ui {

// A reward: its icon (a hero item's grade frame and class glyph) and amount.
void DrawRewardCell(Ui& ui, Rect r, const Vandrel::QM::Core::RewardItem& reward);
// A name on the left and its value on the right of r; a name too long for the room the value
// leaves is drawn smaller rather than over the value.
void DrawNameValue(Ui& ui, Rect r, std::string_view name, std::string_view value, TextStyle nameStyle = {},
                   TextStyle valueStyle = {});
// Icon (Health, Attack, Defense only), name left, value right.
void DrawAttributeRow(Ui& ui, Rect r, const AttributeUIItem& row);
// The round "i" of a function; a tap broadcasts the function detail.
bool InfoButton(Ui& ui, Rect r, const InfoBtnItem& button);
// A feature panel's title with its info button and close button; true when the close button is tapped.
bool DrawPanelHeader(Ui& ui, Rect panel, const std::string& title, const InfoBtnItem& info);
// A picture on its grade frame.
void DrawFramedPicture(Ui& ui, Rect r, const std::string& framePath, const std::string& path);
// The round "?" of a hint; a tap shows the hover panel at the pointer.
bool HintButton(Ui& ui, Rect r, const IntroduceButton& button, std::string_view id = "##hint");
// Health, Attack and Defense with a button to the detailed view.
void DrawTeamAttributes(Ui& ui, Rect r, AttributesUIControl& panel);
// The detailed view as a popup while open; drawn above everything of its screen so that it takes the taps.
void DrawTeamAttributesDetail(Ui& ui, AttributesUIControl& panel);
// A material's icon and count.
void DrawMaterialCounter(Ui& ui, Rect r, const MaterialListener& counter);
// The settings panel as a popup: the sound toggle, the three languages (switching live), close.
void DrawSettingsPanel(Ui& ui, SettingsUIControl& settings);
// A hero card: grade frame, class glyph, level and the three attributes.
void DrawItemCard(Ui& ui, Rect r, const Vandrel::QM::Core::Item& item);
// The red dot at the top-right corner of r that says something there is free or ready.
void RedDot(Ui& ui, Rect r, bool shown = true);

}  // namespace ui
