/*
 * Tracks the visible page by index, which stays -1 until a page is shown. The visible page's Leave
 * can veto a tab change or the confirm button. SheetCaption picks the sheet caption for
 * CurrentLanguage.
 */
#include "ui/core/PageSheet.h"

#include "ui/core/Language.h"

namespace dornavo::ui {

void PageSheet::Open(int index)
{
    if (m_pages.empty()) {
        return;
    }
    // An index out of range falls back to page 0; for example, Open(5) with three pages shows the
    // first page.
    m_active = index >= 0 && index < PageCount() ? index : 0;
    Page(m_active).Show();
}

bool PageSheet::SelectPage(int index)
{
    if (index == m_active) {
        return true;
    }
    if (m_active >= 0 && !Page(m_active).Leave()) {
        return false;
    }
    m_active = index;
    Page(index).Show();
    return true;
}

bool PageSheet::Confirm()
{
    return m_active < 0 || Page(m_active).Leave();
}

const std::string& SheetCaption()
{
    static const std::string french =
        " Dornavo! Calcul de tailles d'échantillon pour les enquêtes en épidémiologie";
    static const std::string spanish = "Cálculo del tamaño de muestra para encuestas epidemiológicas";
    static const std::string english = "Sample size calculator for epidemiological surveys";
    return ByLanguage(CurrentLanguage, french, spanish, english);
}

} // namespace dornavo::ui
