// dornavo_help_pack: builds one help document (.mht) from its source, the
// shared stylesheet and the program's picture. Run by the build for each page
// and language:
//   dornavo_help_pack DOCS_DIR LANG SOURCE STYLESHEET PICTURE NAME OUTPUT
// SOURCE is relative to DOCS_DIR; NAME is the document's name without
// extension ("Brisquel_Stat_Sondage03_FR").
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "help/HelpSource.h"
#include "help/Mhtml.h"
#include "ui/core/Messages.h"

using namespace dornavo;

namespace {

// Where the parts of a document say they come from. The name is reserved
// (.invalid): nothing is ever fetched from it, every part is in the archive.
const char* const kPartBase = "https://help.dornavo.invalid/Pelmoro/Help/";

// Reads the file in binary mode, so its bytes reach the archive unchanged, with no newline
// translation. It returns false only when the file cannot be opened, and an empty file gives an
// empty text and true.
bool ReadWhole(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

// The message lookup handed to RenderHelpSource: it finds the key whose name is spelled in the
// source and gives that key's text in the requested language. An unknown name returns false and
// leaves text untouched.
bool MessageOfName(const std::string& name, int language, std::string& text)
{
// Turns each key into the pair of its own spelled name and its enumerator, so the string and the
// key cannot drift apart. The macro is undefined right after the table.
#define DORNAVO_KEY(k) {#k, ui::MessageKey::k}
    static const std::map<std::string, ui::MessageKey> keys = {
        DORNAVO_KEY(WARN_ESTIMATED_PERCENT_RANGE), DORNAVO_KEY(WARN_PRECISION_RANGE),
        DORNAVO_KEY(WARN_ERROR_RISK_RANGE), DORNAVO_KEY(WARN_POPULATION_RANGE),
        DORNAVO_KEY(WARN_POPULATION_TOO_SMALL), DORNAVO_KEY(WARN_SAMPLE_OUT_OF_RANGE),
        DORNAVO_KEY(WARN_PERCENTS_EQUAL), DORNAVO_KEY(WARN_POWER_RANGE),
        DORNAVO_KEY(WARN_PERCENTS_RANGE), DORNAVO_KEY(WARN_STDDEV_POSITIVE),
        DORNAVO_KEY(WARN_PRECISION_POSITIVE), DORNAVO_KEY(WARN_DIFFERENCE_NONZERO),
        DORNAVO_KEY(WARN_MEANS_EQUAL), DORNAVO_KEY(WARN_PROBABILITY_RANGE),
        DORNAVO_KEY(WARN_PARAMETER_MISSING), DORNAVO_KEY(WARN_RELATIVE_PRECISION_PERCENT_RANGE),
        DORNAVO_KEY(WARN_CASE_COUNT_RANGE), DORNAVO_KEY(WARN_CASE_COUNT_TOO_SMALL),
        DORNAVO_KEY(WARN_PROBABILITIES_EQUAL), DORNAVO_KEY(WARN_CASE_COUNT_TOO_SMALL_SHORT),
        DORNAVO_KEY(WARN_SAMPLE_TOO_BIG), DORNAVO_KEY(WARN_PROPORTION_RANGE),
        DORNAVO_KEY(WARN_EXPOSED_COUNT_RANGE), DORNAVO_KEY(WARN_EXPOSED_COUNT_TOO_SMALL),
        DORNAVO_KEY(WARN_PROPORTIONS_EQUAL), DORNAVO_KEY(WARN_RELATIVE_PRECISION_RANGE),
        DORNAVO_KEY(WARN_INCIDENCE_POSITIVE), DORNAVO_KEY(WARN_INCIDENCES_EQUAL),
        DORNAVO_KEY(WARN_INCIDENCE_RATES_EQUAL), DORNAVO_KEY(WARN_DURATION_POSITIVE),
        DORNAVO_KEY(WARN_ENTER_NUMBER), DORNAVO_KEY(WARN_ENTER_INTEGER),
        DORNAVO_KEY(WARN_ENTER_NUMBER_WITH_POINT), DORNAVO_KEY(ERROR_PROPORTION_RANGE),
        DORNAVO_KEY(ERROR_SIZE_TOO_SMALL), DORNAVO_KEY(ERROR_SIZES), DORNAVO_KEY(ERROR_STDDEV_NEGATIVE),
        DORNAVO_KEY(ERROR_VALUES_TOO_LARGE), DORNAVO_KEY(NOTE_NORMAL_PROPORTION_UNRELIABLE),
        DORNAVO_KEY(NOTE_NORMAL_DIFFERENCE_UNRELIABLE), DORNAVO_KEY(NOTE_COCHRAN_RULE),
        DORNAVO_KEY(ERROR_STUDENT_SIZE_TOO_SMALL),
    };
#undef DORNAVO_KEY
    const auto found = keys.find(name);
    if (found == keys.end()) {
        return false;
    }
    text = ui::MessageTextIn(found->second, language);
    return true;
}

// Gives the part after the last '/', or the whole path when it has none: "build/css/help.css"
// gives "help.css". Only forward slashes are split.
std::string FileName(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

int main(int argc, char** argv)
{
    // Exactly seven arguments are needed. A wrong count exits with 2, and every other failure
    // below exits with 1.
    if (argc != 8) {
        std::cerr << "usage: dornavo_help_pack DOCS_DIR LANG SOURCE STYLESHEET PICTURE NAME OUTPUT\n";
        return 2;
    }
    const std::string docs = argv[1];
    const std::string language = argv[2];
    // Only SOURCE is taken relative to DOCS_DIR; the stylesheet and picture paths are used as
    // given.
    const std::string sourcePath = docs + "/" + argv[3];
    const std::string stylesheetPath = argv[4];
    const std::string picturePath = argv[5];
    const std::string name = argv[6];
    const std::string output = argv[7];

    std::string source;
    std::string stylesheet;
    std::string picture;
    // The reads stop at the first file that fails.
    if (!ReadWhole(sourcePath, source) || !ReadWhole(stylesheetPath, stylesheet) || !ReadWhole(picturePath, picture)) {
        std::cerr << "dornavo_help_pack: cannot read the source, the stylesheet or the picture of " << name << "\n";
        return 1;
    }
    // These bare names are given to the renderer and also end the locations of the stylesheet and
    // picture parts below, so both use the same names.
    const std::string stylesheetName = FileName(stylesheetPath);
    const std::string pictureName = FileName(picturePath);

    help::RenderedHelp rendered;
    std::string error;
    // Files the source asks for are read relative to DOCS_DIR. On failure, the renderer's message
    // in error is printed after the source path.
    const bool ok = help::RenderHelpSource(
        source, language, [&docs](const std::string& path, std::string& text) { return ReadWhole(docs + "/" + path, text); },
        MessageOfName, stylesheetName, pictureName, rendered, &error);
    if (!ok) {
        std::cerr << sourcePath << ": " << error << "\n";
        return 1;
    }

    help::MhtmlDocument document;
    document.subject = rendered.title;
    // Every part's location is under kPartBase. The page itself is located at NAME with ".htm",
    // and the archive's subject is its rendered title.
    document.parts.push_back({"text/html; charset=\"utf-8\"", kPartBase + name + ".htm", rendered.html});
    document.parts.push_back({"text/css; charset=\"utf-8\"", kPartBase + stylesheetName, stylesheet});
    document.parts.push_back({"image/png", kPartBase + pictureName, picture});
    const std::string packed = help::PackMhtml(document, &error);
    // An empty archive signals failure, and error then holds the reason.
    if (packed.empty()) {
        std::cerr << name << ": " << error << "\n";
        return 1;
    }
    // The archive goes to OUTPUT.part first and is renamed only after the write succeeds, so
    // OUTPUT never holds a partly written archive. The inner block closes the stream before the
    // rename.
    const std::string temporary = output + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << packed;
        if (!out) {
            std::cerr << "dornavo_help_pack: cannot write " << temporary << "\n";
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), output.c_str()) != 0) {
        std::cerr << "dornavo_help_pack: cannot write " << output << "\n";
        return 1;
    }
    return 0;
}
