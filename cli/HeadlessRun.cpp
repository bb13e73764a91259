/*
 * Runs one dornavo-calc command without a window. RunCalc hands the arguments to RunCommand, which
 * parses them, dispatches to the usage text, the field list or Calculate, and turns each exception
 * type into an exit status. Calculate resolves PAGE and GROUP and builds a Calculation and an
 * optional Adjustment. It then runs a scenario, a solve, or a single press on a PageSession
 * printed as fields, as a report or with the exact check. Several callers rewrite a printer's
 * output after the fact, so the printed line layouts are relied upon.
 */
#include "cli/HeadlessRun.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/Adjustment.h"
#include "calc/Calculation.h"
#include "calc/ExactCheck.h"
#include "calc/NumberText.h"
#include "calc/Scenario.h"
#include "calc/ScenarioCsv.h"
#include "calc/Solve.h"
#include "cli/ExactOutput.h"
#include "cli/JsonText.h"
#include "cli/OutputFile.h"
#include "report/CalculationReport.h"
#include "report/Report.h"
#include "translations/Translate.h"
#include "ui/core/Language.h"
#ifdef DORNAVO_REPORT_PDF
#include <dlfcn.h>
#include <unistd.h>

#include "report/ReportPdfModule.h"
#endif

namespace dornavo::cli {

namespace {

constexpr const char* kProgram = "dornavo-calc";
// One text is shared by the warning list, the refusal of a report and the message on standard
// error, so all three read alike.
constexpr const char* kAdjustedTooLarge =
    "an adjusted count is above 2147483647, the largest size the program holds: it cannot be given";

std::string Quoted(const std::string& text)
{
    return "'" + text + "'";
}

// --- The request ----------------------------------------------------------------

// The page and group of a request, checked in that order, with the messages
// the command line has always given.
struct Target {
    // Points at an entry returned by FindPage and owns nothing.
    const pages::PageEntry* entry = nullptr;
    int group = 0;
};

// The page is looked up first, so a page error comes before a group error, and a fresh page is
// created only to count its groups. The group goes through ParseDigits: '01' is group 1 while '+1'
// and '0' are refused, and on a page of 3 groups '4' gets 'its groups are 1 to 3'.
Target ResolveTarget(const CalcRequest& request)
{
    Target target;
    target.entry = &calc::FindPage(request.page);
    const std::size_t count = target.entry->create()->Groups().size();
    const auto group = ParseDigits(request.group);
    if (!group || *group < 1 || static_cast<std::size_t>(*group) > count) {
        const std::string range = count == 1 ? "it has only group 1" : "its groups are 1 to " + std::to_string(count);
        throw UsageError("unknown group " + Quoted(request.group) + " on " +
                         calc::PageTitle(target.entry->number, target.entry->name) + ": " + range);
    }
    target.group = *group;
    return target;
}

// The page is recorded as its number whatever form PAGE took. The settings keep the order given,
// because they are typed in that order.
calc::Calculation CalculationOf(const CalcRequest& request, const Target& target)
{
    calc::Calculation calculation;
    calculation.page = std::to_string(target.entry->number);
    calculation.group = target.group;
    for (const Setting& setting : request.settings) {
        calculation.settings.push_back({setting.name, setting.text});
    }
    return calculation;
}

// --deff and the cluster pair exclude each other, so at most one branch applies; with only
// --nonresponse, the design effect and cluster size keep the Adjustment's defaults. clusterSize is
// set only on the cluster path, and the printers test it (> 0) before printing clusters.
std::optional<calc::Adjustment> AdjustmentOf(const CalcRequest& request)
{
    if (!request.HasAdjustment()) {
        return std::nullopt;
    }
    calc::Adjustment adjustment;
    if (request.deff) {
        adjustment.designEffect = *request.deff;
    } else if (request.clusterSize) {
        adjustment.designEffect = calc::ClusterDesignEffect(*request.clusterSize, *request.icc);
        adjustment.clusterSize = *request.clusterSize;
        adjustment.intraClusterCorrelation = *request.icc;
    }
    adjustment.nonresponse = request.nonresponse.value_or(0);
    return adjustment;
}

// --- Output -----------------------------------------------------------------------

std::string CountText(const std::optional<std::int64_t>& count)
{
    return count ? std::to_string(*count) : std::string();
}

// Two overloads: integer adjusted counts and the double results of solve points. A missing count
// is JSON null, where CountText gives empty text.
std::string CountJson(const std::optional<std::int64_t>& count)
{
    return count ? std::to_string(*count) : "null";
}

std::string CountJson(const std::optional<double>& count)
{
    return count ? calc::NumberText(*count) : "null";
}

// "the adjusted count of sampleSize1, 700, exceeds the population size of 500"
std::string ExceedsPopulationWarning(const calc::AdjustedResult& result, double populationSize)
{
    return "the adjusted count of " + result.name + ", " + CountText(result.count) +
           ", exceeds the population size of " + calc::NumberText(populationSize);
}

// The population warnings come first, in result order, followed by at most one too-large warning
// for the whole set.
std::vector<std::string> AdjustedWarnings(const calc::Outcome& outcome,
                                          const std::vector<calc::AdjustedResult>& adjusted)
{
    std::vector<std::string> warnings;
    for (const calc::AdjustedResult& result : adjusted) {
        if (result.exceedsPopulation) {
            warnings.push_back(ExceedsPopulationWarning(result, outcome.populationSize));
        }
    }
    if (calc::AnyAdjustedCountTooLarge(outcome, adjusted)) {
        warnings.push_back(kAdjustedTooLarge);
    }
    return warnings;
}

// The design effect, non-response and factor lines are always printed. The cluster lines appear
// only when a cluster size was set, that is, on the --cluster-size path.
void PrintAdjustedPlain(std::ostream& out, const calc::Outcome& outcome, const calc::Adjustment& adjustment,
                        const std::vector<calc::AdjustedResult>& adjusted)
{
    for (const std::string& warning : AdjustedWarnings(outcome, adjusted)) {
        out << "warning: " << warning << '\n';
    }
    out << "adjusted.designEffect=" << calc::NumberText(adjustment.designEffect) << '\n'
        << "adjusted.nonresponse=" << calc::NumberText(adjustment.nonresponse) << '\n'
        << "adjusted.factor=" << calc::NumberText(adjustment.Factor()) << '\n';
    for (const calc::AdjustedResult& result : adjusted) {
        out << "adjusted." << result.name << '=' << CountText(result.count) << '\n';
    }
    if (adjustment.clusterSize > 0) {
        out << "adjusted.clusterSize=" << calc::NumberText(adjustment.clusterSize) << '\n';
        for (const calc::AdjustedResult& result : adjusted) {
            out << "adjusted.clusters." << result.name << '=' << CountText(result.clusters) << '\n';
        }
    }
}

// Declared ahead because AdjustedJson uses it before its definition.
std::string WarningsJson(const std::vector<std::string>& warnings);

// The same content as PrintAdjustedPlain, as one object, with the warnings inside it instead of on
// their own lines.
std::string AdjustedJson(const calc::Outcome& outcome, const calc::Adjustment& adjustment,
                         const std::vector<calc::AdjustedResult>& adjusted)
{
    std::string json = "{\"designEffect\": " + calc::NumberText(adjustment.designEffect) +
                       ", \"nonresponse\": " + calc::NumberText(adjustment.nonresponse) +
                       ", \"factor\": " + calc::NumberText(adjustment.Factor()) +
                       ", \"warnings\": " + WarningsJson(AdjustedWarnings(outcome, adjusted)) + ", \"results\": {";
    for (std::size_t i = 0; i < adjusted.size(); ++i) {
        json += (i == 0 ? "" : ", ") + JsonString(adjusted[i].name) + ": " + CountJson(adjusted[i].count);
    }
    json += "}";
    if (adjustment.clusterSize > 0) {
        json += ", \"clusterSize\": " + calc::NumberText(adjustment.clusterSize) + ", \"clusters\": {";
        for (std::size_t i = 0; i < adjusted.size(); ++i) {
            json += (i == 0 ? "" : ", ") + JsonString(adjusted[i].name) + ": " + CountJson(adjusted[i].clusters);
        }
        json += "}";
    }
    return json + "}";
}

// A flat object of name and text, both escaped by JsonString, keeping the fields' order.
std::string FieldsJson(const std::vector<calc::FieldText>& fields)
{
    std::string json = "{";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        json += (i == 0 ? "" : ", ") + JsonString(fields[i].name) + ": " + JsonString(fields[i].text);
    }
    return json + "}";
}

std::string WarningsJson(const std::vector<std::string>& warnings)
{
    std::string json = "[";
    for (std::size_t i = 0; i < warnings.size(); ++i) {
        json += (i == 0 ? "" : ", ") + JsonString(warnings[i]);
    }
    return json + "]";
}

// A computed count whose adjusted count cannot be held.
bool AdjustedTooLarge(const calc::Outcome& outcome, const ui::PageGroup& group,
                      const std::optional<calc::Adjustment>& adjustment)
{
    // Without an adjustment nothing can be too large. With one, the results are adjusted here only
    // to ask, and the printers adjust them again on their own.
    return adjustment && calc::AnyAdjustedCountTooLarge(outcome, calc::AdjustResults(outcome, group, *adjustment));
}

// One calculation: the warnings, then every field; with an adjustment, the
// adjusted counts after them.
void PrintOutcome(std::ostream& out, bool json, const calc::Outcome& outcome, const ui::PageGroup& group,
                  const std::optional<calc::Adjustment>& adjustment)
{
    // The JSON form is one object on one line, ending in '}' and a line break. PrintSolve drops
    // that line break and Calculate cuts from the last '}' to splice members in, so this shape
    // must stay.
    if (!json) {
        for (const std::string& warning : outcome.warnings) {
            out << "warning: " << warning << '\n';
        }
        for (const calc::FieldText& field : outcome.fields) {
            out << field.name << '=' << field.text << '\n';
        }
        if (adjustment) {
            PrintAdjustedPlain(out, outcome, *adjustment, calc::AdjustResults(outcome, group, *adjustment));
        }
        return;
    }
    // ok reflects Computed() alone; an adjusted count too large to hold shows only among the
    // adjusted warnings.
    out << "{\"ok\": " << (outcome.Computed() ? "true" : "false") << ", \"warnings\": " << WarningsJson(outcome.warnings)
        << ", \"fields\": " << FieldsJson(outcome.fields);
    if (adjustment) {
        out << ", \"adjusted\": " << AdjustedJson(outcome, *adjustment, calc::AdjustResults(outcome, group, *adjustment));
    }
    out << "}\n";
}

// Code points, for lining up columns of UTF-8 text.
std::size_t DisplayWidth(const std::string& text)
{
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), that is, code points: 'é'
    // is two bytes and counts 1. A character shown double-wide on a terminal still counts 1.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void PrintFields(std::ostream& out, bool json, const pages::PageEntry& page, const std::vector<calc::FieldInfo>& fields)
{
    if (json) {
        out << "{\"page\": " << page.number << ", \"name\": " << JsonString(page.name) << ", \"fields\": [";
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const calc::FieldInfo& field = fields[i];
            out << (i == 0 ? "" : ", ") << "{\"name\": " << JsonString(field.name) << ", \"id\": " << field.controlId
                << ", \"kind\": " << JsonString(field.kind) << ", \"label\": " << JsonString(field.label)
                << ", \"default\": " << JsonString(field.text);
            // items appears only for list fields; objects of other kinds have no items member.
            if (field.isList) {
                out << ", \"items\": [";
                for (std::size_t k = 0; k < field.items.size(); ++k) {
                    out << (k == 0 ? "" : ", ") << JsonString(field.items[k]);
                }
                out << ']';
            }
            out << '}';
        }
        out << "]}\n";
        return;
    }
    // Columns lined up: name, id, kind, default, label; a list adds its items.
    std::vector<std::vector<std::string>> rows;
    rows.push_back({"name", "id", "kind", "default", "label"});
    for (const calc::FieldInfo& field : fields) {
        std::string label = field.label;
        if (field.isList) {
            std::string items;
            for (const std::string& item : field.items) {
                items += (items.empty() ? "" : " | ") + item;
            }
            // A list's items follow the label in brackets, joined by ' | '. Label 'Test' with
            // items a and b becomes 'Test [a | b]', and an empty label gives just '[a | b]'.
            label += (label.empty() ? "" : " ") + ("[" + items + "]");
        }
        rows.push_back({field.name, std::to_string(field.controlId), field.kind, field.text, label});
    }
    // Widths come from every row, the header included. Each column but the last is padded to its
    // width plus two spaces, and the last is left unpadded so lines carry no trailing blanks.
    std::vector<std::size_t> widths(rows.front().size(), 0);
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            widths[c] = std::max(widths[c], DisplayWidth(row[c]));
        }
    }
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            line += row[c];
            if (c + 1 < row.size()) {
                line.append(widths[c] - DisplayWidth(row[c]) + 2, ' ');
            }
        }
        out << line << '\n';
    }
}

