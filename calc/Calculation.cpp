/*
 * Drives a calculator page without a screen so that one group can be computed from textual
 * settings. FindPage picks a registry entry by number or name. A PageSession wraps the created
 * page in an in-memory view, Apply types each setting under the same reachability and input rules
 * as the screen, and Press clicks the group's button and gathers fields, inputs and results into
 * an Outcome. For groups that read the population size, Press saves the page state, recomputes
 * with a population of 0 and then restores the state, so the Outcome carries uncorrected results
 * too. Save and Restore walk the bindings in one order, and their index counters depend on it.
 */
#include "calc/Calculation.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "calc/NumberText.h"
#include "ui/core/TextConversions.h"

namespace dornavo::calc {

using ui::ControlSpec;
using ui::ControlType;
using ui::FieldBinding;
using ui::FieldKind;

namespace {

// The input of the groups that correct their sizes for a population.
constexpr const char* kPopulationField = "populationSize";

std::string Quoted(const std::string& text)
{
    return "'" + text + "'";
}

// Decimal digits only, at least one, within 32 bits.
bool IsList(const ui::CalculatorPage& page, const FieldBinding& binding)
{
    // A list is a Control binding whose control is a combo box; other Control bindings are neither
    // lists nor fields.
    if (binding.kind != FieldKind::Control) {
        return false;
    }
    const ControlSpec* control = page.FindControl(binding.controlId);
    return control != nullptr && control->type == ControlType::ComboBox;
}

bool IsField(const ui::CalculatorPage& page, const FieldBinding& binding)
{
    // Every value binding counts as a field; a Control binding counts only when it is a list.
    return binding.kind != FieldKind::Control || IsList(page, binding);
}

std::string ControlLabel(const ui::CalculatorPage& page, int id)
{
    const ControlSpec* control = page.FindControl(id);
    return control != nullptr ? control->label : std::string();
}

bool AllDigits(const std::string& text)
{
    // An empty text passes, since all_of over no characters is true.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

const std::string* FindText(const std::vector<FieldText>& texts, const std::string& name)
{
    // Returns the first text with that name. The pointer points into the vector, so it must not be
    // held across a push_back.
    for (const FieldText& each : texts) {
        if (each.name == name) {
            return &each.text;
        }
    }
    return nullptr;
}

} // namespace

const std::string* Outcome::Field(const std::string& name) const
{
    return FindText(fields, name);
}

const std::string* Outcome::Result(const std::string& name) const
{
    return FindText(results, name);
}

std::string PageTitle(int number, const std::string& name)
{
    return "page " + std::to_string(number) + " (" + name + ")";
}

const pages::PageEntry& FindPage(const std::string& pageArg)
{
    const pages::PageEntry* entry = nullptr;
    // A text that parses as digits is treated only as a page number, never as a name; an unknown
    // number falls through to the error below.
    if (const auto number = ParseDigits(pageArg)) {
        entry = pages::FindCalculatorPage(*number);
    } else {
        // The loop does not stop at a match, so if two names were equal the last entry would win.
        for (const pages::PageEntry& each : pages::CalculatorPages()) {
            if (pageArg == each.name) {
                entry = &each;
            }
        }
    }
    if (entry == nullptr) {
        // The range in the message comes from the registry's size, so it follows any change to
        // CalculatorPages.
        throw CalcError(CalcError::Kind::UnknownPage, CalcError::Reason::UnknownPage, {pageArg},
                        "unknown page " + Quoted(pageArg) + ": pages are 1 to " +
                            std::to_string(pages::CalculatorPages().size()) + " or their names");
    }
    return *entry;
}

// m_view is built from *m_page, so m_page must be declared before m_view for the page to exist
// when the view is made.
PageSession::PageSession(const pages::PageEntry& entry, bool show)
    : m_entry(&entry), m_page(entry.create()), m_view(std::make_unique<ui::MemoryPageView>(*m_page))
{
    // m_fields points into the page's bindings in binding order, and Press lists the outcome's
    // fields in this order.
    for (const FieldBinding& binding : m_page->Bindings()) {
        if (IsField(*m_page, binding)) {
            m_fields.push_back(&binding);
        }
    }
    // Passing false lets DefaultFields read the constructor's values before the first showing can
    // change any of them.
    if (show) {
        m_page->Show();
    }
}

const ui::PageGroup& PageSession::Group(int number) const
{
    const ui::PageGroup* group = m_page->FindGroup(number);
    if (group == nullptr) {
        const std::size_t count = m_page->Groups().size();
        // Example: a page with 3 groups asked for group 5 answers "its groups are 1 to 3"; a page
        // with one group gets the singular wording.
        const std::string range = count == 1 ? "it has only group 1" : "its groups are 1 to " + std::to_string(count);
        throw CalcError(CalcError::Kind::Refused, CalcError::Reason::UnknownGroup,
                        {std::to_string(number), std::to_string(count)},
                        "unknown group " + Quoted(std::to_string(number)) + " on " + PageTitle(Number(), Name()) +
                            ": " + range,
                        Number());
    }
    return *group;
}

const FieldBinding* PageSession::FindField(const std::string& name) const
{
    const auto& bindings = m_page->Bindings();
    // A name made of digits is a control id. The two passes prefer a value binding on that id over
    // a list bound to the same id.
    if (const auto id = ParseDigits(name)) {
        // A control id: the value bound to it, else a list.
        for (const FieldBinding& binding : bindings) {
            if (binding.controlId == *id && binding.kind != FieldKind::Control) {
                return &binding;
            }
        }
        for (const FieldBinding& binding : bindings) {
            if (binding.controlId == *id && IsList(*m_page, binding)) {
                return &binding;
            }
        }
        return nullptr;
    }
    // When matching by name, only bindings that are fields count, so a non-list Control binding
    // with that name is skipped.
    for (const FieldBinding& binding : bindings) {
        if (binding.name == name && IsField(*m_page, binding)) {
            return &binding;
        }
    }
    return nullptr;
}

// What the screen refuses before any text is typed: a control the user cannot
// reach at this moment.
void PageSession::CheckReachable(const std::string& field, const std::string& what, int id) const
{
    // The checks run in the order hidden, disabled, read-only, so a control that is both hidden
    // and disabled reports Hidden.
    if (!m_view->IsVisible(id)) {
        throw CalcError(CalcError::Kind::Refused, CalcError::Reason::Hidden, {field}, what + " is hidden at this point",
                        Number());
    }
    if (!m_view->IsEnabled(id)) {
        throw CalcError(CalcError::Kind::Refused, CalcError::Reason::Disabled, {field},
                        what + " is disabled at this point (a radio setting given before it may enable it)", Number());
    }
    const ControlSpec* control = m_page->FindControl(id);
    if (control != nullptr && control->readOnly) {
        throw CalcError(CalcError::Kind::Refused, CalcError::Reason::ResultField, {field},
                        what + " is a result field and cannot be typed into", Number());
    }
}

void PageSession::Apply(const Setting& setting)
{
    const FieldBinding* found = FindField(setting.name);
    // An unknown name is reported as UnknownField, not as the Refused kind that marks values the
    // page rejects.
    if (found == nullptr) {
        throw CalcError(CalcError::Kind::UnknownField, CalcError::Reason::UnknownField, {setting.name},
                        "unknown field " + Quoted(setting.name) + " on " + PageTitle(Number(), Name()), Number());
    }
    const FieldBinding& binding = *found;
    ui::MemoryPageView& view = *m_view;
    const std::string what = "field " + binding.name + " (" + std::to_string(binding.controlId) + ")";
    // refuse always throws, so the code after each call to it runs only for accepted values.
    const auto refuse = [this](CalcError::Reason reason, std::vector<std::string> arguments,
                               const std::string& message) {
        throw CalcError(CalcError::Kind::Refused, reason, std::move(arguments), message, Number());
    };

    switch (binding.kind) {
    case FieldKind::Number:
    case FieldKind::Integer:
    case FieldKind::Text: {
        // Reachability is checked before the digits, so a hidden field reports Hidden even when
        // the text is bad.
        CheckReachable(binding.name, what, binding.controlId);
        const ControlSpec* control = m_page->FindControl(binding.controlId);
        // Any character outside 0 to 9 is refused, including a sign or a decimal point; an empty
        // text passes.
        if (control != nullptr && control->digitsOnly && !AllDigits(setting.text)) {
            refuse(CalcError::Reason::DigitsOnly, {binding.name, setting.text},
                   what + " accepts digits only, not " + Quoted(setting.text));
        }
        view.SetText(binding.controlId, setting.text);
        return;
    }
    case FieldKind::RadioGroup: {
        const auto index = ParseDigits(setting.text);
        const int count = static_cast<int>(binding.radioButtons.size());
        // An index that ParseDigits rejects, or one not below the button count, is refused; with 3
        // buttons only 0, 1 and 2 pass.
        if (!index || *index >= count) {
            refuse(CalcError::Reason::RadioIndex, {binding.name, setting.text, std::to_string(count)},
                   what + " takes the index of one of its " + std::to_string(count) + " buttons, 0 to " +
                   std::to_string(count - 1) + ", not " + Quoted(setting.text));
        }
        const int button = binding.radioButtons[static_cast<std::size_t>(*index)];
        // Reachability is checked on the chosen button rather than the group, so one disabled
        // button can be refused while its siblings are accepted.
        CheckReachable(binding.name,
                       what + " button " + std::to_string(*index) + " (" + std::to_string(button) + ")", button);
        // The radio state is set before the click, so the page's click handling sees the new
        // selection.
        view.CheckRadio(binding.radioButtons, *index);
        view.Click(button);
        return;
    }
    case FieldKind::CheckBox: {
        // Only the exact texts 0 and 1 pass. Unlike text fields, the value is checked here before
        // reachability.
        if (setting.text != "0" && setting.text != "1") {
            refuse(CalcError::Reason::CheckBoxValue, {binding.name, setting.text},
                   what + " is a check box: 0 or 1, not " + Quoted(setting.text));
        }
        CheckReachable(binding.name, what, binding.controlId);
        view.SetChecked(binding.controlId, setting.text == "1" ? 1 : 0);
        view.Click(binding.controlId);
        return;
    }
    case FieldKind::Control:
        break;
    }
    // A list: an item's text, or empty for no selection.
    CheckReachable(binding.name, "list " + binding.name + " (" + std::to_string(binding.controlId) + ")",
                   binding.controlId);
    const auto& items = view.ComboItems(binding.controlId);
    int index = -1;
    // An empty text selects nothing (index -1); any other text must equal an item exactly, with
    // case and spaces.
    if (!setting.text.empty()) {
        const auto item = std::find(items.begin(), items.end(), setting.text);
        if (item == items.end()) {
            std::string known;
            for (const std::string& each : items) {
                // The items are joined as quoted, comma-separated names, for example 'a', 'b'.
                known += (known.empty() ? "" : ", ") + Quoted(each);
            }
            refuse(CalcError::Reason::ListItem, {binding.name, setting.text},
                   "list " + binding.name + " has no item " + Quoted(setting.text) + "; its items are " + known +
                   ", or empty for no selection");
        }
        index = static_cast<int>(item - items.begin());
    }
    view.SetComboSelection(binding.controlId, index);
}

std::string PageSession::FieldTextOf(const FieldBinding& binding) const
{
    const ui::MemoryPageView& view = *m_view;
    switch (binding.kind) {
    case FieldKind::Number:
    case FieldKind::Integer:
    case FieldKind::Text:
        return view.Text(binding.controlId);
    case FieldKind::RadioGroup: {
        // Reports the index of the first checked button, or -1 when no button is checked.
        for (std::size_t i = 0; i < binding.radioButtons.size(); ++i) {
            if (view.Checked(binding.radioButtons[i]) != 0) {
                return std::to_string(i);
            }
        }
        return "-1";
    }
    case FieldKind::CheckBox:
        return std::to_string(view.Checked(binding.controlId));
    case FieldKind::Control:
        break;
    }
    // A list: the selected item, empty for no selection.
    const int selection = m_view->GetComboSelection(binding.controlId);
    const auto& items = view.ComboItems(binding.controlId);
    // A selection outside the items, including -1, reads as empty text, which Apply in turn
    // accepts as no selection.
    if (selection < 0 || selection >= static_cast<int>(items.size())) {
        return std::string();
    }
    return items[static_cast<std::size_t>(selection)];
}

Outcome PageSession::Press(const ui::PageGroup& group)
{
    const auto& commands = m_page->Commands();
    const bool handled = std::any_of(commands.begin(), commands.end(),
                                     [&](const ui::PageCommand& command) { return command.controlId == group.buttonId; });
    // Without a command for the button, a click could never compute, so this is thrown as a
    // logic_error rather than a CalcError.
    if (!handled) {
        throw std::logic_error("the button " + std::to_string(group.buttonId) + " of group " +
                               std::to_string(group.number) + " on " + PageTitle(Number(), Name()) +
                               " has no handler");
    }
    ui::MemoryPageView& view = *m_view;
    // A group that reads a population size is computed a second time with no
    // population, from the state before the first: the survey adjustments
    // start from the uncorrected sizes.
    const bool readsPopulation =
        std::any_of(group.inputs.begin(), group.inputs.end(),
                    [](const ui::GroupInput& input) { return input.field == kPopulationField; });
    std::optional<SavedState> before;
    // The state is saved before the first click so that the uncorrected run starts from the same
    // inputs as the corrected one.
    if (readsPopulation) {
        before = Save();
    }
    // A click counts as computed only if it raises the view's write count.
    const int writesBefore = view.WriteCount();
    view.Click(group.buttonId);

    Outcome outcome;
    // A check that stops a calculation writes nothing back.
    bool computed = view.WriteCount() > writesBefore;
    std::string errorText;
    // Even after writes, an error text in the group's error control turns the outcome into
    // Stopped; errorTextId 0 means the group has no such control.
    if (computed && group.errorTextId != 0 && ui::IsErrorText(view.Text(group.errorTextId))) {
        computed = false;
        errorText = view.Text(group.errorTextId);
    }
    outcome.status = computed ? Status::Computed : Status::Stopped;
    outcome.warnings = view.Warnings();
    for (const std::string& warning : outcome.warnings) {
        // Warnings come first and the error text last, all joined with "; " into one message.
        outcome.message += (outcome.message.empty() ? "" : "; ") + warning;
    }
    if (!errorText.empty()) {
        outcome.message += (outcome.message.empty() ? "" : "; ") + errorText;
    }
    outcome.fields.reserve(m_fields.size());
    for (const FieldBinding* binding : m_fields) {
        outcome.fields.push_back({binding->name, FieldTextOf(*binding)});
    }
    outcome.inputs.reserve(group.inputs.size());
    for (const ui::GroupInput& input : group.inputs) {
        const std::string* text = outcome.Field(input.field);
        outcome.inputs.push_back({input.field, text != nullptr ? *text : std::string()});
    }
    outcome.results.reserve(group.results.size());
    for (const ui::GroupResult& result : group.results) {
        const std::string* text = outcome.Field(result.field);
        // A stopped outcome keeps each result's name with empty text, so CountOf finds the name
        // but parses nothing.
        outcome.results.push_back({result.field, computed && text != nullptr ? *text : std::string()});
    }
    if (computed && before) {
        const std::string* population = outcome.Field(kPopulationField);
        const std::optional<double> N = population != nullptr ? ParseFiniteNumber(*population) : std::nullopt;
        // The uncorrected run happens only for a positive finite population; a population of 0 or
        // an empty text leaves uncorrectedResults empty.
        if (N && *N > 0) {
            outcome.populationSize = *N;
            // The computed state is saved and put back at the end, so the page is left exactly as
            // the first click left it.
            const SavedState after = Save();
            Restore(*before);
            // Typing 0 goes through Apply, so it faces the same reachability checks and throws if
            // the population field cannot be reached.
            Apply({kPopulationField, "0"});
            const int writesAgain = view.WriteCount();
            view.Click(group.buttonId);
            const bool again = view.WriteCount() > writesAgain;
            // One uncorrected entry is pushed per result, with empty text when the second click
            // wrote nothing or the field is unknown.
            for (const ui::GroupResult& result : group.results) {
                const FieldBinding* binding = FindField(result.field);
                outcome.uncorrectedResults.push_back(
                    {result.field, again && binding != nullptr ? FieldTextOf(*binding) : std::string()});
            }
            Restore(after);
        }
    }
    return outcome;
}

std::vector<FieldInfo> PageSession::Fields() const
{
    std::vector<FieldInfo> fields;
    for (const FieldBinding& binding : m_page->Bindings()) {
        if (!IsField(*m_page, binding)) {
            continue;
        }
        FieldInfo field;
        field.name = binding.name;
        field.controlId = binding.controlId;
        field.kind = ui::FieldKindName(binding.kind);
        if (binding.kind == FieldKind::RadioGroup) {
            for (int button : binding.radioButtons) {
                // A radio group's label joins its buttons' labels with " / ".
                field.label += (field.label.empty() ? "" : " / ") + ControlLabel(*m_page, button);
            }
        } else {
            field.label = ControlLabel(*m_page, binding.controlId);
        }
        // Any Control binding that reaches this point is a list, because IsField has skipped the
        // others.
        field.isList = binding.kind == FieldKind::Control;
        if (field.isList) {
            field.items = m_view->ComboItems(binding.controlId);
        }
        field.text = FieldTextOf(binding);
        fields.push_back(std::move(field));
    }
    return fields;
}

PageSession::SavedState PageSession::Save()
{
    SavedState state;
    // Each kind goes to its own vector in binding order; radio groups and check boxes are stored
    // as integers.
    for (const FieldBinding& binding : m_page->Bindings()) {
        switch (binding.kind) {
        case FieldKind::Number:
            state.numbers.push_back(*binding.NumberMember());
            break;
        case FieldKind::Integer:
        case FieldKind::RadioGroup:
        case FieldKind::CheckBox:
            state.integers.push_back(*binding.IntegerMember());
            break;
        case FieldKind::Text:
            state.texts.push_back(*binding.TextMember());
            break;
        case FieldKind::Control:
            break;
        }
    }
    m_view->ReadNumbersAhead();
    // The view's control states and warnings are captured too, so Restore can put back the screen
    // and not only the members.
    state.controls = m_view->ControlStates();
    state.warnings = m_view->Warnings();
    return state;
}

void PageSession::Restore(const SavedState& state)
{
    // One counter per vector indexes the values in the order Save stored them. The bindings must
    // be the same and in the same order, and at() throws if a vector is too short.
    std::size_t number = 0;
    std::size_t integer = 0;
    std::size_t text = 0;
    for (const FieldBinding& binding : m_page->Bindings()) {
        switch (binding.kind) {
        case FieldKind::Number:
            *binding.NumberMember() = state.numbers.at(number++);
            break;
        case FieldKind::Integer:
        case FieldKind::RadioGroup:
        case FieldKind::CheckBox:
            *binding.IntegerMember() = state.integers.at(integer++);
            break;
        case FieldKind::Text:
            *binding.TextMember() = state.texts.at(text++);
            break;
        case FieldKind::Control:
            break;
        }
    }
    m_view->RestoreControlStates(state.controls);
    // The warnings are cleared and shown again so the view's list matches the saved one, not the
    // warnings added since.
    m_view->ClearWarnings();
    for (const std::string& warning : state.warnings) {
        m_view->ShowWarning(warning);
    }
}

Outcome Calculate(const Calculation& calculation)
{
    PageSession session(FindPage(calculation.page));
    const ui::PageGroup& group = session.Group(calculation.group);
    for (const Setting& setting : calculation.settings) {
        // Settings are applied in the given order; this matters when a radio setting enables a
        // field typed after it.
        session.Apply(setting);
    }
    return session.Press(group);
}

std::vector<FieldInfo> DefaultFields(const pages::PageEntry& entry)
{
    PageSession session(entry, false);
    // The defaults as the constructor left them, written to the controls; a
    // list has no member, its default is the item selected at the first
    // showing.
    session.View().WriteAllFields();
    std::vector<FieldInfo> fields = session.Fields();
    session.Show();
    // The fields are read twice and matched by index, since both reads walk the same bindings:
    // non-list values from before Show, and list selections from after it.
    const std::vector<FieldInfo> shown = session.Fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].isList) {
            fields[i].text = shown[i].text;
        }
    }
    return fields;
}

