#include "pages/PageRegistry.h"

#include "pages/CPageStatSondage05.h"
#include "pages/CPageStatSondage06.h"
#include "pages/CPageStatSondage07.h"

namespace dornavo::pages {

namespace {
template <typename Page>
std::unique_ptr<ui::CalculatorPage> Make()
{
    return std::make_unique<Page>();
}
} // namespace

const std::vector<PageEntry>& CalculatorPages()
{
    static const std::vector<PageEntry> pages = {
        {5, "incidence", Make<CPageStatSondage05>},
        {6, "chi-square", Make<CPageStatSondage06>},
        {7, "intervals", Make<CPageStatSondage07>},
    };
    return pages;
}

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
