/*
 * Picks each folder from the first source that gives a non-empty value: command line, environment,
 * then a default.
 */
#include "engine/Paths.h"

#include <cstdlib>

namespace Engine {
namespace {
std::optional<std::string> FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to nothing counts as unset, so the search goes on to the default.
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}
}  // namespace

std::string ResolveResourcesDir(const std::optional<std::string>& fromCommandLine) {
  if (fromCommandLine && !fromCommandLine->empty()) return *fromCommandLine;
  if (auto env = FromEnvironment("CHESTBOUND_RESOURCES")) return *env;
  return CHESTBOUND_SOURCE_DATA_DIR;
}

std::string ResolveDataDir(const std::optional<std::string>& fromCommandLine,
                           const std::function<std::string()>& platformDefault) {
  if (fromCommandLine && !fromCommandLine->empty()) return *fromCommandLine;
  if (auto env = FromEnvironment("CHESTBOUND_DATA_DIR")) return *env;
  // An empty function can't be called, so the current folder stands in for it.
  return platformDefault ? platformDefault() : std::string(".");
}

}  // namespace Engine
