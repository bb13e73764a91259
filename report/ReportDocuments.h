#pragma once
#include <string>
#include <vector>

// The help documents' formula and reference fragments, built into the
// program, and their plain-text form.
namespace dornavo::report {

struct EmbeddedDocument {
    const char* name; // "maths/p01g1", "refs/p01"
    const char* html;
};

const std::vector<EmbeddedDocument>& EmbeddedDocuments();

// The fragment of a name; throws ReportError when there is none.
std::string DocumentHtml(const std::string& name);

// An HTML fragment of the help documents as plain text: tags dropped,
// entities decoded, a fraction written num/den, a root √(…), an exponent ^…
// and an index _…, a paragraph per line.
std::string HtmlToText(const std::string& html);

// The fragment with its fractions and roots written on one line, for a
// renderer without CSS layout (Qt's rich text, a word processor's paste):
// <span class="frac"> of a numerator and a denominator becomes "num/den",
// each in parentheses unless it is a single term, and the content of a
// <span class="sqrt"> (after its "√") goes in parentheses; every other
// element (sub, sup, var) is kept.
std::string LinearFormulaHtml(const std::string& html);

// The items of the fragment's <li> elements, as HTML.
std::vector<std::string> ListItems(const std::string& html);

} // namespace dornavo::report
