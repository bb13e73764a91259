/*
 * Turns an MhtmlDocument into MHTML text and back. PackMhtml writes the top-level headers and one
 * part per MhtmlPart, using quoted-printable for text/ types and base64 for the rest. ParseMhtml
 * splits the text into lines, reads headers with ReadHeaders, finds the boundary through MimeValue
 * and MimeParameter, and decodes each part's body by its transfer encoding. Both sides treat the
 * line break before a delimiter as the delimiter's, so a body comes back without a trailing break
 * the packer added. The encoders and decoders keep no state between calls.
 */
#include "help/Mhtml.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace dornavo::help {
namespace {

// The boundary of every packed document; PackMhtml refuses a part whose encoded content contains
// it.
const char* const kBoundary = "----=_DornavoHelp_7d3c1e9a";
const char* const kCrlf = "\r\n";

std::string Lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

bool IsText(const std::string& contentType)
{
    const std::string type = Lower(contentType);
    // rfind at position 0 is a prefix test: "Text/CSS" and "text/html; charset=utf-8" count as
    // text, "image/png" does not.
    return type.rfind("text/", 0) == 0;
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    // -1 marks a non-hex character; DecodeQuotedPrintable then keeps the "=" as literal text.
    return -1;
}

// Splits text into lines, accepting CRLF and LF.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // The loop also runs when start equals the size, so text ending in a line break yields a last
    // empty line and empty text yields one empty line; DecodeQuotedPrintable relies on this to
    // keep a final line break.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            // The last line, having no LF, keeps any CR at its end.
            lines.push_back(text.substr(start));
            break;
        }
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// Reads headers from lines[i] up to the first empty line (unfolding
// continuation lines); i ends on the first line after the empty one.
std::map<std::string, std::string> ReadHeaders(const std::vector<std::string_view>& lines, std::size_t& i)
{
    std::map<std::string, std::string> headers;
    std::string lastName;
    for (; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line.empty()) {
            ++i;
            break;
        }
        // A line starting with space or tab continues the previous header, joined with one space;
        // before any header it is read as an ordinary line.
        if ((line.front() == ' ' || line.front() == '\t') && !lastName.empty()) {
            headers[lastName] += " " + std::string(Trim(line));
            continue;
        }
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            // A line without a colon is ignored.
            continue;
        }
        // Names are lowercased so Header lookups with "content-type" match any case; a repeated
        // name keeps its last value.
        lastName = Lower(Trim(line.substr(0, colon)));
        headers[lastName] = std::string(Trim(line.substr(colon + 1)));
    }
    return headers;
}

std::string Header(const std::map<std::string, std::string>& headers, const char* name)
{
    const auto found = headers.find(name);
    // An absent header gives an empty string, the same as an empty value.
    return found == headers.end() ? std::string() : found->second;
}

} // namespace

std::string EncodeQuotedPrintable(std::string_view data)
{
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    std::size_t column = 0;
    // Adds a one-character token or a three-character escape, first ending the line with a soft
    // break when the token would pass column 75, so a line never exceeds 76 characters with its
    // "=" and an escape is never split.
    auto emit = [&](const std::string& token) {
        if (column + token.size() > 75) { // leave room for the soft break "="
            out += "=";
            out += kCrlf;
            column = 0;
        }
        out += token;
        column += token.size();
    };
    for (std::size_t i = 0; i < data.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(data[i]);
        // A line feed becomes CRLF and restarts the column count; a CR directly before it is
        // skipped below.
        if (c == '\n') {
            out += kCrlf;
            column = 0;
            continue;
        }
        if (c == '\r' && i + 1 < data.size() && data[i + 1] == '\n') {
            continue; // the CRLF is written for the LF
        }
        // Spaces and tabs stay literal except at the end of a line or of the data, where a decoder
        // strips them: "x \n" becomes "x=20" CRLF.
        const bool lineEnd = i + 1 == data.size() || data[i + 1] == '\n' || data[i + 1] == '\r';
        // "=" is always escaped, so "a=b" becomes "a=3Db"; bytes outside 33..126, including a CR
        // not followed by LF, become =XX in upper-case hex.
        const bool plain = (c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !lineEnd);
        if (plain) {
            emit(std::string(1, static_cast<char>(c)));
        } else {
            emit(std::string{'=', hex[c >> 4], hex[c & 15]});
        }
    }
    return out;
}

std::string DecodeQuotedPrintable(std::string_view data)
{
    std::string out;
    const std::vector<std::string_view> lines = Lines(data);
    // Each line's break is restored as LF unless the line ends in a soft break "=" or is the last
    // line, so "ab=" then "cd" gives "abcd".
    for (std::size_t n = 0; n < lines.size(); ++n) {
        std::string_view line = lines[n];
        // Trailing white space is not part of the content.
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) {
            line.remove_suffix(1);
        }
        bool soft = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] != '=') {
                out += line[i];
                continue;
            }
            if (i + 1 == line.size()) {
                soft = true;
                break;
            }
            // The i + 2 < size test requires both hex digits on the line; "=4" at a line's end
            // stays "=4".
            const int high = i + 2 < line.size() ? HexValue(line[i + 1]) : -1;
            const int low = i + 2 < line.size() ? HexValue(line[i + 2]) : -1;
            if (high >= 0 && low >= 0) {
                // "=3D" gives 3 * 16 + 13 = 61, the "=" character.
                out += static_cast<char>(high * 16 + low);
                i += 2;
            } else {
                out += '='; // not an escape: kept as it stands
            }
        }
        if (!soft && n + 1 < lines.size()) {
            out += '\n';
        }
    }
    return out;
}

