#include "cli/HeadlessRun.h"

#include <algorithm>
#include <ostream>

#include "cli/JsonText.h"
#include "ui/core/Language.h"

namespace dornavo::cli {

using ui::ControlSpec;
using ui::ControlType;
using ui::FieldBinding;
using ui::FieldKind;

namespace {

constexpr const char* kProgram = "dornavo-calc";

std::string PageTitle(int number, const std::string& name)
{
    return "page " + std::to_string(number) + " (" + name + ")";
}

std::string Quoted(const std::string& text)
{
    return "'" + text + "'";
}

// A page built into this program that has no entry in the group table: its
// "Calculer" buttons in the order of its template.
std::vector<GroupButton> GroupsFromControls(const ui::CalculatorPage& page)
{
    std::vector<GroupButton> groups;
    for (const ControlSpec& control : page.Controls()) {
        if (control.type == ControlType::PushButton && control.label == "Calculer") {
            groups.push_back({control.id, 0});
        }
    }
    return groups;
}

bool IsList(const ui::CalculatorPage& page, const FieldBinding& binding)
{
    if (binding.kind != FieldKind::Control) {
        return false;
    }
    const ControlSpec* control = page.FindControl(binding.controlId);
    return control != nullptr && control->type == ControlType::ComboBox;
}

bool IsField(const ui::CalculatorPage& page, const FieldBinding& binding)
{
    return binding.kind != FieldKind::Control || IsList(page, binding);
}

std::string ControlLabel(const ui::CalculatorPage& page, int id)
{
    const ControlSpec* control = page.FindControl(id);
    return control != nullptr ? control->label : std::string();
}

std::string FieldText(const HeadlessPage& page, const FieldBinding& binding)
{
    const ui::MemoryPageView& view = *page.view;
    switch (binding.kind) {
    case FieldKind::Number:
    case FieldKind::Integer:
    case FieldKind::Text:
        return view.Text(binding.controlId);
    case FieldKind::RadioGroup: {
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
    const int selection = page.view->GetComboSelection(binding.controlId);
    const auto& items = view.ComboItems(binding.controlId);
    if (selection < 0 || selection >= static_cast<int>(items.size())) {
        return std::string();
    }
    return items[static_cast<std::size_t>(selection)];
}

// --- Settings -------------------------------------------------------------

const FieldBinding* FindField(const ui::CalculatorPage& page, const std::string& name)
{
    const auto& bindings = page.Bindings();
    if (const auto id = ParseDigits(name)) {
        // A control id: the value bound to it, else a list.
        for (const FieldBinding& binding : bindings) {
            if (binding.controlId == *id && binding.kind != FieldKind::Control) {
                return &binding;
            }
        }
        for (const FieldBinding& binding : bindings) {
            if (binding.controlId == *id && IsList(page, binding)) {
                return &binding;
            }
        }
        return nullptr;
    }
    for (const FieldBinding& binding : bindings) {
        if (binding.name == name && IsField(page, binding)) {
            return &binding;
        }
    }
    return nullptr;
}

// What the screen refuses before any text is typed: a control the user cannot
// reach at this moment.
void CheckReachable(const HeadlessPage& page, const std::string& what, int id)
{
    if (!page.view->IsVisible(id)) {
        throw UsageError(what + " is hidden at this point");
    }
    if (!page.view->IsEnabled(id)) {
        throw UsageError(what + " is disabled at this point (a radio setting given before it may enable it)");
    }
    const ControlSpec* control = page.page->FindControl(id);
    if (control != nullptr && control->readOnly) {
        throw UsageError(what + " is a result field and cannot be typed into");
    }
}

bool AllDigits(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void ApplySetting(HeadlessPage& page, const Setting& setting)
{
    const FieldBinding* found = FindField(*page.page, setting.name);
    if (found == nullptr) {
        throw UsageError("unknown field " + Quoted(setting.name) + " on " + PageTitle(page.number, page.name) +
                         " (" + kProgram + " " + std::to_string(page.number) + " --fields lists them)");
    }
    const FieldBinding& binding = *found;
    ui::MemoryPageView& view = *page.view;
    const std::string what = "field " + binding.name + " (" + std::to_string(binding.controlId) + ")";

    switch (binding.kind) {
    case FieldKind::Number:
    case FieldKind::Integer:
    case FieldKind::Text: {
        CheckReachable(page, what, binding.controlId);
        const ControlSpec* control = page.page->FindControl(binding.controlId);
        if (control != nullptr && control->digitsOnly && !AllDigits(setting.text)) {
            throw UsageError(what + " accepts digits only, not " + Quoted(setting.text));
        }
        view.SetText(binding.controlId, setting.text);
        return;
    }
    case FieldKind::RadioGroup: {
        const auto index = ParseDigits(setting.text);
        const int count = static_cast<int>(binding.radioButtons.size());
        if (!index || *index >= count) {
            throw UsageError(what + " takes the index of one of its " + std::to_string(count) +
                             " buttons, 0 to " + std::to_string(count - 1) + ", not " + Quoted(setting.text));
        }
        const int button = binding.radioButtons[static_cast<std::size_t>(*index)];
        CheckReachable(page, what + " button " + std::to_string(*index) + " (" + std::to_string(button) + ")",
                       button);
        view.CheckRadio(binding.radioButtons, *index);
        view.Click(button);
        return;
    }
    case FieldKind::CheckBox: {
        if (setting.text != "0" && setting.text != "1") {
            throw UsageError(what + " is a check box: 0 or 1, not " + Quoted(setting.text));
        }
        CheckReachable(page, what, binding.controlId);
        view.SetChecked(binding.controlId, setting.text == "1" ? 1 : 0);
        view.Click(binding.controlId);
        return;
    }
    case FieldKind::Control:
        break;
    }
    // A list: an item's text, or empty for no selection.
    CheckReachable(page, "list " + binding.name + " (" + std::to_string(binding.controlId) + ")",
                   binding.controlId);
    const auto& items = view.ComboItems(binding.controlId);
    int index = -1;
    if (!setting.text.empty()) {
        const auto item = std::find(items.begin(), items.end(), setting.text);
        if (item == items.end()) {
            std::string known;
            for (const std::string& each : items) {
                known += (known.empty() ? "" : ", ") + Quoted(each);
            }
            throw UsageError("list " + binding.name + " has no item " + Quoted(setting.text) + "; its items are " +
                             known + ", or empty for no selection");
        }
        index = static_cast<int>(item - items.begin());
    }
    view.SetComboSelection(binding.controlId, index);
}

// --- Output -----------------------------------------------------------------

void PrintResult(std::ostream& out, bool json, bool ok, const std::vector<std::string>& warnings,
                 const std::vector<FieldInfo>& fields)
{
    if (!json) {
        for (const std::string& warning : warnings) {
            out << "warning: " << warning << '\n';
        }
        for (const FieldInfo& field : fields) {
            out << field.name << '=' << field.text << '\n';
        }
        return;
    }
    out << "{\"ok\": " << (ok ? "true" : "false") << ", \"warnings\": [";
    for (std::size_t i = 0; i < warnings.size(); ++i) {
        out << (i == 0 ? "" : ", ") << JsonString(warnings[i]);
    }
    out << "], \"fields\": {";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        out << (i == 0 ? "" : ", ") << JsonString(fields[i].name) << ": " << JsonString(fields[i].text);
    }
    out << "}}\n";
}

// Code points, for lining up columns of UTF-8 text.
std::size_t DisplayWidth(const std::string& text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void PrintFields(std::ostream& out, bool json, const HeadlessPage& page, const std::vector<FieldInfo>& fields)
{
    if (json) {
        out << "{\"page\": " << page.number << ", \"name\": " << JsonString(page.name) << ", \"fields\": [";
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const FieldInfo& field = fields[i];
            out << (i == 0 ? "" : ", ") << "{\"name\": " << JsonString(field.name) << ", \"id\": " << field.controlId
                << ", \"kind\": " << JsonString(field.kind) << ", \"label\": " << JsonString(field.label)
                << ", \"default\": " << JsonString(field.text);
            if (field.isList) {
                out << ", \"items\": [";
                for (std::size_t k = 0; k < field.items.size(); ++k) {
                    out << (k == 0 ? "" : ", ") << JsonString(field.items[k]);
                }
                out << ']';
            }
            out << '}';
        }
        out << "]}\n";
        return;
    }
    // Columns lined up: name, id, kind, default, label; a list adds its items.
    std::vector<std::vector<std::string>> rows;
    rows.push_back({"name", "id", "kind", "default", "label"});
    for (const FieldInfo& field : fields) {
        std::string label = field.label;
        if (field.isList) {
            std::string items;
            for (const std::string& item : field.items) {
                items += (items.empty() ? "" : " | ") + item;
            }
            label += (label.empty() ? "" : " ") + ("[" + items + "]");
        }
        rows.push_back({field.name, std::to_string(field.controlId), field.kind, field.text, label});
    }
    std::vector<std::size_t> widths(rows.front().size(), 0);
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            widths[c] = std::max(widths[c], DisplayWidth(row[c]));
        }
    }
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            line += row[c];
            if (c + 1 < row.size()) {
                line.append(widths[c] - DisplayWidth(row[c]) + 2, ' ');
            }
        }
        out << line << '\n';
    }
}

