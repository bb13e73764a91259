#pragma once
#include <optional>
#include <string>

#include "calc/Adjustment.h"
#include "calc/Calculation.h"

// Solving for an input: the value of a continuous input of a group at which a
// count of the group crosses a target (the power that 150 cases give, the
// precision that 400 subjects give), found by bisection over the page's own
// calculation within the values the page's checks accept.
namespace dornavo::calc {

struct SolveRequest {
    std::string input;  // the input solved for: name or control id
    std::string result; // a count result of the group
    bool adjusted = false; // the target is the adjusted count ("adjusted.RESULT")
    double target = 0;
};

enum class SolveStatus {
    Solved,
    OutOfReach,  // the target lies outside what the searched range gives
    NotMonotone, // the result is not monotone along the range (or stops inside it)
    NotComputed, // no value of the input computes with the other settings
};

// One end of the searched range, or the answer: the input's text and the
// calculation there.
struct SolvePoint {
    std::string text;
    Outcome outcome;
    std::optional<double> result; // the (adjusted) count, empty when stopped
};

struct SolveResult {
    SolveStatus status = SolveStatus::NotComputed;
    std::string input;  // the field's name
    std::string result; // the result's name, "adjusted." before it when adjusted
    double target = 0;
    // Why the search did not solve; empty when solved.
    std::string message;
    // Solved: the value of the input (at most 1e-6 relative from the crossing,
    // on the side where RESULT <= target) and the calculation there.
    SolvePoint answer;
    // The ends of the searched range, with their results.
    SolvePoint low;
    SolvePoint high;
    // Not monotone: the value between the ends where the result turns back,
    // passes the far end's result, or the calculation stops. Not computed:
    // the value where it stops, as low and high are.
    SolvePoint breaking;
    int calculations = 0; // how many calculations the search ran
};

// Solves. Throws CalcError when the request makes no sense: an unknown page,
// group or field; an input that is no continuous quantity of the group (a
// choice, a list, a count, a population size); a result that is no count of
// the group; an adjusted target without an adjustment; an effect whose value
// is its value of no effect, so that no side can be chosen.
SolveResult Solve(const Calculation& base, const SolveRequest& request,
                  const std::optional<Adjustment>& adjustment = std::nullopt);

} // namespace dornavo::calc
