#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>

#include "tunepack/gauge/percent_math.h"

namespace kro {
namespace {

TEST(RatioToPercent, TruncatesAndNeverOverflows) {
  struct Case {
    std::int32_t part, whole, percent;
  };
  const Case cases[] = {
      {2, 3, 66}, {0, 0, 0}, {5, 0, 0}, {1, 1000, 0}, {10, 1000, 1}, {-1, 3, -33}, {-2, 3, -66},
      {2000000000, 2000000000, 100}, {1500000000, 2000000000, 75}, {300, 100, 300},
  };
  for (const Case& c : cases) EXPECT_EQ(RatioToPercent(c.part, c.whole), c.percent) << c.part << "/" << c.whole;
}

TEST(ScaleByPercent, ExtendedRoundingLosesOneWhereTheProductIsAMultipleOfAHundred) {
  struct Case {
    std::int32_t percent, length, result;
  };
  const Case cases[] = {
      {5, 100, 4}, {10, 150, 14}, {50, 624, 312}, {10, 624, 62}, {100, 624, 624}, {0, 624, 0},
      {100, 99, 99}, {50, 99, 49}, {-5, 100, -4}, {150, 624, 936},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ScaleByPercent(c.percent, c.length), c.result) << c.percent << "% of " << c.length;
}

TEST(ScaleByPercent, EveryPercentageOfTheMusicGaugeLengthsIsExact) {
  for (int length : {624, 626})
    for (int p = 0; p <= 100; ++p) EXPECT_EQ(ScaleByPercent(p, length), length * p / 100) << p << "% of " << length;
}

// Where the compiler's long double is the 80-bit extended type, the
// integer arithmetic must agree with the hardware's.
TEST(ScaleByPercent, AgreesWithHardwareExtendedPrecision) {
  if constexpr (LDBL_MANT_DIG != 64) {
    GTEST_SKIP() << "long double is not the 80-bit extended type here";
  } else {
    const volatile long double hundredth = 0.01L;
    int differences = 0;
    for (int length = 0; length <= 2000; ++length)
      for (int p = -5; p <= 105; ++p) {
        const long double factor = static_cast<long double>(p) * hundredth;
        const long double product = static_cast<long double>(length) * factor;
        const auto expected = static_cast<std::int32_t>(product);
        if (ScaleByPercent(p, length) != expected && ++differences < 5)
          ADD_FAILURE() << p << "% of " << length << ": " << ScaleByPercent(p, length) << " vs " << expected;
      }
    EXPECT_EQ(differences, 0);
  }
}

}  // namespace
}  // namespace kro
