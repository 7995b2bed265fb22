#include "Client.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdlrenderer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ExitGuard.h"
#include "MainScene.h"
#include "Screenshot.h"
#include "ScriptRunner.h"
#include "SdlDevice.h"
#include "core/Json.h"
#include "engine/DataFolderLock.h"
#include "engine/Engine.h"
#include "engine/GameLog.h"
#include "engine/Paths.h"
#include "player/PlayerManager.h"
#include "screens/FrameDriver.h"
#include "screens/WelcomeBackPanel.h"
#include "sim/SimClock.h"
#include "support/LanguageSetting.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/Screens.h"
#include "ui/Ui.h"

namespace {

constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;
constexpr Engine::Ticks kFrameTicks = Engine::TicksPerFrame(60);
constexpr float kFrameSeconds = 1.0f / 60.0f;
// A stall (a dragged window, a debugger) never advances the game by more than this.
constexpr float kLongestFrame = 0.25f;
constexpr const char* kBootScreen = "Boot";

Engine::Settings MakeSettings(const ClientOptions& options, const std::string& dataDir) {
  Engine::Settings settings;
  settings.resourcesDir = Engine::ResolveResourcesDir(options.resourcesDir);
  settings.dataDir = dataDir;
  // A seed of 0 counts as not given and is replaced by a random one, so a repeatable run needs a
  // nonzero seed.
  settings.seed = options.seed != 0 ? options.seed : std::random_device{}();
  return settings;
}

// With --time the wall clock starts there and moves with the game's frames,
// so a script run sees the same times on every run.
std::unique_ptr<Sim::SimClock> MakeClock(const ClientOptions& options) {
  // Neither caller reads the clock again after making it; they hold the pointer just to keep the
  // object alive for the run.
  return options.startTime ? std::make_unique<Sim::SimClock>(*options.startTime) : nullptr;
}

int RunHeadless(const ClientOptions& options) {
  const std::string dataDir = Engine::ResolveDataDir(options.dataDir, &SdlDevice::DefaultDataPath);
  const Engine::DataFolderLock lock(dataDir);
  Engine::Start(MakeSettings(options, dataDir));
  int exitCode = 0;
  {
    const auto clock = MakeClock(options);
    PlayerManager facade;
    const ExitGuard::Armed armed(facade);
    for (int i = 0; i < options.frames && !ExitGuard::QuitRequested(); ++i) Engine::Frames().Tick(kFrameTicks);
    // Without a window nobody sees the log: a lost save is said on stderr.
    const SaveResult last = facade.SaveData();
    if (!last.ok) {
      std::fprintf(stderr, "chestbound: the last save failed, the previous save is kept: %s\n", last.error.c_str());
      exitCode = 1;
    }
  }
  Engine::Shutdown();
  return exitCode;
}

// Owns SDL, the window, the renderer and the ImGui context. Open may stop at any step and leaves
// what it made so far to the destructor, so a failed Open needs no cleanup by the caller. It has
// to outlive the Client, which keeps a reference to it.
class Window {
 public:
  // A script run draws with the software renderer, so its pictures are the
  // same on every machine; a player gets the fastest renderer there is.
  bool Open(bool software) {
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
                               kWindowHeight, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (window_ == nullptr) {
      std::fprintf(stderr, "chestbound: cannot create the window (%s). Try --headless.\n", SDL_GetError());
      return false;
    }
    if (!software) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    // Reached with a null renderer in two cases: software was asked for, or the accelerated one
    // could not be created.
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) {
      std::fprintf(stderr, "chestbound: cannot create a renderer (%s).\n", SDL_GetError());
      return false;
    }
    // The game is laid out for 540 x 960; a smaller or larger window scales it.
    SDL_RenderSetLogicalSize(renderer_, kWindowWidth, kWindowHeight);
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the game writes nothing outside its data folder
    io.LogFilename = nullptr;
    io.DisplaySize = ImVec2(kWindowWidth, kWindowHeight);
    ImGui_ImplSDLRenderer_Init(renderer_);
    return true;
  }

