// The MHTML format of the help documents and the directives of their sources.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "help/HelpSource.h"
#include "help/Mhtml.h"

using namespace dornavo::help;

namespace {

// Each byte value from 0 to 255 once, in order, including NUL, control bytes and non-ASCII bytes.
std::string AllBytes()
{
    std::string bytes;
    for (int i = 0; i < 256; ++i) {
        bytes += static_cast<char>(i);
    }
    return bytes;
}

} // namespace

TEST(HelpFormat, EncodingsGiveBackWhatTheyGot)
{
    const std::string longLine(200, 'x');
    // The cases cover empty data, multi-byte UTF-8, whitespace before a line break, a line long
    // enough to need soft breaks, and literal "=41", which must be escaped so decoding does not
    // turn it into 'A'.
    const std::string cases[] = {
        "",
        "été = 3 €",
        "line one\nline two\n",
        "trailing space \nand tab\t\n",
        longLine + "=" + longLine,
        "=41 is not an escape once encoded",
        AllBytes(),
    };
    for (const std::string& data : cases) {
        const std::string qp = EncodeQuotedPrintable(data);
        // Lines of at most 76 characters, nothing but printable ASCII.
        std::size_t column = 0;
        // Counts characters per encoded line, restarting at CR or LF, and checks each is printable
        // ASCII.
        for (char c : qp) {
            if (c == '\r' || c == '\n') {
                column = 0;
                continue;
            }
            ++column;
            EXPECT_LE(column, 76u);
            EXPECT_TRUE(c >= 32 && c < 127) << static_cast<int>(static_cast<unsigned char>(c));
        }
        // Bare CR is encoded; a CRLF in the data comes back as LF.
        if (data.find('\r') == std::string::npos || data == AllBytes()) {
            // Only data without CR, or the all-bytes case whose CR is not followed by LF, must
            // come back exactly; data holding CRLF decodes with LF and is not compared.
            std::string expected = data;
            EXPECT_EQ(DecodeQuotedPrintable(qp), expected) << data.substr(0, 40);
        }
        // Base64 must restore every case exactly, CR included.
        EXPECT_EQ(DecodeBase64(EncodeBase64(data)), data);
    }
    // Three bytes give four characters with no padding, two bytes give one '='; the encoder ends
    // its output with CRLF.
    EXPECT_EQ(EncodeBase64("Man"), "TWFu\r\n");
    EXPECT_EQ(EncodeBase64("Ma"), "TWE=\r\n");
    // The soft break "=\r\n" disappears and "=C3=A9" decodes to the two UTF-8 bytes of é.
    EXPECT_EQ(DecodeQuotedPrintable("soft=\r\nbreak =C3=A9t=C3=A9"), "softbreak été");
}

TEST(HelpFormat, PackedDocumentParsesBack)
{
    MhtmlDocument document;
    document.subject = "Aide : Cas-témoins";
    document.parts.push_back({"text/html; charset=\"utf-8\"", "https://help.dornavo.invalid/a.htm",
                              "<html><head><title>Cas-témoins</title></head>\n<body>x = 1</body></html>\n"});
    document.parts.push_back({"text/css", "https://help.dornavo.invalid/a.css", "body { color: red; }\n"});
    // A binary part holding every byte value, which the packed form must carry byte for byte.
    document.parts.push_back({"image/png", "https://help.dornavo.invalid/a.png", AllBytes()});
    std::string error;
    const std::string packed = PackMhtml(document, &error);
    ASSERT_FALSE(packed.empty()) << error;
    EXPECT_NE(packed.find("Content-Type: multipart/related;"), std::string::npos);
    // Every line ends with CRLF.
    for (std::size_t i = packed.find('\n'); i != std::string::npos; i = packed.find('\n', i + 1)) {
        // Keeps the look-back at packed[i - 1] from reading before the start.
        ASSERT_GT(i, 0u);
        ASSERT_EQ(packed[i - 1], '\r') << "at " << i;
    }

    MhtmlDocument parsed;
    ASSERT_TRUE(ParseMhtml(packed, parsed, &error)) << error;
    ASSERT_EQ(parsed.parts.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // The content type is compared as a whole string, its charset parameter included.
        EXPECT_EQ(parsed.parts[i].contentType, document.parts[i].contentType);
        EXPECT_EQ(parsed.parts[i].contentLocation, document.parts[i].contentLocation);
        EXPECT_EQ(parsed.parts[i].body, document.parts[i].body) << i;
    }
    EXPECT_EQ(HtmlTitle(parsed.parts[0].body), "Cas-témoins");
}

