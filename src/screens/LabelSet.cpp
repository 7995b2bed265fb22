/*
 * Ties each given text to a label the set owns.
 */
#include "screens/LabelSet.h"

void LabelSet::Add(const char* key, std::string* text) {
  labels_.push_back(std::make_unique<LabelLocal>(key, text));
  labels_.back()->Start();
}
