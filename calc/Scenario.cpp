/*
 * Builds the values of a scenario and runs them. ParseVariation turns a NAME=VALUES argument into
 * the texts typed into one input, using RangeValues for FROM:TO:STEP. RunScenario types the base
 * settings into one PageSession, saves that state, and for each grid point restores it, applies
 * the varied texts and presses the group. Every refusal goes through Refuse, which throws a
 * CalcError of kind Refused, carrying a reason and the arguments that fill its message.
 */
#include "calc/Scenario.h"

#include <cmath>
#include <cstdint>

#include "calc/NumberText.h"
#include "ui/core/TextConversions.h"

namespace dornavo::calc {

namespace {

using Reason = CalcError::Reason;

[[noreturn]] void Refuse(Reason reason, std::vector<std::string> arguments, const std::string& message)
{
    throw CalcError(CalcError::Kind::Refused, reason, std::move(arguments), message);
}

// Integer, radio group and check box fields take integer texts, so range values for them must be
// whole numbers within 32 bits.
bool HoldsInteger(ui::FieldKind kind)
{
    return kind == ui::FieldKind::Integer || kind == ui::FieldKind::RadioGroup || kind == ui::FieldKind::CheckBox;
}

} // namespace

std::vector<double> RangeValues(double from, double to, double step)
{
    if (!std::isfinite(from) || !std::isfinite(to) || !std::isfinite(step)) {
        Refuse(Reason::RangeNotFinite, {}, "a range takes finite numbers");
    }
    if (step == 0) {
        Refuse(Reason::RangeZeroStep, {}, "the step of a range cannot be 0");
    }
    // A negative product means the step leads away from TO. With FROM equal to TO the product is
    // 0, any non-zero step passes, and the range holds one value.
    if ((to - from) * step < 0) {
        Refuse(Reason::RangeWrongWay, {NumberText(from), NumberText(to), NumberText(step)},
               "the step of a range must go from FROM towards TO (negative when TO is below FROM)");
    }
    // The last i whose value passes TO by less than half a step; counted in
    // doubles so that no huge quotient is ever converted to an integer.
    const double steps = std::ceil((to - from) / step + 0.5) - 1;
    // Example: 0:1:0.3 gives the quotient 3.333…, so ceil(3.833…) − 1 = 3 and the values are 0,
    // 0.3, 0.6 and 0.9, since 1.2 would pass 1 by more than half a step. The negated test is true
    // for a NaN as well, and an infinite quotient fails the limit, so the cast below only ever
    // sees a count within bounds.
    if (!(steps >= 0) || steps + 1 > static_cast<double>(kMaxScenarioPoints)) {
        Refuse(Reason::TooManyRangeValues, {std::to_string(kMaxScenarioPoints)},
               "a range gives at most " + std::to_string(kMaxScenarioPoints) + " values");
    }
    const auto count = static_cast<std::size_t>(steps) + 1;
    std::vector<double> values;
    values.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        values.push_back(from + static_cast<double>(i) * step);
    }
    return values;
}

