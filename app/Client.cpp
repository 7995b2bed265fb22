#include "Client.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <memory>
#include <random>

#include "SdlDevice.h"
#include "engine/Engine.h"
#include "engine/GameLog.h"
#include "engine/Paths.h"
#include "player/PlayerManager.h"

namespace {

constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;
constexpr float kFrameSeconds = 1.0f / 60.0f;

Engine::Settings MakeSettings(const ClientOptions& options, const std::string& dataDir) {
  Engine::Settings settings;
  settings.resourcesDir = Engine::ResolveResourcesDir(options.resourcesDir);
  settings.dataDir = dataDir;
  settings.seed = options.seed != 0 ? options.seed : std::random_device{}();
  return settings;
}

int RunHeadless(const ClientOptions& options) {
  const std::string dataDir = Engine::ResolveDataDir(options.dataDir, &SdlDevice::DefaultDataPath);
  Engine::Start(MakeSettings(options, dataDir));
  {
    PlayerManager facade;
    for (int i = 0; i < options.frames; ++i) Engine::Frames().Tick(kFrameSeconds);
  }
  Engine::Shutdown();
  return 0;
}

class Window {
 public:
  bool Open() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      std::fprintf(stderr,
                   "chestbound: cannot open a window (%s).\n"
                   "Run with --headless --frames N on a machine without a display.\n",
                   SDL_GetError());
      return false;
    }
    // Without a display SDL falls back to an invisible driver; only a script
    // run asks for one on purpose (SDL_VIDEODRIVER=dummy or offscreen).
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && std::getenv("SDL_VIDEODRIVER") == nullptr) {
      std::fprintf(stderr,
                   "chestbound: no display found.\n"
                   "Run with --headless --frames N on a machine without a display.\n");
      return false;
    }
    window_ = SDL_CreateWindow("Chestbound", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                               kWindowHeight, SDL_WINDOW_SHOWN);
    if (window_ == nullptr) {
      std::fprintf(stderr, "chestbound: cannot create the window (%s). Try --headless.\n", SDL_GetError());
      return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) {
      std::fprintf(stderr, "chestbound: cannot create a renderer (%s).\n", SDL_GetError());
      return false;
    }
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the game writes nothing outside its data folder
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForSDLRenderer(window_);
    ImGui_ImplSDLRenderer_Init(renderer_);
    return true;
  }

  ~Window() {
    if (ImGui::GetCurrentContext() != nullptr) {
      ImGui_ImplSDLRenderer_Shutdown();
      ImGui_ImplSDL2_Shutdown();
      ImGui::DestroyContext();
    }
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_Quit();
  }

  SDL_Window* Sdl() const { return window_; }
  SDL_Renderer* Renderer() const { return renderer_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

void DrawPlaceholderHome() {
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(ImVec2(kWindowWidth, kWindowHeight));
  ImGui::Begin("Home", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
  ImGui::Text("Chestbound");
  ImGui::Separator();
  ImGui::Text("Your heroes are waiting for their first chest.");
  ImGui::End();
}

int RunWindowed(const ClientOptions& options) {
  Window window;
  if (!window.Open()) return 1;
  const std::string dataDir = Engine::ResolveDataDir(options.dataDir, &SdlDevice::DefaultDataPath);
  Engine::Start(MakeSettings(options, dataDir), std::make_unique<SdlDevice>(dataDir));
  {
    PlayerManager facade;
    bool running = true;
    bool paused = false;
    auto last = std::chrono::steady_clock::now();
    while (running) {
      SDL_Event event;
      while (SDL_PollEvent(&event)) {
        ImGui_ImplSDL2_ProcessEvent(&event);
        if (event.type == SDL_QUIT) running = false;
        if (event.type == SDL_WINDOWEVENT) {
          const auto e = event.window.event;
          const bool away = e == SDL_WINDOWEVENT_MINIMIZED || e == SDL_WINDOWEVENT_FOCUS_LOST;
          const bool back = e == SDL_WINDOWEVENT_RESTORED || e == SDL_WINDOWEVENT_FOCUS_GAINED;
          if (away && !paused) facade.OnApplicationPause(true);
          if (back && paused) facade.OnApplicationPause(false);
          if (away) paused = true;
          if (back) paused = false;
        }
      }
      const auto now = std::chrono::steady_clock::now();
      const float dt = std::chrono::duration<float>(now - last).count();
      last = now;
      Engine::Frames().Tick(dt);

      ImGui_ImplSDLRenderer_NewFrame();
      ImGui_ImplSDL2_NewFrame();
      ImGui::NewFrame();
      DrawPlaceholderHome();
      ImGui::Render();
      SDL_SetRenderDrawColor(window.Renderer(), 20, 22, 30, 255);
      SDL_RenderClear(window.Renderer());
      ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
      SDL_RenderPresent(window.Renderer());

      // 60 frames per second.
      const auto frameEnd = last + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                       std::chrono::duration<float>(kFrameSeconds));
      const auto left = frameEnd - std::chrono::steady_clock::now();
      if (left.count() > 0) SDL_Delay(static_cast<Uint32>(std::chrono::duration_cast<std::chrono::milliseconds>(left).count()));
    }
  }
  Engine::Shutdown();
  return 0;
}

}  // namespace

int RunClient(const ClientOptions& options) {
  GameLog::SetEnabled(options.log);
  return options.headless ? RunHeadless(options) : RunWindowed(options);
}
