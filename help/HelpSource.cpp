/*
 * Turns help source text into complete HTML documents and reads worked examples back out of them.
 * RenderHelpSource walks the source line by line, copies plain lines, and expands directives:
 * titles, files pulled in through readFile, message rows through messageText, and examples parsed
 * by ParseExampleDirective. Each example is written twice: as a visible table, and as data-
 * attributes on its wrapping div built with DataOf and EscapeHtml. ExtractExamples reverses that
 * with Attribute, UnescapeHtml and ItemsOfData, so these pairs must stay in step. Labels do not
 * survive the round trip; fields, values and warning keys do.
 */
#include "help/HelpSource.h"

#include <cctype>
#include <regex>
#include <sstream>

namespace dornavo::help {
namespace {

std::string_view Trim(std::string_view text)
{
    // The cast to unsigned char keeps bytes of UTF-8 text, which are negative as char, valid for
    // isspace.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

// Splits at a separator character, outside double quotes.
std::vector<std::string> SplitOutsideQuotes(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    std::string current;
    bool quoted = false;
    for (char c : text) {
        // The quote toggles the state but is still kept in the piece. Example: `a=1 b="x y"` split
        // on ' ' gives `a=1` and `b="x y"`. Runs of separators give empty pieces, which callers
        // skip.
        if (c == '"') {
            quoted = !quoted;
        }
        if (c == separator && !quoted) {
            pieces.push_back(std::string(Trim(current)));
            current.clear();
        } else {
            current += c;
        }
    }
    // The last piece is always pushed, so empty text yields one empty piece rather than no pieces.
    pieces.push_back(std::string(Trim(current)));
    return pieces;
}

// The fixed words a rendered document uses in captions and headings, one set per language.
struct Words {
    const char* inputs;
    const char* results;
    const char* example;
    const char* group;
    const char* message;
    const char* meaning;
    const char* shown;
};

// Any code other than "SP" or "EN" falls back to French, matching HtmlLang and
// LanguageValueOfCode.
const Words& WordsOf(std::string_view code)
{
    static const Words french{"Données", "Résultats", "Exemple", "groupe", "Message", "Ce qu'il signifie, que faire",
                              "message affiché"};
    static const Words spanish{"Datos", "Resultados", "Ejemplo", "grupo", "Mensaje", "Qué significa, qué hacer",
                               "mensaje mostrado"};
    static const Words english{"Inputs", "Results", "Example", "group", "Message", "What it means, what to do",
                               "message shown"};
    if (code == "SP") {
        return spanish;
    }
    if (code == "EN") {
        return english;
    }
    return french;
}

const char* HtmlLang(std::string_view code)
{
    if (code == "SP") {
        return "es";
    }
    if (code == "EN") {
        return "en";
    }
    return "fr";
}

std::string Quote(const std::string& value)
{
    // Values that are empty or contain a space or tab are wrapped: "x y" becomes "\"x y\"" and ""
    // becomes "\"\"". ItemsOfData strips the quotes back off.
    if (value.find_first_of(" \t") == std::string::npos && !value.empty()) {
        return value;
    }
    return "\"" + value + "\"";
}

std::string DataOf(const std::vector<ExampleItem>& items)
{
    std::string out;
    for (const ExampleItem& item : items) {
        if (!out.empty()) {
            out += ' ';
        }
        // Items are joined by single spaces, for example `p=0.5 name="a b"`.
        out += item.field + "=" + Quote(item.value);
    }
    return out;
}

// "a=1 b=\"x y\"" into items without labels.
std::vector<ExampleItem> ItemsOfData(std::string_view data)
{
    std::vector<ExampleItem> items;
    for (const std::string& token : SplitOutsideQuotes(data, ' ')) {
        if (token.empty()) {
            continue;
        }
        // Tokens without '=' are dropped. The split is at the first '=', so "a=b=c" gives field a
        // and value "b=c".
        const std::size_t equals = token.find('=');
        if (equals == std::string::npos) {
            continue;
        }
        ExampleItem item;
        item.field = token.substr(0, equals);
        std::string value = token.substr(equals + 1);
        // Only one pair of outer quotes is removed.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        item.value = value;
        items.push_back(item);
    }
    return items;
}

std::string Attribute(std::string_view tag, const std::string& name)
{
    // The leading space stops a name from matching the tail of a longer one; "group" does not find
    // "data-group". The value ends at the next double quote. That works because EscapeHtml turned
    // quotes inside values into &quot;.
    const std::string key = " " + name + "=\"";
    const std::size_t start = tag.find(key);
    if (start == std::string_view::npos) {
        return {};
    }
    const std::size_t from = start + key.size();
    const std::size_t end = tag.find('"', from);
    if (end == std::string_view::npos) {
        return {};
    }
    return UnescapeHtml(tag.substr(from, end - from));
}

} // namespace

// "FR" and any unknown code give 0.
int LanguageValueOfCode(std::string_view code)
{
    if (code == "SP") {
        return 1;
    }
    if (code == "EN") {
        return 2;
    }
    return 0;
}

std::string EscapeHtml(std::string_view text)
{
    std::string out;
    for (char c : text) {
        // This covers what matters in text and in double-quoted attributes; apostrophes pass
        // through unchanged.
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string UnescapeHtml(std::string_view text)
{
    static const std::pair<const char*, char> entities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}, {"&apos;", '\''}};
    std::string out;
    // The text is decoded in a single pass: "&amp;lt;" becomes "&lt;", not "<". Entities outside
    // the table, such as "&nbsp;", are kept verbatim.
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool replaced = false;
        if (text[i] == '&') {
            for (const auto& [entity, c] : entities) {
                const std::string_view e(entity);
                if (text.substr(i, e.size()) == e) {
                    out += c;
                    // One less than the entity length, because the loop's ++i steps past the last
                    // character.
                    i += e.size() - 1;
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) {
            out += text[i];
        }
    }
    return out;
}

bool ParseExampleDirective(std::string_view text, HelpExample& example, std::string* error)
{
    auto fail = [error](const std::string& message) {
        if (error != nullptr) {
            *error = message;
        }
        return false;
    };
    // The example is reset so items do not add onto an earlier call's data. After a failure it
    // holds whatever was parsed before the error.
    example = HelpExample{};
    // The first "=>" divides inputs from results; each side is then split on '|' outside quotes.
    const std::size_t arrow = text.find("=>");
    if (arrow == std::string_view::npos) {
        return fail("an example needs \"=>\" between its inputs and its results");
    }
    std::vector<std::string> before = SplitOutsideQuotes(text.substr(0, arrow), '|');
    const std::vector<std::string> after = SplitOutsideQuotes(text.substr(arrow + 2), '|');

    static const std::regex head(R"(^group=(\d+)\s+button=(\d+)$)");
    std::smatch match;
    if (before.empty() || !std::regex_match(before.front(), match, head)) {
        return fail("an example begins with \"group=N button=ID\"");
    }
    example.group = std::stoi(match[1]);
    example.button = std::stoi(match[2]);
    // The head piece is removed so that only items remain for parseItems.
    before.erase(before.begin());

    // A lazy label, then a field name (letters, digits, underscores, brackets), then a quoted or
    // bare value. For "p: proportion1=0.5" the label is "p:", the field "proportion1", the value
    // "0.5". A quoted value lands in group 4 without its quotes.
    static const std::regex item(R"re(^(.*?)\s*([A-Za-z_][A-Za-z0-9_\[\]]*)=("([^"]*)"|(\S+))$)re");
    auto parseItems = [&](const std::vector<std::string>& pieces, std::vector<ExampleItem>& items,
                          bool allowWarnings) {
        for (const std::string& piece : pieces) {
            if (piece.empty()) {
                continue;
            }
            // A '!' piece is a warning key, allowed only after "=>"; keys are stored trimmed and
            // in order.
            if (piece.front() == '!') {
                if (!allowWarnings) {
                    return fail("a message can only be a result: " + piece);
                }
                example.warnings.push_back(std::string(Trim(std::string_view(piece).substr(1))));
                continue;
            }
            std::smatch m;
            if (!std::regex_match(piece, m, item)) {
                return fail("not \"label: field=value\": " + piece);
            }
            ExampleItem entry;
            std::string label = m[1];
            // "[Yes] choice=1" gives label "Yes" and hides the value in the rendered table.
            if (label.size() >= 2 && label.front() == '[' && label.back() == ']') {
                entry.label = label.substr(1, label.size() - 2);
                entry.showValue = false;
            } else {
                // Trailing colons and spaces are removed, so "n:" becomes "n"; a label that is
                // only a colon ends up empty and fails below.
                while (!label.empty() && (label.back() == ':' || label.back() == ' ')) {
                    label.pop_back();
                }
                entry.label = label;
            }
            if (entry.label.empty()) {
                return fail("an item without a label: " + piece);
            }
            entry.field = m[2];
            entry.value = m[4].matched ? std::string(m[4]) : std::string(m[5]);
            items.push_back(entry);
        }
        return true;
    };
    if (!parseItems(before, example.inputs, false) || !parseItems(after, example.results, true)) {
        return false;
    }
    // Inputs may be empty; results may not.
    if (example.results.empty()) {
        return fail("an example needs at least one result");
    }
    return true;
}

bool RenderHelpSource(std::string_view source, std::string_view languageCode,
                      const std::function<bool(const std::string&, std::string&)>& readFile,
                      const std::function<bool(const std::string&, int, std::string&)>& messageText,
                      const std::string& stylesheetName, const std::string& pictureName, RenderedHelp& out,
                      std::string* error)
{
    const Words& words = WordsOf(languageCode);
    const int language = LanguageValueOfCode(languageCode);
    std::ostringstream body;
    bool inMessages = false;
    int lineNumber = 0;
    auto fail = [&](const std::string& message) {
        if (error != nullptr) {
            *error = "line " + std::to_string(lineNumber) + ": " + message;
        }
        return false;
    };
    auto closeMessages = [&] {
        if (inMessages) {
            body << "</table>\n";
            inMessages = false;
        }
    };

    std::istringstream lines{std::string(source)};
    std::string line;
    out = RenderedHelp{};
    while (std::getline(lines, line)) {
        ++lineNumber;
        // Lines are accepted with CRLF endings.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const std::string_view trimmed = Trim(line);
        // Any line other than @message closes an open messages table. Consecutive @message lines
        // share one table, while a blank line between them starts a new one.
        if (trimmed.rfind("@message ", 0) != 0) {
            closeMessages();
        }
        if (trimmed.rfind("@title ", 0) == 0) {
            // Directives are recognised after trimming, so indented ones count. Each @title emits
            // an <h1>, and the last one sets the title.
            out.title = std::string(Trim(trimmed.substr(7)));
            body << "<h1>" << EscapeHtml(out.title) << "</h1>\n";
        } else if (trimmed.rfind("@include ", 0) == 0) {
            const std::string path(Trim(trimmed.substr(9)));
            std::string text;
            if (!readFile(path, text)) {
                return fail("cannot read " + path);
            }
            // Included text goes in as raw HTML, unescaped, and gets a final newline if it lacks
            // one.
            body << text;
            if (!text.empty() && text.back() != '\n') {
                body << '\n';
            }
        } else if (trimmed.rfind("@message ", 0) == 0) {
            const std::string_view rest = trimmed.substr(9);
            const std::size_t bar = rest.find('|');
            if (bar == std::string_view::npos) {
                return fail("a message needs \"| explanation\"");
            }
            const std::string key(Trim(rest.substr(0, bar)));
            std::string text;
            if (!messageText(key, language, text)) {
                return fail("unknown message " + key);
            }
            if (!inMessages) {
                body << "<table class=\"messages\">\n<tr><th>" << words.message << "</th><th>" << words.meaning
                     << "</th></tr>\n";
                inMessages = true;
            }
            // The catalogue text is escaped, but the explanation after '|' is inserted as raw
            // HTML.
            body << "<tr><td class=\"message\">" << EscapeHtml(text) << "</td><td>" << Trim(rest.substr(bar + 1))
                 << "</td></tr>\n";
        } else if (trimmed.rfind("@example ", 0) == 0) {
            HelpExample example;
            std::string why;
            if (!ParseExampleDirective(trimmed.substr(9), example, &why)) {
                return fail(why);
            }
            std::string warnings;
            for (const std::string& key : example.warnings) {
                // The keys are joined by spaces for data-warnings, which ExtractExamples splits
                // back on spaces.
                warnings += (warnings.empty() ? "" : " ") + key;
            }
            // Attribute values are escaped so that quotes inside them cannot end the attribute
            // early; Attribute depends on that when reading them back.
            body << "<div class=\"example\" data-group=\"" << example.group << "\" data-button=\"" << example.button
                 << "\" data-inputs=\"" << EscapeHtml(DataOf(example.inputs)) << "\" data-expect=\""
                 << EscapeHtml(DataOf(example.results)) << "\" data-warnings=\"" << EscapeHtml(warnings) << "\">\n";
            body << "<table class=\"example\">\n<caption>" << words.example << " (" << words.group << ' '
                 << example.group << ")</caption>\n";
            auto rows = [&](const char* heading, const std::vector<ExampleItem>& items) {
                body << "<tr><th colspan=\"2\">" << heading << "</th></tr>\n";
                for (const ExampleItem& item : items) {
                    // A hidden value leaves an empty cell. Labels and heading words are written
                    // unescaped.
                    body << "<tr><td>" << item.label << "</td><td class=\"value\">"
                         << (item.showValue ? EscapeHtml(item.value) : std::string()) << "</td></tr>\n";
                }
            };
            rows(words.inputs, example.inputs);
            rows(words.results, example.results);
            for (const std::string& key : example.warnings) {
                std::string text;
                if (!messageText(key, language, text)) {
                    return fail("unknown message " + key);
                }
                body << "<tr><td>" << words.shown << "</td><td class=\"message\">" << EscapeHtml(text)
                     << "</td></tr>\n";
            }
            body << "</table>\n</div>\n";
        } else if (!trimmed.empty() && trimmed.front() == '@') {
            return fail("unknown directive: " + std::string(trimmed));
        } else {
            // Plain lines are copied untrimmed, with only the CR removed.
            body << line << '\n';
        }
    }
    closeMessages();
    if (out.title.empty()) {
        lineNumber = 0;
        return fail("the source has no @title");
    }
    std::ostringstream html;
    // The stylesheet and picture names are written into attributes unescaped.
    html << "<!DOCTYPE html>\n<html lang=\"" << HtmlLang(languageCode) << "\">\n<head>\n<meta charset=\"utf-8\">\n"
         << "<title>" << EscapeHtml(out.title) << "</title>\n"
         << "<link rel=\"stylesheet\" href=\"" << stylesheetName << "\">\n</head>\n<body>\n"
         << "<div class=\"banner\"><img src=\"" << pictureName
         << "\" alt=\"\" width=\"32\" height=\"32\"><span>Dornavo!</span></div>\n"
         << body.str() << "</body>\n</html>\n";
    out.html = html.str();
    return true;
}

std::vector<HelpExample> ExtractExamples(std::string_view html)
{
    std::vector<HelpExample> examples;
    const std::string_view opening = "<div class=\"example\"";
    std::size_t pos = html.find(opening);
    while (pos != std::string_view::npos) {
        // The tag ends at the first '>'. Attribute values had '>' escaped to &gt;, so this is the
        // tag's own end.
        const std::size_t end = html.find('>', pos);
        if (end == std::string_view::npos) {
            break;
        }
        const std::string_view tag = html.substr(pos, end - pos);
        HelpExample example;
        // A missing or non-numeric attribute gives 0 through atoi.
        example.group = std::atoi(Attribute(tag, "data-group").c_str());
        example.button = std::atoi(Attribute(tag, "data-button").c_str());
        example.inputs = ItemsOfData(Attribute(tag, "data-inputs"));
        example.results = ItemsOfData(Attribute(tag, "data-expect"));
        for (const std::string& key : SplitOutsideQuotes(Attribute(tag, "data-warnings"), ' ')) {
            if (!key.empty()) {
                example.warnings.push_back(key);
            }
        }
        examples.push_back(example);
        // Searching resumes after this tag, so nested or repeated openings are each found once.
        pos = html.find(opening, end);
    }
    return examples;
}

std::string HtmlTitle(std::string_view html)
{
    // Only the first <title> is read; 7 is the length of "<title>".
    const std::size_t start = html.find("<title>");
    if (start == std::string_view::npos) {
        return {};
    }
    const std::size_t end = html.find("</title>", start);
    if (end == std::string_view::npos) {
        return {};
    }
    return UnescapeHtml(html.substr(start + 7, end - start - 7));
}

} // namespace dornavo::help
