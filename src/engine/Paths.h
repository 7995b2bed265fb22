#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Engine {

// The build's data: --resources DIR, else CHESTBOUND_RESOURCES, else the
// "data" folder found from the running program's folder (see below).
std::string ResolveResourcesDir(const std::optional<std::string>& fromCommandLine);

// A folder the programs read, by name ("data", "icons"), for a program in
// programDir: beside it (where a build folder has them), else in the
// install's share folder relative to it; the install's when neither exists,
// so that the error names it.
std::filesystem::path BesideProgram(const std::filesystem::path& programDir, const std::string& name);

// The folder of the running program.
std::filesystem::path ProgramDir();

// The persistent data folder: --data-dir DIR, else CHESTBOUND_DATA_DIR, else
// the platform's default, which is asked for only when neither is given.
std::string ResolveDataDir(const std::optional<std::string>& fromCommandLine,
                           const std::function<std::string()>& platformDefault);

}  // namespace Engine
