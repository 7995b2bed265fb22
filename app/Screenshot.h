#pragma once
#include <SDL.h>

#include <string>

// Writes what the renderer holds now (before it is presented) as a PNG file;
// false, with a message on standard error, when it cannot.
[[nodiscard]] bool WriteScreenshot(SDL_Renderer* renderer, const std::string& path);
