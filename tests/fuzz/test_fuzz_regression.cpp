// Every file of fuzz/corpus/<target>/ (the seeds) and fuzz/regression/<target>/
// (each input that once found a fault) run through its fuzz target: none may
// end in a finding, a crash or a sanitizer report.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fuzz/FuzzTargets.h"

namespace {

namespace fs = std::filesystem;
using dornavo::fuzz::Finding;
using dornavo::fuzz::Target;

std::vector<fs::path> Inputs(const std::string& folder, const std::string& target)
{
    std::vector<fs::path> files;
    const fs::path dir = fs::path(DORNAVO_FUZZ_DIR) / folder / target;
    if (fs::is_directory(dir)) {
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string Contents(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs each file; a finding fails the test with the file's name and what was
// seen, and the other files still run.
void RunAll(const Target& target, const std::vector<fs::path>& files)
{
    for (const fs::path& file : files) {
        const std::string data = Contents(file);
        try {
            target.run(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
        } catch (const Finding& finding) {
            ADD_FAILURE() << file.string() << ":\n" << finding.what;
        }
    }
}

} // namespace

namespace dornavo::fuzz {
void PrintTo(const Target& target, std::ostream* out)
{
    *out << target.name;
}
} // namespace dornavo::fuzz

namespace {

class FuzzInputs : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzInputs, SeedsRunClean)
{
    const auto files = Inputs("corpus", GetParam().name);
    EXPECT_FALSE(files.empty()) << "no seed corpus for " << GetParam().name;
    RunAll(GetParam(), files);
}

TEST_P(FuzzInputs, InputsThatFoundFaultsRunClean)
{
    RunAll(GetParam(), Inputs("regression", GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzInputs, ::testing::ValuesIn(dornavo::fuzz::Targets()),
                         [](const ::testing::TestParamInfo<Target>& info) { return std::string(info.param.name); });

// The checks themselves: a non-finite value is told from words that only
// begin like one.
TEST(FuzzChecks, NonFiniteValuesAreToldFromWords)
{
    for (const char* shown : {"inf", "-inf", "nan", "-nan", "NaN", "nan(0x8)", "1.#INF", "1.#IND", "Infinity",
                              "0.000000 \xc2\xb1 inf : [-inf - inf]", "x=inf"}) {
        EXPECT_TRUE(dornavo::fuzz::ShowsNonFinite(shown)) << shown;
    }
    for (const char* shown : {"", "0.5", "1e+308", "borne inférieure", "Infini?", "nano", "Erreur : info",
                              "[0.1 - 0.2]", "infected"}) {
        EXPECT_FALSE(dornavo::fuzz::ShowsNonFinite(shown)) << shown;
    }
}

} // namespace
