#pragma once
#include <imgui.h>

#include <string>
#include <vector>

#include "support/Localize.h"

namespace ui {

// The text faces: DejaVu Sans for Latin text merged with the Noto CJK face of
// simplified or traditional Chinese, built at a few sizes with exactly the
// characters the localization tables use (the full CJK range would need an
// atlas of over a hundred megabytes).
class Fonts {
 public:
  // Builds the atlas of the current ImGui context; false (with a message) when
  // no usable font file is found, in which case ImGui's own font is used.
  [[nodiscard]] bool Build(const std::vector<std::string>& localizationTexts);
  // The face for the current language at the nearest built size not below size.
  ImFont* For(float size) const;

  static std::string FindLatinFont();
  static std::string FindCjkFont();

 private:
  struct Face {
    float size;
    ImFont* simplified;
    ImFont* traditional;
  };
  std::vector<Face> faces_;
};

}  // namespace ui
