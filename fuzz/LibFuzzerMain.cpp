// One libFuzzer program per target; DORNAVO_FUZZ_TARGET names it. A Finding
// aborts, so that libFuzzer reports it and keeps the input as crash-*.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzz/FuzzTargets.h"

namespace {

dornavo::fuzz::Entry FindEntry()
{
    for (const dornavo::fuzz::Target& target : dornavo::fuzz::Targets()) {
        if (std::strcmp(target.name, DORNAVO_FUZZ_TARGET) == 0) {
            return target.run;
        }
    }
    std::fprintf(stderr, "no fuzz target named %s\n", DORNAVO_FUZZ_TARGET);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const dornavo::fuzz::Entry entry = FindEntry();
    try {
        entry(data, size);
    } catch (const dornavo::fuzz::Finding& finding) {
        std::fprintf(stderr, "FINDING (%s): %s\n", DORNAVO_FUZZ_TARGET, finding.what.c_str());
        std::abort();
    }
    return 0;
}
