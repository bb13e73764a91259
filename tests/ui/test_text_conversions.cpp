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

TEST_F(CommaLocale, NumberParseReadsTheWholeText)
{
    const NumberCase cases[] = {
        {"0.05", 0.05},
        {"5e-2", 0.05},
        {"1e-3", 0.001},
        {"5E+2", 500.0},
        {"-3", -3.0},
        {"+.25", 0.25},
        {".5", 0.5},
        {"5.", 5.0},
        {"  \t 12.5", 12.5}, // blanks before and after are no part of the text
        {"12.5 \t\r\n", 12.5},
        {"  -0.3  ", -0.3},
        // Anything else after the number refuses the whole text: read in part
        // it would give a number the user never typed ("0,3" as 0).
        {"0,3", std::nullopt},
        {"0,05", std::nullopt},
        {"12abc", std::nullopt},
        {"0.5abc", std::nullopt},
        {"0.3.5", std::nullopt},
        {"5%", std::nullopt},
        {"1 000", std::nullopt},
        {"0.3 x", std::nullopt},
        {"1e", std::nullopt}, // an incomplete exponent
        {"1e+", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {",5", std::nullopt},
        {"+ 5", std::nullopt},
        // Infinite or not-a-number values are refused: they would pass every
        // range check of the pages.
        {"inf", std::nullopt},
        {"-Infinity", std::nullopt},
        {"nan", std::nullopt},
        {"NAN(123)", std::nullopt},
        {"1e999", std::nullopt},
        {"-1e999", std::nullopt},
        {"1e-999", 0.0}, // underflow is a finite number
        // Numbers are decimal: hexadecimal ones, which "%lf" reads, are not.
        {"0x1p-3", std::nullopt},
        {"0x10", std::nullopt},
        {"-0X1.8p1", std::nullopt},
        {"  0x1p-3  ", std::nullopt},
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

TEST_F(CommaLocale, NumberParseTakesADecimalCommaWhenAsked)
{
    using dornavo::ui::DecimalMark;
    const NumberCase cases[] = {
        {"0,3", 0.3},
        {" -0,05 ", -0.05},
        {"5,", 5.0},
        {",5", 0.5},
        {"1,5e-2", 0.015},
        {"0.3", 0.3}, // the point still separates the decimals
        {"1,000.5", std::nullopt}, // a point and a comma: no guess at which is which
        {"1.000,5", std::nullopt},
        {"1,2,3", std::nullopt},
        {"0,3abc", std::nullopt},
        {",", std::nullopt},
        {"0x1,8p1", std::nullopt},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        const std::optional<double> parsed = ParseNumber(c.text, DecimalMark::PointOrComma);
        ASSERT_EQ(parsed.has_value(), c.value.has_value());
        if (c.value) {
            EXPECT_EQ(*parsed, *c.value);
        }
    }
    // The point-only parse, the command line's, refuses every comma.
    EXPECT_FALSE(ParseNumber("0,3").has_value());
    EXPECT_FALSE(ParseNumber("0,3", DecimalMark::Point).has_value());
}

TEST_F(CommaLocale, NumberParseSeesTheTextBeyondItsNumber)
{
    // A NUL does not end the text: what follows it is still read.
    EXPECT_FALSE(ParseNumber(std::string("0.3\0abc", 7)).has_value());
    // Blanks of any length around the number are accepted, text after them
    // is not, however far.
    const std::string blanks(500, ' ');
    EXPECT_EQ(ParseNumber(blanks + "7" + blanks), 7.0);
    EXPECT_FALSE(ParseNumber("7" + blanks + "8").has_value());
    // The number itself may have up to 399 characters.
    const std::string longest = "1." + std::string(397, '0');
    ASSERT_EQ(longest.size(), 399u);
    EXPECT_EQ(ParseNumber(longest), 1.0);
    EXPECT_FALSE(ParseNumber(longest + "0").has_value());
}

struct IntegerCase {
    const char* text;
    std::optional<std::int32_t> value;
};

TEST_F(CommaLocale, IntegerParseReadsTheWholeText)
{
    const IntegerCase cases[] = {
        {"12", 12},
        {"+7", 7},
        {"007", 7},
        {"-0", 0},
        {"  -45 \t", -45},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"0000000000000000000000000000000000000000000000000000000000000000000012", 12},
        // Anything else after the digits refuses the whole text.
        {"12.7", std::nullopt},
        {"12,7", std::nullopt},
        {"12abc", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"1 000", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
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

TEST_F(CommaLocale, TheLargestNumbersAreShownSoThatTheyReadBack)
{
    // 15 digits would round these beyond the largest double, a text their
    // own field then refuses.
    const double largest = std::numeric_limits<double>::max();
    for (const double value : {largest, -largest, std::nextafter(largest, 0.0)}) {
        const std::string text = FormatNumber(value);
        const std::optional<double> back = ParseNumber(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(*back, value) << text;
    }
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::max()), "1.7976931348623157e+308");
    EXPECT_EQ(FormatNumber(1.79769313486231e308), "1.79769313486231e+308");
}

TEST_F(CommaLocale, ATypedNumberComesBackRoundedTo15Digits)
{
    const std::optional<double> parsed = ParseNumber("0.12345678901234567");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(FormatNumber(*parsed), "0.123456789012346");
}

} // namespace
