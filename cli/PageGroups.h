#pragma once
#include <string>
#include <vector>

#include "pages/PageRegistry.h"

namespace dornavo::cli {

// The "Calculer" button of a numbered group. Pages that write their errors as
// text into a result field (the confidence-interval page) name that field, so
// that a stopped calculation can be told from a completed one; 0 otherwise.
struct GroupButton {
    int buttonId = 0;
    int errorTextId = 0;
};

// A page of the sheet as the command line knows it, whether or not it has
// been built into this program: its tab number, its command-line name and its
// groups in number order (group 1 first). The buttons differ from page to
// page: group 2 of the proportion page is 1767, of the case-control page 1765.
struct KnownPage {
    int number = 0;
    const char* name = "";
    std::vector<GroupButton> groups;
};

const std::vector<KnownPage>& KnownPages();
const KnownPage* FindKnownPage(int number);

// The texts the pages write as errors into a result field all begin so.
inline constexpr const char* kErrorTextPrefix = "Erreur";

} // namespace dornavo::cli
