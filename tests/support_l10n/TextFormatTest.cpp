/*
 * Pins down what FormatText makes of a pattern and its arguments: placeholders filled by position,
 * the number formats N, F and D, doubled braces, and malformed input that stays as written.
 * ExpectCases runs several patterns against one argument list, while the number tests call
 * FormatText directly because each needs its own arguments.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "support/TextFormat.h"

namespace {

struct FormatCase {
  const char* pattern;
  std::string expected;
};

void ExpectCases(std::initializer_list<FormatCase> cases, std::initializer_list<FormatArg> args) {
  // All cases share this one check, so the message has to name the pattern that failed.
  for (const auto& c : cases) EXPECT_EQ(FormatText(c.pattern, args), c.expected) << "pattern: " << c.pattern;
}

TEST(TextFormatTest, FillsPlaceholdersByPosition) {
  ExpectCases({{"Not enough {0}", "Not enough Gems"},
               {"Reach player level {1} to unlock {0}", "Reach player level 40 to unlock Gems"},
               {"{0} and {0} again", "Gems and Gems again"},
               {"{1}{0}", "40Gems"},
               {"no placeholder", "no placeholder"},
               {"", ""}},
              {"Gems", 40});
}

TEST(TextFormatTest, FormatsNumbersAsTheTextsAskForThem) {
  EXPECT_EQ(FormatText("{0:N2}x", {1.5f}), "1.50x");
  EXPECT_EQ(FormatText("{0:N2}", {1234567.891}), "1,234,567.89");
  EXPECT_EQ(FormatText("{0:N2}", {1234}), "1,234.00");
  EXPECT_EQ(FormatText("{0:N2}", {-1234.5}), "-1,234.50");
  // Rounding comes before grouping: 999999.5 becomes 1000000 and only then gets its commas.
  EXPECT_EQ(FormatText("{0:N0}", {999999.5}), "1,000,000");
  // -0.04 rounds to zero at one digit, and the minus sign goes with it.
  EXPECT_EQ(FormatText("{0:N1}", {-0.04}), "0.0");
  // A lower-case n works like N, and without a digit count it gives two decimals.
  EXPECT_EQ(FormatText("{0:n}", {0.5}), "0.50");
  EXPECT_EQ(FormatText("{0:F1}", {2.25}), "2.3");  // half away from zero
  EXPECT_EQ(FormatText("{0:F2}", {0.125}), "0.13");
  EXPECT_EQ(FormatText("{0:F0}", {-2.5}), "-3");
  EXPECT_EQ(FormatText("{0:F2}", {1234567.0}), "1234567.00");
  EXPECT_EQ(FormatText("{0:D2}:{1:D2}", {5, 42}), "05:42");
  EXPECT_EQ(FormatText("{0}|{1}|{2}", {-7, 0.1f, 2.5}), "-7|0.1|2.5");
  EXPECT_EQ(FormatText("{0:N2}", {std::numeric_limits<double>::infinity()}), "Infinity");
  EXPECT_EQ(FormatText("{0:N2}", {"text"}), "text");  // a text ignores a number format
}

TEST(TextFormatTest, DoubledBracesAreLiteral) {
  // Three braces read as a literal brace next to a placeholder, so "{{{0}}}" gives "{x}".
  ExpectCases({{"{{0}}", "{0}"}, {"{{{0}}}", "{x}"}, {"a }} b {{", "a } b {"}}, {"x"});
}

TEST(TextFormatTest, StrayBracesAndBadPlaceholdersAreKeptAsWritten) {
  // In "{0{0}}" the first "{0" stays as text and the inner placeholder is still filled, which
  // gives "{07}". An index without an argument, such as 5 here, also stays, even when it is too
  // large for a 64-bit integer.
  ExpectCases({{"50% off {", "50% off {"},
               {"oops } here", "oops } here"},
               {"{0", "{0"},
               {"{}", "{}"},
               {"{a}", "{a}"},
               {"{-1}", "{-1}"},
               {"{ 0}", "{ 0}"},
               {"{5} of {0}", "{5} of 7"},
               {"{0:X2}", "{0:X2}"},
               {"{0:N123}", "{0:N123}"},
               {"{0{0}}", "{07}"},
               {"{99999999999999999999}", "{99999999999999999999}"}},
              {7});
  EXPECT_EQ(FormatText("{0:D2}", {1.5}), "{0:D2}");  // digits of a whole number only
  EXPECT_EQ(FormatText("{0}", {}), "{0}");
}

}  // namespace
