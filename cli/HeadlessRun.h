#pragma once
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "cli/CalcArguments.h"
#include "cli/PageGroups.h"
#include "pages/PageRegistry.h"
#include "ui/core/MemoryPageView.h"

namespace dornavo::cli {

// A page of the registry, constructed with its defaults, with its in-memory
// view and its groups.
struct HeadlessPage {
    int number = 0;
    std::string name;
    std::unique_ptr<ui::CalculatorPage> page;
    std::unique_ptr<ui::MemoryPageView> view;
    std::vector<GroupButton> groups;
};

// Finds a page by number or name and constructs it. Throws UsageError for a
// page that does not exist, and for one that exists but is not built into
// this program yet.
HeadlessPage OpenPage(const std::string& pageArg);

// One field as --fields lists it and as the output prints it.
struct FieldInfo {
    std::string name;
    int controlId = 0;
    std::string kind;  // FieldKindName
    std::string label; // French; a radio group's buttons joined by " / "
    std::string text;  // as its control shows it
    std::vector<std::string> items; // a list's items
    bool isList = false;
};

// The page's fields in binding order, with the texts its view shows now.
// Control bindings are left out, except lists, whose text is the selected item
// (empty for no selection).
std::vector<FieldInfo> PageFields(const HeadlessPage& page);

// Runs a whole command line: writes the output to `out` and the messages to
// `err`, and returns the exit status.
int RunCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

std::string UsageText();

} // namespace dornavo::cli
