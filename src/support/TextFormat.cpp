/*
 * Fills the placeholders of a localized pattern in one pass from left to right. FormatText copies
 * characters and offers each opening brace that is not doubled to ReadPlaceholder, which checks
 * the index, parses the format and gets the text through FormatValue. FormatNumber then chooses
 * integer, fixed or shortest text by the value's type and the format letter. A failure at any of
 * these steps travels up as an empty optional, and FormatText answers it by copying the brace like
 * an ordinary character. Nothing is kept between calls.
 */
#include "support/TextFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <span>

#include "core/Checked.h"

namespace {

// A format after the colon: N (grouped), F (fixed) or D (digits), with its count.
struct NumberFormat {
  // ParseFormat leaves this only for an empty format; a G written in the pattern is refused.
  char kind = 'G';  // G: the value as it is
  // The default is two decimals for N and F, and no padding for D.
  int digits = -1;  // -1: the kind's default
};

// Accepts an empty text, so "{0:}" acts like "{0}", and either case of the letter. The whole rest
// must be a number of at most two characters: "N2" passes, "N2x" and "N100" do not. The limit also
// bounds the decimals that FixedText has to fit into its buffer.
std::optional<NumberFormat> ParseFormat(std::string_view text) {
  if (text.empty()) return NumberFormat{};
  const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
  if (kind != 'N' && kind != 'F' && kind != 'D') return std::nullopt;
  const std::string_view count = text.substr(1);
  if (count.empty()) return NumberFormat{kind, -1};
  int digits = 0;
  const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), digits);
  if (error != std::errc{} || end != count.data() + count.size() || count.size() > 2) return std::nullopt;
  return NumberFormat{kind, digits};
}

std::string Grouped(std::string_view digits) {
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where a multiple of three digits is left: 1234567 gets one with six left and
    // one with three left, giving 1,234,567.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// Expects digits that are already rounded. The sign is decided on them, so -0.004 with two
// decimals gives 0.00 without a minus.
std::string Assemble(bool negative, std::string_view whole, std::string_view fraction, bool grouped) {
  const bool zero = std::all_of(whole.begin(), whole.end(), [](char c) { return c == '0'; }) &&
                    std::all_of(fraction.begin(), fraction.end(), [](char c) { return c == '0'; });
  std::string out = negative && !zero ? "-" : "";
  out += grouped ? Grouped(whole) : std::string(whole);
  if (!fraction.empty()) out.append(".").append(fraction);
  return out;
}

// Adds one unit in the last place of a text of decimal digits.
void RoundUp(std::string& digits) {
  // Carries leftward through nines: 1299 becomes 1300 and stops at the 2.
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  // Reached only when every digit was a nine: 999 has become 000 and now becomes 1000, one digit
  // longer.
  digits.insert(digits.begin(), '1');
}

std::string FixedText(double value, int decimals, bool grouped) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  // The exact decimal digits, far enough past the last kept one to see which way
  // it rounds: half away from zero, as the texts' numbers are read.
  char buffer[512];
  // The largest double has 309 whole digits; with a point, 99 decimals and 25 more digits that is
  // 434 characters, within the buffer. The sign is left out here and added by Assemble.
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals + 25, std::fabs(value));
  const std::string_view exact(buffer);
  const std::size_t point = exact.find('.');
  const std::size_t keptDecimals = Checked::ToSize(decimals);
  std::string kept = std::string(exact.substr(0, point)) + std::string(exact.substr(point + 1, keptDecimals));
  // Looks at the first dropped digit: 0.125 to two decimals has a 5 there and gives 0.13, while
  // 2.675 is stored slightly below that value, shows a 4 and gives 2.67.
  if (exact[point + 1 + keptDecimals] >= '5') RoundUp(kept);
  // Measured after rounding, since a carry can lengthen the text: 9.999 keeps 999, becomes 1000
  // and splits into 10.00.
  const std::size_t wholeLength = kept.size() - keptDecimals;
  return Assemble(value < 0, std::string_view(kept).substr(0, wholeLength), std::string_view(kept).substr(wholeLength),
                  grouped);
}

