#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "ui/core/CalculatorPage.h"

namespace dornavo::pages {

// A calculator page as the front ends know it: its tab number (1 to 7), its
// short name for the command line, and how to construct it with its defaults.
struct PageEntry {
    int number;
    const char* name;
    std::function<std::unique_ptr<ui::CalculatorPage>()> create;
};

// The pages of the sheet, in tab order.
const std::vector<PageEntry>& CalculatorPages();

// The entry of a page number; nullptr when there is none.
const PageEntry* FindCalculatorPage(int number);

} // namespace dornavo::pages
