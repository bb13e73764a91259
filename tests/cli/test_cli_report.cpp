// dornavo-calc --report, run as a process: the report of one calculation in
// each format and language, the same as the report library writes from the
// calculation layer; the PDF read back with Poppler's pdftotext.
#include <algorithm>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "calc/Adjustment.h"
#include "cli/CalcArguments.h"
#include "report/CalculationReport.h"
#include "report/Report.h"
#include "tests/cli/ProgramRunner.h"

namespace dornavo::cli::test {
namespace {

// A folder of its own for the files a test writes.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = ::testing::TempDir() + "dornavo-report-XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr) {
            m_path = pattern;
        }
    }
    ~TempFolder()
    {
        if (!m_path.empty()) {
            std::system(("rm -rf '" + m_path + "'").c_str());
        }
    }
    std::string File(const std::string& name) const { return m_path + "/" + name; }
    bool Made() const { return !m_path.empty(); }

private:
    std::string m_path;
};

const std::vector<std::string> kProportion{"1", "1", "proportion1=0.3", "precision1=0.05", "populationSize=10000"};

report::ReportInput ProportionInput(const std::optional<report::SurveyDesign>& design = std::nullopt)
{
    return report::CalculateReportInput(
        calc::Calculation{"1", 1, {{"proportion1", "0.3"}, {"precision1", "0.05"}, {"populationSize", "10000"}}},
        design);
}

// The report the library writes for `input`, dated as the program's output
// (which says today's date) is.
std::string ExpectedReport(const report::ReportInput& input, report::Language language, report::ReportFormat format,
                           const std::string& programOutput)
{
    std::string date;
    const auto digit = [&](std::size_t at) { return std::isdigit(static_cast<unsigned char>(programOutput[at])); };
    for (std::size_t at = 0; date.empty() && at + 10 <= programOutput.size(); ++at) {
        if (digit(at) && digit(at + 1) && digit(at + 2) && digit(at + 3) && programOutput[at + 4] == '-' &&
            digit(at + 5) && digit(at + 6) && programOutput[at + 7] == '-' && digit(at + 8) && digit(at + 9)) {
            date = programOutput.substr(at, 10);
        }
    }
    EXPECT_FALSE(date.empty()) << programOutput;
    return report::RenderReport(report::ComposeReport(input, {language, date}), format);
}

TEST(CliReport, EveryFormatAndLanguageIsTheLibrarysReportOfTheCalculation)
{
    struct Case {
        const char* format;
        report::ReportFormat reportFormat;
        const char* lang;
        report::Language language;
        const char* title;
    };
    const Case cases[] = {
        {"text", report::ReportFormat::Text, "en", report::Language::English, "Calculation report"},
        {"markdown", report::ReportFormat::Markdown, "fr", report::Language::French, "Rapport de calcul"},
        {"html", report::ReportFormat::Html, "es", report::Language::Spanish, "<html lang=\"es\">"},
        {"text", report::ReportFormat::Text, "7", report::Language::French, "Rapport de calcul"},
    };
    const report::ReportInput input = ProportionInput();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.lang);
        std::vector<std::string> args = kProportion;
        args.insert(args.end(), {"--report", c.format, "--lang", c.lang});
        const ProgramOutcome outcome = RunProgram(args);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.err, "");
        EXPECT_TRUE(Contains(outcome.out, c.title));
        EXPECT_TRUE(Contains(outcome.out, "315"));
        EXPECT_EQ(outcome.out, ExpectedReport(input, c.language, c.reportFormat, outcome.out));
    }
}

TEST(CliReport, CarriesTheSurveyAdjustments)
{
    std::vector<std::string> args = kProportion;
    args.insert(args.end(), {"--report=text", "--lang=en", "--cluster-size", "11", "--icc", "0.1",
                             "--nonresponse", "0.2"});
    const ProgramOutcome outcome = RunProgram(args);
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    report::SurveyDesign design;
    design.adjustment = calc::Adjustment{2, 0.2, 11, 0.1};
    design.clusterSize = 11;
    design.intraclassCorrelation = 0.1;
    // n0 = 326 (p 0.3, d 0.05, Student step), N = 10000: 766 to invite, in
    // 70 clusters. R: n1 <- ceiling(qnorm(.975)^2*.21/.0025);
    //   n0 <- ceiling(qt(.975, n1-1)^2*.21/.0025); x <- n0*2;
    //   a <- ceiling(x/(x/10000+1)/0.8); ceiling(a/11)
    EXPECT_TRUE(Contains(outcome.out, "design effect of 2 (clusters of 11 subjects, intraclass correlation of 0.1)"))
        << outcome.out;
    EXPECT_TRUE(Contains(outcome.out, "766 subjects"));
    EXPECT_TRUE(Contains(outcome.out, "before the correction for a population of 10,000")) << outcome.out;
    EXPECT_TRUE(Contains(outcome.out, "With clusters of 11 subjects, this takes 70 clusters")) << outcome.out;
    EXPECT_EQ(outcome.out,
              ExpectedReport(ProportionInput(design), report::Language::English, report::ReportFormat::Text,
                             outcome.out));
}

