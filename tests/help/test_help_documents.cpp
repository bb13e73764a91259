// The 21 built help documents: valid MHTML whose parts are all there, and
// worked examples whose numbers the page logic reproduces.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "help/HelpSource.h"
#include "help/Mhtml.h"
#include "pages/PageRegistry.h"
#include "ui/core/Language.h"
#include "ui/core/MemoryPageView.h"
#include "ui/core/Messages.h"

using namespace dornavo;

namespace {

const char* const kLanguages[] = {"FR", "SP", "EN"};
// The number of groups of each page: one worked example each, at least.
const std::map<int, int> kGroupsOfPage = {{1, 4}, {2, 4}, {3, 2}, {4, 2}, {5, 4}, {6, 1}, {7, 2}};

// Builds the file name of a page's document, padding pages below 10 with a zero: page 3 in "FR"
// gives "Brisquel_Stat_Sondage03_FR.mht", page 12 would give "...Sondage12_FR.mht".
std::string DocumentName(int page, const std::string& language)
{
    std::ostringstream name;
    name << "Brisquel_Stat_Sondage" << (page < 10 ? "0" : "") << page << "_" << language << ".mht";
    return name.str();
}

// Reads the whole file in binary so its CRLF line ends reach the parser unchanged; a parse failure
// is only a non-fatal expectation naming the file and the parser's error, and the document is
// returned anyway, leaving the callers' own assertions to stop on its parts.
help::MhtmlDocument Load(int page, const std::string& language)
{
    std::ifstream in(std::string(DORNAVO_HELP_DOCS_DIR) + "/" + DocumentName(page, language), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    help::MhtmlDocument document;
    std::string error;
    EXPECT_TRUE(help::ParseMhtml(text.str(), document, &error)) << DocumentName(page, language) << ": " << error;
    return document;
}

// Linear search of the page's bindings by field name; gives the first match, or nullptr when no
// binding has that name, which every caller asserts against.
const ui::FieldBinding* BindingNamed(const ui::CalculatorPage& page, const std::string& name)
{
    for (const ui::FieldBinding& binding : page.Bindings()) {
        if (binding.name == name) {
            return &binding;
        }
    }
    return nullptr;
}

// Sets an input as a user would: text typed, radio button checked, list item
// selected, box checked.
void Apply(ui::MemoryPageView& view, const ui::FieldBinding& binding, const std::string& value)
{
    // Text-like fields take the value as typed; every other kind parses it with std::stoi, so a
    // radio group and a list take an index (the second radio button is "1") and a box takes its
    // checked state, and a non-numeric value throws.
    switch (binding.kind) {
    case ui::FieldKind::Number:
    case ui::FieldKind::Integer:
    case ui::FieldKind::Text:
        view.SetText(binding.controlId, value);
        break;
    case ui::FieldKind::RadioGroup:
        view.CheckRadio(binding.radioButtons, std::stoi(value));
        break;
    case ui::FieldKind::CheckBox:
        view.SetChecked(binding.controlId, std::stoi(value));
        break;
    case ui::FieldKind::Control:
        view.SetComboSelection(binding.controlId, std::stoi(value));
        break;
    }
}

// Reads a field back in the form the examples write results: a radio group gives the index of its
// first checked button (the third checked gives "2") or "-1" when none is, a box gives its checked
// number, and any other kind its text, compared verbatim.
std::string Shown(const ui::MemoryPageView& view, const ui::FieldBinding& binding)
{
    switch (binding.kind) {
    case ui::FieldKind::RadioGroup:
        for (std::size_t i = 0; i < binding.radioButtons.size(); ++i) {
            if (view.Checked(binding.radioButtons[i]) != 0) {
                return std::to_string(i);
            }
        }
        return "-1";
    case ui::FieldKind::CheckBox:
        return std::to_string(view.Checked(binding.controlId));
    default:
        return view.Text(binding.controlId);
    }
}

// Turns a warning key written in an example into the catalogue text in the given language, so it
// can be compared with what the view recorded; only the notices listed below are accepted.
std::string MessageOfKey(const std::string& key, int language)
{
// Stringizing the same token gives both the compared text and the enum member, so the two cannot
// drift apart.
#define DORNAVO_KEY(k)                                                                                                 \
    if (key == #k) {                                                                                                   \
        return ui::MessageTextIn(ui::MessageKey::k, language);                                                         \
    }
    DORNAVO_KEY(WARN_POPULATION_TOO_SMALL)
    DORNAVO_KEY(WARN_CASE_COUNT_TOO_SMALL)
    DORNAVO_KEY(WARN_CASE_COUNT_TOO_SMALL_SHORT)
    DORNAVO_KEY(WARN_EXPOSED_COUNT_TOO_SMALL)
#undef DORNAVO_KEY
    ADD_FAILURE() << "an example shows " << key << ", which is not a notice that lets the calculation go on";
    // The key itself comes back after the failure, so the comparison of warnings still runs and
    // shows the unexpected entry.
    return key;
}

// Sets the global current language for one scope and restores the earlier value when destroyed,
// even when an assertion returns early, so later tests see the language they started with.
class LanguageGuard {
public:
    explicit LanguageGuard(int language) : m_saved(ui::CurrentLanguage) { ui::CurrentLanguage = language; }
    ~LanguageGuard() { ui::CurrentLanguage = m_saved; }

private:
    int m_saved;
};

} // namespace

// Each page's document in each language must parse into exactly three parts, HTML then stylesheet
// then PNG, and cover each group of the page.
TEST(HelpDocuments, EveryDocumentIsCompleteMhtml)
{
    for (const auto& [page, groups] : kGroupsOfPage) {
        // Collected across the three languages: fewer than three distinct titles means two
        // languages share a title.
        std::set<std::string> titles;
        for (const std::string language : kLanguages) {
            SCOPED_TRACE(DocumentName(page, language));
            const help::MhtmlDocument document = Load(page, language);
            // A fatal assertion here keeps the fixed indexes below from reading past the parts.
            ASSERT_EQ(document.parts.size(), 3u);
            const help::MhtmlPart& html = document.parts[0];
            EXPECT_EQ(help::MimeValue(html.contentType), "text/html");
            EXPECT_EQ(help::MimeParameter(html.contentType, "charset"), "utf-8");
            const std::string title = help::HtmlTitle(html.body);
            EXPECT_FALSE(title.empty());
            titles.insert(title);
            EXPECT_NE(html.body.find("<meta charset=\"utf-8\">"), std::string::npos);
            // No script of any kind, and every part it refers to is in the
            // archive, at the address its HTML resolves.
            EXPECT_EQ(html.body.find("<script"), std::string::npos);
            const std::string base = html.contentLocation.substr(0, html.contentLocation.rfind('/') + 1);
            EXPECT_EQ(document.parts[1].contentLocation, base + "dornavo-help.css");
            EXPECT_EQ(help::MimeValue(document.parts[1].contentType), "text/css");
            EXPECT_NE(html.body.find("href=\"dornavo-help.css\""), std::string::npos);
            EXPECT_EQ(document.parts[2].contentLocation, base + "dornavo.png");
            // A PNG file's signature holds the letters "PNG" in bytes 1 to 3.
            EXPECT_EQ(document.parts[2].body.substr(1, 3), "PNG");
            EXPECT_NE(html.body.find("src=\"dornavo.png\""), std::string::npos);
            // Every group has its worked example.
            std::set<int> withExample;
            for (const help::HelpExample& example : help::ExtractExamples(html.body)) {
                withExample.insert(example.group);
            }
            // The set keeps one entry per group, so this checks each group from 1 to the page's
            // count has at least one example; groups above the count are not checked.
            for (int group = 1; group <= groups; ++group) {
                EXPECT_EQ(withExample.count(group), 1u) << "no example for group " << group;
            }
        }
        EXPECT_EQ(titles.size(), 3u) << "page " << page << ": one title per language";
    }
}

class WorkedExamples : public ::testing::TestWithParam<int> {};

TEST_P(WorkedExamples, AreWhatThePageComputes)
{
    const int page = GetParam();
    // A page missing from the registry is skipped rather than failed.
    const pages::PageEntry* entry = pages::FindCalculatorPage(page);
    if (entry == nullptr) {
        GTEST_SKIP() << "page " << page << " is not in the sheet: its examples are unchecked";
    }
    for (const std::string language : kLanguages) {
        const int languageValue = help::LanguageValueOfCode(language);
        // Set before the document is loaded and the page created, so computed texts and warnings
        // are in the document's language.
        LanguageGuard guard(languageValue);
        const help::MhtmlDocument document = Load(page, language);
        ASSERT_FALSE(document.parts.empty());
        for (const help::HelpExample& example : help::ExtractExamples(document.parts[0].body)) {
            SCOPED_TRACE(DocumentName(page, language) + ", group " + std::to_string(example.group));
            // A fresh page and view for each example, so nothing one example sets carries into the
            // next.
            std::unique_ptr<ui::CalculatorPage> calculator = entry->create();
            ui::MemoryPageView view(*calculator);
            calculator->Show();
            for (const help::ExampleItem& input : example.inputs) {
                const ui::FieldBinding* binding = BindingNamed(*calculator, input.field);
                ASSERT_NE(binding, nullptr) << "no field " << input.field;
                Apply(view, *binding, input.value);
            }
            // Warnings and writes are counted from here, so only those caused by the click are
            // compared; a click that writes nothing means the calculation stopped.
            view.ClearWarnings();
            const int writes = view.WriteCount();
            ASSERT_TRUE(view.HasControl(example.button));
            view.Click(example.button);
            // Expected warnings are compared in the order the example lists them, as catalogue
            // texts.
            std::vector<std::string> expectedWarnings;
            for (const std::string& key : example.warnings) {
                expectedWarnings.push_back(MessageOfKey(key, languageValue));
            }
            EXPECT_EQ(view.Warnings(), expectedWarnings);
            EXPECT_GT(view.WriteCount(), writes) << "the calculation did not complete";
            for (const help::ExampleItem& result : example.results) {
                const ui::FieldBinding* binding = BindingNamed(*calculator, result.field);
                ASSERT_NE(binding, nullptr) << "no field " << result.field;
                EXPECT_EQ(Shown(view, *binding), result.value) << result.field;
            }
        }
    }
}

// Runs the suite once per page, named "page1" to "page7".
INSTANTIATE_TEST_SUITE_P(Pages, WorkedExamples, ::testing::Values(1, 2, 3, 4, 5, 6, 7),
                         [](const ::testing::TestParamInfo<int>& info) { return "page" + std::to_string(info.param); });
