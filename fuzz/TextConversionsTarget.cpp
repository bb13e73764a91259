// The parses of the fields ("%lf", "%d" and the digits-only edits) and of the
// command line, each against an independent reading of the same text with
// the C library's strtod/strtoll in the "C" locale.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "cli/CalcArguments.h"
#include "fuzz/FuzzTargets.h"
#include "ui/core/TextConversions.h"

namespace dornavo::fuzz {
namespace {

std::string Show(std::string_view text)
{
    return Printable(text);
}

std::string Show(const std::optional<std::int32_t>& value)
{
    return value ? std::to_string(*value) : std::string("none");
}

bool IsCBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool AllDigits(std::string_view text)
{
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// strtoll's reading of the start of a text (blanks, a sign, digits): the
// 32-bit value, or none when no digit follows the sign or the value is out
// of range.
std::optional<std::int32_t> ReferenceInt32(const std::string& text)
{
    const char* begin = text.c_str();
    std::size_t i = 0;
    while (i < text.size() && IsCBlank(text[i])) {
        ++i;
    }
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    if (i == text.size() || text[i] < '0' || text[i] > '9') {
        return std::nullopt;
    }
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(begin, &end, 10);
    if (errno == ERANGE || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

// A text short enough for any reading limit of the fields.
constexpr std::size_t kShortText = 63;

// Whether the whole text, without its blanks, is what strtod reads as one
// finite decimal number (strtod reads hexadecimal too; the fields do not).
bool IsWholeNumber(const std::string& text, double& value)
{
    if (text.find_first_of("xX") != std::string::npos) {
        return false;
    }
    std::size_t first = 0;
    while (first < text.size() && IsCBlank(text[first])) {
        ++first;
    }
    std::size_t last = text.size();
    while (last > first && IsCBlank(text[last - 1])) {
        --last;
    }
    if (first == last || text.find('\0') != std::string::npos) {
        return false;
    }
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end == text.c_str() + last && std::isfinite(value);
}

// The reading of a number field: any number it gives is the one strtod
// reads, finite, and shown by the page as a text that reads back the same;
// a short text that is one number, blanks aside, is always read.
void CheckNumber(std::string_view text, int decimals)
{
    const std::string whole(text);
    const std::optional<double> value = ui::ParseNumber(text);
    if (text.size() <= kShortText) {
        double expected = 0.0;
        if (IsWholeNumber(whole, expected) && (!value || *value != expected)) {
            Report("ParseNumber(" + Show(text) + ") does not read the number " + ui::FormatNumber(expected));
        }
    }
    // With a decimal comma allowed, a text with no comma reads as before,
    // and one comma stands for the point.
    const std::optional<double> withComma = ui::ParseNumber(text, ui::DecimalMark::PointOrComma);
    if (whole.find(',') == std::string::npos) {
        if (withComma.has_value() != value.has_value() || (value && *withComma != *value)) {
            Report("ParseNumber(" + Show(text) + ") with a decimal comma allowed reads otherwise");
        }
    } else if (value) {
        Report("ParseNumber(" + Show(text) + ") reads a comma");
    } else if (withComma && whole.find('.') == std::string::npos && whole.find(',') == whole.rfind(',')) {
        std::string pointed = whole;
        pointed[pointed.find(',')] = '.';
        if (ui::ParseNumber(pointed) != withComma) {
            Report("ParseNumber(" + Show(text) + ") with a decimal comma is not the number with a point");
        }
    }
    if (!value) {
        return;
    }
    if (whole.find_first_of("xX") != std::string::npos) {
        Report("ParseNumber(" + Show(text) + ") reads a hexadecimal number");
    }
    if (!std::isfinite(*value)) {
        Report("ParseNumber(" + Show(text) + ") gives a value that is not finite");
    }
    if (text.size() <= ui::kNumberTextLimit && *value != std::strtod(whole.c_str(), nullptr)) {
        Report("ParseNumber(" + Show(text) + ") is " + ui::FormatNumber(*value) + ", not the number strtod reads");
    }
    const std::string shown = ui::FormatNumber(*value);
    if (ShowsNonFinite(shown)) {
        Report("FormatNumber of ParseNumber(" + Show(text) + ") shows " + Show(shown));
    }
    // Every number shown reads back, the largest doubles too.
    const std::optional<double> again = ui::ParseNumber(shown);
    if (!again || ui::FormatNumber(*again) != shown) {
        Report("FormatNumber(" + shown + ") does not read back as itself (from " + Show(text) + ")");
    }
    const std::string fixed = ui::FormatFixed(*value, decimals);
    if (ShowsNonFinite(fixed) || !ui::ParseNumber(fixed)) {
        Report("FormatFixed(" + shown + ", " + std::to_string(decimals) + ") gives " + Show(fixed));
    }
}

// The reading of an integer field: any integer it gives is the one strtoll
// reads at the start of the text; a short text that is one integer within 32
// bits, blanks aside, is always read; what the page shows reads back.
void CheckInteger(std::string_view text)
{
    const std::string whole(text);
    const std::optional<std::int32_t> value = ui::ParseInteger(text);
    const std::optional<std::int32_t> leading = ReferenceInt32(whole);
    // A reading may stop at a limit of at least kShortText characters.
    if (value && value != leading && value != ReferenceInt32(whole.substr(0, kShortText))) {
        Report("ParseInteger(" + Show(text) + ") is " + Show(value) + ", strtoll reads " + Show(leading));
    }
    if (text.size() <= kShortText && leading && !value) {
        std::size_t i = 0;
        while (i < whole.size() && IsCBlank(whole[i])) {
            ++i;
        }
        if (i < whole.size() && (whole[i] == '+' || whole[i] == '-')) {
            ++i;
        }
        while (i < whole.size() && whole[i] >= '0' && whole[i] <= '9') {
            ++i;
        }
        while (i < whole.size() && IsCBlank(whole[i])) {
            ++i;
        }
        if (i == whole.size()) {
            Report("ParseInteger(" + Show(text) + ") does not read the integer " + Show(leading));
        }
    }
    if (value && ui::ParseInteger(ui::FormatInteger(*value)) != value) {
        Report("ParseInteger(FormatInteger(" + std::to_string(*value) + ")) differs");
    }
}

void CheckDigits(std::string_view text)
{
    std::optional<std::int32_t> expected;
    if (!text.empty() && AllDigits(text)) {
        expected = ReferenceInt32(std::string(text));
    }
    const std::optional<std::int32_t> value = cli::ParseDigits(text);
    if (value != expected) {
        Report("ParseDigits(" + Show(text) + ") is " + Show(value) + ", expected " + Show(expected));
    }

    std::string_view unsigned_ = text;
    if (!unsigned_.empty() && (unsigned_.front() == '+' || unsigned_.front() == '-')) {
        unsigned_.remove_prefix(1);
    }
    std::optional<std::int32_t> expectedSigned;
    if (!unsigned_.empty() && AllDigits(unsigned_)) {
        expectedSigned = ReferenceInt32(std::string(text));
    }
    const std::optional<std::int32_t> signed_ = cli::ParseSignedInt32(text);
    if (signed_ != expectedSigned) {
        Report("ParseSignedInt32(" + Show(text) + ") is " + Show(signed_) + ", expected " + Show(expectedSigned));
    }
    const std::optional<std::int32_t> language = cli::ParseLanguage(text);
    if (text != "fr" && text != "es" && text != "en" && language != signed_) {
        Report("ParseLanguage(" + Show(text) + ") is " + Show(language) + ", not the integer " + Show(signed_));
    }
}

} // namespace

void FuzzTextConversions(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckNumber(text, static_cast<int>(size % 20));
    CheckInteger(text);
    CheckDigits(text);
}

} // namespace dornavo::fuzz
