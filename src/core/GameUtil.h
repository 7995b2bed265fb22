#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/DateTime.h"
#include "core/Enums.h"
#include "core/Item.h"

namespace Vandrel::QM::Core {

// Result of comparing two numbers.
enum class ContrastType : std::int32_t { None = 0, Up = 1, Lower = 2, Equal = 3 };

// A colour with channels from 0 to 1.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  static constexpr Color White() { return {}; }
  // "#rrggbb"; white for text of another form.
  static Color FromHex(std::string_view hex);
  bool operator==(const Color&) const = default;
};

// Small shared utilities.
class GameUtil {
 public:
  static constexpr int MaxExploreProfit = 2500;
  static constexpr int juniorRollRelicCost = 1;
  static constexpr int seniorRollRelicCost = 1;
  static constexpr int maxArenaEntry = 3;
  static constexpr std::array<std::string_view, 5> ColorfulRichTextColors{"ff9cf9", "20eaf1", "6ff37e", "fae881",
                                                                          "ff7572"};

  // Weighted pick with a = uniform int 1..total: the first index whose
  // running sum of weights exceeds a, else 0.
  static int GetRand(std::span<const int> rate, int total);

  // Comparisons.
  static ContrastType ItemVsType(float newNum, float oldNum);
  // Both must be hero items, better in Health, Attack and Defense alike.
  static bool IsBetterItem(const Item& newItem, const Item& nowItem);

  // Numbers and texts.
  static int GetIntNum(float x);
  static std::string GetFloatStr(float x);
  static std::string GetAttributesString(AttributeType attributeType, float value);
  static std::string GetIntName(int nameId);

  // Dates, local time.
  static DateTime WeekStartTime();
  static DateTime NextWeekStartTime(const DateTime& start);
  static std::string TodayDateString();

  // Colours and pictures.
  static Color GetGradeColor(ItemGrade grade);
  static Color GetItemAttributesGradeColor(ItemGrade grade);
  static std::string GetColorfulRichText(std::string_view text);
  static std::string GetJewelIconResourcesPath(AttributeType at, ItemGrade grade, int star);
};

}  // namespace Vandrel::QM::Core