void PrintScenario(std::ostream& out, bool json, const std::vector<calc::Variation>& variations,
                   const std::vector<calc::ScenarioPoint>& points, const ui::PageGroup& group,
                   const std::optional<calc::Adjustment>& adjustment)
{
    // Each point is written on its own line beginning '{"vary"', with the comma at the end of the
    // line before. WithExactColumns depends on this layout to add its member.
    if (json) {
        out << "[";
        for (std::size_t p = 0; p < points.size(); ++p) {
            const calc::ScenarioPoint& point = points[p];
            const calc::Outcome& outcome = point.outcome;
            std::vector<calc::FieldText> values;
            for (std::size_t v = 0; v < variations.size(); ++v) {
                values.push_back({variations[v].name, point.values[v]});
            }
            out << (p == 0 ? "\n" : ",\n") << "{\"vary\": " << FieldsJson(values)
                << ", \"ok\": " << (outcome.Computed() ? "true" : "false") << ", \"status\": \""
                << calc::StatusName(outcome) << "\", \"message\": " << JsonString(outcome.message)
                << ", \"warnings\": " << WarningsJson(outcome.warnings) << ", \"inputs\": " << FieldsJson(outcome.inputs)
                << ", \"results\": " << FieldsJson(outcome.results) << ", \"fields\": " << FieldsJson(outcome.fields);
            if (adjustment) {
                out << ", \"adjusted\": " << AdjustedJson(outcome, *adjustment, calc::AdjustResults(outcome, group, *adjustment));
            }
            out << "}";
            // If the stream fails, the array is left unclosed, and RunCalc's flush check then
            // reports the failure.
            if (!out) {
                return; // the output failed: the rest would be lost too
            }
        }
        out << "\n]\n";
        return;
    }
    calc::WriteScenarioCsv(out, variations, points, group, adjustment);
}

