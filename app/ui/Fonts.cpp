/*
 * Builds the text fonts and picks one for each request. Build() finds the font files, collects the
 * characters needed and adds a simplified and a traditional face at every size; For() then chooses
 * by size and current language. It needs a current ImGui context and has to run before For(),
 * which falls back to the atlas's first font when no faces were built. The file bytes and glyph
 * ranges are static because ImGui keeps pointers to them.
 */
#include "ui/Fonts.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/LanguageSetting.h"

namespace ui {
namespace {

// Must stay ascending, as For() takes the first size that is large enough. Every entry costs two
// faces in the atlas.
constexpr std::array<float, 4> kSizes{16.0f, 20.0f, 26.0f, 34.0f};
constexpr float kCjkScale = 1.15f;
// Positions of the faces inside the Noto collection file; a CJK file with another order needs
// other numbers.
constexpr int kSimplifiedFace = 2;
constexpr int kTraditionalFace = 3;

// Signs the screens draw besides the tables' texts.
constexpr const char* kExtraSigns = "×→←↑↓▲▼★☆…·–—•✓✗∞％：（）";

// The error_code overload keeps an unreadable path from throwing; it just counts as missing. An
// empty result means none was found.
std::string FirstExisting(std::initializer_list<const char*> paths) {
  for (const char* path : paths) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) return path;
  }
  return {};
}

// The font files stay in memory for the atlas (the CJK collection is shared by
// all faces instead of being read once per face).
std::vector<char>& FileBytes(const std::string& path) {
  // Adding a file may move the pairs and so end references returned earlier, but a moved vector
  // keeps its buffer, so the pointers the atlas holds stay valid.
  static std::vector<std::pair<std::string, std::vector<char>>> files;
  for (auto& [name, bytes] : files) {
    if (name == path) return bytes;
  }
  std::ifstream in(path, std::ios::binary);
  files.emplace_back(path, std::vector<char>(std::istreambuf_iterator<char>(in), {}));
  return files.back().second;
}

ImFont* AddFace(ImFontAtlas& atlas, const std::string& latin, const std::string& cjk, int faceNo, float size,
                const ImWchar* latinRanges, const ImWchar* cjkRanges) {
  ImFontConfig base;
  // The bytes belong to FileBytes(); with the default of true the atlas would free them itself.
  base.FontDataOwnedByAtlas = false;
  base.OversampleH = 2;
  base.OversampleV = 1;
  std::vector<char>& latinBytes = FileBytes(latin);
  ImFont* font =
      atlas.AddFontFromMemoryTTF(latinBytes.data(), static_cast<int>(latinBytes.size()), size, &base, latinRanges);
  if (font == nullptr || cjk.empty()) return font;
  ImFontConfig merge;
  merge.FontDataOwnedByAtlas = false;
  // Merging goes into the font added last, so this has to follow the Latin face directly. Where
  // both files have a character, the Latin glyph stays.
  merge.MergeMode = true;
  merge.FontNo = faceNo;
  merge.OversampleH = 1;
  merge.OversampleV = 1;
  // Chinese characters fill less of their em than DejaVu's letters: a little larger, on the same baseline.
  merge.GlyphOffset.y = -size * 0.08f;
  std::vector<char>& cjkBytes = FileBytes(cjk);
  atlas.AddFontFromMemoryTTF(cjkBytes.data(), static_cast<int>(cjkBytes.size()), size * kCjkScale, &merge, cjkRanges);
  return font;
}

}  // namespace

std::string Fonts::FindLatinFont() {
  return FirstExisting({"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf",
                        "/usr/share/fonts/dejavu/DejaVuSans.ttf"});
}

std::string Fonts::FindCjkFont() {
  return FirstExisting({"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                        "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
                        "/usr/share/fonts/google-noto-cjk/NotoSansCJK-Regular.ttc"});
}

bool Fonts::Build(const std::vector<std::string>& localizationTexts) {
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  const std::string latin = FindLatinFont();
  const std::string cjk = FindCjkFont();
  if (latin.empty()) {
    std::fprintf(stderr, "chestbound: DejaVu Sans not found (install fonts-dejavu-core); using a basic font.\n");
    atlas.AddFontDefault();
    return false;
  }
  if (cjk.empty()) {
    std::fprintf(stderr, "chestbound: Noto Sans CJK not found (install fonts-noto-cjk); Chinese shows as '?'.\n");
  }

  static ImVector<ImWchar> latinRanges;
  static ImVector<ImWchar> cjkRanges;
  // BuildRanges() appends and ends with a zero, so ranges left from an earlier call would hide the
  // new ones.
  latinRanges.clear();
  cjkRanges.clear();
  ImFontGlyphRangesBuilder latinBuilder;
  latinBuilder.AddRanges(atlas.GetGlyphRangesDefault());
  latinBuilder.AddText(kExtraSigns);
  latinBuilder.BuildRanges(&latinRanges);
  ImFontGlyphRangesBuilder cjkBuilder;
  for (const std::string& text : localizationTexts) cjkBuilder.AddText(text.c_str());
  cjkBuilder.AddText(kExtraSigns);
  cjkBuilder.BuildRanges(&cjkRanges);

  faces_.clear();
  for (const float size : kSizes) {
    Face face{size, nullptr, nullptr};
    face.simplified = AddFace(atlas, latin, cjk, kSimplifiedFace, size, latinRanges.Data, cjkRanges.Data);
    face.traditional = AddFace(atlas, latin, cjk, kTraditionalFace, size, latinRanges.Data, cjkRanges.Data);
    if (face.simplified == nullptr || face.traditional == nullptr) {
      std::fprintf(stderr, "chestbound: cannot read the font files; using a basic font.\n");
      // faces_ points to fonts of the atlas, so both are emptied together before the basic font
      // goes in.
      atlas.Clear();
      faces_.clear();
      atlas.AddFontDefault();
      return false;
    }
    faces_.push_back(face);
  }
  return atlas.Build();
}

ImFont* Fonts::For(float size) const {
  if (faces_.empty()) return ImGui::GetIO().Fonts->Fonts[0];
  // Starts from the largest face, which serves requests above it: 18 gets 20, and 40 gets 34.
  const Face* chosen = &faces_.back();
  for (const Face& face : faces_) {
    if (face.size >= size) {
      chosen = &face;
      break;
    }
  }
  // The language is read on each call, so switching it needs no new atlas.
  return LanguageSetting::Language() == Localize::TraditionalChinese ? chosen->traditional : chosen->simplified;
}

}  // namespace ui
