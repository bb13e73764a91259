// The help documents' MHTML reader on any document, and its codecs: what it
// reads, packed again, reads back as the same parts.
#include <string>
#include <string_view>

#include "fuzz/FuzzTargets.h"
#include "help/Mhtml.h"

namespace dornavo::fuzz {
namespace {

// Quoted-printable carries lines, not line-end bytes: a CRLF comes back as LF.
std::string CrlfAsLf(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;
        }
        out += text[i];
    }
    return out;
}

// Unfolding a blank continuation line leaves a blank at the end of a header
// value ("Content-Location:" then a line of one tab reads " "); packing
// writes it, and the reader trims it. Harmless: values are compared trimmed.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

bool IsText(const std::string& contentType)
{
    std::string type = contentType.substr(0, 5);
    for (char& c : type) {
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return type == "text/";
}

void CheckCodecs(std::string_view data)
{
    if (help::DecodeBase64(help::EncodeBase64(data)) != data) {
        Report("base64 does not give back " + std::to_string(data.size()) + " bytes");
    }
    if (help::DecodeQuotedPrintable(help::EncodeQuotedPrintable(data)) != CrlfAsLf(data)) {
        Report("quoted-printable does not give back " + std::to_string(data.size()) + " bytes");
    }
}

void CheckRepack(const help::MhtmlDocument& document)
{
    std::string error;
    const std::string packed = help::PackMhtml(document, &error);
    if (packed.empty()) {
        return; // a part holds the boundary: refused, as it should be
    }
    help::MhtmlDocument again;
    if (!help::ParseMhtml(packed, again, &error)) {
        Report("a document read, then packed, cannot be read again: " + error);
    }
    if (again.parts.size() != document.parts.size()) {
        Report("a document read, then packed, reads back with " + std::to_string(again.parts.size()) +
               " parts instead of " + std::to_string(document.parts.size()));
    }
    for (std::size_t i = 0; i < document.parts.size(); ++i) {
        const help::MhtmlPart& a = document.parts[i];
        const help::MhtmlPart& b = again.parts[i];
        const std::string expected = IsText(a.contentType) ? CrlfAsLf(a.body) : a.body;
        if (Trimmed(a.contentType) != b.contentType || Trimmed(a.contentLocation) != b.contentLocation ||
            b.body != expected) {
            Report("part " + std::to_string(i) + " of a document read, then packed, reads back differently");
        }
    }
}

} // namespace

void FuzzMhtml(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    help::MhtmlDocument document;
    std::string error;
    if (help::ParseMhtml(text, document, &error)) {
        if (document.parts.empty()) {
            Report("a document read without error has no parts");
        }
        CheckRepack(document);
    } else if (error.empty()) {
        Report("a document refused without a message");
    }
    const std::string_view firstLine = text.substr(0, text.find('\n'));
    help::MimeValue(firstLine);
    help::MimeParameter(firstLine, "boundary");
    CheckCodecs(text.substr(0, 4096));
}

} // namespace dornavo::fuzz
