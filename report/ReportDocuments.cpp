#include "report/ReportDocuments.h"

#include <algorithm>
#include <cstring>

#include "report/Report.h"

namespace dornavo::report {

std::string DocumentHtml(const std::string& name)
{
    for (const EmbeddedDocument& document : EmbeddedDocuments()) {
        if (name == document.name) {
            return document.html;
        }
    }
    throw ReportError("no help document " + name);
}

namespace {

// Whether a piece of a formula, as text, is a single term: a fraction's part
// or an exponent that is not is put in parentheses.
bool SingleTerm(const std::string& text)
{
    for (const char* op : {" ", "+", "−", "-", "·", "/", "(", ";", ","}) {
        if (text.find(op) != std::string::npos) {
            return false;
        }
    }
    return true;
}

// A no-break space of the markup: a run of three or more separates the parts
// of a formula line, and stays wide in the text.
constexpr const char* kFixedSpace = "\x01";

// A tiny reader of the help fragments' markup: elements, text and the few
// entities they use.
class FragmentReader {
public:
    explicit FragmentReader(const std::string& html) : m_html(html) {}

    // The text up to the closing tag of the element being read (or the end).
    std::string Content()
    {
        std::string out;
        while (m_at < m_html.size()) {
            const char c = m_html[m_at];
            if (c == '<') {
                if (m_html.compare(m_at, 2, "</") == 0) {
                    m_at = Skip(m_at);
                    return out;
                }
                const std::string tag = TagText();
                out += Element(tag);
            } else if (c == '&') {
                out += Entity();
            } else if (c == '\n' || c == '\r' || c == '\t') {
                out += ' ';
                ++m_at;
            } else {
                out += c;
                ++m_at;
            }
        }
        return out;
    }

private:
    std::size_t Skip(std::size_t at) const
    {
        const std::size_t close = m_html.find('>', at);
        return close == std::string::npos ? m_html.size() : close + 1;
    }

    // The text of an opening tag, "span class=\"num\"", moving past it.
    std::string TagText()
    {
        const std::size_t end = Skip(m_at);
        std::string tag = m_html.substr(m_at + 1, end - m_at - 2);
        m_at = end;
        return tag;
    }

    static bool IsVoid(const std::string& tag)
    {
        return tag.empty() || tag.rfind("br", 0) == 0 || tag.back() == '/' || tag[0] == '!';
    }

    static std::string Grouped(const std::string& text)
    {
        return SingleTerm(text) ? text : "(" + text + ")";
    }

    std::string Element(const std::string& tag)
    {
        if (IsVoid(tag)) {
            return tag.rfind("br", 0) == 0 ? "\n" : "";
        }
        const std::string content = Content();
        if (tag == "sup") {
            return "^" + Grouped(content);
        }
        if (tag == "sub") {
            return "_" + Grouped(content);
        }
        if (tag.rfind("p", 0) == 0 || tag.rfind("li", 0) == 0) {
            return Trim(content) + "\n";
        }
        return content;
    }

    std::string Entity()
    {
        static const struct {
            const char* name;
            const char* text;
        } entities[] = {{"&nbsp;", kFixedSpace}, {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""},
                        {"&#39;", "'"}};
        for (const auto& entity : entities) {
            if (m_html.compare(m_at, std::strlen(entity.name), entity.name) == 0) {
                m_at += std::strlen(entity.name);
                return entity.text;
            }
        }
        ++m_at;
        return "&";
    }

    static std::string Trim(const std::string& text)
    {
        const std::size_t first = text.find_first_not_of(' ');
        if (first == std::string::npos) {
            return {};
        }
        const std::size_t last = text.find_last_not_of(' ');
        return text.substr(first, last - first + 1);
    }

    const std::string& m_html;
    std::size_t m_at = 0;
};

} // namespace

std::string HtmlToText(const std::string& html)
{
    // Fractions and roots first as one line of markup, then the markup as text.
    const std::string linear = LinearFormulaHtml(html);
    FragmentReader reader(linear);
    std::string text = reader.Content();
    // Runs of blanks to one space (to four where the markup set three
    // no-break spaces or more), lines trimmed, empty lines dropped.
    std::string out;
    std::string line;
    auto flush = [&] {
        const std::size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos) {
            const std::size_t last = line.find_last_not_of(' ');
            out += line.substr(first, last - first + 1) + "\n";
        }
        line.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            flush();
        } else if (c == ' ' || c == '\x01') {
            int fixed = 0;
            std::size_t j = i;
            for (; j < text.size() && (text[j] == ' ' || text[j] == '\x01'); ++j) {
                fixed += text[j] == '\x01' ? 1 : 0;
            }
            line += fixed >= 3 ? "    " : " ";
            i = j - 1;
        } else {
            line += c;
        }
    }
    flush();
    if (!out.empty()) {
        out.pop_back();
    }
    return out;
}

