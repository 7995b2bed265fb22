#pragma once
#include <string>

// A static label: its text is the localized text of its key, set when it starts
// and again whenever the player changes the language. It writes into a text that
// its owner keeps (a screen's label text), so owner and label live together.
class LabelLocal {
 public:
  LabelLocal(std::string textKey, std::string* target) : key(std::move(textKey)), text(target) {}
  ~LabelLocal();
  LabelLocal(const LabelLocal&) = delete;
  LabelLocal& operator=(const LabelLocal&) = delete;

  // Registers with LanguageSetting and shows the text.
  void Start();
  // Sets the text to the key's localized text; a label without a text or a key keeps what it shows.
  void Refresh();

  std::string key;
  std::string* text;
};
