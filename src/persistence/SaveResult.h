#pragma once
#include <string>
#include <utility>
#include <vector>

// What became of a save. A failed save leaves every record file whole (the
// previous one where it could not be replaced) and says why.
struct [[nodiscard]] SaveResult {
  bool ok = true;
  std::string error;
  explicit operator bool() const { return ok; }
};

// (key, JSON text) of each record of one save.
using RecordTexts = std::vector<std::pair<std::string, std::string>>;
