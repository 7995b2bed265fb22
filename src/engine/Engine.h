#pragma once
#include <memory>
#include <string>

#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/Prefs.h"
#include "engine/Presentation.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scheduler.h"

// The platform layer the game runs on: one context per process, set up by the
// host (client, tool or test) before the game starts.
namespace Engine {

struct Settings {
  std::string resourcesDir;  // the build's data (tables, settings)
  std::string dataDir;       // the persistent data folder (saves, preferences)
  std::uint64_t seed = 0x5eed;
  std::string systemLanguage;  // headless device language; empty = unknown
  bool flushSaves = true;      // fsync save files; simulations may turn it off
};

// Builds the context with headless services; replaces any previous one.
void Start(const Settings& settings);
// Same, with the host's own device services (the desktop client's SDL ones).
void Start(const Settings& settings, std::unique_ptr<IDeviceServices> device);
void Shutdown();
bool IsRunning();

Scheduler& Frames();
Random& Rng();
Clock& WallClock();
Resources& Res();
Prefs& Preferences();
IDeviceServices& Device();
IPresentation& Presentation();
const Settings& CurrentSettings();

// The screens layer installs its implementation; nullptr restores the silent one.
void SetPresentation(IPresentation* presentation);

// The name of the preferences file inside the data folder.
inline constexpr const char* kPrefsFileName = "prefs.json";

}  // namespace Engine
