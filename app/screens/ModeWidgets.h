#pragma once
#include <vector>

#include "battle/UIRewardItem.h"
#include "screens/InfoBtnItem.h"
#include "screens/UIModeUnlockChecker.h"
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

// A mode's tile: its title, info button and picture, and the button that opens the mode's screen
// (the lock cover while the mode is locked).
struct ModeTile {
  const std::string& title;
  const InfoBtnItem& info;
  std::string_view picturePath;
  const UIModeUnlockChecker& lock;
  const std::string& enterText;
  std::string_view screen;
  bool ready = false;  // something free waits inside: a red dot on the enter button
};
void DrawModeTile(Ui& ui, Rect r, const ModeTile& tile);

}  // namespace ui