TEST(CliReport, WritesTheFileOfOutput)
{
    TempFolder folder;
    ASSERT_TRUE(folder.Made());
    const std::string path = folder.File("report.md");
    std::vector<std::string> args = kProportion;
    args.insert(args.end(), {"--report", "markdown", "--output", path});
    const ProgramOutcome outcome = RunProgram(args);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "");
    const std::string written = ReadFile(path);
    EXPECT_EQ(written, ExpectedReport(ProportionInput(), report::Language::French, report::ReportFormat::Markdown,
                                      written));

    // A file that cannot be written is an output error, said with its
    // reason; the command line itself was right.
    args.back() = folder.File("no-such-folder/report.md");
    const ProgramOutcome refused = RunProgram(args, {"LC_ALL=C"});
    EXPECT_EQ(refused.status, kOutput);
    EXPECT_TRUE(Contains(refused.err, "cannot write '" + args.back() + "': No such file or directory")) << refused.err;
    EXPECT_FALSE(Contains(refused.err, "--help")) << refused.err;
}

TEST(CliReport, RefusesWhatIsNotOneReport)
{
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* err;
    };
    const Case cases[] = {
        {{"1", "1", "--report", "docx"}, 2, "--report takes text, markdown, html or pdf, not 'docx'"},
        {{"1", "1", "--report"}, 2, "--report needs a value"},
        {{"1", "1", "--report", "text", "--report", "html"}, 2, "--report is given twice"},
        {{"1", "1", "--report", "text", "--vary", "precision1=0.01,0.02"}, 2, "cannot be combined with --vary"},
        {{"1", "2", "--report", "text", "--solve", "power2", "--target", "sampleSize2=150"}, 2,
         "cannot be combined with --vary or --solve"},
        {{"1", "--fields", "--report", "text"}, 2, "--fields takes a PAGE only"},
        {{"1", "1", "--report", "text", "--json"}, 2, "--report and --json cannot be combined"},
        {{"1", "1", "--output", "x.txt"}, 2, "--output FILE goes with --report FORMAT"},
        {{"1", "1", "--report", "pdf"}, 2,
         HasPdfReports() ? "--report pdf needs --output FILE" : "this build has no PDF (it is built without Qt)"},
        {{"1", "1", "--report", "text", "--output="}, 2, "--output needs a FILE"},
        // A calculation that a check stopped has no report: the warning and why.
        {{"1", "1", "proportion1=1.5", "--report", "text"}, 1, "no report: the calculation has no result"},
    };
    for (const Case& c : cases) {
        const ProgramOutcome outcome = RunProgram(c.args);
        SCOPED_TRACE(outcome.err);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.out, "");
        EXPECT_TRUE(Contains(outcome.err, c.err));
    }
    const ProgramOutcome stopped = RunProgram({"1", "1", "proportion1=1.5", "--report", "text"});
    EXPECT_TRUE(Contains(stopped.err, "warning: Veuillez choisir un pourcentage estimé entre 0 et 1"));
}

