// dornavo-calc: the calculator pages on the command line, without a screen.
#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include "cli/HeadlessRun.h"

int main(int argc, char** argv)
{
    // The C library's own texts follow the user's locale; numbers never do:
    // they go through the pages' conversions, which always write ".".
    std::setlocale(LC_ALL, "");
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    const int status = dornavo::cli::RunCalc(args, std::cout, std::cerr);
    std::cout.flush();
    return status;
}
