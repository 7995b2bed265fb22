#pragma once
#include <string_view>

#include "ui/Ui.h"

namespace ui {

// Draws the picture a resource path names, from shapes and letters: the game
// ships no art files.
void DrawPicture(Ui& ui, Rect r, std::string_view path, const PictureStyle& style);

}  // namespace ui
