#pragma once
#include <string>
#include <vector>

#include "calc/Calculation.h"
#include "report/CalculationReport.h"
#include "report/Report.h"

namespace dornavo::report::testing {

// Runs a calculation as `dornavo-calc PAGE GROUP SETTINGS...` does (the page
// freshly shown, the NAME=TEXT settings typed, "Calculer" pressed) and gives
// its report's input.
inline ReportInput Calculate(int page, int group, const std::vector<std::string>& settings)
{
    calc::Calculation calculation;
    calculation.page = std::to_string(page);
    calculation.group = group;
    for (const std::string& setting : settings) {
        const std::size_t equals = setting.find('=');
        calculation.settings.push_back({setting.substr(0, equals), setting.substr(equals + 1)});
    }
    return CalculateReportInput(calculation);
}

} // namespace dornavo::report::testing
