#pragma once
#include <functional>
#include <optional>
#include <string>

namespace Engine {

// The build's data: --resources DIR, else CHESTBOUND_RESOURCES, else the
// source tree's data folder.
std::string ResolveResourcesDir(const std::optional<std::string>& fromCommandLine);

// The persistent data folder: --data-dir DIR, else CHESTBOUND_DATA_DIR, else
// the platform's default, which is asked for only when neither is given.
std::string ResolveDataDir(const std::optional<std::string>& fromCommandLine,
                           const std::function<std::string()>& platformDefault);

}  // namespace Engine