std::vector<Setting> GroupSettingsOf(const ui::CalculatorPage& page, ui::PageView& view, const ui::PageGroup& group)
{
    const pages::PageEntry* entry = nullptr;
    // Each registry entry creates a page just to compare template ids; if several match, the last
    // one wins.
    for (const pages::PageEntry& each : pages::CalculatorPages()) {
        if (each.create()->TemplateId() == page.TemplateId()) {
            entry = &each;
        }
    }
    if (entry == nullptr) {
        throw CalcError(CalcError::Kind::UnknownPage, CalcError::Reason::UnknownPage, {page.Caption()},
                        "the page " + page.Caption() + " is not in the registry");
    }
    // Each setting is tried on a fresh page as the calculation will type it.
    PageSession fresh(*entry);
    std::vector<Setting> settings;
    for (const ui::GroupInput& input : group.inputs) {
        // The break after handling a match means only the first field binding with the input's
        // name is used.
        for (const FieldBinding& binding : page.Bindings()) {
            if (binding.name != input.field || !IsField(page, binding)) {
                continue;
            }
            std::string text;
            switch (binding.kind) {
            case FieldKind::Number:
                text = ui::FormatNumber(*binding.NumberMember());
                break;
            case FieldKind::Integer:
            case FieldKind::RadioGroup:
            case FieldKind::CheckBox:
                text = ui::FormatInteger(*binding.IntegerMember());
                break;
            case FieldKind::Text:
                text = *binding.TextMember();
                break;
            case FieldKind::Control: {
                const ControlSpec* control = page.FindControl(binding.controlId);
                const int selection = view.GetComboSelection(binding.controlId);
                // A selection out of range leaves the text empty, which Apply treats as no
                // selection.
                if (control != nullptr && selection >= 0 && selection < static_cast<int>(control->items.size())) {
                    text = control->items[static_cast<std::size_t>(selection)];
                }
                break;
            }
            }
            try {
                // A successful Apply also changes the fresh page, so an earlier radio setting can
                // make a later input reachable there.
                fresh.Apply({input.field, text});
                settings.push_back({input.field, text});
            } catch (const CalcError&) {
                // Not reachable there: left out.
            }
            break;
        }
    }
    return settings;
}

} // namespace dornavo::calc
