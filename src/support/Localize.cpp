/*
 * Turns a language into its name and a stored number into a language, with a bounds check each
 * way.
 */
#include "support/Localize.h"

#include <array>

namespace {
// Indexed by the enum's number, so the order must match Localize.
constexpr std::array<std::string_view, 8> kNames = {
    "Chinese", "English", "Japanese", "Russian", "French", "German", "Korean", "TraditionalChinese",
};
}  // namespace

std::string_view LocalizeName(Localize language) {
  const auto index = static_cast<std::size_t>(language);
  return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::optional<Localize> LocalizeFromNumber(int number) {
  if (number < 0 || number >= static_cast<int>(kNames.size())) return std::nullopt;
  return static_cast<Localize>(number);
}
