#include "engine/Resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Engine {

std::string Resources::FilePath(const std::string& path) const {
  namespace fs = std::filesystem;
  const fs::path exact = fs::path(root_) / path;
  std::error_code ec;
  if (fs::is_regular_file(exact, ec)) return exact.string();
  return (fs::path(root_) / (path + ".json")).string();
}

std::optional<std::string> Resources::LoadText(const std::string& path) const {
  // Resource paths are relative names of the build's data; never leave the folder.
  if (path.empty() || path.front() == '/' || path.find("..") != std::string::npos) return std::nullopt;
  std::ifstream in(FilePath(path), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace Engine