// --- Commands -----------------------------------------------------------------

const GroupButton& FindGroup(const HeadlessPage& page, const std::string& groupArg)
{
    const auto group = ParseDigits(groupArg);
    const int count = static_cast<int>(page.groups.size());
    if (!group || *group < 1 || *group > count) {
        const std::string range = count == 1 ? "it has only group 1" : "its groups are 1 to " + std::to_string(count);
        throw UsageError("unknown group " + Quoted(groupArg) + " on " + PageTitle(page.number, page.name) + ": " +
                         range);
    }
    const GroupButton& button = page.groups[static_cast<std::size_t>(*group - 1)];
    const auto& commands = page.page->Commands();
    const bool handled = std::any_of(commands.begin(), commands.end(),
                                     [&](const ui::PageCommand& command) { return command.controlId == button.buttonId; });
    if (!handled) {
        throw std::logic_error("the button " + std::to_string(button.buttonId) + " of group " + groupArg + " on " +
                               PageTitle(page.number, page.name) + " has no handler");
    }
    return button;
}

int Calculate(const CalcRequest& request, std::ostream& out)
{
    HeadlessPage page = OpenPage(request.page);
    const GroupButton& group = FindGroup(page, request.group);
    page.page->Show();
    for (const Setting& setting : request.settings) {
        ApplySetting(page, setting);
    }

    ui::MemoryPageView& view = *page.view;
    const int writesBefore = view.WriteCount();
    view.Click(group.buttonId);
    // A check that stops a calculation writes nothing back.
    bool ok = view.WriteCount() > writesBefore;
    if (ok && group.errorTextId != 0 && view.Text(group.errorTextId).rfind(kErrorTextPrefix, 0) == 0) {
        ok = false;
    }
    PrintResult(out, request.json, ok, view.Warnings(), PageFields(page));
    return ok ? kComputed : kStopped;
}

