#pragma once
#include <imgui.h>

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "screens/IconTable.h"
#include "ui/Theme.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace ui {

// The pictures of the icon set: the atlas the build made (atlas.png and
// atlas.json), one texture, and the picture table that says which icon and
// tint each resource path takes. Without an atlas nothing is found and the
// client draws its own pictures.
class Icons {
 public:
  // The set's licence asks for this credit wherever its pictures are shown.
  static constexpr const char* Credit = "Icons: Game Icons by GameIcons, CC BY 3.0";

  struct Sprite {
    ImTextureID texture;
    ImVec2 uv0, uv1;
    Color tint;
  };

  Icons() = default;
  Icons(const Icons&) = delete;
  Icons& operator=(const Icons&) = delete;
  ~Icons();

  // false with the reason when the atlas or the table cannot be read; the set stays empty.
  [[nodiscard]] bool Load(SDL_Renderer* renderer, const std::string& dir, std::string& error);
  bool Loaded() const { return texture_ != nullptr; }
  std::size_t Count() const { return cells_.size(); }

  // The icon a resource path takes; none for a path the table leaves to the
  // drawn pictures (frames, backgrounds) or one it does not know.
  std::optional<Sprite> Find(std::string_view path) const;

 private:
  SDL_Texture* texture_ = nullptr;
  int cell_ = 0;
  int columns_ = 0;
  int width_ = 0;
  int height_ = 0;
  std::unordered_map<std::string, int> cells_;
  std::optional<IconTable> table_;
  // Paths already looked up, with their cell (-1: none) and table picture.
  struct Lookup {
    int cell = -1;
    IconTable::Picture picture;
  };
  mutable std::unordered_map<std::string, Lookup> lookups_;
};

// The "icons" folder found from the program's folder, as the data is, unless
// --icons or CHESTBOUND_ICONS says otherwise.
std::string DefaultIconDir();

}  // namespace ui
