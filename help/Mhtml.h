#pragma once
// MHTML (a MIME multipart/related document): what the help documents are
// made of. Packing is done at build time by dornavo_help_pack; parsing serves
// the tests and the check of a downloaded document. No Qt here.
#include <string>
#include <string_view>
#include <vector>

namespace dornavo::help {

struct MhtmlPart {
    std::string contentType;     // "text/html; charset=utf-8", "text/css", "image/png"
    std::string contentLocation; // absolute URL that the HTML refers to
    std::string body;            // decoded content
};

struct MhtmlDocument {
    std::string subject;
    std::vector<MhtmlPart> parts; // the first one is the HTML document
};

// Text parts are quoted-printable, the others base64; lines end with CRLF.
// Fails (empty result, message in *error) when a part's content would contain
// the boundary or the document has no parts.
std::string PackMhtml(const MhtmlDocument& document, std::string* error);

// Reads a document made by PackMhtml or by another MHTML writer (headers
// folded or not, quoted-printable, base64, 7bit, 8bit). False with a message
// when it is not a multipart/related document with at least one part.
bool ParseMhtml(std::string_view text, MhtmlDocument& document, std::string* error);

std::string EncodeQuotedPrintable(std::string_view data);
std::string DecodeQuotedPrintable(std::string_view data);
std::string EncodeBase64(std::string_view data);
std::string DecodeBase64(std::string_view data);

// The header of a MIME document or part, without the content: its first
// parameter-less value ("multipart/related") and a parameter ("boundary").
std::string MimeValue(std::string_view headerValue);
std::string MimeParameter(std::string_view headerValue, std::string_view name);

} // namespace dornavo::help