int ListFields(const CalcRequest& request, std::ostream& out)
{
    HeadlessPage page = OpenPage(request.page);
    // The defaults as the constructor left them, written to the controls;
    // a list has no member, its default is the item selected at the first
    // showing.
    page.view->WriteAllFields();
    std::vector<FieldInfo> fields = PageFields(page);
    page.page->Show();
    const std::vector<FieldInfo> shown = PageFields(page);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].isList) {
            fields[i].text = shown[i].text;
        }
    }
    PrintFields(out, request.json, page, fields);
    return kComputed;
}

} // namespace

HeadlessPage OpenPage(const std::string& pageArg)
{
    const auto& registry = pages::CalculatorPages();
    const pages::PageEntry* entry = nullptr;
    const KnownPage* known = nullptr;
    if (const auto number = ParseDigits(pageArg)) {
        entry = pages::FindCalculatorPage(*number);
        known = FindKnownPage(*number);
    } else {
        for (const pages::PageEntry& each : registry) {
            if (pageArg == each.name) {
                entry = &each;
            }
        }
        for (const KnownPage& each : KnownPages()) {
            if (pageArg == each.name) {
                known = &each;
            }
        }
        if (entry == nullptr && known != nullptr) {
            entry = pages::FindCalculatorPage(known->number);
        }
        if (known == nullptr && entry != nullptr) {
            known = FindKnownPage(entry->number);
        }
    }
    if (entry == nullptr) {
        if (known != nullptr) {
            throw UsageError(PageTitle(known->number, known->name) + " is not available yet in this build of " +
                             kProgram);
        }
        throw UsageError("unknown page " + Quoted(pageArg) + ": pages are 1 to 7 or their names (see --help)");
    }

    HeadlessPage page;
    page.number = entry->number;
    page.name = entry->name;
    page.page = entry->create();
    page.view = std::make_unique<ui::MemoryPageView>(*page.page);
    page.groups = known != nullptr ? known->groups : GroupsFromControls(*page.page);
    return page;
}

