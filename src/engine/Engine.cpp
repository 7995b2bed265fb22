/*
 * Owns the engine's services in one context that the accessors reach through Ctx, which throws
 * while none is started. Start must therefore come before any service is used. References taken
 * from the accessors end with Shutdown or the next Start, since both destroy the context.
 */
#include "engine/Engine.h"

#include <filesystem>
#include <stdexcept>

namespace Engine {
namespace {

struct Context {
  Settings settings;
  Scheduler frames;
  Random random;
  Clock clock;
  Resources resources;
  std::unique_ptr<Prefs> prefs;
  std::unique_ptr<IDeviceServices> device;
  SilentPresentation silent;
  // Borrowed, not owned: the implementation must outlive its use here. A new context begins with
  // null, so it has to be installed again after each Start.
  IPresentation* presentation = nullptr;
};

std::unique_ptr<Context> gContext;

Context& Ctx() {
  if (!gContext) throw std::logic_error("the engine is not started");
  return *gContext;
}

}  // namespace

void Start(const Settings& settings, std::unique_ptr<IDeviceServices> device) {
  // Filled completely before it replaces gContext, so an exception on the way leaves the previous
  // context running.
  auto context = std::make_unique<Context>();
  context->settings = settings;
  context->random.Seed(settings.seed);
  context->resources.SetRoot(settings.resourcesDir);
  context->device = std::move(device);
  std::string prefsPath;
  // Without a data folder the path stays empty and Prefs works in memory only. A folder that can't
  // be created doesn't stop the start.
  if (!settings.dataDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(settings.dataDir, ec);
    prefsPath = (std::filesystem::path(settings.dataDir) / kPrefsFileName).string();
  }
  context->prefs = std::make_unique<Prefs>(prefsPath);
  gContext = std::move(context);
}

void Start(const Settings& settings) {
  Start(settings, std::make_unique<HeadlessDevice>(settings.dataDir, settings.systemLanguage));
}

void Shutdown() { gContext.reset(); }
bool IsRunning() { return gContext != nullptr; }

Scheduler& Frames() { return Ctx().frames; }
Random& Rng() { return Ctx().random; }
Clock& WallClock() { return Ctx().clock; }
Resources& Res() { return Ctx().resources; }
Prefs& Preferences() { return *Ctx().prefs; }
IDeviceServices& Device() { return *Ctx().device; }
IPresentation& Presentation() {
  auto& c = Ctx();
  return c.presentation ? *c.presentation : c.silent;
}
const Settings& CurrentSettings() { return Ctx().settings; }
void SetPresentation(IPresentation* presentation) { Ctx().presentation = presentation; }

}  // namespace Engine
