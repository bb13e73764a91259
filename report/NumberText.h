#pragma once
#include <cstdint>
#include <string>

#include "report/Report.h"

// Numbers as prose writes them in each language: a decimal comma and a narrow
// no-break space between thousands in French and Spanish, a decimal point and
// a comma between thousands in English.
namespace dornavo::report {

inline constexpr const char* kNarrowNoBreakSpace = "\u202F";
inline constexpr const char* kNoBreakSpace = "\u00A0";

// Up to six significant digits, never in exponent form.
std::string ProseNumber(double value, Language language);
// A number written in C-locale digits ("-1234.5"), in the language's convention.
std::string ProseDecimalText(const std::string& digits, Language language);
std::string ProseInteger(std::int64_t value, Language language);
// A fraction as a percentage: 0.3 is "30 %" (no-break space) in French and
// Spanish, "30%" in English.
std::string ProsePercent(double fraction, Language language);
// A fraction as a number of percentage points, without a sign: 0.05 is "5".
std::string ProsePoints(double fraction, Language language);
// A fraction as percentage points with their unit, singular or plural as the
// number written: "1 percentage point", "2.5 percentage points"; in French the
// singular goes up to 2 excluded ("1,5 point de pourcentage").
std::string ProsePercentagePoints(double fraction, Language language);

} // namespace dornavo::report
