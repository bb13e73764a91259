#include "ui/core/FieldBinding.h"

#include <utility>

namespace dornavo::ui {

const char* FieldKindName(FieldKind kind)
{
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
    const int first = buttons.empty() ? 0 : buttons.front();
    return FieldBinding{first, FieldKind::RadioGroup, &member, std::move(name), std::move(buttons)};
}

FieldBinding FieldBinding::CheckBox(int id, std::int32_t& member, std::string name)
{
    return FieldBinding{id, FieldKind::CheckBox, &member, std::move(name), {}};
}

FieldBinding FieldBinding::Control(int id, std::string name)
{
    return FieldBinding{id, FieldKind::Control, std::monostate{}, std::move(name), {}};
}

namespace {
ControlSpec MakeSpec(int id, ControlType type, std::string label)
{
    ControlSpec spec;
    spec.id = id;
    spec.type = type;
    spec.label = std::move(label);
    return spec;
}
} // namespace

ControlSpec ControlSpec::Edit(int id, std::string label)
{
    return MakeSpec(id, ControlType::Edit, std::move(label));
}

ControlSpec ControlSpec::DigitsEdit(int id, std::string label)
{
    ControlSpec spec = MakeSpec(id, ControlType::Edit, std::move(label));
    spec.digitsOnly = true;
    return spec;
}

ControlSpec ControlSpec::ResultEdit(int id, std::string label)
{
    ControlSpec spec = DigitsEdit(id, std::move(label));
    spec.readOnly = true;
    return spec;
}

ControlSpec ControlSpec::ComboBox(int id, std::string label, std::vector<std::string> items)
{
    ControlSpec spec = MakeSpec(id, ControlType::ComboBox, std::move(label));
    spec.items = std::move(items);
    return spec;
}

ControlSpec ControlSpec::RadioButton(int id, std::string label, bool enabled)
{
    ControlSpec spec = MakeSpec(id, ControlType::RadioButton, std::move(label));
    spec.initiallyEnabled = enabled;
    return spec;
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
