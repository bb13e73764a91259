#pragma once
#include <string>
#include <vector>

#include "ui/core/CalculatorPage.h"

namespace dornavo::ui {

// The sheet's page activation, apart from any toolkit: which page is visible,
// what selecting another tab and the confirm button do. The cancel button and
// the close box read nothing, so they need nothing from here.
class PageSheet {
public:
    void AddPage(CalculatorPage& page) { m_pages.push_back(&page); }
    int PageCount() const { return static_cast<int>(m_pages.size()); }
    CalculatorPage& Page(int index) const { return *m_pages.at(static_cast<std::size_t>(index)); }
    int ActiveIndex() const { return m_active; }

    // Shows the first page (or the page at index) when the sheet opens.
    void Open(int index = 0);
    // Leaving the visible page reads it; a failed read keeps it visible and
    // the result is false. Otherwise the page at index is shown.
    bool SelectPage(int index);
    // The confirm button: reads the visible page; true closes the sheet.
    bool Confirm();

private:
    std::vector<CalculatorPage*> m_pages;
    int m_active = -1;
};

// The sheet's caption in the language of CurrentLanguage: the French one as
// the program always had it, the Spanish and English ones as natural titles.
const std::string& SheetCaption();

} // namespace dornavo::ui
