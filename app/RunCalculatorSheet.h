#pragma once
#include <functional>

namespace dornavo::app {

// Ends the process at once with a status, running no clean-up.
[[noreturn]] void ImmediateExit(int status);

// Builds the pages (each with its defaults) and the sheet, runs the sheet
// until it closes by any of its three ways, then runs the closing dialog and
// ends the process with status 0 through endProcess.
void RunCalculatorSheet(const std::function<void(int)>& endProcess = ImmediateExit);

// The application identity: title "Dornavo!" and the profile location
// "Dornavo!-TJ/KVL", registered and never used.
void RegisterApplicationIdentity();

} // namespace dornavo::app
