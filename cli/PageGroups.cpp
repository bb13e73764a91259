/*
 * Holds the sheet's pages as the command line knows them, with each group's button ids in group
 * order. The table is built once, on the first call, and is never changed, so a pointer from
 * FindKnownPage stays valid for the life of the program.
 */
#include "cli/PageGroups.h"

namespace dornavo::cli {

const std::vector<KnownPage>& KnownPages()
{
    static const std::vector<KnownPage> pages = {
        {1, "proportion", {{1764}, {1767}, {1765}, {1766}}},
        {2, "mean", {{1764}, {1767}, {1765}, {1766}}},
        {3, "case-control", {{1764}, {1765}}},
        {4, "cohort", {{1764}, {1765}}},
        {5, "incidence", {{1764}, {1765}, {1766}, {1767}}},
        {6, "chi-square", {{1764}}},
        {7, "intervals", {{1764, 1073}, {1765, 1080}}},
    };
    return pages;
}

// Walks the table in order and returns the first page with that tab number, or nullptr when no
// page has it.
const KnownPage* FindKnownPage(int number)
{
    for (const KnownPage& page : KnownPages()) {
        if (page.number == number) {
            return &page;
        }
    }
    return nullptr;
}

} // namespace dornavo::cli
