#include "ui/core/PageSheet.h"

#include "ui/core/Language.h"

namespace dornavo::ui {

void PageSheet::Open()
{
    if (!m_pages.empty()) {
        m_active = 0;
        m_pages.front()->Show();
    }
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
    static const std::string spanish = " Dornavo! Calculo de tamaños para encuestas epidemiologícas";
    static const std::string english = " Dornavo! Surveys' sample sizes calculator for epidemiology";
    return ByLanguage(CurrentLanguage, french, spanish, english);
}

} // namespace dornavo::ui
