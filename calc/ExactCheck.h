#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/Calculation.h"
#include "calc/Scenario.h"

// The exact check of a computed group: what the test or interval the user
// will run really delivers at the sizes the page gave, found by exact
// enumeration (stats/ExactPower), and the sizes that truly keep the page's
// promise (the power asked, or 1 − α for an estimate).
namespace dornavo::calc {

struct ExactCheck {
    // The test or interval judged, as a key: "binomial" (exact binomial
    // test), "poisson" (exact Poisson test), "fisher" (Fisher's exact test),
    // "conditional-poisson" (exact conditional test of two rates),
    // "rate-events" and "rates-events" (the exact tests of one and of two
    // rates on the follow-up of n events, gamma and beta), "t" (the
    // t-test), "within" (the estimate within ±d of the proportion).
    std::string test;
    double promise = 0;   // the power asked, or 1 − α
    double value = 0;     // the judged figure at the page's sizes
    bool holds = true;    // value ≥ promise − kExactTolerance
    bool exact = true;    // false: the normal approximation, beyond the sizes enumerated
    double errorBound = 0;

    // Every figure computed, in order, with its key: "power", "size" (the
    // real type-I error), "fisherPower", "fisherSize", "chiSquarePower",
    // "chiSquareSize", "within", "waldCoverage".
    struct Figure {
        std::string name;
        double value = 0;
    };
    std::vector<Figure> figures;

    // Each size result of the group: the page's and the smallest that keeps
    // the promise (0: none up to searchBound).
    struct Size {
        std::string field;
        std::int64_t page = 0;
        std::int64_t keeps = 0;
    };
    std::vector<Size> sizes;
    std::int64_t searchBound = 0; // the first size result's search went up to here
};

// The promise is kept when the exact figure falls short of it by at most this.
constexpr double kExactTolerance = 0.005;

// The groups that have a check: proportion 1, 2 and 4, mean 2 and 4,
// case-control 2, cohort 2, incidence 2, 3 and 4.
bool HasExactCheck(int page, int group);

// The check of a computed outcome of that calculation; nothing for a group
// without one or an outcome stopped by a check. Throws CalcError for an
// unknown page.
std::optional<ExactCheck> CheckExactly(const Calculation& calculation, const Outcome& outcome);

// The checks of a scenario's points (CheckExactly of each point's outcome),
// computed on every core of the machine (std::thread, one task per point).
// At most kMaxExactPoints points: a point's check takes up to 50 ms, so the
// cap keeps a scenario within about 25 s on two cores; more throws CalcError.
inline constexpr std::size_t kMaxExactPoints = 1000;
std::vector<std::optional<ExactCheck>> CheckPointsExactly(const Calculation& base, const std::vector<ScenarioPoint>& points);

// "Fisher's exact test" and the like, in English, for the command line.
std::string ExactTestName(const std::string& test);

} // namespace dornavo::calc
