#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "cli/CalcArguments.h"

namespace dornavo::cli {

// Runs a whole command line: writes the output to `out` and the messages to
// `err`, and returns the exit status. Never exits the process, so that tests
// and fuzzers can call it in-process.
int RunCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

std::string UsageText();

} // namespace dornavo::cli