// The names used as JSON 'status'. NotComputed, and any value outside the enumeration, both give
// 'not-computed'.
const char* SolveStatusName(calc::SolveStatus status)
{
    switch (status) {
    case calc::SolveStatus::Solved:
        return "solved";
    case calc::SolveStatus::OutOfReach:
        return "out-of-reach";
    case calc::SolveStatus::NotMonotone:
        return "not-monotone";
    case calc::SolveStatus::NotComputed:
        break;
    }
    return "not-computed";
}

void PrintSolve(std::ostream& out, bool json, const calc::SolveResult& solved, const ui::PageGroup& group,
                const std::optional<calc::Adjustment>& adjustment)
{
    // Only a solved result has a value and a resultAtValue. The low and high ends are printed in
    // every status, with null results where the calculation stopped.
    const bool ok = solved.status == calc::SolveStatus::Solved;
    const auto end = [&](const calc::SolvePoint& point) {
        return "{\"value\": " + JsonString(point.text) + ", \"result\": " + CountJson(point.result) + "}";
    };
    if (json) {
        out << "{\"solve\": {\"input\": " << JsonString(solved.input) << ", \"result\": " << JsonString(solved.result)
            << ", \"target\": " << calc::NumberText(solved.target) << ", \"status\": \""
            << SolveStatusName(solved.status) << "\", \"message\": " << JsonString(solved.message)
            << ", \"value\": " << (ok ? JsonString(solved.answer.text) : "null")
            << ", \"resultAtValue\": " << (ok ? CountJson(solved.answer.result) : "null")
            << ", \"low\": " << end(solved.low) << ", \"high\": " << end(solved.high)
            << ", \"calculations\": " << solved.calculations << "}, \"outcome\": ";
        // The outcome at the answer is printed by PrintOutcome into a buffer and its final line
        // break dropped, so it nests as a member and the whole answer stays one line.
        if (ok) {
            std::ostringstream outcome;
            PrintOutcome(outcome, true, solved.answer.outcome, group, adjustment);
            std::string text = outcome.str();
            text.pop_back(); // its line break
            out << text;
        } else {
            out << "null";
        }
        out << "}\n";
        return;
    }
    // An end whose calculation stopped has no result and shows '(stopped)' in place of a number,
    // as in 'low: power2=0.5 sampleSize2=(stopped)'.
    const auto plainEnd = [&](const char* which, const calc::SolvePoint& point) {
        out << which << ": " << solved.input << '=' << point.text << ' ' << solved.result << '='
            << (point.result ? calc::NumberText(*point.result) : std::string("(stopped)")) << '\n';
    };
    // When not solved, only the message and both ends are printed, with no fields, and Calculate
    // then exits with kStopped.
    if (!ok) {
        out << "not solved: " << solved.message << '\n';
        plainEnd("low", solved.low);
        plainEnd("high", solved.high);
        return;
    }
    out << "solved: " << solved.input << '=' << solved.answer.text << " (" << solved.result << '='
        << calc::NumberText(*solved.answer.result) << ", target " << calc::NumberText(solved.target) << ")\n";
    PrintOutcome(out, false, solved.answer.outcome, group, adjustment);
}

