#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// "%lf" on at most the first 399 characters: leading blanks, an optional
// sign, digits with "." as the decimal point, an optional exponent; whatever
// follows the number is ignored ("0,05" reads as 0, "0.5abc" as 0.5). Empty
// when no number starts the text, and also when the number read is infinite
// or not a number ("inf", "nan", "1e999"): such a value would pass every range
// check of the pages and give believable but wrong sizes.
std::optional<double> ParseNumber(std::string_view text);

// "%d" on at most the first 63 characters: leading blanks, an optional sign
// and decimal digits; whatever follows is ignored ("12.7" reads as 12). Empty
// when no digit starts the text, and also when the digits exceed the 32-bit
// range, where "%d" itself has no defined result.
std::optional<std::int32_t> ParseInteger(std::string_view text);

inline constexpr std::size_t kNumberTextLimit = 399;
inline constexpr std::size_t kIntegerTextLimit = 63;

} // namespace dornavo::ui
