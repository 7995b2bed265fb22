/*
 * Picks the folders for the build's data and for saves from the first source that is not empty:
 * command line, environment, then a fallback. For the build's data the fallback starts from the
 * running program's own folder; for saves it is a callback of the host.
 */
#include "engine/Paths.h"

#include <cstdlib>
#include <system_error>

namespace Engine {
namespace fs = std::filesystem;

namespace {
std::optional<std::string> FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to nothing counts as unset, so the next source is tried.
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}
}  // namespace

std::string ResolveResourcesDir(const std::optional<std::string>& fromCommandLine) {
  if (fromCommandLine && !fromCommandLine->empty()) return *fromCommandLine;
  if (auto env = FromEnvironment("CHESTBOUND_RESOURCES")) return *env;
  return BesideProgram(ProgramDir(), "data").string();
}

fs::path BesideProgram(const fs::path& programDir, const std::string& name) {
  std::error_code error;
  if (const fs::path beside = programDir / name; fs::is_directory(beside, error)) return beside;
  // The path is tidied as text, without looking at the disk, so this also works for a folder that
  // does not exist.
  return (programDir / CHESTBOUND_SHARE_FROM_BINDIR / name).lexically_normal();
}

fs::path ProgramDir() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  // Without /proc the current folder is the best guess; --resources overrides it.
  return error ? fs::current_path(error) : program.parent_path();
}

std::string ResolveDataDir(const std::optional<std::string>& fromCommandLine,
                           const std::function<std::string()>& platformDefault) {
  if (fromCommandLine && !fromCommandLine->empty()) return *fromCommandLine;
  if (auto env = FromEnvironment("CHESTBOUND_DATA_DIR")) return *env;
  // Calling an empty std::function would throw, so the current folder stands in for it.
  return platformDefault ? platformDefault() : std::string(".");
}

}  // namespace Engine
