#pragma once
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/HeadlessRun.h"
#include "report/Report.h"

namespace dornavo::report::testing {

// Runs a calculation as `dornavo-calc PAGE GROUP SETTINGS...` does (the page
// freshly shown, the settings typed, "Calculer" pressed) and collects every
// field's text and every warning into a report's input.
inline ReportInput Calculate(int page, int group, const std::vector<std::string>& settings)
{
    std::vector<std::string> args{std::to_string(page), std::to_string(group)};
    args.insert(args.end(), settings.begin(), settings.end());
    std::ostringstream out;
    std::ostringstream err;
    const int status = cli::RunCalc(args, out, err);
    if (status != 0 && status != 1) {
        throw std::runtime_error("calculation refused: " + err.str());
    }
    ReportInput input;
    input.page = page;
    input.group = group;
    std::istringstream lines(out.str());
    std::string line;
    const std::string warning = "warning: ";
    while (std::getline(lines, line)) {
        if (line.rfind(warning, 0) == 0) {
            input.warnings.push_back(line.substr(warning.size()));
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos) {
            input.fields.emplace_back(line.substr(0, equals), line.substr(equals + 1));
        }
    }
    return input;
}

} // namespace dornavo::report::testing