Variation ParseVariation(const std::string& argument, const PageSession& session, const ui::PageGroup& group)
{
    const std::size_t equals = argument.find('=');
    // The name ends at the first '=', so the values may contain '=' themselves. An argument with
    // no '=', or one that starts with it, is refused.
    if (equals == std::string::npos || equals == 0) {
        Refuse(Reason::VariationSyntax, {argument}, "--vary takes NAME=VALUES, not '" + argument + "'");
    }
    const std::string name = argument.substr(0, equals);
    const std::string valuesText = argument.substr(equals + 1);
    // The group is asked with binding->name rather than the typed text, and the variation stores
    // that name, so later steps use one spelling whatever was typed.
    const ui::FieldBinding* binding = session.FindField(name);
    if (binding == nullptr || group.FindInput(binding->name) == nullptr) {
        // The refusal lists the group's inputs, comma separated, so the message shows what would
        // have been accepted.
        std::string inputs;
        for (const ui::GroupInput& input : group.inputs) {
            inputs += (inputs.empty() ? "" : ", ") + input.field;
        }
        Refuse(Reason::NotAnInput, {name, std::to_string(group.number)},
               "'" + name + "' is not an input of group " + std::to_string(group.number) + " on " +
               PageTitle(session.Number(), session.Name()) + "; its inputs are " + inputs);
    }
    if (valuesText.empty()) {
        Refuse(Reason::NoValues, {binding->name}, "--vary " + name + " has no values");
    }

    Variation variation;
    variation.name = binding->name;
    // A text without ':' is a list: it is split on ',' and each item is kept verbatim as a text,
    // whatever the field's kind, with no parsing here.
    if (valuesText.find(':') == std::string::npos) {
        std::size_t start = 0;
        while (true) {
            const std::size_t comma = valuesText.find(',', start);
            const std::string item = valuesText.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            // A leading, trailing or doubled comma leaves an empty item, as in "1,," or "1,", and
            // is refused.
            if (item.empty()) {
                Refuse(Reason::EmptyListItem, {binding->name, valuesText},
                       "--vary " + name + " has an empty value in its list '" + valuesText + "'");
            }
            variation.texts.push_back(item);
            // The limit is checked as each item is added, so an overlong list stops at one item
            // past the limit instead of being split to the end.
            if (variation.texts.size() > kMaxScenarioPoints) {
                Refuse(Reason::TooManyListValues, {std::to_string(kMaxScenarioPoints)},
                       "a list gives at most " + std::to_string(kMaxScenarioPoints) + " values");
            }
            if (comma == std::string::npos) {
                break;
            }
            start = comma + 1;
        }
        return variation;
    }

    // FROM:TO:STEP.
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t colon = valuesText.find(':', start);
        // Every colon-separated part is kept, empty ones included, so "1::2" fails the number
        // check and "1:2:3:4" fails the count of three.
        parts.push_back(valuesText.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
        if (colon == std::string::npos) {
            break;
        }
        start = colon + 1;
    }
    if (parts.size() != 3) {
        Refuse(Reason::RangeSyntax, {binding->name, valuesText},
               "--vary " + name + " takes a list a,b,c or a range FROM:TO:STEP, not '" + valuesText + "'");
    }
    double numbers[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const auto number = ParseFiniteNumber(parts[static_cast<std::size_t>(i)]);
        if (!number) {
            static const char* const kWhat[] = {"FROM", "TO", "STEP"};
            static const char* const kPart[] = {"from", "to", "step"};
            Refuse(Reason::RangeNotANumber, {binding->name, kPart[i], parts[static_cast<std::size_t>(i)]},
                   "--vary " + name + ": " + kWhat[i] + " of the range is not a number: '" +
                   parts[static_cast<std::size_t>(i)] + "'");
        }
        numbers[i] = *number;
    }
    for (double value : RangeValues(numbers[0], numbers[1], numbers[2])) {
        if (HoldsInteger(binding->kind)) {
            // Checked before any conversion: only whole numbers within 32
            // bits become integer texts.
            if (value != std::floor(value) || value < -2147483648.0 || value > 2147483647.0) {
                Refuse(Reason::NotWholeNumber, {binding->name, NumberText(value)},
                       "--vary " + name + " takes whole numbers within 32 bits, not " + NumberText(value));
            }
            variation.texts.push_back(ui::FormatInteger(static_cast<std::int32_t>(value)));
        } else {
            // Other fields get the values as NumberText writes them. For example, 0.1:0.3:0.1
            // gives "0.1", "0.2", "0.3", not the 0.30000000000000004 that 0.1 + 2 × 0.1 yields as
            // a double.
            variation.texts.push_back(NumberText(value));
        }
    }
    return variation;
}

std::vector<ScenarioPoint> RunScenario(const Calculation& base, const std::vector<Variation>& variations)
{
    // The grid is indexed as rows of the first variation and columns of the second, which allows
    // no more than two.
    if (variations.empty() || variations.size() > 2) {
        Refuse(Reason::VariationCount, {}, "a scenario varies one or two inputs");
    }
    if (variations.size() == 2 && variations[0].name == variations[1].name) {
        Refuse(Reason::VariedTwice, {variations[0].name}, "--vary " + variations[0].name + " is given twice");
    }
    std::size_t total = 1;
    for (const Variation& variation : variations) {
        if (variation.texts.empty()) {
            Refuse(Reason::NoValues, {variation.name}, "--vary " + variation.name + " has no values");
        }
        // Both counts are at most the limit, so the product cannot overflow.
        if (variation.texts.size() > kMaxScenarioPoints || total * variation.texts.size() > kMaxScenarioPoints) {
            Refuse(Reason::TooManyPoints, {std::to_string(kMaxScenarioPoints)},
                   "a scenario has at most " + std::to_string(kMaxScenarioPoints) + " points");
        }
        total *= variation.texts.size();
    }

    // The base settings are typed once; each point starts again from the
    // state they leave, as a freshly constructed page would be.
    PageSession session(FindPage(base.page));
    const ui::PageGroup& group = session.Group(base.group);
    for (const Setting& setting : base.settings) {
        session.Apply(setting);
    }
    const PageSession::SavedState start = session.Save();
    std::vector<ScenarioPoint> points;
    points.reserve(total);
    // With two variations, i splits into row i / inner and column i % inner, so the first varies
    // slowest: a,b against x,y,z gives (a,x), (a,y), (a,z), (b,x) and so on. With one variation,
    // inner is 1 and i indexes it directly.
    const std::size_t inner = variations.size() == 2 ? variations[1].texts.size() : 1;
    for (std::size_t i = 0; i < total; ++i) {
        ScenarioPoint point;
        point.values.push_back(variations[0].texts[i / inner]);
        if (variations.size() == 2) {
            point.values.push_back(variations[1].texts[i % inner]);
        }
        // The first point needs no Restore, because nothing has been applied since Save.
        if (i > 0) {
            session.Restore(start);
        }
        // The varied texts go in last, on top of whatever the base settings typed.
        for (std::size_t v = 0; v < variations.size(); ++v) {
            session.Apply({variations[v].name, point.values[v]});
        }
        // The outcome is kept whatever it holds, so a point where the calculation stops still
        // appears among the points.
        point.outcome = session.Press(group);
        points.push_back(std::move(point));
    }
    return points;
}

} // namespace dornavo::calc
