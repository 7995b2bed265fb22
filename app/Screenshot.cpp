#include "Screenshot.h"

#include <stb_image_write.h>

#include <cstdio>
#include <vector>

bool WriteScreenshot(SDL_Renderer* renderer, const std::string& path) {
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
    std::fprintf(stderr, "chestbound: cannot read the frame (%s)\n", SDL_GetError());
    return false;
  }
  std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  // RGBA32 is the byte order R, G, B, A on every platform, as the PNG writer wants.
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) != 0) {
    std::fprintf(stderr, "chestbound: cannot read the frame (%s)\n", SDL_GetError());
    return false;
  }
  for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;  // the window is opaque
  if (stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4) == 0) {
    std::fprintf(stderr, "chestbound: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}
