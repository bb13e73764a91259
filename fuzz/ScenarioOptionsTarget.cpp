// The options of the calculation layer that a user or a script writes as
// text: the ranges of a scenario (FROM:TO:STEP), a variation NAME=VALUES of a
// group's input, run as a scenario when it is small, and a solve request
// (an input, a count, a target). The first byte chooses which, the next ones
// the page, the group and the fields; the rest, line by line, are the texts.
//
// Checks: a range's values are FROM + i × STEP, at most the limit, none past
// TO by a whole step; a scenario has one row per value; a computed point
// shows no infinite or undefined result; nothing fails but by a CalcError
// (the refusal the front ends turn into a message).
#include <cmath>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "calc/Calculation.h"
#include "calc/NumberText.h"
#include "calc/Scenario.h"
#include "calc/Solve.h"
#include "fuzz/FuzzTargets.h"
#include "pages/PageRegistry.h"

namespace dornavo::fuzz {
namespace {

// Points of a scenario that is run whole: enough to show the rows, few
// enough to keep each input fast.
constexpr std::size_t kMaxRunPoints = 16;

std::vector<std::string> Lines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string LineOr(const std::vector<std::string>& lines, std::size_t index)
{
    return index < lines.size() ? lines[index] : std::string();
}

void CheckRange(const std::vector<std::string>& lines)
{
    const auto from = calc::ParseFiniteNumber(LineOr(lines, 0));
    const auto to = calc::ParseFiniteNumber(LineOr(lines, 1));
    const auto step = calc::ParseFiniteNumber(LineOr(lines, 2));
    if (!from || !to || !step) {
        return;
    }
    const std::string what = "RangeValues(" + Printable(LineOr(lines, 0)) + ", " + Printable(LineOr(lines, 1)) +
                             ", " + Printable(LineOr(lines, 2)) + ")";
    std::vector<double> values;
    try {
        values = calc::RangeValues(*from, *to, *step);
    } catch (const calc::CalcError&) {
        return;
    }
    if (values.empty() || values.size() > calc::kMaxScenarioPoints) {
        Report(what + " gives " + std::to_string(values.size()) + " values");
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double expected = *from + static_cast<double>(i) * *step;
        if (!(values[i] == expected) && !(std::isnan(values[i]) && std::isnan(expected))) {
            Report(what + ": value " + std::to_string(i) + " is not FROM + i x STEP");
        }
        if (!std::isfinite(values[i])) {
            Report(what + ": value " + std::to_string(i) + " is not finite");
        }
    }
    const double last = values.back();
    const double beyond = *step > 0 ? last - *to : *to - last;
    if (beyond >= std::fabs(*step)) {
        Report(what + ": the last value passes TO by a whole step");
    }
}

void CheckOutcome(const std::string& what, const calc::Outcome& outcome)
{
    if (!outcome.Computed()) {
        return;
    }
    for (const calc::FieldText& result : outcome.results) {
        if (ShowsNonFinite(result.text)) {
            Report(what + ": computed, and " + result.name + " shows " + Printable(result.text));
        }
    }
}

void CheckVariation(const pages::PageEntry& entry, const ui::PageGroup& group, const std::string& name,
                    const std::string& valuesText)
{
    const calc::Calculation base{std::to_string(entry.number), group.number, {}};
    const std::string what = "page " + std::to_string(entry.number) + " group " + std::to_string(group.number) +
                             " --vary " + Printable(name + "=" + valuesText);
    calc::Variation variation;
    try {
        calc::PageSession session(entry);
        variation = calc::ParseVariation(name + "=" + valuesText, session, group);
    } catch (const calc::CalcError&) {
        return;
    }
    if (variation.texts.empty() || variation.texts.size() > calc::kMaxScenarioPoints) {
        Report(what + " gives " + std::to_string(variation.texts.size()) + " values");
    }
    if (variation.texts.size() > kMaxRunPoints) {
        return;
    }
    std::vector<calc::ScenarioPoint> points;
    try {
        points = calc::RunScenario(base, {variation});
    } catch (const calc::CalcError&) {
        return;
    }
    if (points.size() != variation.texts.size()) {
        Report(what + ": " + std::to_string(points.size()) + " rows for " + std::to_string(variation.texts.size()) +
               " values");
    }
    for (const calc::ScenarioPoint& point : points) {
        CheckOutcome(what, point.outcome);
    }
}

void CheckSolve(const pages::PageEntry& entry, const ui::PageGroup& group, const std::string& input,
                const std::string& result, bool adjusted, const std::string& targetText)
{
    const auto target = calc::ParseFiniteNumber(targetText);
    if (!target) {
        return;
    }
    const calc::Calculation base{std::to_string(entry.number), group.number, {}};
    const std::string what = "page " + std::to_string(entry.number) + " group " + std::to_string(group.number) +
                             " --solve " + input + " --target " + (adjusted ? "adjusted." : "") + result + "=" +
                             Printable(targetText);
    std::optional<calc::Adjustment> adjustment;
    if (adjusted) {
        adjustment = calc::Adjustment{};
        adjustment->designEffect = 2;
        adjustment->nonresponse = 0.1;
    }
    calc::SolveResult solved;
    try {
        solved = calc::Solve(base, calc::SolveRequest{input, result, adjusted, *target}, adjustment);
    } catch (const calc::CalcError&) {
        return;
    }
    if (solved.status == calc::SolveStatus::Solved) {
        CheckOutcome(what, solved.answer.outcome);
        if (!solved.answer.result || *solved.answer.result > *target) {
            Report(what + ": solved at " + Printable(solved.answer.text) + ", where the count is above the target");
        }
    }
}

} // namespace

void FuzzScenarioOptions(const std::uint8_t* data, std::size_t size)
{
    if (size < 4) {
        return;
    }
    const auto& pages = pages::CalculatorPages();
    const std::vector<std::string> lines =
        Lines(std::string_view(reinterpret_cast<const char*>(data + 4), size - 4));
    const unsigned mode = data[0] % 3;
    try {
        if (mode == 0) {
            CheckRange(lines);
            return;
        }
        const pages::PageEntry& entry = pages[data[1] % pages.size()];
        calc::PageSession session(entry, false);
        const std::vector<ui::PageGroup>& groups = session.Page().Groups();
        if (groups.empty()) {
            return;
        }
        const ui::PageGroup& group = groups[data[2] % groups.size()];
        if (group.inputs.empty()) {
            return;
        }
        const std::string& input = group.inputs[data[3] % group.inputs.size()].field;
        if (mode == 1) {
            CheckVariation(entry, group, input, LineOr(lines, 0));
            return;
        }
        std::vector<std::string> counts;
        for (const ui::GroupResult& result : group.results) {
            if (result.count) {
                counts.push_back(result.field);
            }
        }
        if (counts.empty()) {
            return;
        }
        const std::string& result = counts[(data[3] >> 4) % counts.size()];
        CheckSolve(entry, group, input, result, (data[2] & 0x80) != 0, LineOr(lines, 0));
    } catch (const Finding&) {
        throw;
    } catch (const std::exception& error) {
        Report(std::string("scenario options end in an internal error: ") + error.what());
    }
}

} // namespace dornavo::fuzz
