#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "core/Checked.h"

// A negative count must never wrap into a huge size.
TEST(CheckedTest, SignedValuesBecomeSizesOnlyWhenTheyFit) {
  EXPECT_EQ(Checked::ToSize(0), 0u);
  EXPECT_EQ(Checked::ToSize(std::int64_t{1} << 40), std::size_t{1} << 40);
  EXPECT_THROW(Checked::ToSize(-1), std::out_of_range);
  EXPECT_THROW(Checked::ToSize(std::numeric_limits<std::int64_t>::min()), std::out_of_range);
}
