#pragma once
#include <memory>
#include <string>
#include <vector>

#include "support/LabelLocal.h"

// The static labels of a screen: each text shows its key's localized text and
// follows the player's language changes while the screen exists.
class LabelSet {
 public:
  void Add(const char* key, std::string* text);

 private:
  std::vector<std::unique_ptr<LabelLocal>> labels_;
};
