/*
 * Lays out, measures and draws text with simple markup: colour tags change the colour, while bold,
 * italic and size tags are dropped. ForEachGlyph parses the text for both StripRichText and
 * Layout. Layout turns it into wrapped lines of measured glyphs, which MeasureRichText and
 * DrawRichText share, so a measured size agrees with what is drawn for the same font, size and
 * width. RichTextExtent places that size within a rectangle. Nothing is kept between calls.
 */
#include "ui/RichText.h"

#include <imgui_internal.h>

#include <cfloat>
#include <optional>
#include <vector>

namespace ui {
namespace {

struct Glyph {
  // A view into the text given to Layout, so the lines must not outlive that text.
  std::string_view bytes;
  ImWchar code;
  Color color;
  float advance;
};

using GlyphLine = std::vector<Glyph>;

constexpr float kLineSpacing = 1.2f;

std::optional<Color> ParseHexColor(std::string_view hex) {
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  unsigned value = 0;
  for (const char c : hex) {
    value <<= 4;
    if (c >= '0' && c <= '9') value |= static_cast<unsigned>(c - '0');
    else if (c >= 'a' && c <= 'f') value |= static_cast<unsigned>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F') value |= static_cast<unsigned>(c - 'A' + 10);
    else return std::nullopt;
  }
  // Eight digits end in alpha, which is read before the shift drops it: "FF800080" gives alpha 128
  // and then red 255, green 128, blue 0.
  const int a = hex.size() == 8 ? static_cast<int>(value & 0xFF) : 255;
  if (hex.size() == 8) value >>= 8;
  return Rgb(static_cast<int>((value >> 16) & 0xFF), static_cast<int>((value >> 8) & 0xFF),
             static_cast<int>(value & 0xFF), a);
}

bool IsDroppedTag(std::string_view tag) {
  return tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag.starts_with("size=") || tag == "/size";
}

// Walks the text: calls onGlyph for every character with its colour, skipping tags.
template <class OnGlyph>
void ForEachGlyph(std::string_view text, Color base, OnGlyph onGlyph) {
  std::vector<Color> colors{base};
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      const std::size_t close = text.find('>', i);
      if (close != std::string_view::npos) {
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        if (tag.starts_with("color=")) {
          std::string_view hex = tag.substr(6);
          if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
          if (const auto color = ParseHexColor(hex)) {
            // Alpha comes from the base colour even when the tag has its own, so text with a faint
            // base stays faint throughout. A tag whose hex does not parse is not skipped and shows
            // as plain text.
            colors.push_back((*color & ~IM_COL32_A_MASK) | (colors.front() & IM_COL32_A_MASK));
            i = close + 1;
            continue;
          }
        } else if (tag == "/color") {
          // The base colour stays at the bottom, so a stray closing tag changes nothing and
          // colors.back() has something to return.
          if (colors.size() > 1) colors.pop_back();
          i = close + 1;
          continue;
        } else if (IsDroppedTag(tag)) {
          i = close + 1;
          continue;
        }
      }
    }
    unsigned int code = 0;
    const int length = ImTextCharFromUtf8(&code, text.data() + i, text.data() + text.size());
    // A decode that yields no length still moves on by one byte, or the loop would never end.
    const std::size_t step = length > 0 ? static_cast<std::size_t>(length) : 1;
    onGlyph(text.substr(i, step), static_cast<ImWchar>(code <= 0xFFFF ? code : '?'), colors.back());
    i += step;
  }
}

