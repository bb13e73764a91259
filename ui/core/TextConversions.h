#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <locale.h>

// Conversions between the members of a page and the texts of its controls.
// They behave as the C library's formatted conversions in the "C" locale,
// whatever the process locale is: "." is always the decimal point.
namespace dornavo::ui {

// "%.*g" with 15 significant digits: 0.05 -> "0.05", 0.00001 -> "1e-05",
// 1e20 -> "1e+20".
std::string FormatNumber(double value);

// "%d".
std::string FormatInteger(std::int32_t value);

// "%.*f": FormatFixed(x, 6) is "%f", FormatFixed(x, 5) is "%.5f".
std::string FormatFixed(double value, int decimals);

// Which decimal separators a number's text may use: the point always, and
// in the French and Spanish interface the comma as well.
enum class DecimalMark {
    Point,
    PointOrComma,
};

// The whole text, read as "%lf" reads a decimal number: an optional sign,
// digits with "." as the decimal point, an optional exponent, with blanks
// allowed before and after ("1e-3", ".5", "5." and " 12 " are numbers). Empty
// when anything else is left over ("0,3", "12abc", "0.3.5", "5%", "1e"): a
// text read only in part would give a number the user never typed, such as 0
// for "0,3". Empty also for a hexadecimal number ("0x1p-3", "0x10"): numbers
// are decimal; when the number is infinite or not a number ("inf", "nan",
// "1e999"): such a value would pass every range check of the pages and give
// believable but wrong sizes; and when the number itself, without its blanks,
// is longer than kNumberTextLimit characters.
// With DecimalMark::PointOrComma a text that holds no point may use one comma
// as its decimal separator ("0,3" is 0.3); a text with both a point and a
// comma, or more than one comma, is no number ("1,000.5", "1,2,3").
std::optional<double> ParseNumber(std::string_view text, DecimalMark mark = DecimalMark::Point);

// True when a text that ParseNumber refused with DecimalMark::Point holds a
// comma: the user wrote a decimal comma where a point is needed.
bool HasDecimalComma(std::string_view text);

// The whole text, read as "%d" reads an integer: an optional sign and decimal
// digits, with blanks allowed before and after. Empty when anything else is
// left over ("12.7", "12abc", "1e3"), and when the digits exceed the 32-bit
// range, where "%d" itself has no defined result.
std::optional<std::int32_t> ParseInteger(std::string_view text);

inline constexpr std::size_t kNumberTextLimit = 399;

// The "C" locale for the calling thread while it lives (uselocale is per
// thread: the process locale and other threads are untouched), for the C
// library's own conversions (snprintf, strtod) wherever numbers are written
// or read for a program's texts: a French process locale would otherwise
// write "0,3" and read "0.3" as 0.
class CLocaleScope {
public:
    CLocaleScope();
    ~CLocaleScope();
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t m_previous;
};

} // namespace dornavo::ui
