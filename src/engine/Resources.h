#pragma once
#include <optional>
#include <string>

namespace Engine {

// Text resources of the build, by path under the resources folder.
// "Config/Chapter" is the file <root>/Config/Chapter.json (a path that
// already names an existing file is taken as it is).
class Resources {
 public:
  explicit Resources(std::string root = {}) : root_(std::move(root)) {}
  const std::string& Root() const { return root_; }
  void SetRoot(std::string root) { root_ = std::move(root); }

  [[nodiscard]] std::optional<std::string> LoadText(const std::string& path) const;
  std::string FilePath(const std::string& path) const;

 private:
  std::string root_;
};

}  // namespace Engine