namespace {

constexpr const char* kFracOpen = "<span class=\"frac\">";
constexpr const char* kSqrtOpen = "<span class=\"sqrt\">";

// The position just past the </span> that closes the span whose content
// starts at `at` (nested spans counted); the end of the text if none does.
std::size_t PastSpan(const std::string& html, std::size_t at, std::size_t* contentEnd)
{
    int depth = 1;
    while (at < html.size()) {
        const std::size_t open = html.find("<span", at);
        const std::size_t close = html.find("</span>", at);
        if (close == std::string::npos) {
            break;
        }
        if (open != std::string::npos && open < close) {
            ++depth;
            at = open + 5;
            continue;
        }
        if (--depth == 0) {
            *contentEnd = close;
            return close + 7;
        }
        at = close + 7;
    }
    *contentEnd = html.size();
    return html.size();
}

// The content of the next <span ...>...</span> from `at`, moving `at` past it.
std::string NextSpanContent(const std::string& html, std::size_t& at, std::size_t limit)
{
    const std::size_t open = html.find("<span", at);
    if (open == std::string::npos || open >= limit) {
        at = limit;
        return {};
    }
    const std::size_t start = html.find('>', open);
    if (start == std::string::npos || start >= limit) {
        at = limit;
        return {};
    }
    std::size_t contentEnd = 0;
    at = PastSpan(html, start + 1, &contentEnd);
    return html.substr(start + 1, contentEnd - start - 1);
}

// The text of a piece of markup, for SingleTerm: tags left out, no-break
// spaces as blanks.
std::string TermText(const std::string& html)
{
    std::string text;
    bool inTag = false;
    for (char c : html) {
        if (c == '<') {
            inTag = true;
        } else if (c == '>') {
            inTag = false;
        } else if (!inTag) {
            text += c;
        }
    }
    for (std::size_t at = text.find("&nbsp;"); at != std::string::npos; at = text.find("&nbsp;", at)) {
        text.replace(at, 6, " ");
    }
    return text;
}

std::string Term(const std::string& html)
{
    const std::size_t first = html.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    const std::string term = html.substr(first, html.find_last_not_of(' ') - first + 1);
    return SingleTerm(TermText(term)) ? term : "(" + term + ")";
}

} // namespace

std::string LinearFormulaHtml(const std::string& html)
{
    std::string out;
    std::size_t at = 0;
    while (at < html.size()) {
        const std::size_t frac = html.find(kFracOpen, at);
        const std::size_t sqrt = html.find(kSqrtOpen, at);
        const std::size_t next = std::min(frac, sqrt);
        if (next == std::string::npos) {
            out += html.substr(at);
            break;
        }
        out += html.substr(at, next - at);
        const bool isFrac = next == frac;
        const std::size_t contentStart = next + std::strlen(isFrac ? kFracOpen : kSqrtOpen);
        std::size_t contentEnd = 0;
        at = PastSpan(html, contentStart, &contentEnd);
        if (isFrac) {
            std::size_t inner = contentStart;
            const std::string numerator = LinearFormulaHtml(NextSpanContent(html, inner, contentEnd));
            const std::string denominator = LinearFormulaHtml(NextSpanContent(html, inner, contentEnd));
            out += Term(numerator) + "/" + Term(denominator);
        } else {
            out += "(" + LinearFormulaHtml(html.substr(contentStart, contentEnd - contentStart)) + ")";
        }
    }
    return out;
}

std::vector<std::string> ListItems(const std::string& html)
{
    std::vector<std::string> items;
    std::size_t at = 0;
    while ((at = html.find("<li>", at)) != std::string::npos) {
        const std::size_t end = html.find("</li>", at);
        if (end == std::string::npos) {
            break;
        }
        items.push_back(html.substr(at + 4, end - at - 4));
        at = end + 5;
    }
    return items;
}

} // namespace dornavo::report
