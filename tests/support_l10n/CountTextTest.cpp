/*
 * Checks how counts become short or grouped text by running a table of values through ShortCount
 * in English and Chinese, then spot-checking Traditional Chinese, the thousands separators and an
 * empty unit list. The chosen language lives outside the fixture, so TearDown resets it after each
 * test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "support/CountText.h"
#include "support/LanguageSetting.h"
#include "testsupport/TestEnv.h"

namespace {

class CountTextTest : public TestEnv {
 protected:
  void TearDown() override {
    LanguageSetting::Reset();
    TestEnv::TearDown();
  }
};

struct CountCase {
  std::int64_t value;
  const char* english;
  const char* chinese;
};

// The shipped units of each language.
TEST_F(CountTextTest, ExactBelowTenThousandThenThreeDigitsRoundedDown) {
  // Digits beyond the third are cut, so 12399 is 12.399 thousands and shows 12.3K, or 1.2399 units
  // of 万 and shows 1.23万. For the same reason 999999 stays 999K and does not become 1.00M.
  const CountCase cases[] = {
      {0, "0", "0"},
      {9999, "9999", "9999"},
      {10000, "10.0K", "1.00万"},
      {12399, "12.3K", "1.23万"},
      {99999, "99.9K", "9.99万"},
      {999999, "999K", "99.9万"},
      {4569999, "4.56M", "456万"},
      {12345678, "12.3M", "1234万"},
      {99999999, "99.9M", "9999万"},
      {100000000, "100M", "1.00亿"},
      {7899999999, "7.89B", "78.9亿"},
      {std::numeric_limits<std::int32_t>::max(), "2.14B", "21.4亿"},
      {-12399, "-12.3K", "-1.23万"},
  };
  for (const auto& c : cases) {
    LanguageSetting::SetLanguageAndRefresh(Localize::English);
    EXPECT_EQ(ShortCount(c.value), c.english) << c.value;
    LanguageSetting::SetLanguageAndRefresh(Localize::Chinese);
    EXPECT_EQ(ShortCount(c.value), c.chinese) << c.value;
  }
  LanguageSetting::SetLanguageAndRefresh(Localize::TraditionalChinese);
  EXPECT_EQ(ShortCount(12399), "1.23萬");
  EXPECT_EQ(ShortCount(std::numeric_limits<std::int32_t>::max()), "21.4億");
  // The smallest 64-bit value has no positive counterpart, so plain negation would overflow.
  EXPECT_EQ(ShortCount(std::numeric_limits<std::int64_t>::min()).front(), '-');
}

TEST_F(CountTextTest, TheExactCountIsGrouped) {
  EXPECT_EQ(ExactCount(2147483647), "2,147,483,647");
  EXPECT_EQ(ExactCount(999), "999");
}

// Without units (a language whose table lacks them) every count is exact.
TEST_F(CountTextTest, WithoutUnitsTheCountIsExact) { EXPECT_EQ(ShortCount(2147483647, {}), "2147483647"); }

}  // namespace
