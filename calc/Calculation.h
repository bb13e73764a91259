#pragma once
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "pages/PageRegistry.h"
#include "ui/core/MemoryPageView.h"
#include "ui/core/PageGroup.h"

// The calculation layer: one calculation is a page, a group and ordered
// settings (NAME=TEXT, typed as a user types them, radio clicks running their
// handlers) run on a page freshly constructed with its defaults; its outcome
// is what the screen then shows. Every front end (the command line, the
// scenario dialog, the reports) gets its numbers from here, and so from the
// page objects themselves.
namespace dornavo::calc {

// A request that cannot be run as asked: an unknown page, group or field, a
// field the screen does not let the user type into at that point, a value the
// control refuses. The message says why, in English, for the command line;
// the reason and its arguments let another front end word it in its own
// language and with its own names for the fields.
class CalcError : public std::runtime_error {
public:
    enum class Kind {
        UnknownPage,  // the page argument names no page
        UnknownField, // no field of the page has that name or id
        Refused,      // anything else
    };
    // Why, with the arguments each reason carries, in this order. A field is
    // given by its name (FieldBinding::name), a number as the pages write
    // numbers.
    enum class Reason {
        Other,             // no argument
        UnknownPage,       // the page argument
        UnknownGroup,      // the group number, how many groups the page has
        UnknownField,      // the name given
        Hidden,            // the field
        Disabled,          // the field
        ResultField,       // the field
        DigitsOnly,        // the field, the text
        RadioIndex,        // the field, the text, how many buttons
        CheckBoxValue,     // the field, the text
        ListItem,          // the field (a list), the text
        NotAnInput,        // the name given, the group number
        // Scenarios.
        VariationSyntax,   // the argument (not NAME=VALUES)
        NoValues,          // the field
        EmptyListItem,     // the field, the list's text
        TooManyListValues, // the limit
        RangeSyntax,       // the field, the text (not FROM:TO:STEP)
        RangeNotANumber,   // the field, "from", "to" or "step", the text
        RangeNotFinite,    // no argument
        RangeZeroStep,     // no argument
        RangeWrongWay,     // from, to, step
        TooManyRangeValues, // the limit
        NotWholeNumber,    // the field, the value
        VariationCount,    // no argument: a scenario varies one or two inputs
        VariedTwice,       // the field
        TooManyPoints,     // the limit
        // Solving.
        NotContinuous,     // the field
        NotACount,         // the name given
        AdjustedWithoutAdjustment, // no argument
        NoEffectSide,      // the field, the value of no effect, or else the
                           // field that holds it (the other one empty)
    };
    CalcError(Kind kind, const std::string& message, int page = 0)
        : std::runtime_error(message), m_kind(kind), m_page(page)
    {
    }
    CalcError(Kind kind, Reason reason, std::vector<std::string> arguments, const std::string& message, int page = 0)
        : std::runtime_error(message), m_kind(kind), m_page(page), m_reason(reason), m_arguments(std::move(arguments))
    {
    }
    Kind GetKind() const { return m_kind; }
    int Page() const { return m_page; } // the page's number, 0 when unknown
    Reason GetReason() const { return m_reason; }
    const std::vector<std::string>& Arguments() const { return m_arguments; }
    // The i-th argument, empty when there is none.
    std::string Argument(std::size_t i) const { return i < m_arguments.size() ? m_arguments[i] : std::string(); }

private:
    Kind m_kind;
    int m_page;
    Reason m_reason = Reason::Other;
    std::vector<std::string> m_arguments;
};

// NAME=TEXT: NAME is a field's name or control id, TEXT what is typed (a radio
// group takes a button index, a check box 0 or 1, a list an item's text).
struct Setting {
    std::string name;
    std::string text;
};

struct Calculation {
    std::string page; // a page number or name
    int group = 1;
    std::vector<Setting> settings;
};

// One field as its control shows it.
struct FieldText {
    std::string name;
    std::string text;
};

// One field with what a list of the page's fields shows of it.
struct FieldInfo {
    std::string name;
    int controlId = 0;
    std::string kind;  // FieldKindName
    std::string label; // French; a radio group's buttons joined by " / "
    std::string text;  // as its control shows it
    std::vector<std::string> items; // a list's items
    bool isList = false;
};

enum class Status {
    Computed, // the group's results were written
    Stopped,  // a check stopped the calculation
};

struct Outcome {
    Status status = Status::Stopped;
    // Every message shown, in order: parse messages, notices, and for a
    // stopped calculation the check's message last.
    std::vector<std::string> warnings;
    // The warnings joined by "; ", and the error text a page writes into its
    // result field when that stopped it. Empty for most computed outcomes.
    std::string message;
    // Every field of the page in binding order, as the screen shows it.
    std::vector<FieldText> fields;
    // The group's inputs and results, in the group's order. The results of a
    // stopped calculation are empty texts (the screen keeps what it showed).
    std::vector<FieldText> inputs;
    std::vector<FieldText> results;
    // A computed group that reads a population size N > 0 (an input named
    // "populationSize"): N, and the group's results computed again with no
    // population given, for the survey adjustments. 0 and empty otherwise.
    double populationSize = 0;
    std::vector<FieldText> uncorrectedResults;

