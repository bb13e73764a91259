/*
 * Builds help-document paths and forwards "?" requests to one process-wide requester, held in a
 * file-local pointer that SetHelpRequester replaces.
 */
#include "ui/core/Help.h"

#include "ui/core/Language.h"

namespace dornavo::ui {
namespace {
HelpRequester* g_requester = nullptr;
} // namespace

std::string HelpDocumentPath(int pageNumber)
{
    static const std::string french = "FR";
    static const std::string spanish = "SP";
    static const std::string english = "EN";
    // Pads 0 to 9 to two digits: page 3 gives "03", 12 stays "12", and -1 stays "-1".
    const std::string digits = pageNumber >= 0 && pageNumber < 10 ? "0" + std::to_string(pageNumber)
                                                                  : std::to_string(pageNumber);
    // CurrentLanguage is read at each call, so a language change applies to the next path.
    return "/Pelmoro/Help/Brisquel_Stat_Sondage" + digits + "_" +
           ByLanguage(CurrentLanguage, french, spanish, english) + ".mht";
}

void SetHelpRequester(HelpRequester* requester)
{
    g_requester = requester;
}

void RequestPageHelp(int pageNumber)
{
    // With no requester set, the request is dropped.
    if (g_requester != nullptr) {
        g_requester->RequestHelp(pageNumber);
    }
}

} // namespace dornavo::ui
