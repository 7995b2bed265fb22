#pragma once
#include <vector>

#include "battle/UIRewardItem.h"
#include "ui/Ui.h"

// Drawing shared by the mode entries and the battle screen.
namespace ui {

// One reward widget: its frame, icon and amount, and the effect marker's glow.
void DrawRewardWidget(Ui& ui, Rect r, const UIRewardItem& widget);
// A row of square widgets from (x, y), 8 units apart, at most size large and
// smaller where needed to fit in width (0: no limit).
void DrawRewardWidgets(Ui& ui, float x, float y, float size, const std::vector<UIRewardItem>& widgets,
                       float width = 0.0f);
// A card's lock look: greyed over, with the unlock level's text in the middle.
void DrawLockCover(Ui& ui, Rect r, std::string_view unlockText);

}  // namespace ui