// --- Reports ------------------------------------------------------------------

std::optional<report::SurveyDesign> DesignOf(const CalcRequest& request, const std::optional<calc::Adjustment>& adjustment)
{
    // There is no design without an adjustment. The cluster size and icc come from the request as
    // given, so they are empty when --deff was used.
    if (!adjustment) {
        return std::nullopt;
    }
    report::SurveyDesign design;
    design.adjustment = *adjustment;
    design.clusterSize = request.clusterSize;
    design.intraclassCorrelation = request.icc;
    return design;
}

// The text at `path`, replacing the file only once the text is whole.
void WriteFile(const std::string& path, const std::string& text)
{
    // The callback writes the whole text to the descriptor it is given. ReplaceFile then puts the
    // new file in place of `path`, so a failed write leaves the old file, as the usage text
    // describes.
    ReplaceFile(path, [&](int descriptor, const std::string&) { WriteAll(descriptor, text, path); });
}

#ifdef DORNAVO_REPORT_PDF
// The PDF writer's module: the installed one, <prefix>/lib/dornavo beside
// the program's <prefix>/bin, else the build tree's. Loaded once, never
// unloaded (Qt is not made to be).
report::WriteReportPdfEntry PdfWriter()
{
    // Candidates, in order: the installed module beside the program, when the program's own path
    // can be read, then the build tree's. A candidate that does not exist is skipped, but one that
    // exists and fails to load throws at once without trying the next.
    std::vector<std::string> places;
    std::string self(4096, '\0');
    // readlink writes no terminating zero and returns the length, hence the size - 1 limit and the
    // resize to that length; /proc/self/exe is a Linux /proc path.
    const ssize_t length = readlink("/proc/self/exe", self.data(), self.size() - 1);
    if (length > 0) {
        self.resize(static_cast<std::size_t>(length));
        // The program's directory, trailing '/' included, then '../' up from bin into the module
        // folder.
        places.push_back(self.substr(0, self.rfind('/') + 1) + "../" + report::kReportPdfModuleFolder + "/" +
                         report::kReportPdfModule);
    }
    places.emplace_back(DORNAVO_REPORT_PDF_MODULE_BUILT);
    for (const std::string& place : places) {
        if (access(place.c_str(), F_OK) != 0) {
            continue;
        }
        void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            const char* why = dlerror();
            throw std::runtime_error("the PDF writer cannot be loaded: " + std::string(why ? why : place));
        }
        void* entry = dlsym(module, report::kWriteReportPdfEntry);
        if (entry == nullptr) {
            throw std::runtime_error("the PDF writer " + place + " has no entry point");
        }
        return reinterpret_cast<report::WriteReportPdfEntry>(entry);
    }
    // places.front() is the installed location when it could be worked out, else the build tree's.
    throw std::runtime_error(std::string("the PDF writer ") + report::kReportPdfModule + " is not installed (looked for " +
                             places.front() + ")");
}
#endif

