#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers given to the calculation layer as option values (ranges, targets,
// design effects): the whole text must be the number, in the "C" notation,
// whatever the locale.
namespace dornavo::calc {

// An optional sign, digits with "." as the decimal point, an optional
// exponent, and nothing else; finite only ("inf", "nan", "1e999", "0,5", " 1"
// are not numbers here).
std::optional<double> ParseFiniteNumber(std::string_view text);

// Decimal digits only, within 32 bits: a page number, a control id, a radio
// index.
std::optional<std::int32_t> ParseDigits(std::string_view text);

// An optional "-" and decimal digits within 64 bits, nothing else.
std::optional<std::int64_t> ParseInt64(std::string_view text);

// "%.*g": the shortest of 15 significant digits, as the pages show numbers.
std::string NumberText(double value);

} // namespace dornavo::calc
