/*
 * Tests the report's text building blocks and whole documents. Prose numbers are checked against
 * each language's separators, percent signs and plural forms. Help documents are read as HTML and
 * turned into plain text or into one-line formulas for rich text. Most tests build a ReportInput
 * with the Calculate helper, pass it to ComposeReport with a language and a date, then search
 * RenderReport's text, Markdown and HTML output or the MethodsParagraph prose. Others check the
 * escaping of foreign text, the refusal of inputs that cannot be reported, and the names that
 * select languages and formats.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/NumberText.h"
#include "report/Report.h"
#include "report/ReportDocuments.h"
#include "tests/report/ReportCalculation.h"

namespace dornavo::report {
namespace {

using testing::Calculate;

// True when part occurs anywhere in text. An empty part always matches, since find returns 0 for
// it.
bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Counts overlapping occurrences too, because each search restarts one character after the last
// match: Count("aaa", "aa") is 2.
int Count(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

ReportInput ProportionEstimate()
{
    // Page 1, group 1 with a population of 10000. The tests below expect four input rows and a
    // single result, n = 315.
    return Calculate(1, 1, {"proportion1=0.3", "precision1=0.05", "errorRisk1=0.05", "populationSize=10000"});
}

TEST(ProseNumbers, FollowTheLanguage)
{
    struct Case {
        double value;
        const char* french;
        const char* english;
    };
    // Each case gives the expected French text, which Spanish shares, and the English text.
    const Case cases[] = {
        {0.3, "0,3", "0.3"},
        {10000, "10\u202F000", "10,000"},
        {1234567.5, "1\u202F234\u202F568", "1,234,568"}, // the whole part in full, never 1.23457e+06
        {-1234.5, "-1\u202F234,5", "-1,234.5"},
        {0.00001, "0,00001", "0.00001"},
        {123, "123", "123"},
        {0.06948346, "0,0694835", "0.0694835"},
    };
    for (const Case& c : cases) {
        // Spanish is held to the French form: a decimal comma and a narrow no-break space between
        // thousands.
        EXPECT_EQ(ProseNumber(c.value, Language::French), c.french) << c.value;
        EXPECT_EQ(ProseNumber(c.value, Language::Spanish), c.french) << c.value;
        EXPECT_EQ(ProseNumber(c.value, Language::English), c.english) << c.value;
    }
    // French and Spanish put a no-break space before the percent sign; English does not.
    EXPECT_EQ(ProsePercent(0.3, Language::French), "30\u00A0%");
    EXPECT_EQ(ProsePercent(0.3, Language::Spanish), "30\u00A0%");
    EXPECT_EQ(ProsePercent(0.3, Language::English), "30%");
    // Six significant digits survive, so 0.999999 becomes 99.9999 and is not rounded up to 100.
    EXPECT_EQ(ProsePercent(0.999999, Language::English), "99.9999%");
    EXPECT_EQ(ProsePercent(1 - 0.05, Language::French), "95\u00A0%"); // 94.99999999999999 rounded
    // The largest 32-bit int is written in full with its groups.
    EXPECT_EQ(ProseInteger(2147483647, Language::English), "2,147,483,647");
}

TEST(ProseNumbers, PercentagePointsAgreeWithTheirNumber)
{
    struct Case {
        double fraction;
        const char* french;
        const char* spanish;
        const char* english;
    };
    // French stays singular below 2 (0.5, 1 and 1.5), while Spanish and English are singular only
    // for exactly 1.
    const Case cases[] = {
        {0.01, "1 point de pourcentage", "1 punto porcentual", "1 percentage point"},
        {0.015, "1,5 point de pourcentage", "1,5 puntos porcentuales", "1.5 percentage points"},
        {0.005, "0,5 point de pourcentage", "0,5 puntos porcentuales", "0.5 percentage points"},
        {0.02, "2 points de pourcentage", "2 puntos porcentuales", "2 percentage points"},
        {0.0199999999, "2 points de pourcentage", "2 puntos porcentuales", "2 percentage points"}, // as written
        {0.05, "5 points de pourcentage", "5 puntos porcentuales", "5 percentage points"},
    };
    for (const Case& c : cases) {
        // The value is rounded before the form is chosen, so 0.0199999999 reads as 2 and takes the
        // plural.
        EXPECT_EQ(ProsePercentagePoints(c.fraction, Language::French), c.french) << c.fraction;
        EXPECT_EQ(ProsePercentagePoints(c.fraction, Language::Spanish), c.spanish) << c.fraction;
        EXPECT_EQ(ProsePercentagePoints(c.fraction, Language::English), c.english) << c.fraction;
    }
}

TEST(ReportDocuments, FormulasReadAsText)
{
    // The formula document of page 1, group 1 comes out as two lines joined by a newline, with its
    // fraction, power and subscripts written as slash, caret and underscore.
    EXPECT_EQ(HtmlToText(DocumentHtml("maths/p01g1")),
              "n = min { j ≥ 2 : ⌈ (t_(j − 1 ; 1 − α/2)^2 · p (1 − p))/d^2 ⌉ ≤ j }\n"
              "N > 0 : n ← max(1, ⌊ n/(n/N + 1) ⌋)");
    // A sqrt span puts its contents in parentheses after the root sign, &amp; becomes &, and a
    // subscript is written after an underscore.
    EXPECT_EQ(HtmlToText("<p>√<span class=\"sqrt\">a + b</span> &amp; x<sub>1</sub></p>"), "√(a + b) & x_1");
    // Markup it does not expect does not throw it off.
    EXPECT_EQ(HtmlToText("a<>b<br/>c<!-- d -->e<span class=\"frac\"></span>&unknown;"), "ab\nce/&unknown;");
    // A name with no embedded document behind it throws ReportError.
    EXPECT_THROW(DocumentHtml("maths/p09g1"), ReportError);
    // Every page has its list of references.
    for (int page = 1; page <= 7; ++page) {
        // Names are built as "refs/p0" plus the page, giving refs/p01 to refs/p07, and each must
        // hold at least three list items.
        EXPECT_GE(ListItems(DocumentHtml("refs/p0" + std::to_string(page))).size(), 3u) << page;
    }
}

TEST(ReportDocuments, FormulasOnOneLineForRichText)
{
    struct Case {
        const char* html;
        const char* linear;
    };
    // Each case pairs the source HTML with its one-line form.
    const Case cases[] = {
        // A single term stays bare; anything longer is grouped.
        {"<span class=\"frac\"><span class=\"num\"><var>n</var></span><span><var>n</var>/<var>N</var> + 1</span></span>",
         "<var>n</var>/(<var>n</var>/<var>N</var> + 1)"},
        {"⌈ <span class=\"frac\"><span class=\"num\"><var>z</var><sup>2</sup> · <var>p</var></span>"
         "<span><var>d</var><sup>2</sup></span></span> ⌉",
         "⌈ (<var>z</var><sup>2</sup> · <var>p</var>)/<var>d</var><sup>2</sup> ⌉"},
        // A root, and a fraction inside a root inside a fraction.
        {"√<span class=\"sqrt\"><var>a</var> + <var>b</var></span>", "√(<var>a</var> + <var>b</var>)"},
        {"<span class=\"frac\"><span class=\"num\">√<span class=\"sqrt\"><span class=\"frac\"><span "
         "class=\"num\">1</span><span><var>r</var></span></span></span></span><span><var>D</var></span></span>",
         "(√(1/<var>r</var>))/<var>D</var>"},
        {"<p>no formula here</p>", "<p>no formula here</p>"},
    };
    for (const Case& c : cases) {
        // Fractions become numerator/denominator and roots become √(…), while other markup passes
        // through unchanged.
        EXPECT_EQ(LinearFormulaHtml(c.html), c.linear) << c.html;
    }
    // Every formula of the help documents: no CSS layout left.
    for (const EmbeddedDocument& document : EmbeddedDocuments()) {
        // Every embedded document is linearized, not just the formula ones.
        const std::string linear = LinearFormulaHtml(document.html);
        EXPECT_EQ(linear.find("class=\"frac\""), std::string::npos) << document.name;
        EXPECT_EQ(linear.find("class=\"sqrt\""), std::string::npos) << document.name;
        // Equal counts of opening and closing spans show that removing the layout spans left the
        // rest balanced.
        EXPECT_EQ(Count(linear, "<span"), Count(linear, "</span>")) << document.name;
    }
}

TEST(Report, EveryFormatCarriesEveryPart)
{
    const ReportContent content = ComposeReport(ProportionEstimate(), {Language::English, "2026-03-01"});
    // The version macro must expand to a string for this concatenation to compile.
    const std::string program = std::string("Dornavo! ") + DORNAVO_PROJECT_VERSION;
    // Built from a second, identical input; the text and Markdown renderings must contain this
    // paragraph word for word.
    const std::string paragraph = MethodsParagraph(ProportionEstimate(), Language::English);
    for (ReportFormat format : {ReportFormat::Text, ReportFormat::Markdown, ReportFormat::Html}) {
        const std::string text = RenderReport(content, format);
        const bool html = format == ReportFormat::Html;
        // On failure, the whole rendered report is printed with the assertion.
        SCOPED_TRACE(text);
        EXPECT_TRUE(Contains(text, "Calculation report"));
        EXPECT_TRUE(Contains(text, "2026-03-01"));
        EXPECT_TRUE(Contains(text, program));
        EXPECT_TRUE(Contains(text, "Proportion (percentage)"));
        EXPECT_TRUE(Contains(text, "1. Estimating a proportion in a population"));
        // The inputs and results with the screen's labels and texts, in the
        // report's language.
        EXPECT_TRUE(Contains(text, "Population size:"));
        EXPECT_TRUE(Contains(text, "10000"));
        EXPECT_TRUE(Contains(text, "Expected proportion:"));
        // The French label must not leak into an English report.
        EXPECT_FALSE(Contains(text, "Proportion estimée"));
        EXPECT_TRUE(Contains(text, "n ="));
        EXPECT_TRUE(Contains(text, "315"));
        // HTML writes the apostrophe as &#39;, so it is searched for in escaped form.
        EXPECT_TRUE(Contains(text, html ? "Student&#39;s t distribution" : "Student's t distribution"));
        // HTML is searched only for a fragment of the paragraph, with the population of 10,000
        // grouped in English.
        EXPECT_TRUE(Contains(text, html ? "for a population of 10,000" : paragraph));
        // HTML keeps the fraction's layout span, while text and Markdown carry the formula as
        // linear text.
        EXPECT_TRUE(Contains(text, html ? "<span class=\"frac\">" : "(t_(j − 1 ; 1 − α/2)^2 · p (1 − p))/d^2"));
        EXPECT_TRUE(Contains(text, "Casagrande, M. C. Pike, P. G. Smith"));
    }
    const std::string html = RenderReport(content, ReportFormat::Html);
    // rfind from position 0 can only match at the start, so this checks that the page opens with
    // the doctype.
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_TRUE(Contains(html, "<html lang=\"en\">"));
    EXPECT_TRUE(Contains(html, "<meta charset=\"utf-8\">"));
    EXPECT_EQ(Count(html, "<tr>"), Count(html, "</tr>"));
    // Two header rows, the four inputs of ProportionEstimate and its one result.
    EXPECT_EQ(Count(html, "<tr>"), 2 + 4 + 1); // two headers, four inputs, one result
}

TEST(Report, LabelsAndChoicesSpeakTheReportsLanguage)
{
    // Labels of the form, labels of the report's own (two results both
    // labelled "n =" on the screen), a radio button's text and a table cell.
    struct Case {
        Language language;
        std::vector<const char*> shown;
    };
    const ReportInput caseControl =
        Calculate(3, 2, {"exposureAmongControls2=0.3", "oddsRatio2=2", "errorRisk2=0.05", "power2=0.9"});
    // With testType2=1, the report is expected to write the test as two-sided in each language.
    const ReportInput proportionTest = Calculate(
        1, 2, {"estimatedProportion2=0.3", "testedProportion2=0.2", "errorRisk2=0.05", "power2=0.9", "testType2=1"});
    const Case cases[] = {
        {Language::French, {"Risque d'erreur :", "Cas : n =", "Témoins : n =", "Test : bilatéral"}},
        {Language::Spanish, {"Riesgo de error:", "Casos: n =", "Controles: n =", "Prueba: bilateral"}},
        {Language::English, {"Error risk (α):", "Cases: n =", "Controls: n =", "Test: two-sided"}},
    };
    for (const Case& c : cases) {
        // Both reports are joined so that one search covers the case-control labels and the
        // proportion-test labels.
        const std::string text =
            RenderReport(ComposeReport(caseControl, {c.language, "2026-03-01"}), ReportFormat::Text) +
            RenderReport(ComposeReport(proportionTest, {c.language, "2026-03-01"}), ReportFormat::Text);
        for (const char* shown : c.shown) {
            EXPECT_TRUE(Contains(text, shown)) << shown << "\n" << text;
        }
    }
    // counts[row][column] fills a two-by-two table on page 6, group 1.
    const ReportInput table = Calculate(6, 1, {"counts[1][1]=10", "counts[1][2]=20", "counts[2][1]=30", "counts[2][2]=40"});
    const std::string english = RenderReport(ComposeReport(table, {Language::English, "2026-03-01"}), ReportFormat::Text);
    // The cell counts[2][1] is reported as set 2, class 1, with its value 30.
    EXPECT_TRUE(Contains(english, "Set 2, Class 1: 30")) << english;
    EXPECT_TRUE(Contains(english, "Degrees of freedom:")) << english;
}

TEST(Report, TheDateIsTodaysWhenNoneIsGiven)
{
    // An empty date asks for today's date.
    const ReportContent content = ComposeReport(ProportionEstimate(), {Language::French, ""});
    // Only the YYYY-MM-DD shape is checked, since the value changes with the day.
    ASSERT_EQ(content.date.size(), 10u);
    EXPECT_EQ(content.date[4], '-');
    EXPECT_EQ(content.date[7], '-');
    // With French options, the heading is French.
    EXPECT_TRUE(Contains(RenderReport(content, ReportFormat::Text), "Rapport de calcul"));
}

TEST(Report, HtmlAndMarkdownEscapeWhatTheyDidNotWrite)
{
    ReportInput input = ProportionEstimate();
    // Text the report did not write itself, carrying characters that are special in HTML and
    // Markdown.
    input.warnings.push_back("<script>alert(\"x\")</script> & | *y*");
    const ReportContent content = ComposeReport(input, {Language::French, "2026-03-01"});

    const std::string html = RenderReport(content, ReportFormat::Html);
    EXPECT_FALSE(Contains(html, "<script>"));
    // HTML escapes <, >, quotes and &, but leaves | and * alone.
    EXPECT_TRUE(Contains(html, "&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt; &amp; | *y*"));
    // The report's own labels are escaped too, so the apostrophe becomes &#39;.
    EXPECT_TRUE(Contains(html, "<td>Risque d&#39;erreur :</td>"));
    EXPECT_TRUE(Contains(html, "<html lang=\"fr\">"));

    const std::string markdown = RenderReport(content, ReportFormat::Markdown);
    // Markdown backslash-escapes <, >, | and *, but leaves & and quotes as they are.
    EXPECT_TRUE(Contains(markdown, "- \\<script\\>alert(\"x\")\\</script\\> & \\| \\*y\\*"));

    const std::string text = RenderReport(content, ReportFormat::Text);
    // Plain text keeps the warning raw, indented by two spaces and ending its line.
    EXPECT_TRUE(Contains(text, "  <script>alert(\"x\")</script> & | *y*\n"));
}

TEST(Report, EveryGroupComposesInEveryLanguageAndFormat)
{
    // Each entry is a (page, group) pair with settings typed over the page's defaults; an empty
    // list uses the page as freshly shown. Page 1, group 3 appears twice, once in its fixed-size
    // mode.
    const std::vector<std::pair<std::pair<int, int>, std::vector<std::string>>> calculations = {
        {{1, 1}, {}}, {{1, 2}, {}}, {{1, 3}, {}}, {{1, 3}, {"sizeMode3=1", "fixedSize3=1000"}}, {{1, 4}, {}},
        {{2, 1}, {}}, {{2, 2}, {"estimatedMean2=2"}}, {{2, 3}, {}}, {{2, 4}, {}}, {{3, 1}, {"exposureAmongControls1=0.3"}},
        {{3, 2}, {"exposureAmongControls2=0.3", "sizeMode2=1", "fixedCases2=10"}}, {{4, 1}, {"positiveAmongUnexposed1=0.1"}},
        {{4, 2}, {"positiveAmongUnexposed2=0.1"}}, {{5, 1}, {}}, {{5, 2}, {}}, {{5, 3}, {}}, {{5, 4}, {}},
        {{6, 1}, {"counts[1][1]=10", "counts[1][2]=20", "counts[2][1]=30", "counts[2][2]=5"}},
        {{7, 1}, {"value=0.4"}}, {{7, 2}, {"value1=0.4", "value2=0.3"}}};
    for (const auto& [where, settings] : calculations) {
        const ReportInput input = Calculate(where.first, where.second, settings);
        for (Language language : {Language::French, Language::Spanish, Language::English}) {
            // Every calculation is composed in all three languages and rendered in all three
            // formats.
            const ReportContent content = ComposeReport(input, {language, "2026-03-01"});
            const std::string trace = "page " + std::to_string(where.first) + " group " + std::to_string(where.second);
            EXPECT_FALSE(content.inputs.empty()) << trace;
            EXPECT_FALSE(content.results.empty()) << trace;
            for (const ReportRow& row : content.inputs) {
                EXPECT_FALSE(row.label.empty()) << trace << " " << row.text;
            }
            EXPECT_FALSE(content.formulaText.empty()) << trace;
            // formulaText must be plain: no <var> tags, no closing tags, no 0x01 byte and no
            // &nbsp; entity.
            EXPECT_FALSE(Contains(content.formulaText, "<var>")) << trace << content.formulaText;
            EXPECT_FALSE(Contains(content.formulaText, "</")) << trace << content.formulaText;
            EXPECT_FALSE(Contains(content.formulaText, "\x01")) << trace;
            EXPECT_FALSE(Contains(content.formulaText, "&nbsp;")) << trace;
            // At least three references are listed for every group.
            EXPECT_GE(content.referencesText.size(), 3u) << trace;
            for (ReportFormat format : {ReportFormat::Text, ReportFormat::Markdown, ReportFormat::Html}) {
                // The first result's label must appear in every rendering.
                EXPECT_TRUE(Contains(RenderReport(content, format), content.results.front().label)) << trace;
            }
        }
    }
}

TEST(Report, ShowsTheAdjustmentsOfTheSurveyDesign)
{
    ReportInput input = Calculate(3, 1, {"exposureAmongControls1=0.3", "ratioList1=2"});
    Adjustments adjustments;
    adjustments.clusterSize = 11;
    adjustments.intraclassCorrelation = 0.1;
    adjustments.designEffect = 2; // 1 + (11 - 1) × 0.1
    adjustments.nonResponse = 0.2;
    // 2217 × 2 ÷ 0.8 = 5542.5 is rounded up to 5543, and 4434 × 2 ÷ 0.8 = 11085 exactly.
    adjustments.adjustedCounts = {{"casesResult1", 5543}, {"controlsResult1", 11085}};
    input.adjustments = adjustments;

    // The English paragraph follows the page's citations with a sentence on the design effect, the
    // response rate and the rounded-up counts.
    const std::string english = MethodsParagraph(input, Language::English);
    EXPECT_TRUE(Contains(english,
                         "(Lwanga and Lemeshow, 1991; Schlesselman, 1982). To allow for the survey design and "
                         "non-response, the counts were multiplied by a design effect of 2 (clusters of 11 subjects, "
                         "intraclass correlation of 0.1) and divided by the expected response rate (non-response of "
                         "20%), rounding up: 5,543 cases and 11,085 controls."))
        << english;
    // French groups thousands with a narrow no-break space and puts a no-break space before its
    // colon and percent sign.
    const std::string french = MethodsParagraph(input, Language::French);
    EXPECT_TRUE(Contains(french, "corrélation intra-classe de 0,1) et divisés par le taux de réponse attendu "
                                 "(non-réponse de 20\u00A0%), puis arrondis à l'entier supérieur\u00A0: 5\u202F543 "
                                 "cas et 11\u202F085 témoins."))
        << french;

    const ReportContent content = ComposeReport(input, {Language::Spanish, "2026-03-01"});
    // The adjustments give a single paragraph in the composed content.
    ASSERT_EQ(content.adjustments.size(), 1u);
    EXPECT_TRUE(Contains(content.adjustments[0], "5\u202F543 casos y 11\u202F085 controles"));
    // In HTML, the adjustments get their own section heading in the report's language.
    EXPECT_TRUE(Contains(RenderReport(content, ReportFormat::Html), "<h2>Ajustes</h2>"));

    // A design effect given directly, and a single count.
    ReportInput single = ProportionEstimate();
    // A design effect of 1.5, two empty optionals, no non-response and one count. The expected
    // text then has no parenthesis about clusters.
    single.adjustments = Adjustments{1.5, std::nullopt, std::nullopt, 0, {{"sampleSize1", 473}}};
    EXPECT_TRUE(Contains(MethodsParagraph(single, Language::English),
                         "multiplied by a design effect of 1.5 and divided by the expected response rate "
                         "(non-response of 0%), rounding up: 473 subjects."));
}

TEST(Report, RefusesWhatItCannotReport)
{
    // A calculation that a check stopped has no result.
    const ReportInput stopped = Calculate(1, 1, {"proportion1=1.5"});
    // The stopped calculation shows itself only through its warnings.
    ASSERT_FALSE(stopped.warnings.empty());
    // Both the paragraph and the full report refuse it with ReportError.
    EXPECT_THROW(MethodsParagraph(stopped, Language::English), ReportError);
    EXPECT_THROW(ComposeReport(stopped, {Language::English, "2026-03-01"}), ReportError);
    // The interval page writes its errors into the result.
    EXPECT_THROW(MethodsParagraph(Calculate(7, 1, {"value=1.5"}), Language::French), ReportError);
    // A sample size of 0 on page 7, group 2 is refused in the same way.
    EXPECT_THROW(MethodsParagraph(Calculate(7, 2, {"sampleSize1=0"}), Language::French), ReportError);

    ReportInput input = ProportionEstimate();
    // Page 1 has no group 5.
    input.group = 5;
    EXPECT_THROW(MethodsParagraph(input, Language::French), ReportError);
    // Page 8 is unknown, and the options are left at their defaults.
    input.page = 8;
    input.group = 1;
    EXPECT_THROW(ComposeReport(input, {}), ReportError);
    // A field missing or unreadable.
    input = ProportionEstimate();
    // Removing the first field leaves a field the paragraph needs missing.
    input.fields.erase(input.fields.begin());
    EXPECT_THROW(MethodsParagraph(input, Language::French), ReportError);
    input = ProportionEstimate();
    for (auto& [name, text] : input.fields) {
        if (name == "sampleSize1") {
            // 1e400 is beyond the range of a double, so the text cannot be read as a number.
            text = "1e400";
        }
    }
    EXPECT_THROW(MethodsParagraph(input, Language::French), ReportError);
}

TEST(Report, NamesOfLanguagesAndFormats)
{
    // Two-letter codes select a language, and any other name gives no value.
    EXPECT_EQ(LanguageFromName("fr"), Language::French);
    EXPECT_EQ(LanguageFromName("es"), Language::Spanish);
    EXPECT_EQ(LanguageFromName("en"), Language::English);
    EXPECT_EQ(LanguageFromName("de"), std::nullopt);
    // Format names are lowercase words, and an unsupported one such as pdf gives no value.
    EXPECT_EQ(ReportFormatFromName("text"), ReportFormat::Text);
    EXPECT_EQ(ReportFormatFromName("markdown"), ReportFormat::Markdown);
    EXPECT_EQ(ReportFormatFromName("html"), ReportFormat::Html);
    EXPECT_EQ(ReportFormatFromName("pdf"), std::nullopt);
}

} // namespace
} // namespace dornavo::report