// The report of one calculation in the format asked, on `out` or in the
// file of --output. A calculation that a check stopped has no report: its
// warnings and why go to `err`.
int PrintReport(const CalcRequest& request, const report::ReportInput& input, bool computed, std::ostream& out,
                std::ostream& err)
{
    report::ReportOptions options;
    options.language = report::LanguageOfMessages(request.language);
    report::ReportContent content;
    // A report that cannot be composed is no usage error. The input's warnings and the reason go
    // to err, and the exit is kInternal when the calculation computed, or kStopped when a check
    // had stopped it.
    try {
        content = report::ComposeReport(input, options);
    } catch (const report::ReportError& error) {
        for (const std::string& warning : input.warnings) {
            err << "warning: " << warning << '\n';
        }
        err << kProgram << ": no report: " << error.what() << '\n';
        return computed ? kInternal : kStopped;
    }
    const std::string& format = *request.report;
    if (format == "pdf") {
#ifdef DORNAVO_REPORT_PDF
        // The PDF is made from the RichText rendering. The writer receives the HTML, the title and
        // the temporary file path, and reports failure by a nonzero return with its reason in
        // `failure`.
        const std::string html = report::RenderReport(content, report::ReportFormat::RichText);
        const report::WriteReportPdfEntry writePdf = PdfWriter();
        const std::string& path = *request.output;
        ReplaceFile(path, [&](int, const std::string& written) {
            char failure[1024] = "";
            if (writePdf(html.c_str(), content.title.c_str(), written.c_str(), failure, sizeof failure) != 0) {
                // Said of the file asked for, not of its temporary copy.
                std::string why = failure;
                // Every occurrence of the temporary path is replaced. Stepping past the inserted
                // text keeps a requested path that contains the temporary name from being replaced
                // again.
                for (std::size_t at = why.find(written); at != std::string::npos; at = why.find(written, at)) {
                    why.replace(at, written.size(), path);
                    at += path.size();
                }
                // Thrown from inside the callback; RunCommand maps OutputError to kOutput.
                throw OutputError(why);
            }
        });
        return kComputed;
#else
        // ParseArguments already refuses 'pdf' in a build without it, so this is met only by a
        // request built elsewhere.
        throw UsageError("--report pdf: this build has no PDF");
#endif
    }
    // Dereferenced without a check: SetOption let through only 'pdf' or a name
    // ReportFormatFromName accepts, and 'pdf' has returned above.
    const std::string text = report::RenderReport(content, *report::ReportFormatFromName(format));
    if (request.output) {
        WriteFile(*request.output, text);
    } else {
        out << text;
    }
    return kComputed;
}

// --- Commands -----------------------------------------------------------------

