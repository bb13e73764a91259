#pragma once
#include <string>
#include <vector>

namespace dornavo::cli::test {

// What one run of the program gave.
struct ProgramOutcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs dornavo-calc with the given arguments, as a script runs it;
// `environment` entries ("NAME=value") replace or add to the test's own
// environment.
ProgramOutcome RunProgram(const std::vector<std::string>& args, const std::vector<std::string>& environment = {});

// Whether `part` stands in `text`.
bool Contains(const std::string& text, const std::string& part);

// A file's whole content, empty when it cannot be read.
std::string ReadFile(const std::string& path);

} // namespace dornavo::cli::test
