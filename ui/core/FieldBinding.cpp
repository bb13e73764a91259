/*
 * Builds the bindings and control specs that a page lists. Each binding factory pairs a control id
 * and a kind with the address of the page's member, or with no member for a plain control handle.
 * Each spec factory starts from one default spec and then sets only the flags its control type
 * needs.
 */
#include "ui/core/FieldBinding.h"

#include <utility>

namespace dornavo::ui {

const char* FieldKindName(FieldKind kind)
{
    // Every enumerator has a case. The trailing return covers a value cast into the enum from
    // outside its enumerators.
    switch (kind) {
    case FieldKind::Number:
        return "number";
    case FieldKind::Integer:
        return "integer";
    case FieldKind::Text:
        return "text";
    case FieldKind::RadioGroup:
        return "radio";
    case FieldKind::CheckBox:
        return "check";
    case FieldKind::Control:
        return "control";
    }
    return "control";
}

FieldBinding FieldBinding::Number(int id, double& member, std::string name)
{
    // The binding keeps the member's address, not its value, so the page member must outlive the
    // binding.
    return FieldBinding{id, FieldKind::Number, &member, std::move(name), {}};
}

FieldBinding FieldBinding::Integer(int id, std::int32_t& member, std::string name)
{
    return FieldBinding{id, FieldKind::Integer, &member, std::move(name), {}};
}

FieldBinding FieldBinding::Text(int id, std::string& member, std::string name)
{
    return FieldBinding{id, FieldKind::Text, &member, std::move(name), {}};
}

FieldBinding FieldBinding::RadioGroup(std::vector<int> buttons, std::int32_t& member, std::string name)
{
    // The group's id is its first button; an empty button list gives id 0.
    const int first = buttons.empty() ? 0 : buttons.front();
    return FieldBinding{first, FieldKind::RadioGroup, &member, std::move(name), std::move(buttons)};
}

FieldBinding FieldBinding::CheckBox(int id, std::int32_t& member, std::string name)
{
    return FieldBinding{id, FieldKind::CheckBox, &member, std::move(name), {}};
}

FieldBinding FieldBinding::Control(int id, std::string name)
{
    // With no member, NumberMember, IntegerMember and TextMember throw std::bad_variant_access,
    // since std::get meets the wrong alternative.
    return FieldBinding{id, FieldKind::Control, std::monostate{}, std::move(name), {}};
}

namespace {
ControlSpec MakeSpec(int id, ControlType type, std::string label)
{
    // Every other field keeps its default: enabled, editable, any characters, no items.
    ControlSpec control;
    control.id = id;
    control.type = type;
    control.label = std::move(label);
    return control;
}
} // namespace

ControlSpec ControlSpec::Edit(int id, std::string label)
{
    return MakeSpec(id, ControlType::Edit, std::move(label));
}

ControlSpec ControlSpec::DigitsEdit(int id, std::string label)
{
    ControlSpec control = MakeSpec(id, ControlType::Edit, std::move(label));
    control.digitsOnly = true;
    return control;
}

ControlSpec ControlSpec::ResultEdit(int id, std::string label)
{
    // Built on DigitsEdit, so a result field is digits-only as well as read-only.
    ControlSpec control = DigitsEdit(id, std::move(label));
    control.readOnly = true;
    return control;
}

ControlSpec ControlSpec::ComboBox(int id, std::string label, std::vector<std::string> items)
{
    ControlSpec control = MakeSpec(id, ControlType::ComboBox, std::move(label));
    control.items = std::move(items);
    return control;
}

ControlSpec ControlSpec::RadioButton(int id, std::string label, bool enabled)
{
    ControlSpec control = MakeSpec(id, ControlType::RadioButton, std::move(label));
    // Radio buttons are the only specs that take a starting enabled state; every other factory
    // leaves it true.
    control.initiallyEnabled = enabled;
    return control;
}

ControlSpec ControlSpec::CheckBox(int id, std::string label)
{
    return MakeSpec(id, ControlType::CheckBox, std::move(label));
}

ControlSpec ControlSpec::PushButton(int id, std::string label)
{
    return MakeSpec(id, ControlType::PushButton, std::move(label));
}

} // namespace dornavo::ui