TEST(HelpFormat, ParserTakesOtherWritersAndRefusesWhatIsNotADocument)
{
    // Folded headers, LF line ends, a preamble, 8bit content.
    const std::string foreign =
        "MIME-Version: 1.0\nContent-Type: multipart/related;\n type=\"text/html\";\n boundary=\"XYZ\"\n\n"
        "This is a multi-part message.\n--XYZ\nContent-Type: text/html\nContent-Location: file:///a.htm\n\n"
        "<p>é</p>\n--XYZ--\n";
    MhtmlDocument parsed;
    std::string error;
    // Accepted despite folded header lines, LF line ends and a preamble before the first boundary;
    // the body excludes the line end before the closing boundary.
    ASSERT_TRUE(ParseMhtml(foreign, parsed, &error)) << error;
    ASSERT_EQ(parsed.parts.size(), 1u);
    EXPECT_EQ(parsed.parts[0].body, "<p>é</p>");

    const std::map<std::string, std::string> refused = {
        {"html", "<html><body>Sign in</body></html>"},
        {"no boundary", "Content-Type: multipart/related\n\n--X\n\nx\n--X--\n"},
        {"unterminated", "Content-Type: multipart/related; boundary=X\n\n--X\nContent-Type: text/html\n\nx\n"},
        {"empty", ""},
    };
    for (const auto& [name, text] : refused) {
        // The same document object is reused; what a refused parse leaves in it is not checked.
        EXPECT_FALSE(ParseMhtml(text, parsed, &error)) << name;
    }
    // A document with no parts packs to an empty string, the result the earlier test treats as
    // failure.
    EXPECT_TRUE(PackMhtml(MhtmlDocument{}, &error).empty());
}

