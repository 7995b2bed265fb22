#pragma once
#include <map>
#include <optional>
#include <string>

namespace Engine {

// Integer key-value preferences of the device, kept in a small file of the
// data folder (written at once on every change, readable by the user only).
class Prefs {
 public:
  Prefs() = default;  // in memory only
  explicit Prefs(std::string filePath);

  bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
  int GetInt(const std::string& key, int defaultValue = 0) const;
  void SetInt(const std::string& key, int value);
  void DeleteKey(const std::string& key);
  const std::string& FilePath() const { return filePath_; }

 private:
  void Save() const;
  std::string filePath_;
  std::map<std::string, int> values_;
};

}  // namespace Engine