int Calculate(const CalcRequest& request, std::ostream& out, std::ostream& err)
{
    // An unknown page or group throws here, before anything is printed.
    const Target target = ResolveTarget(request);
    const calc::Calculation calculation = CalculationOf(request, target);
    const std::optional<calc::Adjustment> adjustment = AdjustmentOf(request);
    // The session is a page shown with its defaults. The scenario and solve paths hand
    // `calculation` on instead of pressing this session, while the single press applies the
    // settings to it.
    calc::PageSession session(*target.entry);
    const ui::PageGroup& group = session.Group(target.group);

    if (!request.vary.empty()) {
        std::vector<calc::Variation> variations;
        for (const std::string& argument : request.vary) {
            variations.push_back(calc::ParseVariation(argument, session, group));
        }
        const std::vector<calc::ScenarioPoint> points = calc::RunScenario(calculation, variations);
        // Because of value_or(false), a scenario gets exact columns only for an explicit 'on'. The
        // scenario is printed into a buffer first, because WithExactColumns rewrites it line by
        // line.
        if (request.exact.value_or(false)) {
            const auto checks = calc::CheckPointsExactly(calculation, points);
            std::ostringstream printed;
            PrintScenario(printed, request.json, variations, points, group, adjustment);
            out << WithExactColumns(printed.str(), request.json, checks);
        } else {
            PrintScenario(out, request.json, variations, points, group, adjustment);
        }
        // A scenario exits 0 only if every point computed and none has an adjusted count too large
        // to hold. One bad point makes it kStopped, although every point was printed.
        const bool allComputed =
            std::all_of(points.begin(), points.end(), [&](const calc::ScenarioPoint& point) {
                return point.outcome.Computed() && !AdjustedTooLarge(point.outcome, group, adjustment);
            });
        return allComputed ? kComputed : kStopped;
    }

    if (request.solve) {
        calc::SolveRequest solve;
        solve.input = *request.solve;
        solve.result = *request.targetResult;
        // 'adjusted.sampleSize1' becomes result 'sampleSize1' with adjusted set; Solve refuses an
        // adjusted target when no adjustment is given.
        const std::string prefix = "adjusted.";
        if (solve.result.rfind(prefix, 0) == 0) {
            solve.adjusted = true;
            solve.result = solve.result.substr(prefix.size());
        }
        solve.target = request.targetValue;
        const calc::SolveResult solved = calc::Solve(calculation, solve, adjustment);
        PrintSolve(out, request.json, solved, group, adjustment);
        // Any status other than Solved, out of reach included, exits with kStopped.
        return solved.status == calc::SolveStatus::Solved ? kComputed : kStopped;
    }

    for (const calc::Setting& setting : calculation.settings) {
        session.Apply(setting);
    }
    const calc::Outcome outcome = session.Press(group);
    // Worked out once, then used by the report refusal, the message on err and the exit status.
    const bool tooLarge = AdjustedTooLarge(outcome, group, adjustment);
    // A report with an adjusted count above 2147483647 is refused before it is composed.
    if (request.report && tooLarge) {
        err << kProgram << ": no report: " << kAdjustedTooLarge << '\n';
        return kStopped;
    }
    if (request.report) {
        report::ReportInput input =
            report::ReportInputOf(target.entry->number, group, outcome, DesignOf(request, adjustment));
        // Because of value_or(true), the report carries the exact check unless '--exact off' was
        // given.
        input.exactCheck = request.exact.value_or(true);
        return PrintReport(request, input, outcome.Computed(), out, err);
    }
    // Without a report, the too-large case is only reported on err; the outcome still prints, and
    // the exit becomes kStopped.
    if (tooLarge) {
        err << kProgram << ": " << kAdjustedTooLarge << '\n';
    }
    // The exact check is skipped when turned off, when the press stopped, or when this page and
    // group have none; the output is then PrintOutcome's alone.
    if (!request.exact.value_or(true) || !outcome.Computed() || !calc::HasExactCheck(target.entry->number, target.group)) {
        PrintOutcome(out, request.json, outcome, group, adjustment);
        return outcome.Computed() && !tooLarge ? kComputed : kStopped;
    }
    // The exact check after the fields: a line, or a member of the object.
    const std::optional<calc::ExactCheck> check = calc::CheckExactly(calculation, outcome);
    std::ostringstream printed;
    PrintOutcome(printed, request.json, outcome, group, adjustment);
    std::string text = printed.str();
    if (request.json) {
        // Cutting from the last '}' also drops the line break after it; the member is appended and
        // the object closed again. '{"ok": true, ...}' becomes '{"ok": true, ..., "exact":
        // {...}}'.
        text.erase(text.rfind('}'));
        out << text << ", \"exact\": " << ExactJson(check) << "}\n";
    } else {
        out << text;
        // CheckExactly may give no check, and then the fields are printed without an exact line.
        if (check) out << ExactLine(*check) << '\n';
    }
    // The outcome is known to be computed here, so only the adjusted size can turn the exit into
    // kStopped.
    return tooLarge ? kStopped : kComputed;
}

// A field's label in a message language, from the translations of the
// page's form; a radio group's label is its buttons' joined by " / ".
std::string TranslatedLabel(const std::string& label, const std::string& context, std::int32_t language)
{
    // Splits on ' / ' and translates each part alone, so 'A / B' becomes the translation of 'A',
    // then ' / ', then that of 'B'. For the last part, end is npos and substr runs to the end of
    // the label.
    static const std::string separator = " / ";
    std::string translated;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = label.find(separator, start);
        translated += translations::Translate(context, label.substr(start, end - start), language);
        if (end == std::string::npos) {
            return translated;
        }
        translated += separator;
        start = end + separator.size();
    }
}