  ~Window() {
    // No context exists when Open failed before CreateContext, and then there is no backend to
    // shut down. The backend goes before the renderer because it holds textures made with it, and
    // the renderer goes before its window.
    if (ImGui::GetCurrentContext() != nullptr) {
      ImGui_ImplSDLRenderer_Shutdown();
      ImGui::DestroyContext();
    }
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_Quit();
  }

  SDL_Renderer* Renderer() const { return renderer_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

// Every text of every language, so the fonts hold exactly the characters in use.
std::vector<std::string> LocalizationTexts() {
  std::vector<std::string> texts;
  for (const Localize language : {Localize::English, Localize::Chinese, Localize::TraditionalChinese}) {
    const auto text = Engine::Res().LoadText(LanguageSetting::TablePath(language));
    if (!text) continue;
    // With exceptions turned off, a malformed file gives a discarded value, which the is_object
    // test below skips just like a table of the wrong form.
    const Json table = Json::parse(*text, nullptr, false);
    if (!table.is_object()) continue;
    for (const auto& [key, value] : table.items()) {
      if (value.is_string()) texts.push_back(value.get<std::string>());
    }
  }
  return texts;
}

// A fingerprint of what a frame draws: frames with equal ones look the same.
std::uint64_t Fingerprint(const ImDrawData& data) {
  std::uint64_t hash = 1469598103934665603ull;
  const auto mix = [&hash](const void* bytes, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    std::size_t i = 0;
    for (; i + sizeof(std::uint64_t) <= size; i += sizeof(std::uint64_t)) {
      std::uint64_t word = 0;
      std::memcpy(&word, p + i, sizeof word);
      hash = (hash ^ word) * 1099511628211ull;
    }
    for (; i < size; ++i) hash = (hash ^ p[i]) * 1099511628211ull;
  };
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList& list = *data.CmdLists[n];
    mix(list.VtxBuffer.Data, static_cast<std::size_t>(list.VtxBuffer.Size) * sizeof(ImDrawVert));
    mix(list.IdxBuffer.Data, static_cast<std::size_t>(list.IdxBuffer.Size) * sizeof(ImDrawIdx));
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
      mix(&cmd.ClipRect, sizeof cmd.ClipRect);
      mix(&cmd.TextureId, sizeof cmd.TextureId);
      mix(&cmd.ElemCount, sizeof cmd.ElemCount);
    }
  }
  return hash == 0 ? 1 : hash;  // 0 stands for "nothing shown yet"
}

class Client {
 public:
  Client(const ClientOptions& options, Window& window, SdlDevice& device, std::optional<ScriptRunner> script)
      : options_(options),
        window_(window),
        device_(device),
        script_(std::move(script)),
        ui_(&fonts_),
        clock_(MakeClock(options)) {}

  int Run() {
    static_cast<void>(fonts_.Build(LocalizationTexts()));  // without the font files ImGui's own font is used
    LoadIcons();
    ui_.ListTappables(script_.has_value());
    ui::Screens().Replace(kBootScreen);
    GameLog::SetEnabled(options_.log);  // the boot screen switched the log off; --log asks for it
    int exitCode = 0;
    auto last = std::chrono::steady_clock::now();
    while (true) {
      if (!script_ && still_) WaitForInputOrTimer();
      if (!PollEvents()) break;
      if (script_) script_->BeforeFrame(ui_);
      const auto now = std::chrono::steady_clock::now();
      const Engine::Ticks step =
          script_ ? kFrameTicks
                  : Engine::FrameSecondsToTicks(std::clamp(std::chrono::duration<double>(now - last).count(), 0.0,
                                                           static_cast<double>(kLongestFrame)));
      last = now;
      Step(step);
      DrawFrame(static_cast<float>(Engine::TicksToSeconds(step)), true);
      if (script_) {
        const ScriptRunner::Status status = script_->AfterFrame(ui_, [this] { return Shoot(); });
        if (rastered_) SDL_RenderPresent(window_.Renderer());
        if (status != ScriptRunner::Status::Running) {
          exitCode = status == ScriptRunner::Status::Failed ? 1 : 0;
          break;
        }
        continue;
      }
      // A frame that looks like the one on screen is neither drawn nor shown.
      const std::uint64_t look = Fingerprint(*ImGui::GetDrawData());
      still_ = look == shownLook_;
      if (still_) continue;
      shownLook_ = look;
      Raster();
      SDL_RenderPresent(window_.Renderer());
      Pace(last);
    }
    if (options_.screenshotFile) {
      if (!script_) {  // the last frame again, as it stands
        DrawFrame(0.0f, false);
        Raster();
      }
      if (!WriteScreenshot(Shoot(), *options_.screenshotFile)) exitCode = 1;
    }
    scene_.reset();
    ui::Screens().CloseAll();
    return exitCode;
  }