std::vector<FieldInfo> PageFields(const HeadlessPage& page)
{
    std::vector<FieldInfo> fields;
    for (const FieldBinding& binding : page.page->Bindings()) {
        if (!IsField(*page.page, binding)) {
            continue;
        }
        FieldInfo field;
        field.name = binding.name;
        field.controlId = binding.controlId;
        field.kind = ui::FieldKindName(binding.kind);
        if (binding.kind == FieldKind::RadioGroup) {
            for (int button : binding.radioButtons) {
                field.label += (field.label.empty() ? "" : " / ") + ControlLabel(*page.page, button);
            }
        } else {
            field.label = ControlLabel(*page.page, binding.controlId);
        }
        field.isList = binding.kind == FieldKind::Control;
        if (field.isList) {
            field.items = page.view->ComboItems(binding.controlId);
        }
        field.text = FieldText(page, binding);
        fields.push_back(std::move(field));
    }
    return fields;
}

std::string UsageText()
{
    std::string pagesText;
    for (const KnownPage& known : KnownPages()) {
        std::string line = "  " + std::to_string(known.number) + "  " + known.name;
        line.append(14 - std::min<std::size_t>(13, line.size() - 5), ' ');
        const std::size_t groups = known.groups.size();
        std::string groupText = groups == 1 ? "group 1" : "groups 1-" + std::to_string(groups);
        line += groupText;
        if (pages::FindCalculatorPage(known.number) == nullptr) {
            line.append(13 - std::min<std::size_t>(12, groupText.size()), ' ');
            line += "(not available yet)";
        }
        pagesText += line + "\n";
    }
    return std::string("Usage: ") + kProgram + " PAGE GROUP [NAME=TEXT ...] [--lang fr|es|en|N] [--json]\n" +
           "       " + kProgram + " PAGE --fields [--json]\n" +
           "       " + kProgram + " --help\n"
           "\n"
           "Presses the \"Calculer\" button of GROUP on a calculator page freshly shown with\n"
           "its defaults, after typing the settings in the order given, and prints every\n"
           "warning shown and every field of the page as the desktop program shows them.\n"
           "\n"
           "PAGE       a page number or name:\n" +
           pagesText +
           "GROUP      the number of the group whose \"Calculer\" is pressed\n"
           "NAME=TEXT  types TEXT into a field, NAME being its name or control id (see\n"
           "           --fields); a radio group takes a button index, a check box 0 or 1,\n"
           "           a list an item's text (empty for no selection)\n"
           "--lang     the language of the messages: fr (default), es, en, or a number\n"
           "--json     one JSON object: {\"ok\": ..., \"warnings\": [...], \"fields\": {...}}\n"
           "--fields   lists the page's fields: name, control id, kind, default, label\n"
           "\n"
           "Exit status: 0 the calculation was done, 1 a check stopped it, 2 usage error.\n";
}

int RunCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    try {
        const CalcRequest request = ParseArguments(args);
        ui::CurrentLanguage = request.language;
        switch (request.mode) {
        case CalcRequest::Mode::Help:
            out << UsageText();
            return kComputed;
        case CalcRequest::Mode::Fields:
            return ListFields(request, out);
        case CalcRequest::Mode::Calculate:
            return Calculate(request, out);
        }
        return kInternal;
    } catch (const UsageError& error) {
        err << kProgram << ": " << error.what() << "\n"
            << "Try '" << kProgram << " --help'.\n";
        return kUsage;
    } catch (const std::exception& error) {
        err << kProgram << ": internal error: " << error.what() << "\n";
        return kInternal;
    }
}

} // namespace dornavo::cli
