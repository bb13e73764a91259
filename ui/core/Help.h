#pragma once
#include <string>

namespace dornavo::ui {

// The path on the help server of a page's help document for CurrentLanguage:
// "/Pelmoro/Help/Brisquel_Stat_Sondage03_FR.mht" for page 3 in French ("SP"
// for Spanish, "EN" for English, "FR" for any other value).
std::string HelpDocumentPath(int pageNumber);

// Whoever shows help documents (the help window of the desktop program).
class HelpRequester {
public:
    virtual ~HelpRequester() = default;
    virtual void RequestHelp(int pageNumber) = 0;
};

// The requester that the pages' "?" handlers call; none by default, and then
// a "?" does nothing.
void SetHelpRequester(HelpRequester* requester);
void RequestPageHelp(int pageNumber);

} // namespace dornavo::ui
