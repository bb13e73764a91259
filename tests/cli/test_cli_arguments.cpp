// The pieces of the command line that need no process: integers read without
// overflow and the JSON string escaping.
#include <gtest/gtest.h>

#include <optional>

#include "cli/CalcArguments.h"
#include "cli/JsonText.h"

namespace dornavo::cli {
namespace {

// Exactly the 32-bit range is accepted: 2147483647 is read but 2147483648 is not. Leading zeros do
// not count toward overflow. One optional sign is allowed, with no spaces, exponent or hex prefix;
// an empty text or a bare sign gives nothing.
TEST(CliIntegers, SignedIntegersAreReadWithinThirtyTwoBitsOnly)
{
    struct Row {
        const char* text;
        std::optional<std::int32_t> value;
    };
    const Row rows[] = {
        {"0", 0},
        {"-7", -7},
        {"+7", 7},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"000000000000000000042", 42},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ParseSignedInt32(row.text), row.value) << row.text;
    }
}

// The same upper limit applies, but no sign at all, not even '+'.
TEST(CliIntegers, PagesGroupsAndIndexesAreDigitsOnly)
{
    EXPECT_EQ(ParseDigits("07"), 7);
    EXPECT_EQ(ParseDigits("2147483647"), 2147483647);
    EXPECT_EQ(ParseDigits("2147483648"), std::nullopt);
    EXPECT_EQ(ParseDigits("+7"), std::nullopt);
    EXPECT_EQ(ParseDigits("-1"), std::nullopt);
    EXPECT_EQ(ParseDigits(""), std::nullopt);
}

// Only the lower-case names fr, es and en map to 0, 1 and 2; a numeric text is read as its number,
// even a negative one.
TEST(CliIntegers, LanguageNamesAndNumbers)
{
    EXPECT_EQ(ParseLanguage("fr"), 0);
    EXPECT_EQ(ParseLanguage("es"), 1);
    EXPECT_EQ(ParseLanguage("en"), 2);
    EXPECT_EQ(ParseLanguage("-3"), -3);
    EXPECT_EQ(ParseLanguage("EN"), std::nullopt);
    EXPECT_EQ(ParseLanguage("de"), std::nullopt);
}

TEST(CliJson, EscapesWhatJsonRequiresAndPassesUtf8Through)
{
    EXPECT_EQ(JsonString(""), "\"\"");
    EXPECT_EQ(JsonString("a\"b\\c/d"), "\"a\\\"b\\\\c/d\"");
    EXPECT_EQ(JsonString("\b\f\n\r\t"), "\"\\b\\f\\n\\r\\t\"");
    // The explicit length keeps the string to exactly these three bytes; the NUL case below needs
    // it too.
    EXPECT_EQ(JsonString(std::string("\x01\x1f\x7f", 3)), "\"\\u0001\\u001f\x7f\"");
    EXPECT_EQ(JsonString(std::string("nul\0!", 5)), "\"nul\\u0000!\"");
    EXPECT_EQ(JsonString("échantillon ± €𝄞"), "\"échantillon ± €𝄞\"");
}

// Each byte of an invalid sequence becomes its own U+FFFD: a cut-short lead byte gives one, while
// an overlong form, a surrogate or a code point above U+10FFFF gives one per byte. U+10FFFF itself
// passes through unchanged.
TEST(CliJson, BytesThatAreNotUtf8BecomeReplacementCharacters)
{
    const struct {
        std::string bytes;
        const char* json;
    } rows[] = {
        {"\xff", "\"\\ufffd\""},
        {"a\xc3", "\"a\\ufffd\""},              // cut short at the end
        {"\xc3(", "\"\\ufffd(\""},              // bad continuation
        {"\xc0\xaf", "\"\\ufffd\\ufffd\""},     // overlong "/"
        {"\xe0\x80\xaf", "\"\\ufffd\\ufffd\\ufffd\""},
        {"\xed\xa0\x80", "\"\\ufffd\\ufffd\\ufffd\""}, // a surrogate
        {"\xf4\x90\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""}, // above U+10FFFF
        {"\xf4\x8f\xbf\xbf", "\"\xf4\x8f\xbf\xbf\""}, // U+10FFFF itself
    };
    for (const auto& row : rows) {
        EXPECT_EQ(JsonString(row.bytes), row.json);
    }
}

} // namespace
} // namespace dornavo::cli
