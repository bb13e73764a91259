#pragma once
#include <optional>

#include "calc/Adjustment.h"
#include "calc/Calculation.h"
#include "report/Report.h"
#include "ui/core/PageGroup.h"

// A report's input straight from the calculation layer: the one place where
// a calculation's outcome (and its survey adjustments) becomes what a report
// is made of, for the command line, the desktop program and the tests alike.
namespace dornavo::report {

// The survey design of a calculation: the adjustment applied, and when its
// design effect comes from clusters, their size and the intra-cluster
// correlation (shown in the report; the adjustment's design effect is then
// 1 + (size - 1) x icc).
struct SurveyDesign {
    calc::Adjustment adjustment;
    std::optional<double> clusterSize;
    std::optional<double> intraclassCorrelation;
};

// The input of the report of `outcome`, the outcome of pressing `group` of
// page `page`: every field, every warning, and with a design the adjusted
// counts of the group's count results that have one.
ReportInput ReportInputOf(int page, const ui::PageGroup& group, const calc::Outcome& outcome,
                          const std::optional<SurveyDesign>& design = std::nullopt);

// Runs the calculation on a fresh page and gives its report's input, with
// the outcome when `outcome` is not null. Throws calc::CalcError as
// calc::Calculate does.
ReportInput CalculateReportInput(const calc::Calculation& calculation,
                                 const std::optional<SurveyDesign>& design = std::nullopt,
                                 calc::Outcome* outcome = nullptr);

// The language of a report for a message language (ui::CurrentLanguage):
// Spanish for 1, English for 2, French for any other value, as the messages.
Language LanguageOfMessages(int messageLanguage);

} // namespace dornavo::report
