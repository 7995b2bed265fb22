/*
 * Turns counts into short text such as 12.3K, using units that each language supplies as one line
 * of text. CurrentCountUnits parses and sorts that line, and ShortCount picks a unit and cuts the
 * digits with integer arithmetic, so no floating-point rounding can push a count up.
 */
#include "support/CountText.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "support/LanguageSetting.h"
#include "support/TextFormat.h"
#include "support/TextKeys.h"

namespace {

constexpr std::uint64_t kExactBelow = 10'000;

std::uint64_t Magnitude(std::int64_t value) {
  // Negating as unsigned also works for the smallest 64-bit value, whose magnitude does not fit
  // the signed type.
  return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

std::optional<CountUnit> ParseUnit(std::string_view entry) {
  const std::size_t colon = entry.find(':');
  // Only the first colon separates, so a suffix may contain one, but it may not be empty.
  if (colon == std::string_view::npos || colon + 1 == entry.size()) return std::nullopt;
  CountUnit unit;
  const auto [end, error] = std::from_chars(entry.data(), entry.data() + colon, unit.scale);
  // The digits after the point need a scale of at least 100.
  if (error != std::errc{} || end != entry.data() + colon || unit.scale < 100 || unit.scale % 100 != 0) {
    return std::nullopt;
  }
  unit.suffix = std::string(entry.substr(colon + 1));
  return unit;
}

}  // namespace

std::vector<CountUnit> CurrentCountUnits() {
  const std::string text = LanguageSetting::GetString(TextKey::UI_CountUnits);
  std::vector<CountUnit> units;
  for (std::string_view rest = text; !rest.empty();) {
    const std::size_t comma = rest.find(',');
    const auto unit = ParseUnit(rest.substr(0, comma));
    // One faulty entry discards the whole table, and counts are then shown exactly. A comma at the
    // very end is accepted, because nothing is left to parse after it.
    if (!unit) return {};
    units.push_back(*unit);
    rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
  }
  std::sort(units.begin(), units.end(), [](const CountUnit& a, const CountUnit& b) { return a.scale < b.scale; });
  return units;
}

std::string ShortCount(std::int64_t value, std::span<const CountUnit> units) {
  const std::uint64_t magnitude = Magnitude(value);
  const CountUnit* unit = nullptr;
  for (const CountUnit& candidate : units) {
    // The last match wins, so the units must be in ascending order of scale, as CurrentCountUnits
    // returns them.
    if (magnitude >= candidate.scale) unit = &candidate;
  }
  if (magnitude < kExactBelow || unit == nullptr) return std::to_string(value);
  const std::string sign = value < 0 ? "-" : "";
  // Hundredths of the unit, rounded down; the scale is a multiple of 100 in every table.
  const std::uint64_t hundredths = magnitude / (unit->scale / 100);
  // With K, 12,345 gives 1234 hundredths and a whole of 12, shown as 12.3K; with M, 4,567,890
  // gives 456 and shows 4.56M. From 100 up there are no decimals. Negative counts are cut toward
  // zero: -12,399 is -12.3K.
  const std::uint64_t whole = hundredths / 100;
  std::string digits = std::to_string(whole);
  if (whole < 10) {
    digits += "." + std::to_string(hundredths / 10 % 10) + std::to_string(hundredths % 10);
  } else if (whole < 100) {
    digits += "." + std::to_string(hundredths / 10 % 10);
  }
  return sign + digits + unit->suffix;
}

// The temporary table lives until the call returns, so the span over it stays valid. The language
// text is parsed anew on each call.
std::string ShortCount(std::int64_t value) { return ShortCount(value, CurrentCountUnits()); }

std::string ExactCount(std::int64_t value) { return FormatText("{0:N0}", {value}); }