std::string IntegerText(std::int64_t value, int decimals, bool grouped, int minDigits = 1) {
  // Two's complement: the negation is done unsigned, where the lowest value has its magnitude.
  const auto bits = static_cast<std::uint64_t>(value);
  const std::uint64_t magnitude = value < 0 ? 0 - bits : bits;
  std::string whole = std::to_string(magnitude);
  // Pads the digits without counting the sign, so -7 with three digits gives -007. A minDigits of
  // -1 pads nothing.
  if (static_cast<int>(whole.size()) < minDigits) whole.insert(0, Checked::ToSize(minDigits) - whole.size(), '0');
  return Assemble(value < 0, whole, std::string(Checked::ToSize(decimals), '0'), grouped);
}

// Kept separate for float and double because the shortest text that reads back depends on the
// type: 0.1f gives 0.1, but widened to double first it would give 0.10000000149011612. Infinities
// and NaN borrow their words from FixedText.
template <class Float>
std::string ShortestText(Float value) {
  if (!std::isfinite(value)) return FixedText(value, 0, false);
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::optional<std::string> FormatNumber(std::int64_t value, NumberFormat format) {
  switch (format.kind) {
    case 'N': return IntegerText(value, format.digits < 0 ? 2 : format.digits, true);
    case 'F': return IntegerText(value, format.digits < 0 ? 2 : format.digits, false);
    case 'D': return IntegerText(value, 0, false, format.digits);
    default: return std::to_string(value);
  }
}

template <class Float>
std::optional<std::string> FormatNumber(Float value, NumberFormat format) {
  switch (format.kind) {
    case 'N': return FixedText(value, format.digits < 0 ? 2 : format.digits, true);
    case 'F': return FixedText(value, format.digits < 0 ? 2 : format.digits, false);
    // The empty result makes the whole placeholder stay as written, so "{0:D2}" with 1.5 remains
    // visible in the text.
    case 'D': return std::nullopt;  // digits of a whole number only
    default: return ShortestText(value);
  }
}

// Whole numbers pick the int64 overload of FormatNumber; float and double pick the template, each
// in its own type.
std::optional<std::string> FormatValue(const FormatArg& arg, NumberFormat format) {
  return std::visit(
      [&](const auto& value) -> std::optional<std::string> {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
          return value;  // a text ignores any number format
        } else {
          return FormatNumber(value, format);
        }
      },
      arg.value());
}

// Exists only for a placeholder that was fully read; its length tells FormatText how far to jump.
struct Placeholder {
  std::string text;
  std::size_t length;  // characters of the pattern it replaces
};

// Reads "{index}" or "{index:format}" at the start of the text.
std::optional<Placeholder> ReadPlaceholder(std::string_view text, std::span<const FormatArg> args) {
  // The search starts after the opening brace and stops at either kind. In "{0:{1}" it meets an
  // opening brace and gives up, and FormatText then moves on by one character and still fills
  // "{1}".
  const std::size_t close = text.find_first_of("{}", 1);
  if (close == std::string_view::npos || text[close] != '}') return std::nullopt;
  const std::string_view inside = text.substr(1, close - 1);
  const std::size_t colon = inside.find(':');
  const std::string_view index = inside.substr(0, colon);
  std::size_t position = 0;
  const auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), position);
  // The index must be digits and nothing else, so "{ 0}" and "{-1}" are refused. The range check
  // has to come before args is read below.
  if (index.empty() || error != std::errc{} || end != index.data() + index.size() || position >= args.size()) {
    return std::nullopt;
  }
  const auto format = ParseFormat(colon == std::string_view::npos ? std::string_view{} : inside.substr(colon + 1));
  if (!format) return std::nullopt;
  auto value = FormatValue(args[position], *format);
  if (!value) return std::nullopt;
  // The length counts both braces: "{0:N2}" closes at 5 and replaces 6 characters.
  return Placeholder{std::move(*value), close + 1};
}

}  // namespace

std::string FormatText(std::string_view pattern, std::initializer_list<FormatArg> args) {
  const std::span<const FormatArg> values(args.begin(), args.size());
  std::string out;
  out.reserve(pattern.size() + 16);
  for (std::size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    // Must come before the placeholder test, so that "{{0}}" yields {0} and not the value. In
    // "{{{0}}}" the first pair gives a brace, then the value is filled in, then the last pair
    // closes.
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      out += c;
      i += 2;
      continue;
    }
    if (c == '{') {
      if (auto placeholder = ReadPlaceholder(pattern.substr(i), values)) {
        // The inserted text is not scanned again, so braces inside a value stay as they are.
        out += placeholder->text;
        i += placeholder->length;
        continue;
      }
    }
    out += c;
    ++i;
  }
  return out;
}
