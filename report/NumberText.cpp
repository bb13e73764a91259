/*
 * Writes numbers the way prose does in French, Spanish and English. PlainDigits turns a finite
 * double into C-locale digits with up to six significant digits and no exponent, and Localized
 * then groups the integer digits and swaps the decimal mark for the language. Percentages multiply
 * by 100 first, and ProsePercentagePoints picks the unit's grammatical number from the written
 * text.
 */
#include "report/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "ui/core/TextConversions.h"

namespace dornavo::report {

namespace {

// True for French and Spanish, which share the decimal comma and narrow-space grouping.
bool Latin(Language language)
{
    return language != Language::English;
}

// The C-locale digits of a finite value: six significant digits, no exponent,
// no trailing zeros after the point.
std::string PlainDigits(double value)
{
    char buffer[512];
    const ui::CLocaleScope cLocale;
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    std::string text = buffer;
    if (text.find('e') != std::string::npos) {
        // Too large or too small for %g without an exponent: fixed notation
        // with enough decimals for six significant digits.
        const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
        // For 1e-7, %.6g gives "1e-07": magnitude -7 asks for 12 decimals, "0.000000100000",
        // trimmed below to "0.0000001". Values of magnitude zero or more get no decimals.
        const int decimals = magnitude < 0 ? std::min(60, 5 - magnitude) : 0;
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
        text = buffer;
    }
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') {
            text.pop_back();
        }
        if (!text.empty() && text.back() == '.') {
            text.pop_back();
        }
    }
    // -0.0, or a negative value too small for 60 decimals, would otherwise read "-0".
    if (text == "-0") {
        text = "0";
    }
    return text;
}

// C-locale digits ("-12345.67") in the language's convention.
std::string Localized(const std::string& digits, Language language)
{
    std::size_t start = digits.empty() || digits[0] != '-' ? 0 : 1;
    const std::size_t point = digits.find('.');
    const std::size_t end = point == std::string::npos ? digits.size() : point;
    std::string integer = digits.substr(start, end - start);
    const std::string separator = Latin(language) ? kNarrowNoBreakSpace : ",";
    std::string grouped;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        // A separator precedes each digit that has a multiple of three digits after it: "12345"
        // becomes "12,345" in English or "12 345" with a narrow no-break space.
        if (i > 0 && (integer.size() - i) % 3 == 0) {
            grouped += separator;
        }
        grouped += integer[i];
    }
    std::string text = (start == 1 ? "-" : "") + grouped;
    if (point != std::string::npos) {
        text += Latin(language) ? "," : ".";
        text += digits.substr(point + 1);
    }
    return text;
}

} // namespace

std::string ProseNumber(double value, Language language)
{
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : (value > 0 ? "∞" : "-∞");
    }
    return Localized(PlainDigits(value), language);
}

std::string ProseDecimalText(const std::string& digits, Language language)
{
    return Localized(digits, language);
}

std::string ProseInteger(std::int64_t value, Language language)
{
    return Localized(std::to_string(value), language);
}

std::string ProsePercent(double fraction, Language language)
{
    // The no-break space keeps "30 %" from wrapping apart.
    return ProsePoints(fraction, language) + (Latin(language) ? kNoBreakSpace : "") + "%";
}

std::string ProsePoints(double fraction, Language language)
{
    return ProseNumber(fraction * 100, language);
}

std::string ProsePercentagePoints(double fraction, Language language)
{
    const std::string number = ProsePoints(fraction, language);
    const double points = std::fabs(fraction * 100);
    const std::string magnitude = number.rfind('-', 0) == 0 ? number.substr(1) : number;
    // Judged on the written text: in English 0.0100000001 writes "1" and is singular; in French
    // 0.01999999 writes "2" and is plural even though points is below 2.
    const bool singular = language == Language::French
                              ? points < 2 && magnitude != ProseNumber(2, language)
                              : magnitude == ProseNumber(1, language);
    switch (language) {
    case Language::French:
        return number + (singular ? " point de pourcentage" : " points de pourcentage");
    case Language::Spanish:
        return number + (singular ? " punto porcentual" : " puntos porcentuales");
    default:
        return number + (singular ? " percentage point" : " percentage points");
    }
}

} // namespace dornavo::report
