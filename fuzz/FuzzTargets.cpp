/*
 * Gives the fuzz targets their shared machinery. A failed check becomes a thrown Finding, and a
 * name table lets each program pick its entry point. Two text helpers judge results and quote
 * inputs for the report.
 */
#include "fuzz/FuzzTargets.h"

namespace dornavo::fuzz {

void Report(const std::string& what)
{
    throw Finding{what};
}

const std::vector<Target>& Targets()
{
    static const std::vector<Target> targets = {
        {"text_conversions", &FuzzTextConversions},
        {"calc_command", &FuzzCalcCommand},
        {"page_fields", &FuzzPageFields},
        {"mhtml", &FuzzMhtml},
        {"scenario_options", &FuzzScenarioOptions},
    };
    return targets;
}

// A word is a longest run of letters, lowercased for ASCII only, so digits and punctuation split
// words. "1.#INF" yields "inf" after the '#', and "nan(0x1)" yields "nan" and then "x". "ind"
// matches too, while "nano" fails as a whole word.
bool ShowsNonFinite(const std::string& text)
{
    // Bytes of UTF-8 sequences count as letters: "inférieure" is one word.
    auto isLetter = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (!isLetter(text[i])) {
            ++i;
            continue;
        }
        std::string word;
        for (; i < text.size() && isLetter(text[i]); ++i) {
            word += static_cast<char>(text[i] >= 'A' && text[i] <= 'Z' ? text[i] - 'A' + 'a' : text[i]);
        }
        if (word == "inf" || word == "infinity" || word == "nan" || word == "ind") {
            return true;
        }
    }
    return false;
}

// Quotes with a backslash escape for each byte outside printable ASCII and for '"' and '\'. For
// example, a"b gives "a\x22b". A text longer than `limit` is cut, and "..." follows the closing
// quote.
std::string Printable(std::string_view text, std::size_t limit)
{
    static const char* const hex = "0123456789abcdef";
    std::string out = "\"";
    for (unsigned char c : text.substr(0, limit)) {
        if (c >= 32 && c < 127 && c != '"' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out + (text.size() > limit ? "\"..." : "\"");
}

} // namespace dornavo::fuzz
