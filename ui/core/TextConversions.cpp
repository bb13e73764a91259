#include "ui/core/TextConversions.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace dornavo::ui {
namespace {

// The "C" locale as a locale object, made once. The conversions switch the
// calling thread to it (uselocale is per thread), so the process locale and
// other threads are never touched.
locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

} // namespace

CLocaleScope::CLocaleScope() : m_previous(uselocale(CLocale())) {}

CLocaleScope::~CLocaleScope()
{
    uselocale(m_previous);
}

namespace {

bool IsBlank(char c)
{
    // isspace() of the "C" locale.
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string FormatWith(const char* format, int precision, double value)
{
    CLocaleScope scope;
    // %.15g needs at most 24 characters; "%.*f" of 1e308 needs 316 plus the
    // decimals, so size the buffer from a first call.
    char small[64];
    const int length = std::snprintf(small, sizeof small, format, precision, value);
    if (length < 0) {
        return {};
    }
    if (static_cast<std::size_t>(length) < sizeof small) {
        return std::string(small, static_cast<std::size_t>(length));
    }
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, precision, value);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

} // namespace

namespace {

// "%.*g" of the "C" locale, by std::to_chars, which is defined to write what
// printf writes there and needs no locale switch.
std::string FormatGeneral(double value, int precision)
{
    char text[64];
    const std::to_chars_result end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, precision);
    return std::string(text, end.ptr);
}

} // namespace

std::string FormatNumber(double value)
{
    // Above the largest double of 15 digits, 15 digits round up beyond the
    // range of doubles: such a text would be refused by the next reading of
    // its own field. Those few values are written with the 17 digits that
    // read back exactly.
    constexpr double kLargestOf15Digits = 1.79769313486231e308;
    return FormatGeneral(value, std::fabs(value) > kLargestOf15Digits && std::isfinite(value) ? 17 : 15);
}

std::string FormatInteger(std::int32_t value)
{
    return std::to_string(value);
}

std::string FormatFixed(double value, int decimals)
{
    return FormatWith("%.*f", decimals, value);
}

bool HasDecimalComma(std::string_view text)
{
    return text.find(',') != std::string_view::npos;
}

std::optional<double> ParseNumber(std::string_view text, DecimalMark mark)
{
    text = TrimBlanks(text);
    if (text.empty() || text.size() > kNumberTextLimit) {
        return std::nullopt;
    }
    if (mark == DecimalMark::PointOrComma) {
        const std::size_t comma = text.find(',');
        if (comma != std::string_view::npos) {
            // One comma and no point: the comma is the decimal separator.
            if (text.find(',', comma + 1) != std::string_view::npos || text.find('.') != std::string_view::npos) {
                return std::nullopt;
            }
            std::string withPoint(text);
            withPoint[comma] = '.';
            return ParseNumber(withPoint, DecimalMark::Point);
        }
    }
    // Hexadecimal numbers, which strtod would read, are no decimal numbers.
    if (text.find_first_of("xX") != std::string_view::npos) {
        return std::nullopt;
    }
    // A plain decimal number, the common case, is read by std::from_chars:
    // correctly rounded as strtod is, so the same value, without a copy or
    // a locale switch. Anything else (a sign "+", "inf", a value out of
    // range) goes to strtod below.
    const char first = text.front();
    if ((first == '-' || first == '.' || (first >= '0' && first <= '9')) &&
        text.find_first_of("xXiInN") == std::string_view::npos) {
        double value = 0.0;
        const std::from_chars_result read = std::from_chars(text.data(), text.data() + text.size(), value);
        if (read.ec == std::errc() && read.ptr == text.data() + text.size()) {
            return value;
        }
    }
    // strtod is the conversion that "%lf" is defined by; unlike sscanf it
    // tells exactly where the number ends. A NUL inside the text ends the
    // number early and so is refused with the rest.
    const std::string number(text);
    char* end = nullptr;
    double value = 0.0;
    {
        CLocaleScope scope;
        value = std::strtod(number.c_str(), &end);
    }
    if (end != number.c_str() + number.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int32_t> ParseInteger(std::string_view text)
{
    text = TrimBlanks(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) {
        return std::nullopt;
    }
    // Accumulate in 64 bits and stop as soon as the magnitude leaves the
    // 32-bit range, so no digit count can overflow.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > kLimit) {
            return std::nullopt;
        }
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

} // namespace dornavo::ui