 private:
  bool PollEvents() {
    if (ExitGuard::QuitRequested()) return false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      switch (event.type) {
        case SDL_QUIT: return false;
        case SDL_MOUSEBUTTONDOWN:
          if (!script_ && event.button.button == SDL_BUTTON_LEFT) ui_.PointerDown(Pos(event.button.x, event.button.y));
          break;
        case SDL_MOUSEBUTTONUP:
          if (!script_ && event.button.button == SDL_BUTTON_LEFT) ui_.PointerUp(Pos(event.button.x, event.button.y));
          break;
        case SDL_MOUSEMOTION:
          if (!script_) ui_.PointerMove(Pos(event.motion.x, event.motion.y));
          break;
        case SDL_MOUSEWHEEL:
          if (!script_) {
            int x = 0;
            int y = 0;
            SDL_GetMouseState(&x, &y);
            float lx = 0;
            float ly = 0;
            SDL_RenderWindowToLogical(window_.Renderer(), x, y, &lx, &ly);
            ui_.Wheel(ImVec2(lx, ly), static_cast<float>(event.wheel.y));
          }
          break;
        case SDL_WINDOWEVENT: OnWindowEvent(event.window.event); break;
        default: break;
      }
    }
    return true;
  }

  // The renderer holding the last drawn frame, shown in the window too.
  SDL_Renderer* Shoot() {
    if (script_ && !rastered_) Raster();
    return window_.Renderer();
  }

  static ImVec2 Pos(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

  void OnWindowEvent(Uint8 e) {
    if (e == SDL_WINDOWEVENT_EXPOSED || e == SDL_WINDOWEVENT_SIZE_CHANGED) shownLook_ = 0;
    const bool away = e == SDL_WINDOWEVENT_MINIMIZED || e == SDL_WINDOWEVENT_FOCUS_LOST;
    const bool back = e == SDL_WINDOWEVENT_RESTORED || e == SDL_WINDOWEVENT_FOCUS_GAINED;
    if (scene_ && away && !paused_) {
      scene_->Facade().OnApplicationPause(true);
      WelcomeBackPanel::RememberExit();  // a game sent away may never come back
    }
    if (scene_ && back && paused_) scene_->Facade().OnApplicationPause(false);
    if (away) paused_ = true;
    if (back) paused_ = false;
  }

  void LoadIcons() {
    const char* fromEnvironment = std::getenv("CHESTBOUND_ICONS");
    const std::string dir = options_.iconsDir ? *options_.iconsDir
                            : fromEnvironment ? std::string(fromEnvironment)
                                              : ui::DefaultIconDir();
    std::string error;
    if (icons_.Load(window_.Renderer(), dir, error)) {
      ui_.SetIcons(&icons_);
    } else {
      std::fprintf(stderr, "chestbound: %s; drawing the built-in pictures.\n", error.c_str());
    }
  }

  void Step(Engine::Ticks dt) {
    device_.Loader().Advance();
    FrameDriver::AdvanceFrame(dt);
    const Engine::ISceneLoader& loader = device_.SceneLoader();
    if (!scene_ && loader.IsLoaded() && loader.IsActivated()) scene_ = std::make_unique<MainScene>();
  }

  void DrawFrame(float dt, bool update) {
    rastered_ = false;
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(kWindowWidth, kWindowHeight);
    io.DeltaTime = dt > 0.0f ? dt : kFrameSeconds;
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui::NewFrame();
    ui_.BeginFrame(ImGui::GetBackgroundDrawList());
    if (update) ui::Screens().UpdateAll(dt);
    ui::Screens().DrawAll(ui_);
    ui_.EndFrame();
    ImGui::Render();
    ui::Screens().RemoveClosed();
  }

  void Raster() {
    rastered_ = true;
    SDL_SetRenderDrawColor(window_.Renderer(), 20, 22, 30, 255);
    SDL_RenderClear(window_.Renderer());
    // ImGui keeps the draw data valid until the next NewFrame, which is what lets a script
    // rasterize a frame after DrawFrame has returned.
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
  }

  // Nothing moves on screen: sleep until input comes or the next wait ends,
  // but never longer than a frame may last, so frame time keeps up with the
  // wall clock (countdowns and the autosave).
  void WaitForInputOrTimer() const {
    const double next = Engine::Frames().SecondsToNextWait().value_or(kLongestFrame);
    const double seconds = std::clamp(next, 0.0, static_cast<double>(kLongestFrame) * 0.9);
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000.0)));
  }

  // Sleeps away what is left of the frame, measured from its start. At 60 fps with 5 ms used,
  // about 11.67 ms remain and the delay is cut to 11 whole milliseconds.
  void Pace(std::chrono::steady_clock::time_point frameStart) const {
    // The lower bound of 1 keeps a target rate of zero or less from dividing by zero or giving a
    // negative duration.
    const int fps = std::max(1, device_.TargetFrameRate());
    const auto frameEnd = frameStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                           std::chrono::duration<double>(1.0 / fps));
    const auto left = frameEnd - std::chrono::steady_clock::now();
    // A frame that ran over leaves a negative rest, which would become a huge delay when cast to
    // Uint32.
    if (left.count() > 0) {
      SDL_Delay(static_cast<Uint32>(std::chrono::duration_cast<std::chrono::milliseconds>(left).count()));
    }
  }

  const ClientOptions& options_;
  Window& window_;
  SdlDevice& device_;
  std::optional<ScriptRunner> script_;
  ui::Fonts fonts_;
  ui::Icons icons_;
  ui::Ui ui_;
  std::unique_ptr<Sim::SimClock> clock_;
  std::unique_ptr<MainScene> scene_;
  bool paused_ = false;
  bool rastered_ = false;        // the last drawn frame is in the renderer
  std::uint64_t shownLook_ = 0;  // fingerprint of the frame in the window
  bool still_ = false;           // the last frame looked like the one before
};

