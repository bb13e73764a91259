#pragma once
#include <string>

#include "report/Report.h"

// The sentence of a methods paragraph that gives the exact check of the
// calculation (calc/ExactCheck): the test or interval the study will run,
// what it delivers at the sizes given, computed by exact enumeration, and the
// sizes that reach the promise when they fall short of it.
namespace dornavo::report {

// Empty for a group without a check. Throws ReportError for an unknown page.
std::string ExactCheckSentence(const ReportInput& input, Language language);

} // namespace dornavo::report