    bool Computed() const { return status == Status::Computed; }
    // The text of a field, an input or a result by name; nullptr for none.
    const std::string* Field(const std::string& name) const;
    const std::string* Result(const std::string& name) const;
};

// A page of the registry found by its number ("1" to "7") or name.
const pages::PageEntry& FindPage(const std::string& pageArg);

// A page freshly constructed with its defaults, attached to an in-memory
// view, on which settings are typed and a group's button pressed.
class PageSession {
public:
    // Constructs the page; `show` runs its first showing (controls created,
    // defaults written, the page's own initialisation), as a calculation
    // needs.
    explicit PageSession(const pages::PageEntry& entry, bool show = true);
    PageSession(const PageSession&) = delete;
    PageSession& operator=(const PageSession&) = delete;

    int Number() const { return m_entry->number; }
    const char* Name() const { return m_entry->name; }
    const ui::CalculatorPage& Page() const { return *m_page; }
    ui::MemoryPageView& View() { return *m_view; }
    // The page's showing, for a session constructed without it.
    void Show() { m_page->Show(); }
    const ui::MemoryPageView& View() const { return *m_view; }

    // The group of a number; throws CalcError for a group the page lacks.
    const ui::PageGroup& Group(int number) const;
    // Types one setting as a user would; throws CalcError when the screen
    // refuses it (unknown field, hidden, disabled or read-only control, a
    // digits-only control given other text, an index outside a radio group,
    // an item not in a list).
    void Apply(const Setting& setting);
    // Presses the group's "Calculer" button and reads the screen.
    Outcome Press(const ui::PageGroup& group);

    // The state of the page and its screen: every member bound to a field,
    // every control's text, check, enabled, visible and selection states, and
    // the warnings shown. Restoring it and going on is the same as going on
    // from where it was saved: a scenario or a search types the base
    // settings once, then restores that state before each point.
    struct SavedState {
        std::vector<double> numbers;
        std::vector<std::int32_t> integers;
        std::vector<std::string> texts;
        std::vector<ui::MemoryPageView::ControlState> controls;
        std::vector<std::string> warnings;
    };
    SavedState Save();
    void Restore(const SavedState& state);

    // The page's fields in binding order, with the texts the view shows now.
    // Control bindings are left out, except lists, whose text is the selected
    // item (empty for no selection).
    std::vector<FieldInfo> Fields() const;
    // The binding of a field named by name or control id, as settings name
    // them; nullptr for none.
    const ui::FieldBinding* FindField(const std::string& name) const;

private:
    std::string FieldTextOf(const ui::FieldBinding& binding) const;
    void CheckReachable(const std::string& field, const std::string& what, int id) const;

    const pages::PageEntry* m_entry;
    std::unique_ptr<ui::CalculatorPage> m_page;
    std::unique_ptr<ui::MemoryPageView> m_view;
    // The bindings that are fields (all but controls other than lists), in
    // binding order: the fields of every outcome.
    std::vector<const ui::FieldBinding*> m_fields;
};

// "page 7 (intervals)", as messages name a page.
std::string PageTitle(int number, const std::string& name);

// Runs one calculation on a fresh page. Throws CalcError.
Outcome Calculate(const Calculation& calculation);

// The fields of a page with their defaults as the first showing leaves them
// (lists with the item selected then), labels, kinds and items.
std::vector<FieldInfo> DefaultFields(const pages::PageEntry& entry);

// The settings that give a fresh page the inputs of a group as a page shown
// elsewhere (the desktop sheet) holds them in its members and lists, in the
// group's order: for the scenario dialog, which starts from the page the user
// sees. The members are taken as they are: run the view's ReadAllFields
// first for what the screen shows. Inputs that a fresh page, given the
// settings before them, does not let the user type (the fixed count while a
// list is chosen) are left out.
std::vector<Setting> GroupSettingsOf(const ui::CalculatorPage& page, ui::PageView& view, const ui::PageGroup& group);

} // namespace dornavo::calc