int RunWindowed(const ClientOptions& options) {
  std::optional<ScriptRunner> script;
  if (options.scriptFile) {
    std::string error;
    script = ScriptRunner::Load(*options.scriptFile, error);
    if (!script) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
  }
  Window window;
  if (!window.Open(script.has_value())) return 1;
  ExitGuard::WatchDisplay();
  const std::string dataDir = Engine::ResolveDataDir(options.dataDir, &SdlDevice::DefaultDataPath);
  const Engine::DataFolderLock lock(dataDir);
  auto device = std::make_unique<SdlDevice>(dataDir);
  SdlDevice& sdlDevice = *device;
  Engine::Start(MakeSettings(options, dataDir), std::move(device));
  int exitCode = 0;
  {
    Client client(options, window, sdlDevice, std::move(script));
    exitCode = client.Run();
  }
  Engine::Shutdown();
  return exitCode;
}

}  // namespace

int RunClient(const ClientOptions& options) {
  GameLog::SetEnabled(options.log);
  ExitGuard::InstallHandlers();
  try {
    return options.headless ? RunHeadless(options) : RunWindowed(options);
  } catch (const Engine::DataFolderInUse& e) {
    std::fprintf(stderr, "chestbound: %s\n", e.what());
  } catch (const std::exception& e) {  // a damaged table, missing settings, any escaped error
    ExitGuard::ReportStop(e.what(), ExitGuard::FinalSaveResult());
  }
  return 1;
}
