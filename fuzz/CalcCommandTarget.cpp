// A whole dornavo-calc command line, run in-process as main() runs it: the
// input's lines are the arguments.
#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CalcArguments.h"
#include "cli/HeadlessRun.h"
#include "cli/JsonText.h"
#include "fuzz/FuzzTargets.h"
#include "ui/core/Language.h"

namespace dornavo::fuzz {
namespace {

constexpr std::size_t kMaxArguments = 64;

std::vector<std::string> SplitArguments(std::string_view input)
{
    std::vector<std::string> args;
    while (!input.empty() && args.size() < kMaxArguments) {
        const std::size_t end = input.find('\n');
        args.emplace_back(input.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        input.remove_prefix(end + 1);
    }
    return args;
}

std::string CommandLine(const std::vector<std::string>& args)
{
    std::string line = "dornavo-calc";
    for (const std::string& arg : args) {
        line += " " + Printable(arg);
    }
    return line;
}

bool Lists(const std::vector<std::string>& args)
{
    for (const std::string& arg : args) {
        if (arg == "--fields" || arg == "--help" || arg == "-h") {
            return true;
        }
    }
    return false;
}

// The output without the texts typed in a setting: the lines NAME=TEXT whose
// TEXT is one of them, and in JSON their quoted strings.
std::string ComputedLines(const std::vector<std::string>& args, const std::string& out)
{
    std::vector<std::string> typed;
    for (const std::string& arg : args) {
        const std::size_t equals = arg.find('=');
        if (arg.rfind("--", 0) != 0 && equals != std::string::npos) {
            typed.push_back(arg.substr(equals + 1));
        }
    }
    std::string kept;
    std::size_t start = 0;
    while (start < out.size()) {
        std::size_t end = out.find('\n', start);
        if (end == std::string::npos) {
            end = out.size();
        }
        const std::string line = out.substr(start, end - start);
        const std::size_t equals = line.find('=');
        const bool asTyped = equals != std::string::npos &&
                             std::find(typed.begin(), typed.end(), line.substr(equals + 1)) != typed.end();
        if (!asTyped) {
            kept += line + '\n';
        }
        start = end + 1;
    }
    // With --json a field is "NAME": "TEXT" on one line: the typed texts are
    // taken out as the JSON writer quotes them, the longest first, so that a
    // short one ("0") cannot cut into a longer one that ends with it.
    std::sort(typed.begin(), typed.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    for (const std::string& text : typed) {
        if (text.empty()) {
            continue;
        }
        const std::string quoted = cli::JsonString(text);
        for (std::size_t at = kept.find(quoted); at != std::string::npos; at = kept.find(quoted, at)) {
            kept.replace(at, quoted.size(), "\"\"");
        }
    }
    return kept;
}

// The first adjusted count of the plain output that is empty while the
// count it adjusts holds a size ("sampleSize1"), else an empty string: an
// adjustment that cannot hold its count refuses it, it never prints nothing.
std::string EmptyAdjustedCount(const std::string& out)
{
    std::map<std::string, std::string> fields;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos) {
            fields[line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
    const std::string prefix = "adjusted.";
    for (const auto& [name, value] : fields) {
        if (name.rfind(prefix, 0) != 0 || !value.empty()) {
            continue;
        }
        std::string result = name.substr(prefix.size());
        if (result.rfind("clusters.", 0) == 0) {
            result = result.substr(9);
        }
        const auto counted = fields.find(result);
        if (counted != fields.end() && !counted->second.empty() &&
            counted->second.find_first_not_of("0123456789") == std::string::npos &&
            counted->second.find_first_not_of('0') != std::string::npos) {
            return name;
        }
    }
    return {};
}

} // namespace

void FuzzCalcCommand(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> args = SplitArguments(std::string_view(reinterpret_cast<const char*>(data), size));
    // A command line that would write a file (--output) or load the PDF
    // writer's Qt module is left out: the fuzzer writes nothing on the disk.
    bool reports = false;
    bool adjustedPlain = false;
    try {
        const cli::CalcRequest request = cli::ParseArguments(args);
        if (request.output || request.report == std::optional<std::string>("pdf")) {
            return;
        }
        reports = request.report.has_value();
        adjustedPlain = request.HasAdjustment() && !request.json && !reports && request.vary.empty();
    } catch (const std::exception&) {
        // A usage error: RunCalc reports it below.
    }
    ui::CurrentLanguage = ui::French;
    std::ostringstream out;
    std::ostringstream err;
    const int status = cli::RunCalc(args, out, err);
    ui::CurrentLanguage = ui::French;

    const std::string what = CommandLine(args);
    switch (status) {
    case cli::kComputed:
        // A calculation shows every field as the page wrote it back: an
        // infinite or undefined value there is a result nobody can use. A
        // field that shows a text exactly as it was typed (the other result
        // field of the confidence-interval page, say) shows the user's words.
        if (!Lists(args) && ShowsNonFinite(ComputedLines(args, out.str()))) {
            Report(what + " computed and shows a value that is not finite:\n" + out.str());
        }
        if (adjustedPlain) {
            const std::string empty = EmptyAdjustedCount(out.str());
            if (!empty.empty()) {
                Report(what + " computed and leaves " + empty + " empty beside its count:\n" + out.str());
            }
        }
        [[fallthrough]];
    case cli::kStopped:
        // A report that a check stopped says why on standard error; every
        // other stop says it in the output.
        if (!err.str().empty() && !(reports && status == cli::kStopped)) {
            Report(what + " ended with status " + std::to_string(status) + " but wrote to standard error:\n" +
                   err.str());
        }
        break;
    case cli::kUsage:
        if (err.str().empty() || !out.str().empty()) {
            Report(what + " is refused (status 2) without a message on standard error only:\nout: " + out.str() +
                   "\nerr: " + err.str());
        }
        break;
    default:
        // 3 is a fault of the program; 4, an output that failed, cannot
        // happen in memory.
        Report(what + " ends with status " + std::to_string(status) + ":\n" + err.str());
    }
}

} // namespace dornavo::fuzz
