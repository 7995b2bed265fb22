/*
 * Implements stateless helpers for weighted picks, item comparison, number and date texts, colours
 * and icon paths. Numbers become text in two ways: GetIntNum rounds up to a whole number, and
 * GetFloatStr works on decimal digits so that it controls the rounding itself; GetAttributesString
 * chooses between them. Colour lookups go through Color::FromHex or fixed channels and fall back
 * to white.
 */
#include "core/GameUtil.h"

#include <fmt/format.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/Engine.h"

namespace Vandrel::QM::Core {

namespace {

// Adds one unit to the last digit of a decimal digit string.
void IncrementDigits(std::string& digits) {
  // Carries from the right: "199" becomes "200". A string of nines leaves the loop as zeros and
  // gets a leading 1, so "999" becomes "1000".
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

// The high bits of the first byte give the length of a UTF-8 character. Any other byte, such as
// ASCII or a stray continuation byte, counts as 1, so a loop over the text always advances.
std::size_t Utf8SequenceLength(unsigned char lead) {
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

}  // namespace

Color Color::FromHex(std::string_view hex) {
  unsigned value = 0;
  if (hex.size() != 7 || hex.front() != '#') return White();
  const auto [ptr, ec] = std::from_chars(hex.data() + 1, hex.data() + hex.size(), value, 16);
  // Parsing has to reach the end of the text; "#12g456" stops at the g and gives white.
  if (ec != std::errc{} || ptr != hex.data() + hex.size()) return White();
  // For "#ff8000" the shifts 16, 8 and 0 extract 255, 128 and 0, giving about 1.0, 0.5 and 0.0.
  const auto channel = [value](int shift) { return static_cast<float>((value >> shift) & 0xFFu) / 255.0f; };
  return {channel(16), channel(8), channel(0), 1.0f};
}

// With weights 30 and 70 and total 100, index 0 gets the draws 1 to 29 and, through the final
// return, 100; index 1 gets 30 to 99. That is 30 and 70 draws, so the fallback completes the share
// of index 0.
int GameUtil::GetRand(std::span<const int> rate, int total) {
  const int a = Engine::Rng().Range(1, total + 1);
  int sum = 0;
  for (std::size_t i = 0; i < rate.size(); ++i) {
    sum += rate[i];
    if (sum > a) return static_cast<int>(i);
  }
  return 0;
}

// ---- Comparisons

ContrastType GameUtil::ItemVsType(float newNum, float oldNum) {
  // If either number is NaN both comparisons fail and the result is Equal.
  if (newNum > oldNum) return ContrastType::Up;
  if (newNum < oldNum) return ContrastType::Lower;
  return ContrastType::Equal;
}

// False does not mean worse: a tie in one value, a mixed result or an item without hero attributes
// also gives false.
bool GameUtil::IsBetterItem(const Item& newItem, const Item& nowItem) {
  const auto& a = newItem.heroAttributes;
  const auto& b = nowItem.heroAttributes;
  if (!a || !b) return false;
  return a->Health() > b->Health() && a->Attack() > b->Attack() && a->Defense() > b->Defense();
}

// ---- Numbers and texts

int GameUtil::GetIntNum(float x) {
  // Rounds towards positive infinity: 2.1 gives 3 and -2.7 gives -2. The checks below come before
  // the cast because converting NaN or an out-of-range float to int is undefined.
  const float up = std::ceil(x);
  if (std::isnan(up)) return 0;
  if (up >= 2147483648.0f) return INT_MAX;
  if (up <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(up);
}

// "0.##": seven significant digits of the float, rounded half away from
// zero to two decimals, without trailing zeros.
std::string GameUtil::GetFloatStr(float x) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x > 0 ? "Infinity" : "-Infinity";
  char buffer[32];
  // 1234.567 prints as "1.234567e+03": one digit, the point, six digits, then the exponent from
  // position 9. That yields the digits "1234567" with 4 before the point.
  std::snprintf(buffer, sizeof buffer, "%.6e", std::fabs(static_cast<double>(x)));
  const std::string significant = std::string(1, buffer[0]) + std::string(buffer + 2, 6);
  const int integerDigits = std::atoi(buffer + 9) + 1;

  std::string integerPart = "0";
  std::string fraction;
  if (integerDigits <= 0) {
    // 0.05 has the exponent -2, so integerDigits is -1 and one zero goes in front of the digits.
    fraction = std::string(static_cast<std::size_t>(-integerDigits), '0') + significant;
  } else if (integerDigits >= 7) {
    integerPart = significant + std::string(static_cast<std::size_t>(integerDigits - 7), '0');
  } else {
    integerPart = significant.substr(0, static_cast<std::size_t>(integerDigits));
    fraction = significant.substr(static_cast<std::size_t>(integerDigits));
  }
  // The third decimal must be read before the resize cuts it off. Whole part and decimals are then
  // joined so that a carry can cross the point: 9.996 gives "999", then "1000", and finally "10".
  const bool roundUp = fraction.size() > 2 && fraction[2] >= '5';
  fraction.resize(2, '0');
  std::string digits = integerPart + fraction;
  if (roundUp) IncrementDigits(digits);

  std::string whole = digits.substr(0, digits.size() - 2);
  std::string decimals = digits.substr(digits.size() - 2);
  // Strips leading zeros but keeps the last digit, so "0" survives.
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
  while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
  // Keeps a tiny negative number such as -0.001 from becoming "-0".
  const bool isZero = whole == "0" && decimals.empty();
  std::string text = (x < 0 && !isZero ? "-" : "") + whole;
  if (!decimals.empty()) text += "." + decimals;
  return text;
}

// Health 100.2 gives "101"; a CritChance of 0.125 gives "12.5%".
std::string GameUtil::GetAttributesString(AttributeType attributeType, float value) {
  if (attributeType == AttributeType::Health || attributeType == AttributeType::Attack ||
      attributeType == AttributeType::Defense) {
    return std::to_string(GetIntNum(value));
  }
  return GetFloatStr(value * 100.0f) + "%";
}

std::string GameUtil::GetIntName(int nameId) { return nameId == 0 ? "YOU" : "BOSS"; }

// ---- Dates

DateTime GameUtil::WeekStartTime() {
  // Reads the date once, so both the weekday and the subtraction use the same day even around
  // midnight.
  const DateTime today = DateTime::Today();
  const int weekday = static_cast<int>(today.DayOfWeek());
  // Sunday ends the week here and goes back six days to its Monday.
  const int daysSinceMonday = today.DayOfWeek() == DayOfWeek::Sunday ? 6 : weekday - 1;
  return today.AddDays(-daysSinceMonday);
}

DateTime GameUtil::NextWeekStartTime(const DateTime& start) { return start.AddDays(7); }

std::string GameUtil::TodayDateString() { return DateTime::Now().ToString("yyyy-MM-dd"); }

// ---- Colours and pictures

Color GameUtil::GetGradeColor(ItemGrade grade) {
  switch (grade) {
    case ItemGrade::C: return {0.0f, 1.0f, 0.0f, 1.0f};
    case ItemGrade::B: return Color::FromHex("#17c9ff");
    case ItemGrade::A: return Color::FromHex("#c264fd");
    case ItemGrade::S: return {1.0f, 0.92156863f, 0.015686275f, 1.0f};
    case ItemGrade::SS: return Color::FromHex("#ffa200");
    case ItemGrade::SSR: return {1.0f, 0.0f, 0.0f, 1.0f};
    default: return Color::White();
  }
}

Color GameUtil::GetItemAttributesGradeColor(ItemGrade grade) {
  static constexpr std::array<std::string_view, 8> colors{"#d1d0cb", "#84e94d", "#44d0f3", "#bb5bff",
                                                          "#efe363", "#ffb422", "#e85a6b", "#96fb75"};
  const int index = ToInt(grade) - 1;
  // A grade cast from a stored number may lie outside the enumeration; 0 would give index -1.
  if (index < 0 || index >= static_cast<int>(colors.size())) return Color::White();
  return Color::FromHex(colors[static_cast<std::size_t>(index)]);
}

// Colours whole characters, so a multi-byte character is never cut apart.
std::string GameUtil::GetColorfulRichText(std::string_view text) {
  std::string result;
  std::size_t colorIndex = 0;
  for (std::size_t i = 0; i < text.size();) {
    // The limit keeps a sequence cut off at the end of the text from running past it.
    const std::size_t length = std::min(Utf8SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
    result += fmt::format("<color=#{}>{}</color>", ColorfulRichTextColors[colorIndex], text.substr(i, length));
    // The colours repeat, so the sixth character has the colour of the first.
    colorIndex = (colorIndex + 1) % ColorfulRichTextColors.size();
    i += length;
  }
  return result;
}

std::string GameUtil::GetJewelIconResourcesPath(AttributeType at, ItemGrade grade, int star) {
  // The texts of the attribute and grade form the folder and file name, so they must match the
  // resources. A star of 2 appends "_2"; zero or less appends nothing.
  std::string path = fmt::format("Textures/Icon/Jewel/{}/{}", EnumText(at), EnumText(grade));
  if (star > 0) path += fmt::format("_{}", star);
  return path;
}

}  // namespace Vandrel::QM::Core