// The report reads the fields as the page does: whatever the page computed
// has its report (status 0), and a size the page cannot give is the page's
// own refusal (status 1), never a fault of the program (status 3).
TEST(CliReport, ReadsEveryValueThePageWrote)
{
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* part; // of standard output, or of standard error when stopped
    };
    const Case cases[] = {
        // No ratio selected counts as 1, as the page counts it.
        {{"1", "3", "ratioList3=", "--report", "text", "--lang", "en"}, 0,
         "2,404 subjects are needed in the first population and 2,404 in the second (1 times as many)"},
        // The page writes a subnormal proportion back as 9.99988867182683e-321.
        {{"1", "1", "proportion1=1e-320", "--report", "text", "--lang", "en"}, 0, "Expected proportion: 9.99988867182683e-321"},
        // 2 z² σ² / d² rounds up to 0: no size.
        {{"2", "3", "stdDev3=1e-200", "--report", "text", "--lang", "en"}, 1,
         "warning: Calculated sample too small or too large."},
    };
    for (const Case& c : cases) {
        const ProgramOutcome outcome = RunProgram(c.args);
        SCOPED_TRACE(c.args[0] + " " + c.args[1] + " " + c.args[2] + "\n" + outcome.err);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_TRUE(Contains(c.status == 0 ? outcome.out : outcome.err, c.part)) << outcome.out;
    }
}

// --- The PDF ----------------------------------------------------------------

// The text as words: every run of blanks (no-break spaces included) one
// space, the ligatures a PDF's fonts use spelled out, and the page number
// that ends each page (before its form feed) left out, so that a paragraph
// across two pages reads as one.
std::string Words(const std::string& pages)
{
    const std::string text = std::regex_replace(pages, std::regex("\\n[0-9]+\\s*\\f"), "\n");
    std::string words;
    const std::vector<std::pair<std::string, std::string>> replaced{
        {"\u00A0", " "}, {"\u202F", " "}, {"\uFB00", "ff"}, {"\uFB01", "fi"},
        {"\uFB02", "fl"}, {"\uFB03", "ffi"}, {"\uFB04", "ffl"}};
    for (std::size_t i = 0; i < text.size();) {
        bool done = false;
        for (const auto& [from, to] : replaced) {
            if (text.compare(i, from.size(), from) == 0) {
                words += to;
                i += from.size();
                done = true;
                break;
            }
        }
        if (done) {
            continue;
        }
        words += std::isspace(static_cast<unsigned char>(text[i])) ? ' ' : text[i];
        ++i;
    }
    std::string squeezed;
    for (char c : words) {
        if (!(c == ' ' && (squeezed.empty() || squeezed.back() == ' '))) {
            squeezed += c;
        }
    }
    return squeezed;
}

TEST(CliReport, ThePdfHoldsTheParagraphAndTheResult)
{
    TempFolder folder;
    ASSERT_TRUE(folder.Made());
    const std::string pdf = folder.File("report.pdf");
    if (!HasPdfReports()) {
        std::vector<std::string> args = kProportion;
        args.insert(args.end(), {"--report", "pdf", "--output", pdf});
        const ProgramOutcome outcome = RunProgram(args);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_TRUE(Contains(outcome.err, "this build has no PDF")) << outcome.err;
        return;
    }
    for (const auto& [lang, language] : {std::pair{"en", report::Language::English},
                                         std::pair{"fr", report::Language::French}}) {
        SCOPED_TRACE(lang);
        std::vector<std::string> args = kProportion;
        // No display: the program needs none.
        args.insert(args.end(), {"--report", "pdf", "--output", pdf, "--lang", lang, "--deff", "1.5"});
        const ProgramOutcome outcome = RunProgram(args, {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=xcb"});
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, "");
        ASSERT_EQ(ReadFile(pdf).rfind("%PDF-", 0), 0u);

        const std::string text = folder.File("report.txt");
        ASSERT_EQ(std::system(("pdftotext -enc UTF-8 '" + pdf + "' '" + text + "'").c_str()), 0)
            << "pdftotext (Debian's poppler-utils) reads the PDF back";
        const std::string words = Words(ReadFile(text));
        report::SurveyDesign design;
        design.adjustment.designEffect = 1.5;
        const report::ReportInput input = ProportionInput(design);
        // pdftotext joins a word hyphenated at the end of a line ("non-" +
        // "réponses" reads "nonréponses"): hyphens are left out of both.
        const auto noHyphens = [](std::string text) {
            text.erase(std::remove(text.begin(), text.end(), '-'), text.end());
            return text;
        };
        EXPECT_TRUE(Contains(noHyphens(words), noHyphens(Words(report::MethodsParagraph(input, language))))) << words;
        EXPECT_TRUE(Contains(words, language == report::Language::English ? "Calculation report" : "Rapport de calcul"));
        EXPECT_TRUE(Contains(words, "315")); // the page's result, in the table
    }
}

} // namespace
} // namespace dornavo::cli::test
