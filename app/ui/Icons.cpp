/*
 * Turns resource paths into tinted pieces of one icon texture. Load() reads the atlas index, the
 * image and the picture table, then makes the texture and numbers the icons by their place in the
 * index. Find() goes from path to table picture, from its icon name to a cell, and from the cell
 * to texture coordinates, and remembers each answer. Until a texture exists it finds nothing.
 */
#include "ui/Icons.h"

#include <SDL.h>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

#include <memory>

#include "core/ConfigTable.h"
#include "core/Json.h"
#include "engine/FileUtil.h"
#include "engine/Paths.h"

namespace ui {

// SDL destroys a renderer's textures along with it, so this object has to go before the renderer.
Icons::~Icons() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
}

bool Icons::Load(SDL_Renderer* renderer, const std::string& dir, std::string& error) {
  const auto indexText = Engine::ReadWholeFile(dir + "/atlas.json");
  const auto index = indexText ? ParseJson(*indexText) : std::nullopt;
  if (!index || !index->is_object() || !(*index)["cell"].is_number_integer() ||
      !(*index)["columns"].is_number_integer() || !(*index)["icons"].is_array()) {
    error = "no icon atlas index in " + dir + " (atlas.json)";
    return false;
  }
  int width = 0, height = 0, channels = 0;
  // The 4 asks for RGBA whatever the file holds, which fits the texture format and the row length
  // of width * 4 below. The pointer frees the pixels on every way out.
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load((dir + "/atlas.png").c_str(), &width, &height, &channels, 4), stbi_image_free);
  if (!pixels) {
    error = "cannot read the icon atlas " + dir + "/atlas.png";
    return false;
  }
  try {
    table_.emplace(IconTable::Load());
  } catch (const ConfigError& e) {
    error = e.what();
    return false;
  }
  texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (texture_ == nullptr || SDL_UpdateTexture(texture_, nullptr, pixels.get(), width * 4) != 0) {
    error = std::string("cannot make the icon texture: ") + SDL_GetError();
    return false;
  }
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  cell_ = (*index)["cell"].get<int>();
  columns_ = (*index)["columns"].get<int>();
  width_ = width;
  height_ = height;
  int at = 0;
  for (const Json& name : (*index)["icons"]) {
    if (name.is_string()) cells_.emplace(name.get<std::string>(), at);
    // Counts entries that are not strings too, so the names after them keep their place in the
    // grid.
    ++at;
  }
  return true;
}

std::optional<Icons::Sprite> Icons::Find(std::string_view path) const {
  // Also keeps the division by columns_ below from meeting zero.
  if (texture_ == nullptr || cell_ <= 0 || columns_ <= 0) return std::nullopt;
  auto known = lookups_.find(std::string(path));
  if (known == lookups_.end()) {
    Lookup lookup;
    if (const auto picture = table_->Find(path); picture && !picture->drawn()) {
      if (const auto cell = cells_.find(picture->icon); cell != cells_.end()) {
        lookup.cell = cell->second;
        lookup.picture = *picture;
      }
    }
    // Misses are stored as well, with cell -1, so an unknown path searches the table only once.
    known = lookups_.emplace(std::string(path), std::move(lookup)).first;
  }
  const Lookup& lookup = known->second;
  // Cells run row by row: with 16 columns of 64 pixels, cell 35 lies at x = 3 * 64 = 192, y = 2 *
  // 64 = 128.
  const int x = lookup.cell % columns_ * cell_;
  const int y = lookup.cell / columns_ * cell_;
  // Also turns down cells that would reach past the image, as when the index lists more icons than
  // it holds.
  if (lookup.cell < 0 || x + cell_ > width_ || y + cell_ > height_) return std::nullopt;
  const float w = static_cast<float>(width_);
  const float h = static_cast<float>(height_);
  // Lighter than the grade's frame it usually stands on.
  const Color tint = lookup.picture.tint ? FromGameColor(*lookup.picture.tint)
                                         : Mix(GradeColor(*lookup.picture.grade), theme::kWhite, 0.35f);
  return Sprite{static_cast<ImTextureID>(texture_), ImVec2(x / w, y / h), ImVec2((x + cell_) / w, (y + cell_) / h),
                tint};
}

std::string DefaultIconDir() { return Engine::BesideProgram(Engine::ProgramDir(), "icons").string(); }

}  // namespace ui
