/*
 * Turns the dornavo-calc command line into a CalcRequest. ParseArguments walks the arguments once
 * and takes flags, --lang and the options of kValueOptions wherever they stand. SetOption checks
 * each option's value as it arrives and refuses repeats. The remaining words are collected as
 * positional words, and CheckCombinations then refuses options that cannot go together. Only after
 * that are the positional words read as PAGE, GROUP and NAME=TEXT settings; what they mean on the
 * page is settled later, and every refusal here is a UsageError carrying the message for standard
 * error.
 */
#include "cli/CalcArguments.h"

#include <algorithm>
#include <iterator>

#include "calc/Adjustment.h"
#include "calc/NumberText.h"
#include "report/Report.h"
#include "ui/core/Language.h"

namespace dornavo::cli {

// Decided at build time by DORNAVO_REPORT_PDF; both SetOption and the usage text ask it before
// offering PDF.
bool HasPdfReports()
{
#ifdef DORNAVO_REPORT_PDF
    return true;
#else
    return false;
#endif
}

std::optional<std::int32_t> ParseDigits(std::string_view text)
{
    return calc::ParseDigits(text);
}

// Accepts '-0', '+0' and any run of zeros as 0; a lone sign, an empty text or any other character
// gives nothing. Leading zeros do not count toward the ten digits, so '0002147483647' is
// 2147483647, while '2147483648' is past INT32_MAX and refused.
std::optional<std::int32_t> ParseSignedInt32(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    // Read as a 64-bit magnitude of at most 10 significant digits, so that
    // -2147483648 is accepted and nothing overflows on the way.
    std::size_t first = text.find_first_not_of('0');
    if (first == std::string_view::npos) {
        return 0;
    }
    text.remove_prefix(first);
    if (text.size() > 10) {
        return std::nullopt;
    }
    std::int64_t magnitude = 0;
    for (char c : text) {
        magnitude = magnitude * 10 + (c - '0');
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

// The three codes are matched exactly and case-sensitively, so 'FR' must pass as a signed 32-bit
// integer and fails; '-3' is taken as a language number as given.
std::optional<std::int32_t> ParseLanguage(std::string_view text)
{
    if (text == "fr") {
        return ui::French;
    }
    if (text == "es") {
        return ui::Spanish;
    }
    if (text == "en") {
        return ui::English;
    }
    return ParseSignedInt32(text);
}

namespace {

// A lone '-' is one character long, so it stays a positional word rather than an option.
bool LooksLikeOption(const std::string& arg)
{
    // "-1" is a (wrong) page or group, not an option.
    return arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9');
}

// Shared by '--lang VALUE' and '--lang=VALUE'; a later --lang overwrites an earlier one without
// complaint.
void SetLanguage(CalcRequest& request, std::string_view value)
{
    const auto language = ParseLanguage(value);
    if (!language) {
        throw UsageError("--lang takes fr, es, en or a 32-bit integer, not '" + std::string(value) + "'");
    }
    request.language = *language;
}

// Splits at the first '=', so 'title=a=b' gives name 'title' and text 'a=b'. 'name=' gives an
// empty text, which is allowed, while '=x' has no name and is refused.
Setting ParseSetting(const std::string& arg)
{
    const std::size_t equals = arg.find('=');
    if (equals == std::string::npos) {
        throw UsageError("malformed setting '" + arg + "': expected NAME=TEXT");
    }
    if (equals == 0) {
        throw UsageError("malformed setting '" + arg + "': the NAME before '=' is missing");
    }
    return Setting{arg.substr(0, equals), arg.substr(equals + 1)};
}

// The options that take a value, as "--name VALUE" or "--name=VALUE".
const char* const kValueOptions[] = {"--vary", "--solve", "--target", "--deff", "--icc", "--cluster-size",
                                     "--nonresponse", "--report", "--output", "--exact"};

// A number option's value, checked by `refuse` (empty when accepted).
double AdjustmentValue(const std::string& option, const std::string& value, std::string (*refuse)(double))
{
    // ParseFiniteNumber rejects text that is no finite number before `refuse`, the range check
    // from calc, sees it. A non-empty reason from `refuse` becomes the message after the option
    // and its value.
    const auto number = calc::ParseFiniteNumber(value);
    if (!number) {
        throw UsageError(option + " takes a number, not '" + value + "'");
    }
    const std::string reason = refuse(*number);
    if (!reason.empty()) {
        throw UsageError(option + " " + value + ": " + reason);
    }
    return *number;
}

// Receives the value already parsed and range-checked, because AdjustmentValue is evaluated as its
// argument first. A repeated option with a bad value therefore reports the value's fault, not the
// repeat.
void SetOnce(std::optional<double>& slot, const std::string& option, double value)
{
    if (slot) {
        throw UsageError(option + " is given twice");
    }
    slot = value;
}

// Called only with names taken from kValueOptions, so each branch is one of those options and the
// chain needs no fallback.
void SetOption(CalcRequest& request, const std::string& option, const std::string& value)
{
    if (option == "--vary") {
        // The third --vary is refused, so vary holds one or two entries; their text is checked
        // later, against the page.
        if (request.vary.size() == 2) {
            throw UsageError("--vary is given more than twice: a scenario varies one or two inputs");
        }
        request.vary.push_back(value);
    } else if (option == "--solve") {
        if (request.solve) {
            throw UsageError("--solve is given twice");
        }
        if (value.empty()) {
            throw UsageError("--solve needs the NAME of an input");
        }
        request.solve = value;
    } else if (option == "--target") {
        if (request.targetResult) {
            throw UsageError("--target is given twice");
        }
        // RESULT is everything before the first '=', so 'adjusted.sampleSize1=300' keeps its
        // prefix here and Calculate strips it. An empty RESULT ('=5') or a missing '=' is refused.
        const std::size_t equals = value.find('=');
        if (equals == std::string::npos || equals == 0) {
            throw UsageError("--target takes RESULT=VALUE, not '" + value + "'");
        }
        const auto number = calc::ParseFiniteNumber(std::string_view(value).substr(equals + 1));
        if (!number) {
            throw UsageError("--target " + value + ": the VALUE is not a number");
        }
        request.targetResult = value.substr(0, equals);
        request.targetValue = *number;
    } else if (option == "--report") {
        if (request.report) {
            throw UsageError("--report is given twice");
        }
        // 'pdf' is handled apart because ReportFormatFromName is asked only about the other names.
        // The stored value stays the text, and PrintReport converts it again.
        if (value == "pdf" && !HasPdfReports()) {
            throw UsageError("--report pdf: this build has no PDF (it is built without Qt); "
                             "use text, markdown or html");
        }
        if (value != "pdf" && !report::ReportFormatFromName(value)) {
            throw UsageError("--report takes text, markdown, html or pdf, not '" + value + "'");
        }
        request.report = value;
    } else if (option == "--output") {
        if (request.output) {
            throw UsageError("--output is given twice");
        }
        if (value.empty()) {
            throw UsageError("--output needs a FILE");
        }
        request.output = value;
    } else if (option == "--exact") {
        if (request.exact) {
            throw UsageError("--exact is given twice");
        }
        if (value != "on" && value != "off") {
            throw UsageError("--exact takes on or off, not '" + value + "'");
        }
        // Kept as an optional, so an explicit 'off' stays distinct from no --exact at all; later
        // code defaults it differently for one calculation and for a scenario.
        request.exact = value == "on";
    } else if (option == "--deff") {
        SetOnce(request.deff, option, AdjustmentValue(option, value, calc::RefuseDesignEffect));
    } else if (option == "--cluster-size") {
        SetOnce(request.clusterSize, option, AdjustmentValue(option, value, calc::RefuseClusterSize));
    } else if (option == "--icc") {
        SetOnce(request.icc, option, AdjustmentValue(option, value, calc::RefuseIntraClusterCorrelation));
    } else if (option == "--nonresponse") {
        SetOnce(request.nonresponse, option, AdjustmentValue(option, value, calc::RefuseNonresponse));
    }
}

// The combinations that make no sense.
void CheckCombinations(const CalcRequest& request, bool fields)
{
    // --solve and --target only make sense together: each one alone is refused.
    if (request.solve && !request.targetResult) {
        throw UsageError("--solve needs --target RESULT=VALUE");
    }
    if (request.targetResult && !request.solve) {
        throw UsageError("--target needs --solve NAME");
    }
    if (request.solve && !request.vary.empty()) {
        throw UsageError("--solve and --vary cannot be combined");
    }
    if (request.deff && (request.clusterSize || request.icc)) {
        throw UsageError("give either --deff or --cluster-size with --icc, not both");
    }
    // This also catches --icc without --cluster-size. That matters because HasAdjustment does not
    // look at icc, so an icc alone would otherwise slip past the --fields check below.
    if (request.clusterSize.has_value() != request.icc.has_value()) {
        throw UsageError("--cluster-size and --icc go together: the design effect is 1 + (M - 1) x ICC");
    }
    // Each value passed its own range already. The pair goes through CheckClusterDesignEffect
    // again because the combined design effect 1 + (M - 1) x ICC can fail where each part passes.
    if (request.clusterSize && request.icc) {
        const std::string reason =
            calc::RefusalMessage(calc::CheckClusterDesignEffect(*request.clusterSize, *request.icc));
        if (!reason.empty()) {
            throw UsageError("--cluster-size " + calc::NumberText(*request.clusterSize) + " --icc " +
                             calc::NumberText(*request.icc) + ": " + reason);
        }
    }
    if (fields && (!request.vary.empty() || request.solve || request.HasAdjustment() || request.report)) {
        throw UsageError("--fields takes a PAGE only, without --vary, --solve, --report or adjustments");
    }
    // Because of value_or(false), only an explicit '--exact on' conflicts; '--exact off' is
    // accepted alongside --fields or --solve.
    if (request.exact.value_or(false) && (fields || request.solve)) {
        throw UsageError("--exact goes with one calculation, --vary or --report, not with --fields or --solve");
    }
    if (request.report) {
        // A report is the report of one calculation.
        if (!request.vary.empty() || request.solve) {
            throw UsageError("--report reports one calculation: it cannot be combined with --vary or --solve");
        }
        if (request.json) {
            throw UsageError("--report and --json cannot be combined: the report has its own format");
        }
        // The PDF writer needs a file to write to, while text, markdown and html may go to
        // standard output.
        if (*request.report == "pdf" && !request.output) {
            throw UsageError("--report pdf needs --output FILE");
        }
    } else if (request.output) {
        throw UsageError("--output FILE goes with --report FORMAT");
    }
}

} // namespace

// --help wins over everything checked after the loop. An error thrown during the loop, such as an
// unknown option or a bad option value, still stops the parse first.
CalcRequest ParseArguments(const std::vector<std::string>& args)
{
    CalcRequest request;
    bool help = false;
    bool fields = false;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            help = true;
        } else if (arg == "--json") {
            request.json = true;
        } else if (arg == "--fields") {
            fields = true;
        } else if (arg == "--lang") {
            // The next argument is taken whatever it looks like, so '--lang -3' sets language -3.
            if (i + 1 == args.size()) {
                throw UsageError("--lang needs a value: fr, es, en or an integer");
            }
            SetLanguage(request, args[++i]);
        } else if (arg.rfind("--lang=", 0) == 0) {
            SetLanguage(request, std::string_view(arg).substr(7));
        } else if (const char* const* option = std::find_if(
                       std::begin(kValueOptions), std::end(kValueOptions),
                       [&](const char* name) { return arg == name || arg.rfind(std::string(name) + "=", 0) == 0; });
                   option != std::end(kValueOptions)) {
            const std::string name = *option;
            std::string value;
            // The separated form likewise consumes the next argument verbatim, so '--output
            // --json' names a file called '--json'.
            if (arg == name) {
                if (i + 1 == args.size()) {
                    throw UsageError(name + " needs a value (see --help)");
                }
                value = args[++i];
            } else {
                value = arg.substr(name.size() + 1);
            }
            SetOption(request, name, value);
        } else if (LooksLikeOption(arg)) {
            throw UsageError("unknown option '" + arg + "'");
        } else {
            positional.push_back(arg);
        }
    }

    if (help) {
        request.mode = CalcRequest::Mode::Help;
        return request;
    }
    // The combination checks run before the positional words are read, so '--solve x' without
    // --target is reported even when PAGE is missing.
    CheckCombinations(request, fields);
    if (positional.empty()) {
        throw UsageError("missing PAGE");
    }
    request.page = positional[0];
    // In --fields mode a second positional word is refused, so group stays empty as CalcRequest
    // describes.
    if (fields) {
        request.mode = CalcRequest::Mode::Fields;
        if (positional.size() > 1) {
            throw UsageError("--fields takes a PAGE only, not '" + positional[1] + "'");
        }
        return request;
    }
    request.mode = CalcRequest::Mode::Calculate;
    if (positional.size() < 2) {
        throw UsageError("missing GROUP after PAGE " + request.page);
    }
    // A second word holding '=' is a setting typed where the group belongs, as in '1
    // proportion1=0.3'. The message says so instead of treating it as an unknown group.
    if (positional[1].find('=') != std::string::npos) {
        throw UsageError("missing GROUP before the setting '" + positional[1] + "'");
    }
    request.group = positional[1];
    for (std::size_t i = 2; i < positional.size(); ++i) {
        request.settings.push_back(ParseSetting(positional[i]));
    }
    return request;
}

} // namespace dornavo::cli
