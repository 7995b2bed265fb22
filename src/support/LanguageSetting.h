#pragma once
#include <string>
#include <string_view>

#include "support/Localize.h"

class LabelLocal;

// Every text the player sees is a key looked up here, in the table of the current
// language. The table loads on first use and is replaced on a language change,
// which also re-localizes the registered static labels.
class LanguageSetting {
 public:
  // The text of the key; the key itself when the table lacks it; empty for an empty key.
  static std::string GetString(std::string_view key);
  static std::string GetStringWithKey(std::string_view key);
  static bool HasString(std::string_view key);
  // The "Common_NotEnough" tip naming the material whose name has this key.
  static std::string NotEnoughText(std::string_view materialNameKey);

  // Loads the table of the stored (or the device's) language unless one is loaded.
  static void InitLanguage();
  static void SetLanguage(Localize language);
  static void SetLanguageAndRefresh(Localize language);
  static Localize Language();

  static void AddLabelLocal(LabelLocal* label);
  static void RemoveLabelLocal(LabelLocal* label);

  // "Config/Localization/English_Common" and so on.
  static std::string TablePath(Localize language);
  // Forgets the loaded table, so that the next use reads the preferences and the
  // resources again. A new resources folder or preference store does this by itself.
  static void Reset();

 private:
  static void LoadTable();
};
