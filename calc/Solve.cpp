/*
 * Finds the value of one continuous input at which a count result of a group reaches a target.
 * Solve checks the request, calculates the base settings once on a probe session, and, for an
 * effect, narrows the input's accepted range to the side of the no-effect value where the current
 * value lies. It then finds a starting value that computes, and Edge pushes from it to the
 * farthest value that computes in each direction. The span between the edges is sampled for
 * monotony, and bisection then brackets the target. Each trial goes through Search, which restores
 * the saved base state, types the value, presses the group and counts the calculations.
 */
#include "calc/Solve.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <vector>

#include "calc/NumberText.h"
#include "ui/core/TextConversions.h"

namespace dornavo::calc {

namespace {

using Reason = CalcError::Reason;

[[noreturn]] void Refuse(Reason reason, std::vector<std::string> arguments, const std::string& message)
{
    throw CalcError(CalcError::Kind::Refused, reason, std::move(arguments), message);
}

// Bisection for the answer stops once the bracket's ends agree to one part in a million.
constexpr double kRelativeTolerance = 1e-6;
// The search for the last value that computes, towards a bound where the
// calculation stops, ends closer than this (relative).
constexpr double kEdgeTolerance = 1e-7;
constexpr int kEdgeSteps = 64;
// Outward steps towards an infinite bound: 2^k times the scale, k < 50.
constexpr int kOutwardSteps = 50;
// Points checked between the ends for monotony.
constexpr int kMonotonySamples = 32;

// Search holds its own PageSession, so the probe in Solve is left as it is. Every Evaluate
// restores m_start, the state right after the base settings, before typing, so no trial depends on
// the ones before it.
class Search {
public:
    Search(const Calculation& base, const pages::PageEntry& entry, const ui::PageGroup& group, std::string input,
           std::string result, const std::optional<Adjustment>& adjustment, bool adjusted)
        : m_session(entry), m_group(group), m_input(std::move(input)), m_result(std::move(result)),
          m_adjustment(adjustment), m_adjusted(adjusted)
    {
        // The base settings are typed once; each value starts again from the
        // state they leave.
        for (const Setting& setting : base.settings) {
            m_session.Apply(setting);
        }
        m_start = m_session.Save();
    }

