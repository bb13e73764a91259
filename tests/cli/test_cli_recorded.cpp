// Today's command lines keep their whole output: standard output, standard
// error and exit status, byte for byte, as recorded in recorded_outputs.txt
// (tests/cli/record_outputs.sh wrote it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/ProgramRunner.h"

namespace dornavo::cli::test {
namespace {

// One recorded command line: a title, the arguments, the expected exit status and the exact bytes
// of standard output and standard error.
struct RecordedCase {
    std::string title;
    std::vector<std::string> args;
    int status = 0;
    std::string out;
    std::string err;
};

// Reads "KEY BYTES\n" then exactly BYTES bytes and the "\n" after them.
bool ReadBlock(std::istream& in, const std::string& key, std::string& block)
{
    std::string line;
    if (!std::getline(in, line) || line.rfind(key + " ", 0) != 0) {
        return false;
    }
    // The size follows "KEY ", so "out 12" reads 12 bytes; a value that is not a number makes
    // std::stoul throw.
    const std::size_t size = std::stoul(line.substr(key.size() + 1));
    // The block is read by count rather than by line, so it may hold newlines.
    block.assign(size, '\0');
    in.read(block.data(), static_cast<std::streamsize>(size));
    // After a short read the stream has failed, so get() does not return '\n' and the block is
    // refused.
    return in.get() == '\n';
}

std::vector<RecordedCase> ReadRecord()
{
    // Binary mode stops newline translation from changing the recorded bytes that the byte counts
    // measure.
    std::ifstream in(DORNAVO_RECORDED_OUTPUTS, std::ios::binary);
    std::vector<RecordedCase> cases;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("=== ", 0) != 0) {
            ADD_FAILURE() << "expected a case title, not: " << line;
            break;
        }
        RecordedCase c;
        c.title = line.substr(4);
        // Argument lines start with 'a', and their first four characters are dropped. peek() stops
        // at the first other line, which must be the status line.
        while (in.peek() == 'a' && std::getline(in, line)) {
            c.args.push_back(line.substr(4));
        }
        if (!std::getline(in, line) || line.rfind("status ", 0) != 0) {
            ADD_FAILURE() << c.title << ": no status";
            break;
        }
        c.status = std::stoi(line.substr(7));
        // Output comes before error, in that fixed order.
        if (!ReadBlock(in, "out", c.out) || !ReadBlock(in, "err", c.err)) {
            ADD_FAILURE() << c.title << ": malformed output blocks";
            break;
        }
        cases.push_back(std::move(c));
    }
    return cases;
}

TEST(CliRecordedOutputs, TodaysCommandLinesPrintExactlyWhatTheyPrinted)
{
    const std::vector<RecordedCase> cases = ReadRecord();
    // Each parse failure breaks out early, and a missing file yields no cases, so a short list
    // would otherwise pass with few checks.
    ASSERT_GE(cases.size(), 50u);
    for (const RecordedCase& c : cases) {
        SCOPED_TRACE(c.title);
        // LC_ALL=C keeps locale-dependent text the same on every machine.
        const ProgramOutcome outcome = RunProgram(c.args, {"LC_ALL=C"});
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.out, c.out);
        EXPECT_EQ(outcome.err, c.err);
    }
}

} // namespace
} // namespace dornavo::cli::test