TEST(HelpFormat, ExampleDirectiveRoundTripsThroughTheRenderedDocument)
{
    const std::string source =
        "@title Proportion\n"
        "<p>Intro</p>\n"
        "@message WARN_PRECISION_RANGE | La précision doit être <b>entre</b> 0 et 0.5.\n"
        "@message WARN_ERROR_RISK_RANGE | Choisir α.\n"
        "@example group=3 button=1765 | p<sub>1</sub>: firstProportion3=0.1 | [Fixer la taille] sizeMode3=1 "
        "| N<sub>1</sub>: fixedSize3=100 => n<sub>1</sub>: firstSampleSize3=866 "
        "| r: result1=\"0.50000 ± 0.09800 : [0.40200 - 0.59800]\" | !WARN_POPULATION_TOO_SMALL\n"
        "@include part.html\n";
    // Only "part.html" can be included; any other path fails.
    auto readFile = [](const std::string& path, std::string& text) {
        if (path != "part.html") {
            return false;
        }
        text = "<p>included</p>";
        return true;
    };
    // Accepts keys starting with "WARN_" and gives a text holding the language number and "<&>",
    // so the rendered page shows both the language used and the escaping.
    auto messageText = [](const std::string& key, int language, std::string& text) {
        text = key + "/" + std::to_string(language) + " <&>";
        return key.rfind("WARN_", 0) == 0;
    };
    RenderedHelp rendered;
    std::string error;
    // The document language is "SP"; the checks below expect lang="es" and language value 1 in the
    // message text.
    ASSERT_TRUE(RenderHelpSource(source, "SP", readFile, messageText, "s.css", "p.png", rendered, &error)) << error;
    EXPECT_EQ(rendered.title, "Proportion");
    EXPECT_EQ(HtmlTitle(rendered.html), "Proportion");
    EXPECT_NE(rendered.html.find("<html lang=\"es\">"), std::string::npos);
    EXPECT_NE(rendered.html.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(rendered.html.find("href=\"s.css\""), std::string::npos);
    EXPECT_NE(rendered.html.find("<p>included</p>"), std::string::npos);
    // Catalogue texts in the document's language, escaped; one table for the
    // consecutive messages.
    EXPECT_NE(rendered.html.find("WARN_PRECISION_RANGE/1 &lt;&amp;&gt;"), std::string::npos);
    // The first and last places of the opening tag match, so it appears at most once: the two
    // consecutive @message lines share one table.
    EXPECT_EQ(rendered.html.find("<table class=\"messages\">"), rendered.html.rfind("<table class=\"messages\">"));

    // Examples are read back from the rendered HTML, so the test covers what rendering keeps of
    // them.
    const std::vector<HelpExample> examples = ExtractExamples(rendered.html);
    ASSERT_EQ(examples.size(), 1u);
    const HelpExample& example = examples[0];
    EXPECT_EQ(example.group, 3);
    EXPECT_EQ(example.button, 1765);
    // The label-only "[Fixer la taille]" still sets sizeMode3, so three inputs precede the arrow;
    // the quoted result value comes back without its quotes.
    ASSERT_EQ(example.inputs.size(), 3u);
    EXPECT_EQ(example.inputs[1].field, "sizeMode3");
    EXPECT_EQ(example.inputs[1].value, "1");
    ASSERT_EQ(example.results.size(), 2u);
    EXPECT_EQ(example.results[1].field, "result1");
    EXPECT_EQ(example.results[1].value, "0.50000 ± 0.09800 : [0.40200 - 0.59800]");
    EXPECT_EQ(example.warnings, std::vector<std::string>{"WARN_POPULATION_TOO_SMALL"});
    // Label-only items show no value.
    EXPECT_NE(rendered.html.find("<td>Fixer la taille</td><td class=\"value\"></td>"), std::string::npos);
}

TEST(HelpFormat, SourceErrorsStopThePacker)
{
    // No include file exists, and WARN_KNOWN is the only key the catalogue accepts.
    auto noFile = [](const std::string&, std::string&) { return false; };
    auto messages = [](const std::string& key, int, std::string& text) {
        text = key;
        return key == "WARN_KNOWN";
    };
    const std::map<std::string, std::string> broken = {
        {"no title", "<p>x</p>\n"},
        {"unknown directive", "@title T\n@exemple x\n"},
        {"unknown message", "@title T\n@message WARN_NOPE | x\n"},
        {"message without explanation", "@title T\n@message WARN_KNOWN\n"},
        {"missing include", "@title T\n@include nothing.html\n"},
        {"example without arrow", "@title T\n@example group=1 button=1764 | p: a=1\n"},
        {"example without head", "@title T\n@example p: a=1 => n: b=2\n"},
        {"example without result", "@title T\n@example group=1 button=1764 | p: a=1 =>\n"},
        {"item without label", "@title T\n@example group=1 button=1764 | a=1 => n: b=2\n"},
        {"unknown example message", "@title T\n@example group=1 button=1764 | p: a=1 => n: b=2 | !WARN_NOPE\n"},
    };
    // Each broken source must fail and leave a non-empty error message.
    for (const auto& [name, source] : broken) {
        RenderedHelp rendered;
        std::string error;
        EXPECT_FALSE(RenderHelpSource(source, "FR", noFile, messages, "s.css", "p.png", rendered, &error)) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
}
