#pragma once
#include <imgui.h>

#include "core/Enums.h"

namespace Vandrel::QM::Core {
struct Color;
}  // namespace Vandrel::QM::Core

namespace ui {

using Color = ImU32;

constexpr Color Rgb(int r, int g, int b, int a = 255) {
  return (static_cast<ImU32>(a) << IM_COL32_A_SHIFT) | (static_cast<ImU32>(b) << IM_COL32_B_SHIFT) |
         (static_cast<ImU32>(g) << IM_COL32_G_SHIFT) | (static_cast<ImU32>(r) << IM_COL32_R_SHIFT);
}
// The same colour with another opacity (0..1 times its own).
Color WithAlpha(Color color, float alpha);
// Halfway (t = 0.5) between two colours.
Color Mix(Color a, Color b, float t);
// A colour of the rules (channels 0..1).
Color FromGameColor(const Vandrel::QM::Core::Color& c);
// The colour of a grade (GameUtil::GetGradeColor); D is a light grey.
Color GradeColor(Vandrel::QM::Core::ItemGrade grade);

// Window size of the portrait client.
inline constexpr float kWindowWidth = 540.0f;
inline constexpr float kWindowHeight = 960.0f;

// Text sizes; fonts are built at these sizes and scaled between them.
inline constexpr float kSmall = 16.0f;
inline constexpr float kNormal = 20.0f;
inline constexpr float kLarge = 26.0f;
inline constexpr float kTitle = 34.0f;

namespace theme {
inline constexpr Color kBackground = Rgb(20, 22, 30);
inline constexpr Color kPanel = Rgb(38, 42, 58);
inline constexpr Color kPanelLight = Rgb(56, 62, 84);
inline constexpr Color kPanelFrame = Rgb(120, 128, 160);
inline constexpr Color kText = Rgb(240, 240, 245);
inline constexpr Color kTextDim = Rgb(160, 164, 180);
inline constexpr Color kTextDark = Rgb(30, 30, 36);
inline constexpr Color kGold = Rgb(250, 204, 70);
inline constexpr Color kGreen = Rgb(70, 190, 90);
inline constexpr Color kRed = Rgb(220, 70, 70);
inline constexpr Color kBlue = Rgb(60, 130, 220);
inline constexpr Color kGrey = Rgb(110, 112, 120);
inline constexpr Color kCyan = Rgb(60, 210, 230);
inline constexpr Color kBarBack = Rgb(18, 20, 26);
inline constexpr Color kWhite = Rgb(255, 255, 255);
inline constexpr Color kBlack = Rgb(0, 0, 0);
}  // namespace theme

}  // namespace ui
