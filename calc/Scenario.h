#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "calc/Calculation.h"

// Scenarios: one group calculated over a list or range of values of one or
// two of its inputs, each point a calculation of its own (the base settings,
// then the varied values).
namespace dornavo::calc {

inline constexpr std::size_t kMaxScenarioPoints = 10000;

// FROM:TO:STEP, inclusive: the i-th value is FROM + i × STEP (never a sum
// accumulated step by step), for every i from 0 while the value passes TO by
// less than half a step: TO is included when a point lies within half a step
// of it, as 0.05 in 0.01:0.05:0.01, whose quotient is 3.9999999999999996. STEP is not 0 and points from FROM towards
// TO (negative when TO < FROM). Throws CalcError for a step of 0, a step the
// wrong way, or more than kMaxScenarioPoints values.
std::vector<double> RangeValues(double from, double to, double step);

// One varied input: its field name and the texts typed into it, in order.
struct Variation {
    std::string name;
    std::vector<std::string> texts;
};

// NAME=VALUES for a group of a page: NAME an input of the group (name or
// control id), VALUES a list "a,b,c" of texts or a range FROM:TO:STEP. The
// values of a range are written as the page writes numbers; for a field that
// holds an integer (a count, a radio index, a check box) they must be whole
// numbers within 32 bits. Throws CalcError.
Variation ParseVariation(const std::string& argument, const PageSession& session, const ui::PageGroup& group);

struct ScenarioPoint {
    std::vector<std::string> values; // the texts of the varied inputs, in order
    Outcome outcome;
};

// The points of one or two variations: their grid, the first varying
// slowest. Throws CalcError for more than two variations, one input varied
// twice, more than kMaxScenarioPoints points, or a setting the screen
// refuses.
std::vector<ScenarioPoint> RunScenario(const Calculation& base, const std::vector<Variation>& variations);

} // namespace dornavo::calc