std::vector<GlyphLine> Layout(ImFont* font, float size, std::string_view text, Color base, float wrapWidth) {
  const float scale = size / font->FontSize;
  // One line exists even for empty text, so lines.size() - 1 in the height sums cannot wrap
  // around.
  std::vector<GlyphLine> lines(1);
  float width = 0.0f;
  ForEachGlyph(text, base, [&](std::string_view bytes, ImWchar code, Color color) {
    if (code == '\n') {
      lines.emplace_back();
      width = 0.0f;
      return;
    }
    const float advance = font->GetCharAdvance(code) * scale;
    GlyphLine& line = lines.back();
    // A character wider than the wrap width goes onto an empty line as it is, instead of leaving a
    // blank line above.
    if (width + advance > wrapWidth && !line.empty()) {
      // Break after the last space of the line, else before this character.
      std::size_t cut = line.size();
      for (std::size_t k = line.size(); k-- > 0;) {
        if (line[k].code == ' ') {
          cut = k;
          break;
        }
      }
      GlyphLine rest;
      // With characters 10 wide and a wrap width of 40, "ab cd" breaks when "d" arrives: cut is 2,
      // "c" moves down, the space vanishes and "d" follows "c".
      if (cut < line.size()) {
        rest.assign(line.begin() + static_cast<std::ptrdiff_t>(cut) + 1, line.end());
        line.resize(cut);
      }
      // This may move the lines in memory, so the reference taken above must not be used after it.
      lines.push_back(std::move(rest));
      width = 0.0f;
      for (const Glyph& g : lines.back()) width += g.advance;
    }
    // The first line keeps its leading spaces; a line after an explicit newline loses them as
    // well.
    if (code == ' ' && lines.back().empty() && lines.size() > 1) return;  // no space opens a wrapped line
    lines.back().push_back({bytes, code, color, advance});
    width += advance;
  });
  return lines;
}

float LineWidth(const GlyphLine& line) {
  float width = 0.0f;
  for (const Glyph& g : line) width += g.advance;
  return width;
}

}  // namespace

std::string StripRichText(std::string_view text) {
  std::string plain;
  ForEachGlyph(text, 0, [&](std::string_view bytes, ImWchar, Color) { plain += bytes; });
  return plain;
}

ImVec2 MeasureRichText(ImFont* font, float size, std::string_view text, float wrapWidth) {
  const auto lines = Layout(font, size, text, 0, wrapWidth);
  float width = 0.0f;
  for (const GlyphLine& line : lines) width = std::max(width, LineWidth(line));
  // The last line adds no gap: three lines at size 20 give 20 * (2 * 1.2 + 1) = 68, the same as
  // the height in DrawRichText.
  const float height = size * (static_cast<float>(lines.size() - 1) * kLineSpacing + 1.0f);
  return {width, height};
}

Rect RichTextExtent(ImFont* font, float size, Rect r, std::string_view text, int align, int valign, bool wrap) {
  // FLT_MAX turns wrapping off; newlines still break the text.
  const ImVec2 extent = MeasureRichText(font, size, text, wrap ? r.w : FLT_MAX);
  float x = r.x;
  if (align == static_cast<int>(Align::Center)) x = r.x + (r.w - extent.x) * 0.5f;
  if (align == static_cast<int>(Align::Right)) x = r.Right() - extent.x;
  float y = r.y;
  if (valign == static_cast<int>(VAlign::Middle)) y = r.y + (r.h - extent.y) * 0.5f;
  if (valign == static_cast<int>(VAlign::Bottom)) y = r.Bottom() - extent.y;
  return {x, y, extent.x, extent.y};
}

void DrawRichText(ImDrawList* drawList, ImFont* font, float size, Rect r, std::string_view text, Color base, int align,
                  int valign, bool wrap, bool shadow) {
  const auto lines = Layout(font, size, text, base, wrap ? r.w : FLT_MAX);
  const float lineHeight = size * kLineSpacing;
  const float height = size + lineHeight * static_cast<float>(lines.size() - 1);
  float y = r.y;
  if (valign == static_cast<int>(VAlign::Middle)) y = r.y + (r.h - height) * 0.5f;
  if (valign == static_cast<int>(VAlign::Bottom)) y = r.Bottom() - height;
  for (const GlyphLine& line : lines) {
    const float width = LineWidth(line);
    float x = r.x;
    if (align == static_cast<int>(Align::Center)) x = r.x + (r.w - width) * 0.5f;
    if (align == static_cast<int>(Align::Right)) x = r.Right() - width;
    // Runs of one colour go out in one call.
    std::size_t k = 0;
    while (k < line.size()) {
      std::string run;
      const Color color = line[k].color;
      float runWidth = 0.0f;
      for (; k < line.size() && line[k].color == color; ++k) {
        run += line[k].bytes;
        runWidth += line[k].advance;
      }
      // The shadow goes out before its run, so the run's text covers it.
      if (shadow) {
        drawList->AddText(font, size, ImVec2(x + 1, y + 1.5f), WithAlpha(Rgb(0, 0, 0), 0.8f), run.c_str());
      }
      drawList->AddText(font, size, ImVec2(x, y), color, run.c_str());
      x += runWidth;
    }
    y += lineHeight;
  }
}

}  // namespace ui
