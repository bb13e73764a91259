#pragma once
// Helpers for checking the statistical functions against Boost.Math.
//
// Errors are measured in units of machine epsilon (2^-52), relative to the
// reference value, as Boost.Math's own tests report them. The references are
// evaluated in long double (64-bit mantissa) so that their own error is far
// below the tolerances checked here.
//
// Boost's error policies are set to return instead of throwing: grids reach
// arguments whose reference underflows, and those points are skipped; an
// inverse used only to locate a root may stop short of full accuracy.
#define BOOST_MATH_OVERFLOW_ERROR_POLICY ignore_error
#define BOOST_MATH_UNDERFLOW_ERROR_POLICY ignore_error
#define BOOST_MATH_DENORM_ERROR_POLICY ignore_error
#define BOOST_MATH_EVALUATION_ERROR_POLICY ignore_error

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace dornavo::stats::testing {

using Real = long double;

constexpr double kEps = std::numeric_limits<double>::epsilon();

// |value - reference| / |reference| in units of eps; exact agreement is 0.
inline double RelativeErrorEps(double value, Real reference)
{
    if (static_cast<Real>(value) == reference) {
        return 0.0;
    }
    return static_cast<double>(std::fabs(static_cast<Real>(value) - reference) / std::fabs(reference)) / kEps;
}

// n points from lo to hi, evenly spaced in logarithm, both ends included.
inline std::vector<double> LogSpace(double lo, double hi, int n)
{
    std::vector<double> v;
    for (int i = 0; i < n; ++i) {
        v.push_back(lo * std::pow(hi / lo, static_cast<double>(i) / (n - 1)));
    }
    v.back() = hi;
    return v;
}

// The largest ratio error/tolerance met over a grid, and where. A grid test
// asserts once, on the worst case, so a failure names the arguments at fault.
class WorstCase {
public:
    WorstCase() = default;
    explicit WorstCase(const char* unit) : m_unit(unit) {}

    // error and tolerance in the same unit; args describes the point.
    void Record(double error, double tolerance, const std::string& args)
    {
        ++m_points;
        const double ratio = error / tolerance;
        if (!(ratio <= m_ratio)) { // NaN counts as worst
            m_ratio = ratio;
            m_error = error;
            m_tolerance = tolerance;
            m_args = args;
        }
    }
    bool Within() const { return m_ratio <= 1.0; }
    int Points() const { return m_points; }
    double Error() const { return m_error; }
    std::string Report() const
    {
        char text[160];
        std::snprintf(text, sizeof text, "worst over %d points: error %.4g %s against tolerance %.4g %s at ",
                      m_points, m_error, m_unit, m_tolerance, m_unit);
        return text + m_args;
    }

private:
    double m_ratio = 0.0;
    double m_error = 0.0;
    double m_tolerance = 0.0;
    int m_points = 0;
    std::string m_args = "(none)";
    const char* m_unit = "eps";
};

inline std::string Args(double a)
{
    char text[64];
    std::snprintf(text, sizeof text, "(%.17g)", a);
    return text;
}

inline std::string Args(double a, double b)
{
    char text[96];
    std::snprintf(text, sizeof text, "(%.17g, %.17g)", a, b);
    return text;
}

inline std::string Args(double a, double b, double c)
{
    char text[128];
    std::snprintf(text, sizeof text, "(%.17g, %.17g, %.17g)", a, b, c);
    return text;
}

} // namespace dornavo::stats::testing
