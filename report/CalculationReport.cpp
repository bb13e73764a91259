/*
 * Turns a calculation's outcome into a report's input. ReportInputOf copies the fields and
 * warnings and, when a survey design is given, records its figures together with the counts
 * adjusted by calc::AdjustResults. CalculateReportInput first replays the calculation's settings
 * on a fresh page session and presses its group. LanguageOfMessages maps a message language number
 * to a report language.
 */
#include "report/CalculationReport.h"

#include "ui/core/Language.h"

namespace dornavo::report {

ReportInput ReportInputOf(int page, const ui::PageGroup& group, const calc::Outcome& outcome,
                          const std::optional<SurveyDesign>& design)
{
    ReportInput input;
    input.page = page;
    input.group = group.number;
    for (const calc::FieldText& field : outcome.fields) {
        input.fields.emplace_back(field.name, field.text);
    }
    input.warnings = outcome.warnings;
    if (design) {
        Adjustments adjustments;
        adjustments.designEffect = design->adjustment.designEffect;
        adjustments.clusterSize = design->clusterSize;
        adjustments.intraclassCorrelation = design->intraclassCorrelation;
        adjustments.nonResponse = design->adjustment.nonresponse;
        calc::Adjustment adjustment = design->adjustment;
        // An adjustment with no cluster size of its own (zero or less) takes the design's, so the
        // counts are adjusted with the cluster size the report shows.
        if (design->clusterSize && adjustment.clusterSize <= 0) {
            adjustment.clusterSize = *design->clusterSize;
        }
        const std::vector<calc::AdjustedResult> adjusted = calc::AdjustResults(outcome, group, adjustment);
        bool corrected = false;
        for (const calc::AdjustedResult& result : adjusted) {
            // A count the calculation did not give, or beyond what the
            // program holds, has no adjusted count to show.
            if (result.count) {
                adjustments.adjustedCounts.emplace_back(result.name, *result.count);
            }
            if (result.clusters) {
                adjustments.clusters.emplace_back(result.name, *result.clusters);
            }
            if (result.exceedsPopulation) {
                adjustments.aboveThePopulation.push_back(result.name);
            }
            const auto uncorrected = calc::UncorrectedCountOf(outcome, result.name);
            // The population size is reported only when some result's count before the population
            // correction differs from its final count; a result with no uncorrected count never
            // sets this.
            corrected = corrected || (uncorrected && uncorrected != calc::CountOf(outcome, result.name));
        }
        if (corrected) {
            adjustments.populationSize = outcome.populationSize;
        }
        input.adjustments = std::move(adjustments);
    }
    return input;
}

ReportInput CalculateReportInput(const calc::Calculation& calculation, const std::optional<SurveyDesign>& design,
                                 calc::Outcome* outcome)
{
    calc::PageSession session(calc::FindPage(calculation.page));
    const ui::PageGroup& group = session.Group(calculation.group);
    // Settings are applied in their listed order, and all of them before the press, which computes
    // from the page's current fields.
    for (const calc::Setting& setting : calculation.settings) {
        session.Apply(setting);
    }
    const calc::Outcome pressed = session.Press(group);
    // The outcome is copied out only for a caller that passed a pointer.
    if (outcome) {
        *outcome = pressed;
    }
    // The page number is taken from the session, since the calculation names its page as text.
    return ReportInputOf(session.Number(), group, pressed, design);
}

Language LanguageOfMessages(int messageLanguage)
{
    switch (messageLanguage) {
    case ui::Spanish:
        return Language::Spanish;
    case ui::English:
        return Language::English;
    // Any value other than Spanish or English, 0 included, gives French.
    default:
        return Language::French;
    }
}

} // namespace dornavo::report
