/*
 * Compares the shipped Chinese and Traditional Chinese tables with the English one, key by key and
 * placeholder by placeholder. Equal sizes together with the presence of every English key also
 * rule out extra keys.
 */
#include <gtest/gtest.h>

#include <array>
#include <regex>
#include <set>
#include <string>

#include "core/Json.h"
#include "engine/Engine.h"
#include "support/LanguageSetting.h"
#include "testsupport/TestEnv.h"

namespace {

// A multiset ignores order but counts repeats: "{0} of {1}" equals "{1}: {0}", while "{0} {0}"
// differs from "{0}". A format suffix is part of the match, so "{0:N0}" differs from "{0}".
std::multiset<std::string> Placeholders(const std::string& text) {
  static const std::regex placeholder(R"(\{\d+(:[^{}]*)?\})");
  std::multiset<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it) {
    found.insert(it->str());
  }
  return found;
}

nlohmann::json ShippedTable(Localize language) {
  const auto text = Engine::Res().LoadText(LanguageSetting::TablePath(language));
  EXPECT_TRUE(text.has_value()) << LanguageSetting::TablePath(language);
  return text ? nlohmann::json::parse(*text) : nlohmann::json::object();
}

class ShippedTablesTest : public TestEnv {};

// A translation that drops or renames a placeholder loses the value it shows.
TEST_F(ShippedTablesTest, EveryLanguageHasEveryKeyWithTheSamePlaceholders) {
  const nlohmann::json english = ShippedTable(Localize::English);
  ASSERT_FALSE(english.empty());
  for (const Localize language : {Localize::Chinese, Localize::TraditionalChinese}) {
    const nlohmann::json table = ShippedTable(language);
    EXPECT_EQ(table.size(), english.size()) << LocalizeName(language);
    for (const auto& [key, text] : english.items()) {
      // Must stop the test here, because indexing a const json object with an absent key is
      // undefined.
      ASSERT_TRUE(table.contains(key)) << LocalizeName(language) << ": " << key;
      EXPECT_EQ(Placeholders(table[key].get<std::string>()), Placeholders(text.get<std::string>()))
          << LocalizeName(language) << ": " << key;
    }
  }
}

}  // namespace