std::string EncodeBase64(std::string_view data)
{
    static const char* const alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t column = 0;
    for (std::size_t i = 0; i < data.size(); i += 3) {
        const unsigned a = static_cast<unsigned char>(data[i]);
        const unsigned b = i + 1 < data.size() ? static_cast<unsigned char>(data[i + 1]) : 0;
        const unsigned c = i + 2 < data.size() ? static_cast<unsigned char>(data[i + 2]) : 0;
        // Three bytes make 24 bits cut into four 6-bit indices: "Man" (77, 97, 110) is 0x4D616E,
        // giving 19, 22, 5, 46, that is "TWFu".
        const unsigned triple = (a << 16) | (b << 8) | c;
        out += alphabet[(triple >> 18) & 63];
        out += alphabet[(triple >> 12) & 63];
        // A missing second or third byte is written as "=": "M" alone gives "TQ==".
        out += i + 1 < data.size() ? alphabet[(triple >> 6) & 63] : '=';
        out += i + 2 < data.size() ? alphabet[triple & 63] : '=';
        column += 4;
        // Nineteen groups make a 76-character line ending in CRLF; a partial last line also gets
        // its CRLF, and empty data gives an empty string.
        if (column >= 76) {
            out += kCrlf;
            column = 0;
        }
    }
    if (column != 0) {
        out += kCrlf;
    }
    return out;
}

std::string DecodeBase64(std::string_view data)
{
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') {
            return c - 'A';
        }
        if (c >= 'a' && c <= 'z') {
            return c - 'a' + 26;
        }
        if (c >= '0' && c <= '9') {
            return c - '0' + 52;
        }
        if (c == '+') {
            return 62;
        }
        if (c == '/') {
            return 63;
        }
        return -1;
    };
    std::string out;
    unsigned buffer = 0;
    int bits = 0;
    for (char c : data) {
        const int v = value(c);
        // Any character outside the alphabet is skipped, so CRLF, padding and stray spaces never
        // stop decoding; fewer than eight bits left at the end are dropped.
        if (v < 0) {
            continue; // line breaks, padding
        }
        buffer = (buffer << 6) | static_cast<unsigned>(v);
        bits += 6;
        // A byte goes out as soon as eight bits are waiting; the remaining bits stay in the low
        // end of buffer for the next character.
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((buffer >> bits) & 0xFF);
        }
    }
    return out;
}

std::string MimeValue(std::string_view headerValue)
{
    // Everything before the first ";", trimmed and lowercased: "Multipart/Related; type=..." gives
    // "multipart/related"; a value without ";" is taken whole.
    return Lower(Trim(headerValue.substr(0, headerValue.find(';'))));
}

std::string MimeParameter(std::string_view headerValue, std::string_view name)
{
    const std::string wanted = Lower(name);
    // Parameters are the pieces after each ";" outside double quotes, so in boundary="a;b" the
    // quoted ";" does not split.
    std::size_t pos = headerValue.find(';');
    while (pos != std::string_view::npos) {
        std::size_t next = pos + 1;
        bool quoted = false;
        while (next < headerValue.size() && (quoted || headerValue[next] != ';')) {
            if (headerValue[next] == '"') {
                quoted = !quoted;
            }
            ++next;
        }
        const std::string_view parameter = Trim(headerValue.substr(pos + 1, next - pos - 1));
        const std::size_t equals = parameter.find('=');
        // Only the name is compared without case; the value keeps its case and loses one pair of
        // surrounding quotes. The first parameter of that name wins, and an absent one gives an
        // empty string.
        if (equals != std::string_view::npos && Lower(Trim(parameter.substr(0, equals))) == wanted) {
            std::string_view value = Trim(parameter.substr(equals + 1));
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
                value = value.substr(1, value.size() - 2);
            }
            return std::string(value);
        }
        pos = next < headerValue.size() ? next : std::string_view::npos;
    }
    return {};
}

