/*
 * Checks the methods paragraph that Report.h builds for each page and group against a table of
 * expected French, Spanish and English texts included from ParagraphCases.inc. Cases() builds that
 * table once and shares it with every test here. Each test turns a case into a ReportInput through
 * testing::Calculate, then checks the text word for word, the coverage of every page and group,
 * the number conventions of each language, and that a process locale with a decimal comma changes
 * no text. When DORNAVO_DUMP_PARAGRAPHS names a file, the first test writes new table lines there
 * and checks nothing.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "report/Report.h"
#include "tests/report/ReportCalculation.h"

namespace dornavo::report {
namespace {

using testing::Calculate;

struct ParagraphCase {
    int page;
    int group;
    std::vector<std::string> settings;
    std::string french;
    std::string spanish;
    std::string english;
};

// A C++ literal of a paragraph, its no-break spaces spelled out, for a
// failing case's message.
std::string Literal(const std::string& text)
{
    // U+202F is three bytes in UTF-8 and U+00A0 is two, so each is matched by its whole byte
    // sequence and written as an escape. Skipping its remaining bytes (the loop adds one more)
    // keeps them out of the output.
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 3, "\u202F") == 0) {
            out += "\\u202F";
            i += 2;
        } else if (text.compare(i, 2, "\u00A0") == 0) {
            out += "\\u00A0";
            i += 1;
        } else if (text[i] == '"' || text[i] == '\\') {
            out += '\\';
            out += text[i];
        } else {
            out += text[i];
        }
    }
    return out + "\"";
}

const std::vector<ParagraphCase>& Cases()
{
    // A function-local static is built on the first call only, so every test reads the same vector
    // without rebuilding the table.
    static const std::vector<ParagraphCase> cases = {
#include "tests/report/ParagraphCases.inc"
    };
    return cases;
}

TEST(MethodsParagraph, EveryGroupInEveryLanguageReadsAsExpected)
{
    for (const ParagraphCase& c : Cases()) {
        const ReportInput input = Calculate(c.page, c.group, c.settings);
        const std::string where = "page " + std::to_string(c.page) + " group " + std::to_string(c.group);
        const std::string french = MethodsParagraph(input, Language::French);
        const std::string spanish = MethodsParagraph(input, Language::Spanish);
        const std::string english = MethodsParagraph(input, Language::English);
        // In dump mode each case is appended in the shape of a table entry, and `continue` skips
        // the comparisons. The test then passes whatever the texts are, so the file has to be
        // checked before it replaces the table.
        if (const char* dump = std::getenv("DORNAVO_DUMP_PARAGRAPHS")) {
            // Writes the table's lines as the calculations give them now.
            std::ofstream out(dump, std::ios::app);
            // Settings are written back through Literal as well, so any quote or backslash in them
            // stays a valid C++ literal.
            out << "{" << c.page << ", " << c.group << ", {";
            for (std::size_t i = 0; i < c.settings.size(); ++i) {
                out << (i == 0 ? "" : ", ") << Literal(c.settings[i]);
            }
            out << "},\n " << Literal(french) << ",\n " << Literal(spanish) << ",\n " << Literal(english)
                << "},\n";
            continue;
        }
        EXPECT_EQ(french, c.french) << where << "\n" << Literal(french);
        EXPECT_EQ(spanish, c.spanish) << where << "\n" << Literal(spanish);
        EXPECT_EQ(english, c.english) << where << "\n" << Literal(english);
    }
}

// The ratio of the two groups agrees with its number.
TEST(MethodsParagraph, OneControlPerCaseIsSingular)
{
    struct Case {
        int page;
        std::vector<std::string> settings;
        Language language;
        const char* ratio;
    };
    // Only group 1 is calculated here, and its settings are "key=value" strings as in the table.
    const Case cases[] = {
        {3, {"exposureAmongControls1=0.3"}, Language::French, "(1 témoin pour 1 cas)"},
        {3, {"exposureAmongControls1=0.3"}, Language::Spanish, "(1 control por cada caso)"},
        {3, {"exposureAmongControls1=0.3"}, Language::English, "(1 control per case)"},
        {3, {"exposureAmongControls1=0.3", "ratioList1=3"}, Language::English, "(3 controls per case)"},
        {4, {"positiveAmongUnexposed1=0.2"}, Language::French, "(1 non-exposé pour 1 exposé)"},
        {4, {"positiveAmongUnexposed1=0.2"}, Language::English, "(1 non-exposed subject per exposed subject)"},
    };
    for (const Case& c : cases) {
        const std::string paragraph = MethodsParagraph(Calculate(c.page, 1, c.settings), c.language);
        EXPECT_NE(paragraph.find(c.ratio), std::string::npos) << c.ratio << "\n" << paragraph;
    }
}

// The paragraphs and reports of the whole table, in every language.
std::vector<std::string> EveryText()
{
    std::vector<std::string> texts;
    for (const ParagraphCase& c : Cases()) {
        const ReportInput input = Calculate(c.page, c.group, c.settings);
        for (Language language : {Language::French, Language::Spanish, Language::English}) {
            texts.push_back(MethodsParagraph(input, language));
            // A fixed date keeps the rendered reports equal between runs, so the two locales'
            // texts can be compared item by item.
            texts.push_back(RenderReport(ComposeReport(input, {language, "2026-03-01"}), ReportFormat::Text));
        }
    }
    return texts;
}

// The desktop program runs in the user's locale: a decimal comma there
// changes no number the pages wrote, read or the reports show.
TEST(MethodsParagraph, AProcessLocaleWithADecimalCommaChangesNothing)
{
    const std::vector<std::string> inC = EveryText();
    // The first locale name the system accepts is kept. If none is accepted, the check of the
    // decimal point below fails instead of silently testing in the C locale.
    for (const char* name : {"fr_FR.UTF-8", "fr_FR.utf8", "de_DE.UTF-8", "de_DE.utf8"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            break;
        }
    }
    ASSERT_STREQ(std::localeconv()->decimal_point, ",")
        << "a locale with a decimal comma is needed (scripts/install-deps.sh generates fr_FR.UTF-8)";
    std::vector<std::string> inFrench;
    // An exception is recorded rather than propagated, so the locale is set back to "C" before any
    // assertion can end the test. An empty result then fails the size check.
    try {
        inFrench = EveryText();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    std::setlocale(LC_ALL, "C");
    ASSERT_EQ(inFrench.size(), inC.size());
    for (std::size_t i = 0; i < inC.size(); ++i) {
        EXPECT_EQ(inFrench[i], inC[i]);
    }
}

TEST(MethodsParagraph, TheTableCoversEveryGroupOfEveryPage)
{
    // Each pair is a page and group that must appear at least once in the table. A page listed
    // with fewer groups has only those.
    const std::vector<std::pair<int, int>> groups = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}, {2, 2}, {2, 3},
                                                     {2, 4}, {3, 1}, {3, 2}, {4, 1}, {4, 2}, {5, 1}, {5, 2},
                                                     {5, 3}, {5, 4}, {6, 1}, {7, 1}, {7, 2}};
    for (const auto& [page, group] : groups) {
        const bool covered = std::any_of(Cases().begin(), Cases().end(), [&](const ParagraphCase& c) {
            return c.page == page && c.group == group;
        });
        EXPECT_TRUE(covered) << "page " << page << " group " << group;
    }
}

// Every paragraph of the table: no placeholder left, and every number in the
// language's convention.
TEST(MethodsParagraph, NumbersFollowTheLanguageAndNoPlaceholderIsLeft)
{
    // A decimal point between digits; a comma between digits that is not
    // followed by exactly three (a decimal comma); an ordinary or no-break space between digits (the narrow one groups
    // thousands in French and Spanish); five digits or more not grouped.
    const std::regex pointDecimal(R"([0-9]\.[0-9])");
    // For example "0,5" or "12,25" match, while "1,234" (English thousands grouping) does not,
    // because exactly three digits follow its comma.
    const std::regex commaDecimal(R"([0-9],([0-9]{1,2}([^0-9]|$)|[0-9]{4,}))");
    // In French and Spanish, a thousands group set off by an ordinary space or U+00A0 fails, so
    // grouping must use U+202F.
    const std::regex wideSpaceThousands(R"([0-9]( |\xC2\xA0)[0-9]{3})");
    // Runs of digits that follow '.', ',' or the last byte of U+202F are not counted, so the
    // digits after a decimal separator or a thousands space are not taken as an ungrouped number.
    // 12345 on its own fails.
    const std::regex bareThousands(R"((^|[^0-9.,\xAF])[0-9]{5,}([^0-9]|$))");
    for (const ParagraphCase& c : Cases()) {
        const ReportInput input = Calculate(c.page, c.group, c.settings);
        const std::string where = "page " + std::to_string(c.page) + " group " + std::to_string(c.group);
        for (Language language : {Language::French, Language::Spanish, Language::English}) {
            const std::string text = MethodsParagraph(input, language);
            EXPECT_EQ(text.find('{'), std::string::npos) << where << ": " << text;
            EXPECT_EQ(text.find('}'), std::string::npos) << where << ": " << text;
            EXPECT_EQ(text.find("%s"), std::string::npos) << where << ": " << text;
            // A NaN printed into the text appears as "nan", so this catches a figure that failed
            // to compute.
            EXPECT_EQ(text.find("nan"), std::string::npos) << where << ": " << text;
            if (language == Language::English) {
                EXPECT_FALSE(std::regex_search(text, commaDecimal)) << where << ": " << text;
                EXPECT_EQ(text.find("\u202F"), std::string::npos) << where << ": " << text;
                EXPECT_EQ(text.find("\u00A0"), std::string::npos) << where << ": " << text;
            } else {
                EXPECT_FALSE(std::regex_search(text, pointDecimal)) << where << ": " << text;
                EXPECT_FALSE(std::regex_search(text, wideSpaceThousands)) << where << ": " << text;
                // A percent sign always follows a no-break space.
                for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) {
                    // U+00A0 takes two bytes, so a '%' needs two bytes before it for the substring
                    // to hold that space.
                    ASSERT_GE(at, 2u);
                    EXPECT_EQ(text.substr(at - 2, 2), "\u00A0") << where << ": " << text;
                }
            }
            EXPECT_FALSE(std::regex_search(text, bareThousands)) << where << ": " << text;
        }
    }
}

} // namespace
} // namespace dornavo::report
