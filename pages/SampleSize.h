#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

// Sizes as the pages compute them: the ceiling of a double, held as a 32-bit
// signed integer, and the search for the first size that meets a condition.
namespace dornavo::pages {

// The ceiling of x as a size; none when x is infinite or not a number or its
// ceiling lies outside the 32-bit signed range (where a conversion to int has
// no defined result).
inline std::optional<std::int32_t> CeilingSize(double x)
{
    if (!std::isfinite(x)) {
        return std::nullopt;
    }
    const double c = std::ceil(x);
    if (c < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        c > static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(c);
}

// The first k in [first, last] for which condition(k) holds, or fallback when
// none does, found by the plain scan k = first, first + 1, ... Kept as the
// reference that FirstSatisfying must agree with.
template <typename Condition>
std::int32_t ScanFirstSatisfying(std::int32_t first, std::int32_t last, std::int32_t fallback, Condition condition)
{
    for (std::int32_t k = first; k <= last; ++k) {
        if (condition(k)) {
            return k;
        }
    }
    return fallback;
}

// The same answer as ScanFirstSatisfying for a condition that is monotone in
// k (false up to some k, true from there on), in about 24 evaluations instead
// of up to ten million: if the condition fails at last it fails everywhere,
// and otherwise bisection narrows [first, last] to the first k where it holds.
template <typename Condition>
std::int32_t FirstSatisfying(std::int32_t first, std::int32_t last, std::int32_t fallback, Condition condition)
{
    if (first > last || !condition(last)) {
        return fallback;
    }
    std::int32_t lo = first;
    std::int32_t hi = last; // condition(hi) holds
    while (lo < hi) {
        const std::int32_t mid = lo + (hi - lo) / 2;
        if (condition(mid)) {
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    return lo;
}

} // namespace dornavo::pages
