// The size conversion and the fixed-count search shared by the pages.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "pages/SampleSize.h"

namespace {

using dornavo::pages::CeilingSize;
using dornavo::pages::FirstSatisfying;
using dornavo::pages::ScanFirstSatisfying;

// CeilingSize rounds up and refuses any result outside the 32-bit signed range or not finite; a
// refused result tests as false.
TEST(CeilingSize, RefusesWhatA32BitSizeCannotHold)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(CeilingSize(9606.1), 9607);
    EXPECT_EQ(CeilingSize(-0.5), 0);
    EXPECT_EQ(CeilingSize(2147483646.2), 2147483647);
    EXPECT_EQ(CeilingSize(-2147483648.0), std::numeric_limits<std::int32_t>::min());
    // 2147483647.5 rounds up to 2147483648, one past the maximum, so it is refused although its
    // integer part fits.
    EXPECT_FALSE(CeilingSize(2147483647.5));
    // -2147483648.5 rounds up to -2147483648, the minimum itself, so it is accepted.
    EXPECT_EQ(CeilingSize(-2147483648.5), std::numeric_limits<std::int32_t>::min());
    EXPECT_FALSE(CeilingSize(-2147483648.0 - 1.0));
    EXPECT_FALSE(CeilingSize(1e300));
    EXPECT_FALSE(CeilingSize(nan));
    EXPECT_FALSE(CeilingSize(inf));
    EXPECT_FALSE(CeilingSize(-inf));
}

TEST(FirstSatisfying, AgreesWithTheScanOnMonotoneConditions)
{
    constexpr std::int32_t kFirst = 1;
    constexpr std::int32_t kLast = 10000099;
    constexpr std::int32_t kFallback = 10000100;
    // Thresholds at both bounds, next to them, inside, and beyond (no k).
    for (std::int32_t threshold : {1, 2, 3, 777, 5000000, 9999999, 10000098, 10000099, 10000100, 20000000}) {
        const auto condition = [threshold](std::int32_t k) { return k >= threshold; };
        // The linear scan is the reference; thresholds above kLast leave no k, so both must return
        // kFallback.
        const std::int32_t expected = ScanFirstSatisfying(kFirst, kLast, kFallback, condition);
        EXPECT_EQ(FirstSatisfying(kFirst, kLast, kFallback, condition), expected) << threshold;
    }
}

TEST(FirstSatisfying, EvaluatesTheConditionFewTimes)
{
    int evaluations = 0;
    const auto condition = [&evaluations](std::int32_t k) {
        ++evaluations;
        return k >= 1234567;
    };
    EXPECT_EQ(FirstSatisfying(1, 10000099, 10000100, condition), 1234567);
    // 26 allows a bisection of the 10000099 candidates: 2^24 exceeds them, so about 24
    // evaluations, with room for two more.
    EXPECT_LE(evaluations, 26);
}

} // namespace
