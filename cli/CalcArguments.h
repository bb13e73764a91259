#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dornavo::cli {

// Exit statuses of dornavo-calc.
enum ExitStatus : int {
    kComputed = 0, // the press computed a result
    kStopped = 1,  // a check stopped it (or an error text stands in the result field)
    kUsage = 2,    // the command line asks for something the program or the screen refuses
    kInternal = 3, // a fault of the program itself; never expected
    kOutput = 4,   // the output could not be written (standard output, the file of --output)
};

// A command line that cannot be run; the message says why, for standard error.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// NAME=TEXT, split at the first "=": TEXT may itself hold "=".
struct Setting {
    std::string name;
    std::string text;
};

struct CalcRequest {
    enum class Mode { Help, Calculate, Fields };
    Mode mode = Mode::Calculate;
    std::string page;  // as given: a number or a name
    std::string group; // as given; empty in the other modes
    std::vector<Setting> settings;
    std::int32_t language = 0; // French
    bool json = false;

    // --vary NAME=VALUES, at most two, as given.
    std::vector<std::string> vary;
    // --solve NAME --target RESULT=VALUE; "adjusted." may begin RESULT.
    std::optional<std::string> solve;
    std::optional<std::string> targetResult;
    double targetValue = 0;
    // Survey adjustments, checked: deff >= 1, cluster size >= 1 with an icc
    // in [0, 1], non-response in [0, 1).
    std::optional<double> deff;
    std::optional<double> clusterSize;
    std::optional<double> icc;
    std::optional<double> nonresponse;

    // --report FORMAT: "text", "markdown", "html" or "pdf" (checked: "pdf"
    // only in a build that writes PDF files), and --output FILE.
    std::optional<std::string> report;
    std::optional<std::string> output;

    // --exact on|off: the exact check of the group (stats/ExactPower): shown
    // for one calculation unless off, added to the points of a scenario only
    // when on.
    std::optional<bool> exact;

    bool HasAdjustment() const { return deff || clusterSize || nonresponse; }
};

// Whether this build writes reports as PDF files (a build with Qt).
bool HasPdfReports();

// Splits the arguments (without the program name) into a request; options may
// stand anywhere. Throws UsageError. Pages, groups and fields are resolved
// later, against the page itself.
CalcRequest ParseArguments(const std::vector<std::string>& args);

// Decimal digits only, at least one, within 32 bits: "07" is 7; "", "+7",
// "7 " and "99999999999" are not numbers here.
std::optional<std::int32_t> ParseDigits(std::string_view text);

// An optional sign and decimal digits within 32 bits, nothing else.
std::optional<std::int32_t> ParseSignedInt32(std::string_view text);

// --lang: "fr", "es", "en" or any 32-bit integer as given.
std::optional<std::int32_t> ParseLanguage(std::string_view text);

} // namespace dornavo::cli