int ListFields(const CalcRequest& request, std::ostream& out)
{
    const pages::PageEntry& entry = calc::FindPage(request.page);
    std::vector<calc::FieldInfo> fields = calc::DefaultFields(entry);
    // Translations are looked up in the context of the page's form template, one context for every
    // field.
    const std::string context = translations::FormContext(entry.create()->TemplateId());
    for (calc::FieldInfo& field : fields) {
        field.label = TranslatedLabel(field.label, context, request.language);
    }
    // Always returns kComputed; any refusal comes as an exception.
    PrintFields(out, request.json, entry, fields);
    return kComputed;
}

// The message of an error of the calculation layer, with the hints of the
// command line.
std::string UsageMessage(const calc::CalcError& error)
{
    // An unknown page gets a pointer to --help. An unknown field gets the --fields command of the
    // same page, as in '(dornavo-calc 3 --fields lists them)'.
    switch (error.GetKind()) {
    case calc::CalcError::Kind::UnknownPage:
        return std::string(error.what()) + " (see --help)";
    case calc::CalcError::Kind::UnknownField:
        return std::string(error.what()) + " (" + kProgram + " " + std::to_string(error.Page()) +
               " --fields lists them)";
    case calc::CalcError::Kind::Refused:
        break;
    }
    return error.what();
}

} // namespace

std::string UsageText()
{
    std::string pagesText;
    for (const pages::PageEntry& entry : pages::CalculatorPages()) {
        std::string line = "  " + std::to_string(entry.number) + "  " + entry.name;
        // Lines up the groups column: a line of at most 18 characters is padded to 19, so '  1
        // abc' (8) gets 11 spaces, and a longer line gets a single space.
        line.append(14 - std::min<std::size_t>(13, line.size() - 5), ' ');
        // Each page is created once, only to count its groups for the listing.
        const std::size_t groups = entry.create()->Groups().size();
        line += groups == 1 ? "group 1" : "groups 1-" + std::to_string(groups);
        pagesText += line + "\n";
    }
    return std::string("Usage: ") + kProgram + " PAGE GROUP [NAME=TEXT ...] [--lang fr|es|en|N] [--json]\n" +
           "                    [--vary NAME=VALUES [--vary NAME=VALUES] | --solve NAME --target RESULT=VALUE]\n"
           "                    [--deff D | --cluster-size M --icc RHO] [--nonresponse R]\n"
           "       " + kProgram + " PAGE GROUP [NAME=TEXT ...] --report text|markdown|html|pdf\n" +
           "                    [--output FILE] [--lang fr|es|en] [adjustments]\n"
           "       " + kProgram + " PAGE --fields [--lang fr|es|en|N] [--json]\n" +
           "       " + kProgram + " --help\n"
           "\n"
           "Presses the \"Calculer\" button of GROUP on a calculator page freshly shown with\n"
           "its defaults, after typing the settings in the order given, and prints every\n"
           "warning shown and every field of the page as the desktop program shows them.\n"
           "\n"
           "PAGE       a page number or name:\n" +
           pagesText +
           "GROUP      the number of the group whose \"Calculer\" is pressed\n"
           "NAME=TEXT  types TEXT into a field, NAME being its name or control id (see\n"
           "           --fields); a radio group takes a button index, a check box 0 or 1,\n"
           "           a list an item's text (empty for no selection)\n"
           "--lang     the language of the messages, and of the labels of --fields: fr\n"
           "           (default), es, en, or a number\n"
           "--json     one JSON object: {\"ok\": ..., \"warnings\": [...], \"fields\": {...}}\n"
           "--fields   lists the page's fields: name, control id, kind, default, label\n"
           "\n"
           "Scenarios:\n"
           "--vary NAME=VALUES\n"
           "           calculates the group once per value of its input NAME: VALUES is a list\n"
           "           a,b,c or a range FROM:TO:STEP (TO included within half a step; the\n"
           "           i-th value is FROM + i x STEP). Twice: the grid of both, the first\n"
           "           varying slowest; 10000 points at most. Prints CSV (the varied\n"
           "           inputs, the group's results, status, message), or with --json an\n"
           "           array of outcomes.\n"
           "             " + kProgram + " 1 1 --vary precision1=0.01:0.05:0.01\n"
           "\n"
           "Solving for an input:\n"
           "--solve NAME --target RESULT=VALUE\n"
           "           the value of the input NAME at which the count RESULT of the group\n"
           "           crosses VALUE, by bisection within the values the page accepts for\n"
           "           NAME (an effect on the side of no effect where it lies); prints it\n"
           "           with the calculation there (RESULT <= VALUE, within 1e-6 relative).\n"
           "             " + kProgram + " 1 2 --solve power2 --target sampleSize2=150\n"
           "\n"
           "Survey adjustments (each count also adjusted: ceil(count x deff / (1 - R)); with\n"
           "a population size N, ceil(c(n0 x deff) / (1 - R)), n0 the size with no N and\n"
           "c(x) = x / (x / N + 1); with clusters of M, also ceil(adjusted / M) clusters):\n"
           "--deff D   the design effect, 1 <= D <= 100\n"
           "             " + kProgram + " 1 1 --deff 2\n"
           "--cluster-size M --icc RHO\n"
           "           the design effect of clusters of M (1 to 10000): 1 + (M - 1) x RHO,\n"
           "           RHO in [0, 1], at most 100\n"
           "             " + kProgram + " 1 1 --cluster-size 20 --icc 0.05\n"
           "--nonresponse R\n"
           "           the expected non-response, 0 <= R <= 0.95\n"
           "             " + kProgram + " 1 1 --deff 1.5 --nonresponse 0.2\n"
           "           With --solve, --target adjusted.RESULT=VALUE solves for the adjusted count.\n"
           "\n"
           "Reports:\n"
           "--report FORMAT\n"
           "           prints the report of the calculation instead of its fields: title,\n"
           "           date, the inputs and results, the adjustments given, a methods\n"
           "           paragraph for a protocol, the formula and the references, in the\n"
           "           language of --lang. FORMAT is text, markdown, html or pdf (pdf\n"
           "           needs --output). Not with --vary, --solve or --json.\n" +
           (HasPdfReports() ? "" : "           This build writes no PDF: it is built without Qt.\n") +
           "--output FILE\n"
           "           writes the report to FILE instead of standard output: to a new file\n"
           "           beside it, renamed over FILE once whole, so that a failed write\n"
           "           leaves FILE as it was\n"
           "             " + kProgram + " 1 1 proportion1=0.3 populationSize=10000 --report text --lang en\n"
           "\n"
           "The exact check (proportion groups 1, 2, 4; mean 2, 4; case-control 2;\n"
           "cohort 2; incidence 2, 3, 4):\n"
           "--exact on|off\n"
           "           after the fields, a line \"exact: ...\" (with --json an \"exact\" member)\n"
           "           giving what the test or interval really delivers at the page's sizes,\n"
           "           by exact enumeration (Fisher's exact test, the exact binomial and\n"
           "           Poisson tests, the t-test by the noncentral t, the estimate within\n"
           "           +-d), whether it keeps the power or confidence asked (within 0.005),\n"
           "           and the smallest size from which it does (it holds there and at the\n"
           "           next sizes: n/10 of them, 10 to 50, 10 for two groups). On by\n"
           "           default for one calculation; with --vary only when on, as columns\n"
           "           exactTest, exactValue, exactPromise, exactHolds, exactKeeps, computed\n"
           "           on every core, 1000 points at most. With --report, unless off, a\n"
           "           sentence of the methods paragraph.\n"
           "             " + kProgram + " 1 2 testedProportion2=0.01 estimatedProportion2=0.03 power2=0.8\n"
           "\n"
           "Exit status: 0 the calculation was done (every point of a scenario, or the\n"
           "solve found its value), 1 a check stopped it (or some point, or the target\n"
           "cannot be reached), 2 usage error, 3 a fault of the program (never\n"
           "expected), 4 the output could not be written (standard output or the file\n"
           "of --output: a full disk, a closed output, a reader gone), said on standard\n"
           "error.\n";
}