    SolvePoint Evaluate(const std::string& text)
    {
        ++m_count;
        m_session.Restore(m_start);
        m_session.Apply({m_input, text});
        SolvePoint point{text, m_session.Press(m_group), std::nullopt};
        // When the named result gives no count, point.result stays empty, which every caller reads
        // as a calculation that stopped.
        if (const auto count = CountOf(point.outcome, m_result)) {
            if (!m_adjusted) {
                point.result = static_cast<double>(*count);
            } else {
                // For an adjusted target, the value is the adjusted count of the same name
                // instead. If none is found, or it has no count, the result stays empty.
                for (const AdjustedResult& adjusted : AdjustResults(point.outcome, m_group, *m_adjustment)) {
                    if (adjusted.name == m_result && adjusted.count) {
                        point.result = static_cast<double>(*adjusted.count);
                    }
                }
            }
        }
        return point;
    }
    // A value beyond the doubles would not be read by the page, which would
    // then compute with the value before it: it counts as stopped.
    SolvePoint At(double x) { return std::isfinite(x) ? Evaluate(NumberText(x)) : SolvePoint{NumberText(x), {}, {}}; }
    int Count() const { return m_count; }

private:
    PageSession m_session;
    PageSession::SavedState m_start;
    // The group and the adjustment are held by reference, so they must outlive the Search.
    const ui::PageGroup& m_group;
    std::string m_input;
    std::string m_result;
    const std::optional<Adjustment>& m_adjustment;
    bool m_adjusted;
    int m_count = 0;
};

bool Close(double a, double b, double relative)
{
    // The difference is measured against the larger magnitude: 1000000 and 1000001 are close at
    // 1e-6. The absolute floor of 1e-300 lets values at or next to zero count as close, where the
    // relative test alone fails.
    return std::fabs(a - b) <= relative * std::fmax(std::fabs(a), std::fabs(b)) || std::fabs(a - b) < 1e-300;
}

// The middle of two values on the search's scale: geometric between positive
// values far apart, arithmetic otherwise.
double Middle(double a, double b, bool logScale)
{
    // For example, 1 and 10000 give 100 rather than 5000.5, halving the ratio rather than the gap.
    // Taking the roots one by one keeps a × b from overflowing.
    if (logScale && a > 0 && b > 0) {
        return std::sqrt(a) * std::sqrt(b);
    }
    return a + (b - a) / 2;
}

// From a value that computes towards a bound: the farthest value that
// computes, with its calculation.
SolvePoint Edge(Search& search, double inside, const SolvePoint& insidePoint, const ui::AcceptedRange& range,
                bool upwards)
{
    const double bound = upwards ? range.high : range.low;
    const bool included = upwards ? range.highIncluded : range.lowIncluded;
    double good = inside;
    SolvePoint goodPoint = insidePoint;
    double bad = bound;
    if (std::isfinite(bound)) {
        // An included finite bound is tried first, and if it computes it is the edge itself. An
        // excluded bound, or one that stops, becomes the bad end of the halving below.
        if (included) {
            SolvePoint end = search.At(bound);
            if (end.result) {
                return end;
            }
        }
    } else {
        // Outwards by doubling steps until the calculation stops or the steps
        // run out.
        const double scale = std::fmax(std::fabs(inside), 1.0);
        bool stopped = false;
        for (int k = 0; k < kOutwardSteps && !stopped; ++k) {
            // With scale max(|inside|, 1), from an inside value of 3 going upwards the trials are
            // 6, 9, 15, 27 and so on. The last one that computes becomes good, and the first one
            // that stops becomes bad.
            const double x = inside + (upwards ? 1 : -1) * std::ldexp(scale, k);
            SolvePoint point = search.At(x);
            if (point.result) {
                good = x;
                goodPoint = std::move(point);
            } else {
                bad = x;
                stopped = true;
            }
        }
        // If every outward step computes, the farthest one is taken as the edge without halving.
        if (!stopped) {
            return goodPoint;
        }
    }
    for (int i = 0; i < kEdgeSteps && !Close(good, bad, kEdgeTolerance); ++i) {
        const double middle = good + (bad - good) / 2;
        // When the middle rounds onto an end, no double lies between good and bad, so the interval
        // cannot shrink further.
        if (middle == good || middle == bad) {
            break;
        }
        SolvePoint point = search.At(middle);
        if (point.result) {
            good = middle;
            goodPoint = std::move(point);
        } else {
            bad = middle;
        }
    }
    return goodPoint;
}

std::string ResultText(const SolvePoint& point)
{
    return point.result ? NumberText(*point.result) : "stopped";
}

} // namespace

SolveResult Solve(const Calculation& base, const SolveRequest& request, const std::optional<Adjustment>& adjustment)
{
    const pages::PageEntry& entry = FindPage(base.page);
    // The probe is used for the lookups and the base calculation only; Search types its trials
    // into a session of its own.
    PageSession probe(entry);
    const ui::PageGroup& group = probe.Group(base.group);
    const ui::FieldBinding* binding = probe.FindField(request.input);
    const ui::GroupInput* input = binding != nullptr ? group.FindInput(binding->name) : nullptr;
    const std::string where = "group " + std::to_string(group.number) + " on " + PageTitle(entry.number, entry.name);
    if (input == nullptr) {
        Refuse(Reason::NotAnInput, {request.input, std::to_string(group.number)},
               "'" + request.input + "' is not an input of " + where);
    }
    if (input->kind == ui::InputKind::Setting || binding->kind != ui::FieldKind::Number) {
        Refuse(Reason::NotContinuous, {binding->name},
               "cannot solve for " + binding->name + ": it is a choice or a count, not a continuous quantity");
    }
    const ui::GroupResult* result = group.FindResult(request.result);
    if (result == nullptr || !result->count) {
        std::string counts;
        for (const ui::GroupResult& each : group.results) {
            if (each.count) {
                counts += (counts.empty() ? "" : ", ") + each.field;
            }
        }
        Refuse(Reason::NotACount, {request.result}, "'" + request.result + "' is not a count of " + where +
               (counts.empty() ? std::string(": it has none to solve for") : "; its counts are " + counts));
    }
    if (request.adjusted && !adjustment) {
        Refuse(Reason::AdjustedWithoutAdjustment, {},
               "an adjusted target needs --deff, --cluster-size with --icc, or --nonresponse");
    }

    SolveResult solved;
    solved.input = binding->name;
    solved.result = (request.adjusted ? "adjusted." : "") + result->field;
    solved.target = request.target;
    Search search(base, entry, group, binding->name, result->field, adjustment, request.adjusted);

    // The base calculation: where the search starts, and the value of no
    // effect of an effect.
    for (const Setting& setting : base.settings) {
        probe.Apply(setting);
    }
    // The base outcome supplies the input's current value and, when the no-effect value is named
    // by a field, that field's value.
    const Outcome baseOutcome = probe.Press(group);
    const auto valueOf = [&](const std::string& field) -> std::optional<double> {
        const std::string* text = baseOutcome.Field(field);
        return text != nullptr ? ui::ParseNumber(*text) : std::nullopt;
    };
    const std::optional<double> current = valueOf(binding->name);

    ui::AcceptedRange range = input->range;
    if (input->kind == ui::InputKind::Effect) {
        const std::optional<double> noEffect =
            input->noEffectField.empty() ? std::optional<double>(input->noEffectValue) : valueOf(input->noEffectField);
        const std::string noEffectText =
            input->noEffectField.empty() ? NumberText(input->noEffectValue) : input->noEffectField;
        if (!current || !noEffect || *current == *noEffect) {
            Refuse(Reason::NoEffectSide,
                   {binding->name, input->noEffectField.empty() ? NumberText(input->noEffectValue) : std::string(),
                    input->noEffectField},
                   "solving for " + binding->name + " searches on the side of no effect (" + noEffectText +
                   ") where its value lies: give it a value on one side");
        }
        // The range is cut at the no-effect value, excluding it, on the side of the current value.
        // With no effect at 1 and a current value of 1.5, only values above 1 are searched. The
        // cut is skipped when the no-effect value already lies beyond the range on that side.
        if (*current > *noEffect && *noEffect >= range.low) {
            range.low = *noEffect;
            range.lowIncluded = false;
        } else if (*current < *noEffect && *noEffect <= range.high) {
            range.high = *noEffect;
            range.highIncluded = false;
        }
    }

    // A value that computes: the current one, else the middle of the range.
    double start = 0;
    SolvePoint startPoint;
    if (current && range.Contains(*current)) {
        start = *current;
        startPoint = search.At(start);
    }
    if (!startPoint.result) {
        // Otherwise the start is the middle of a finite range, or one unit inside a single finite
        // bound. With both bounds infinite, start keeps its value: 0, or the current value if that
        // was tried.
        if (std::isfinite(range.low) && std::isfinite(range.high)) {
            start = range.low + (range.high - range.low) / 2;
        } else if (std::isfinite(range.low)) {
            start = range.low + 1;
        } else if (std::isfinite(range.high)) {
            start = range.high - 1;
        }
        startPoint = search.At(start);
    }
    // Without one value that computes there is nothing to search from, so low, high and breaking
    // all report that single point.
    if (!startPoint.result) {
        solved.status = SolveStatus::NotComputed;
        solved.message = "the calculation stops at " + binding->name + "=" + startPoint.text +
                         (startPoint.outcome.message.empty() ? std::string() : ": " + startPoint.outcome.message);
        solved.low = solved.high = solved.breaking = startPoint;
        solved.calculations = search.Count();
        return solved;
    }

    solved.low = Edge(search, start, startPoint, range, false);
    solved.high = Edge(search, start, startPoint, range, true);
    // The edges are parsed back from their texts, so the search continues from the values as they
    // were typed into the page.
    double low = *ui::ParseNumber(solved.low.text);
    double high = *ui::ParseNumber(solved.high.text);
    // Logarithmic spacing is used only for a positive span covering more than a factor of 1000, as
    // 0.5 to 10000; it governs both the monotony samples and the bisection's midpoints.
    const bool logScale = low > 0 && high > 1000 * low;
    const double fLow = *solved.low.result;
    const double fHigh = *solved.high.result;
    const std::string span = solved.result + " goes from " + ResultText(solved.low) + " at " + binding->name + "=" +
                             solved.low.text + " to " + ResultText(solved.high) + " at " + binding->name + "=" +
                             solved.high.text;

    // Monotony along the range, at evenly spread points.
    const bool increasing = fLow <= fHigh;
    // The two edges fix the direction. Each sample must lie between the previous result and the
    // far edge's result, so a flat stretch passes, but a turn back or a sample that stops is
    // reported as not monotone.
    double previous = fLow;
    for (int i = 1; i <= kMonotonySamples; ++i) {
        // t runs from 1/33 to 32/33, so all 32 samples fall strictly between the edges.
        const double t = static_cast<double>(i) / (kMonotonySamples + 1);
        const double x = logScale ? std::exp(std::log(low) + t * (std::log(high) - std::log(low)))
                                  : low + t * (high - low);
        const SolvePoint point = search.At(x);
        const double next = fHigh;
        if (!point.result || (increasing ? *point.result < previous || *point.result > next
                                         : *point.result > previous || *point.result < next)) {
            solved.status = SolveStatus::NotMonotone;
            solved.message = solved.result + " is not monotone along " + binding->name + " (at " + binding->name +
                             "=" + point.text + " it is " + ResultText(point) + "); " + span;
            solved.breaking = point;
            solved.calculations = search.Count();
            return solved;
        }
        previous = *point.result;
    }

    const double target = request.target;
    // The answer is the last value whose result stays at or below the target, so a target equal to
    // the larger edge result has no value beyond it and is out of reach.
    if (!(std::min(fLow, fHigh) <= target && target < std::max(fLow, fHigh))) {
        solved.status = SolveStatus::OutOfReach;
        solved.message = "the target " + solved.result + "=" + NumberText(target) + " is out of reach: " + span;
        solved.calculations = search.Count();
        return solved;
    }

    // Bisection: `within` keeps RESULT <= target, `beyond` RESULT > target.
    double within = increasing ? low : high;
    double beyond = increasing ? high : low;
    SolvePoint withinPoint = increasing ? solved.low : solved.high;
    double fWithin = *withinPoint.result;
    double fBeyond = increasing ? fHigh : fLow;
    // Each midpoint must give a result between the bracket's two results. A result outside them,
    // or a stop, means the result turns inside the bracket, and the solve ends as not monotone.
    while (!Close(within, beyond, kRelativeTolerance)) {
        const double middle = Middle(within, beyond, logScale);
        if (middle == within || middle == beyond) {
            break;
        }
        SolvePoint point = search.At(middle);
        if (!point.result || *point.result < std::min(fWithin, fBeyond) || *point.result > std::max(fWithin, fBeyond)) {
            solved.status = SolveStatus::NotMonotone;
            solved.message = solved.result + " is not monotone along " + binding->name + " (at " + binding->name +
                             "=" + point.text + " it is " + ResultText(point) + "); " + span;
            solved.breaking = point;
            solved.calculations = search.Count();
            return solved;
        }
        // A result equal to the target moves the within end, so the answer is the farthest value
        // found that still does not exceed the target.
        if (*point.result <= target) {
            within = middle;
            fWithin = *point.result;
            withinPoint = std::move(point);
        } else {
            beyond = middle;
            fBeyond = *point.result;
        }
    }

    // The shortest text of the answer that stays within the final bracket and
    // within the target.
    solved.answer = withinPoint;
    const double lowEnd = std::min(within, beyond);
    const double highEnd = std::max(within, beyond);
    // Texts of the within value are tried with 6 to 14 significant digits. The first one that
    // parses inside the final bracket and recalculates at or below the target becomes the answer.
    // If none of them does, the full within point stands.
    for (int digits = 6; digits < 15; ++digits) {
        // "%.*g" in every locale.
        char buffer[64];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, within, std::chars_format::general, digits);
        const std::string text(buffer, written.ptr);
        const std::optional<double> value = ui::ParseNumber(text);
        if (!value || *value < lowEnd || *value > highEnd) {
            continue;
        }
        // The text itself is evaluated, so the check uses the value the page reads from that text,
        // not the rounded double.
        SolvePoint point = search.Evaluate(text);
        if (point.result && *point.result <= target) {
            solved.answer = std::move(point);
            break;
        }
    }
    solved.status = SolveStatus::Solved;
    solved.calculations = search.Count();
    return solved;
}

} // namespace dornavo::calc
