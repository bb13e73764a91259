// The number and integer conversions between members and control texts, under
// a process locale whose decimal point is a comma: "." must stay the decimal
// point both ways.
#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "ui/core/TextConversions.h"

namespace {

using dornavo::ui::FormatFixed;
using dornavo::ui::FormatInteger;
using dornavo::ui::FormatNumber;
using dornavo::ui::ParseInteger;
using dornavo::ui::ParseNumber;

// Switches the process to a French locale (decimal comma) for the tests of
// this file and back to "C" afterwards.
class CommaLocale : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* names[] = {"fr_FR.UTF-8", "fr_FR.utf8", "de_DE.UTF-8", "de_DE.utf8"};
        for (const char* name : names) {
            if (std::setlocale(LC_ALL, name) != nullptr) {
                break;
            }
        }
        ASSERT_STREQ(std::localeconv()->decimal_point, ",")
            << "a locale with a decimal comma is needed (scripts/install-deps.sh generates fr_FR.UTF-8)";
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

struct NumberCase {
    const char* text;
    std::optional<double> value;
};

TEST_F(CommaLocale, NumberParseFollowsTheLfConversion)
{
    const double inf = std::numeric_limits<double>::infinity();
    (void)inf;
    const NumberCase cases[] = {
        {"0.05", 0.05},
        {"0,05", 0.0},       // the comma ends the number
        {"5e-2", 0.05},
        {"5E+2", 500.0},
        {"0.5abc", 0.5},     // trailing text ignored
        {"  \t 12.5", 12.5}, // leading blanks skipped
        {"-3", -3.0},
        {"+.25", 0.25},
        {"1e", 1.0},         // an incomplete exponent is not part of the number
        {"1.", 1.0},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {",5", std::nullopt},
        // Infinite or not-a-number values are refused: they would pass every
        // range check of the pages.
        {"inf", std::nullopt},
        {"-Infinity", std::nullopt},
        {"nan", std::nullopt},
        {"NAN(123)", std::nullopt},
        {"1e999", std::nullopt},
        {"-1e999", std::nullopt},
        {"1e-999", 0.0}, // underflow is a finite number
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        const std::optional<double> parsed = ParseNumber(c.text);
        ASSERT_EQ(parsed.has_value(), c.value.has_value());
        if (c.value) {
            EXPECT_EQ(*parsed, *c.value);
        }
    }
}

TEST_F(CommaLocale, NumberParseReadsOnlyTheFirst399Characters)
{
    const std::string blanks398(398, ' ');
    EXPECT_EQ(ParseNumber(blanks398 + "7"), 7.0);
    EXPECT_FALSE(ParseNumber(blanks398 + " 7").has_value());
    EXPECT_EQ(ParseNumber(blanks398 + "78"), 7.0); // the 8 lies beyond the limit
}

struct IntegerCase {
    const char* text;
    std::optional<std::int32_t> value;
};

TEST_F(CommaLocale, IntegerParseFollowsTheDConversion)
{
    const IntegerCase cases[] = {
        {"12", 12},
        {"12.7", 12}, // the point ends the integer
        {"  -45xyz", -45},
        {"+7", 7},
        {"007", 7},
        {"1e3", 1},
        {"0x10", 0},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"-", std::nullopt},
        {"+ 5", std::nullopt},
        {".5", std::nullopt},
        // Beyond the 32-bit range "%d" has no defined result: refused.
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999999", std::nullopt},
    };
    for (const IntegerCase& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        const std::optional<std::int32_t> parsed = ParseInteger(c.text);
        ASSERT_EQ(parsed.has_value(), c.value.has_value());
        if (c.value) {
            EXPECT_EQ(*parsed, *c.value);
        }
    }
}

TEST_F(CommaLocale, IntegerParseReadsOnlyTheFirst63Characters)
{
    const std::string blanks62(62, ' ');
    EXPECT_EQ(ParseInteger(blanks62 + "5"), 5);
    EXPECT_EQ(ParseInteger(blanks62 + "56"), 5);
    EXPECT_FALSE(ParseInteger(blanks62 + " 5").has_value());
}

TEST_F(CommaLocale, NumberFormatHas15SignificantDigitsAndAPoint)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.05, "0.05"},
        {0.0001, "0.0001"},
        {0.00001, "1e-05"},
        {0.999999, "0.999999"},
        {100, "100"},
        {1e20, "1e+20"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346e+15"},
        {0.1 + 0.2, "0.3"}, // 15 digits hide the last bits
        {6.0 / 13.0, "0.461538461538462"},
        {-2.5, "-2.5"},
        {0.0, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(c.value), c.text);
    }
}

TEST_F(CommaLocale, FixedAndIntegerFormats)
{
    EXPECT_EQ(FormatFixed(2.0, 6), "2.000000");
    EXPECT_EQ(FormatFixed(0.098, 5), "0.09800");
    EXPECT_EQ(FormatFixed(-0.98, 6), "-0.980000");
    EXPECT_EQ(FormatFixed(1e300, 5).size(), 301u + 6u);
    EXPECT_EQ(FormatInteger(0), "0");
    EXPECT_EQ(FormatInteger(-2147483647 - 1), "-2147483648");
}

TEST_F(CommaLocale, ATypedNumberComesBackRoundedTo15Digits)
{
    const std::optional<double> parsed = ParseNumber("0.12345678901234567");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(FormatNumber(*parsed), "0.123456789012346");
}

} // namespace
