// dornavo-calc: the calculator pages on the command line, without a screen.
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli/HeadlessRun.h"
#include "cli/OutputFile.h"

int main(int argc, char** argv)
{
    // The C library's own texts follow the user's locale; numbers never do:
    // they go through the pages' conversions, which always write ".".
    std::setlocale(LC_ALL, "");
    std::ios::sync_with_stdio(false);
    dornavo::cli::OccupyClosedStandardDescriptors();
    dornavo::cli::DescriptorBuffer buffer(STDOUT_FILENO);
    std::ostream out(&buffer);
    const std::vector<std::string> args(argv + 1, argv + argc);
    int status = dornavo::cli::RunCalc(args, out, std::cerr);
    // Some file systems report a failed write only when the file is closed.
    if (status != dornavo::cli::kOutput && close(STDOUT_FILENO) != 0 && errno != EINTR) {
        std::cerr << "dornavo-calc: cannot write the standard output: " << std::strerror(errno) << '\n';
        status = dornavo::cli::kOutput;
    }
    return status;
}