namespace {

int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    try {
        const CalcRequest request = ParseArguments(args);
        // The message language is set globally before any page is created or pressed, so the
        // messages produced afterwards use it.
        ui::CurrentLanguage = request.language;
        switch (request.mode) {
        case CalcRequest::Mode::Help:
            out << UsageText();
            return kComputed;
        case CalcRequest::Mode::Fields:
            return ListFields(request, out);
        case CalcRequest::Mode::Calculate:
            return Calculate(request, out, err);
        }
        // Reached only for a mode outside the enumeration.
        return kInternal;
    } catch (const UsageError& error) {
        err << kProgram << ": " << error.what() << "\n"
            << "Try '" << kProgram << " --help'.\n";
        return kUsage;
    } catch (const calc::CalcError& error) {
        err << kProgram << ": " << UsageMessage(error) << "\n"
            << "Try '" << kProgram << " --help'.\n";
        return kUsage;
    } catch (const OutputError& error) {
        err << kProgram << ": " << error.what() << '\n';
        return kOutput;
    } catch (const std::exception& error) {
        err << kProgram << ": internal error: " << error.what() << "\n";
        return kInternal;
    }
}

} // namespace

int RunCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const int status = RunCommand(args, out, err);
    // What was printed reached its reader only if the stream took all of it:
    // a full disk, a closed standard output or a reader gone is an error.
    if (status != kOutput && !out.flush()) {
        err << kProgram << ": cannot write the standard output: " << StreamFailure(out) << '\n';
        return kOutput;
    }
    return status;
}

} // namespace dornavo::cli