std::string PackMhtml(const MhtmlDocument& document, std::string* error)
{
    if (document.parts.empty()) {
        if (error != nullptr) {
            *error = "a document needs at least its HTML part";
        }
        return {};
    }
    std::string out;
    out += "From: <Saved by Dornavo!>";
    out += kCrlf;
    // The subject, in UTF-8, goes as an encoded word.
    std::string subject;
    // Each subject byte goes into a Q encoded word: printable ASCII other than "=", "?" and "_"
    // stays, a space becomes "_", and every other byte, each byte of a UTF-8 sequence included,
    // becomes =XX; "Aide en ligne" gives "Aide_en_ligne".
    for (unsigned char c : document.subject) {
        static const char* const hex = "0123456789ABCDEF";
        if (c >= 33 && c <= 126 && c != '=' && c != '?' && c != '_') {
            subject += static_cast<char>(c);
        } else if (c == ' ') {
            subject += '_';
        } else {
            subject += '=';
            subject += hex[c >> 4];
            subject += hex[c & 15];
        }
    }
    out += "Subject: =?utf-8?Q?" + subject + "?=";
    out += kCrlf;
    out += "MIME-Version: 1.0";
    out += kCrlf;
    out += "Content-Type: multipart/related;";
    out += kCrlf;
    // The type and boundary parameters go on tab-indented continuation lines, which ReadHeaders
    // joins back into one Content-Type value.
    out += "\ttype=\"text/html\";";
    out += kCrlf;
    out += std::string("\tboundary=\"") + kBoundary + "\"";
    out += kCrlf;
    out += kCrlf;
    for (const MhtmlPart& part : document.parts) {
        const bool text = IsText(part.contentType);
        const std::string encoded = text ? EncodeQuotedPrintable(part.body) : EncodeBase64(part.body);
        // The check runs on the encoded form, since that is what a reader scans for delimiters.
        if (encoded.find(kBoundary) != std::string::npos) {
            if (error != nullptr) {
                *error = "the content of " + part.contentLocation + " holds the boundary";
            }
            return {};
        }
        out += std::string("--") + kBoundary + kCrlf;
        out += "Content-Type: " + part.contentType + kCrlf;
        out += std::string("Content-Transfer-Encoding: ") + (text ? "quoted-printable" : "base64") + kCrlf;
        out += "Content-Location: " + part.contentLocation + kCrlf;
        out += kCrlf;
        out += encoded;
        out += kCrlf; // the line break before a delimiter belongs to the delimiter
    }
    out += std::string("--") + kBoundary + "--" + kCrlf;
    return out;
}

bool ParseMhtml(std::string_view text, MhtmlDocument& document, std::string* error)
{
    auto fail = [error](const std::string& message) {
        if (error != nullptr) {
            *error = message;
        }
        return false;
    };
    // The output is reset first; on failure it may still hold the subject and the parts read
    // before the error.
    document = MhtmlDocument{};
    const std::vector<std::string_view> lines = Lines(text);
    std::size_t i = 0;
    // The top-level headers end at the first empty line; i then points at the preamble or the
    // first delimiter.
    const auto headers = ReadHeaders(lines, i);
    const std::string contentType = Header(headers, "content-type");
    if (MimeValue(contentType) != "multipart/related") {
        return fail("not a multipart/related document");
    }
    const std::string boundary = MimeParameter(contentType, "boundary");
    if (boundary.empty()) {
        return fail("no boundary");
    }
    document.subject = Header(headers, "subject");
    const std::string delimiter = "--" + boundary;
    const std::string closing = delimiter + "--";

    // Skip the preamble.
    while (i < lines.size() && Trim(lines[i]) != delimiter) {
        ++i;
    }
    bool closed = false;
    // Each pass reads one part: its headers, then raw lines up to the next delimiter or the
    // closing one. Lines after the closing delimiter are ignored, and when no delimiter was found
    // the loop is skipped and "no closing delimiter" follows. Delimiters are compared on trimmed
    // lines, so trailing blanks do not hide them.
    while (i < lines.size() && !closed) {
        ++i; // past the delimiter
        const auto partHeaders = ReadHeaders(lines, i);
        std::string raw;
        for (; i < lines.size(); ++i) {
            const std::string_view line = Trim(lines[i]);
            if (line == delimiter) {
                break;
            }
            if (line == closing) {
                closed = true;
                break;
            }
            // Raw lines go in untrimmed, joined by LF, Lines having dropped their CR.
            raw.append(lines[i]);
            raw += '\n';
        }
        if (i >= lines.size() && !closed) {
            return fail("the document ends inside a part");
        }
        if (!raw.empty()) {
            raw.pop_back(); // the line break before the delimiter belongs to it
        }
        MhtmlPart part;
        part.contentType = Header(partHeaders, "content-type");
        part.contentLocation = Header(partHeaders, "content-location");
        const std::string encoding = Lower(Header(partHeaders, "content-transfer-encoding"));
        if (encoding == "quoted-printable") {
            part.body = DecodeQuotedPrintable(raw);
        } else if (encoding == "base64") {
            part.body = DecodeBase64(raw);
        } else {
            // Any other encoding, 7bit, 8bit or none, keeps the raw text as the body.
            part.body = raw;
        }
        document.parts.push_back(std::move(part));
    }
    if (!closed) {
        return fail("no closing delimiter");
    }
    if (document.parts.empty()) {
        return fail("no parts");
    }
    return true;
}

} // namespace dornavo::help
