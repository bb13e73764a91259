/*
 * Turns option texts into numbers with std::from_chars, which reads the "C" notation whatever the
 * locale, and writes a double back through the UI's number formatting. Each parser accepts a text
 * only when from_chars consumes all of it, so a partial read or trailing characters give nullopt.
 */
#include "calc/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "ui/core/TextConversions.h"

namespace dornavo::calc {

std::optional<double> ParseFiniteNumber(std::string_view text)
{
    // from_chars for doubles takes no leading '+', so one is dropped here; a '-' right after it is
    // refused, so "+-1" never reads as -1.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    if (text.empty()) {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A value beyond the doubles, as in "1e999", reports an error, and isfinite also turns away
    // "inf" and "nan", which from_chars would otherwise read.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int64_t> ParseInt64(std::string_view text)
{
    if (text.empty()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int32_t> ParseDigits(std::string_view text)
{
    // Checking the digits first keeps out any sign, including the '-' that from_chars would
    // accept.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    // from_chars reports a value beyond 32 bits as out of range, never wraps.
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::string NumberText(double value)
{
    return ui::FormatNumber(value);
}

} // namespace dornavo::calc
