#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Methods paragraphs and reports of one calculation of a group, in French,
// Spanish and English.
//
// A report is built from what a calculation leaves on its page: the page and
// group numbers, every field's text by its command-line name (the page's
// binding names, as `dornavo-calc PAGE --fields` lists them), the warnings
// shown, and the survey adjustments when there are any. Front ends (the
// command line's --report, the desktop program's report dialog, a PDF writer)
// fill a ReportInput from their calculation and call ComposeReport, then
// render it with RenderReport, or render the HTML form themselves.
namespace dornavo::report {

enum class Language { French, Spanish, English };

// "fr", "es" or "en" (also "sp"); none for anything else.
std::optional<Language> LanguageFromName(const std::string& name);

// The survey adjustments of a calculation: each count of the group multiplied
// by the design effect (before the finite-population correction, when the
// page corrected the group for a population) and divided by the response rate
// (1 - nonResponse), rounded up.
struct Adjustments {
    double designEffect = 1;
    // When the design effect comes from clusters: 1 + (clusterSize - 1) × icc.
    std::optional<double> clusterSize;
    std::optional<double> intraclassCorrelation;
    double nonResponse = 0;
    // The adjusted counts, by the name of the result field they adjust.
    std::vector<std::pair<std::string, std::int64_t>> adjustedCounts;
    // With a cluster size: the number of clusters of each adjusted count.
    std::vector<std::pair<std::string, std::int64_t>> clusters;
    // The results whose adjusted count exceeds the population size.
    std::vector<std::string> aboveThePopulation;
    // The population size the counts were corrected for, none when none.
    std::optional<double> populationSize;
};

struct ReportInput {
    int page = 0;
    int group = 0;
    // Every field's text by its command-line name, in any order.
    std::vector<std::pair<std::string, std::string>> fields;
    std::vector<std::string> warnings;
    std::optional<Adjustments> adjustments;
    // Adds the exact check's sentence (report/ExactSentence) to the methods
    // paragraph of a group that has one: the figure the test will really
    // deliver belongs to the methods, so it is there unless turned off.
    bool exactCheck = true;
};

// A report that cannot be made: an unknown page or group, a field the group
// needs that is missing or unreadable, a calculation that ended without a
// result.
class ReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The methods paragraph of the calculation, ready for a protocol: what is
// estimated or tested, each input, the result, the method and its reference.
// Throws ReportError.
std::string MethodsParagraph(const ReportInput& input, Language language);

// One line of the report's table: a label as the screen shows it and the
// field's text as the page shows it.
struct ReportRow {
    std::string label;
    std::string text;
};

// Everything a report holds, before it is rendered.
struct ReportContent {
    Language language = Language::French;
    std::string title;
    std::string date;    // YYYY-MM-DD
    std::string program; // name and version
    std::string pageCaption;
    int page = 0;
    int group = 0;
    std::string groupTitle;
    std::vector<ReportRow> inputs;
    std::vector<ReportRow> results;
    std::vector<std::string> warnings;
    std::vector<std::string> adjustments; // sentences, already in the language
    std::string paragraph;
    std::string formulaHtml; // the help document's fragment
    std::string formulaText; // the same, as plain text
    std::vector<std::string> referencesHtml;
    std::vector<std::string> referencesText;
};

struct ReportOptions {
    Language language = Language::French;
    // The date printed; empty for today's (local time).
    std::string date;
};

// Throws ReportError.
ReportContent ComposeReport(const ReportInput& input, const ReportOptions& options);

// Html is a standalone page for browsers (its formulas laid out with CSS);
// RichText the same page for Qt's rich-text engine (the preview, a printer,
// the PDF writer) and the clipboard, its formulas written on one line, since
// neither draws a fraction from CSS.
enum class ReportFormat { Text, Markdown, Html, RichText };

// "text", "markdown" or "html"; none for anything else.
std::optional<ReportFormat> ReportFormatFromName(const std::string& name);

// A whole document: plain UTF-8 text, Markdown, or a standalone HTML page
// (the form a printer or a PDF writer takes).
std::string RenderReport(const ReportContent& content, ReportFormat format);

} // namespace dornavo::report
