#pragma once
#include <imgui.h>

#include <string>
#include <string_view>

#include "ui/Ui.h"

namespace ui {

// Texts may carry <color=#rrggbb>..</color> tags (the colourful texts of the
// rules); <b>, <i> and <size=..> tags are dropped.
std::string StripRichText(std::string_view text);
ImVec2 MeasureRichText(ImFont* font, float size, std::string_view text, float wrapWidth);
// Where DrawRichText puts the letters of the text in r.
Rect RichTextExtent(ImFont* font, float size, Rect r, std::string_view text, int align, int valign, bool wrap);
// Draws the text aligned inside r (align: Align, valign: VAlign), wrapped at
// r's width when wrap is set; lines also break at '\n'.
void DrawRichText(ImDrawList* drawList, ImFont* font, float size, Rect r, std::string_view text, Color base, int align,
                  int valign, bool wrap, bool shadow);

}  // namespace ui
