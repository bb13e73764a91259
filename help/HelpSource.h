#pragma once
// The sources of the help documents (help/docs/) and what the packer makes of
// them. A source is HTML with a few line directives:
//
//   @title Text                      the document's title (and its heading)
//   @include path                    a file of the docs folder, inserted as is
//   @message WARN_KEY | html         a row of the messages table: the
//                                    catalogue text in the document's
//                                    language, and what it means
//   @example group=1 button=1764 | p: proportion1=0.5 | d: precision1=0.01
//            => n: sampleSize1=9607 | !WARN_KEY
//                                    a worked example (one line): inputs
//                                    before "=>", results after; each item is
//                                    "label: field=value" (label and value
//                                    shown), "[label] field=value" (label
//                                    only: a radio choice, a list item) or
//                                    "!WARN_KEY" (a message the calculation
//                                    shows on its way). Field names are the
//                                    page's binding names; a value with
//                                    spaces is quoted.
//
// Each example is rendered as a table and carries its data in data-
// attributes, so that a test can run it through the page logic.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dornavo::help {

struct ExampleItem {
    std::string label;
    bool showValue = true;
    std::string field;
    std::string value;
};

struct HelpExample {
    int group = 0;
    int button = 0;
    std::vector<ExampleItem> inputs;
    std::vector<ExampleItem> results;
    std::vector<std::string> warnings; // message keys, in the order shown
};

// Language codes of the documents: "FR", "SP", "EN"; the language value of
// the message catalogue that goes with each (0, 1, 2).
int LanguageValueOfCode(std::string_view code);

// Parses what follows "@example". False with a message on a syntax error.
bool ParseExampleDirective(std::string_view text, HelpExample& example, std::string* error);

struct RenderedHelp {
    std::string title;
    std::string html;
};

// Renders a source into a whole HTML document. readFile(path) gives the text
// of a file of the docs folder (for @include), or fails by returning false.
// messageText(key, language) gives a catalogue text, or false for an unknown
// key. The document refers to its stylesheet and picture by the names given.
bool RenderHelpSource(std::string_view source, std::string_view languageCode,
                      const std::function<bool(const std::string&, std::string&)>& readFile,
                      const std::function<bool(const std::string&, int, std::string&)>& messageText,
                      const std::string& stylesheetName, const std::string& pictureName, RenderedHelp& out,
                      std::string* error);

// The worked examples carried by a rendered document.
std::vector<HelpExample> ExtractExamples(std::string_view html);

// The text of the document's <title>, unescaped; empty when there is none.
std::string HtmlTitle(std::string_view html);

std::string EscapeHtml(std::string_view text);
std::string UnescapeHtml(std::string_view text);

} // namespace dornavo::help
