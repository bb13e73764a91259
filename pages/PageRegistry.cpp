/*
 * Builds the fixed list of the seven calculator pages in tab order, each with its tab number, its
 * command-line name and a factory that constructs the page with its defaults, and looks entries up
 * by number. The list is built once, on the first call, and the pointers that FindCalculatorPage
 * returns point into it.
 */
#include "pages/PageRegistry.h"

#include "pages/CPageStatSondage01.h"
#include "pages/CPageStatSondage02.h"
#include "pages/CPageStatSondage03.h"
#include "pages/CPageStatSondage04.h"
#include "pages/CPageStatSondage05.h"
#include "pages/CPageStatSondage06.h"
#include "pages/CPageStatSondage07.h"

namespace dornavo::pages {

namespace {
// One instantiation per page type, so that every entry's create has the same signature.
template <typename Page>
std::unique_ptr<ui::CalculatorPage> Make()
{
    return std::make_unique<Page>();
}
} // namespace

const std::vector<PageEntry>& CalculatorPages()
{
    static const std::vector<PageEntry> pages = {
        {1, "proportion", Make<CPageStatSondage01>},
        {2, "mean", Make<CPageStatSondage02>},
        {3, "case-control", Make<CPageStatSondage03>},
        {4, "cohort", Make<CPageStatSondage04>},
        {5, "incidence", Make<CPageStatSondage05>},
        {6, "chi-square", Make<CPageStatSondage06>},
        {7, "intervals", Make<CPageStatSondage07>},
    };
    return pages;
}

// A linear scan of the seven entries; 0, negative numbers and numbers above 7 all give nullptr.
const PageEntry* FindCalculatorPage(int number)
{
    for (const PageEntry& entry : CalculatorPages()) {
        if (entry.number == number) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace dornavo::pages
