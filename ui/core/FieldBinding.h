#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace dornavo::ui {

// How a page member and its control exchange values.
enum class FieldKind {
    Number,     // double, "%.15g" out, "%lf" in, WARN_ENTER_NUMBER on failure
    Integer,    // 32-bit signed, "%d" out and in, WARN_ENTER_INTEGER on failure
    Text,       // string, unchanged both ways
    RadioGroup, // 32-bit index of the checked button, -1 for none
    CheckBox,   // 0 unchecked, 1 checked, 2 indeterminate
    Control,    // no value: a handle on a control the page enables or shows
};

const char* FieldKindName(FieldKind kind);

// One binding of a page's ordered list (the page's data exchange). The name is
// the member's name without its "m_" prefix, e.g. "errorRisk2".
struct FieldBinding {
    using Member = std::variant<std::monostate, double*, std::int32_t*, std::string*>;

    int controlId = 0;
    FieldKind kind = FieldKind::Control;
    Member member;
    std::string name;
    // A radio group: its buttons in the template's order, the first being
    // controlId. The index of a button in this list is its value.
    std::vector<int> radioButtons;

    static FieldBinding Number(int id, double& member, std::string name);
    static FieldBinding Integer(int id, std::int32_t& member, std::string name);
    static FieldBinding Text(int id, std::string& member, std::string name);
    static FieldBinding RadioGroup(std::vector<int> buttons, std::int32_t& member, std::string name);
    static FieldBinding CheckBox(int id, std::int32_t& member, std::string name);
    static FieldBinding Control(int id, std::string name);

    double* NumberMember() const { return std::get<double*>(member); }
    std::int32_t* IntegerMember() const { return std::get<std::int32_t*>(member); }
    std::string* TextMember() const { return std::get<std::string*>(member); }
};

// What a control of a page's template is, for the views that build or check
// the controls (the Qt forms, the in-memory view).
enum class ControlType {
    Edit,
    ComboBox,
    RadioButton,
    CheckBox,
    PushButton,
};

struct ControlSpec {
    int id = 0;
    ControlType type = ControlType::Edit;
    std::string label;                 // the French text beside the control
    bool digitsOnly = false;           // an edit that accepts digits only
    bool readOnly = false;             // a result field
    bool initiallyEnabled = true;      // as the template creates it
    std::vector<std::string> items;    // a combo box's list, in order, unsorted

    static ControlSpec Edit(int id, std::string label);
    static ControlSpec DigitsEdit(int id, std::string label);
    // A result field of the calculators: read-only, digits only.
    static ControlSpec ResultEdit(int id, std::string label);
    static ControlSpec ComboBox(int id, std::string label, std::vector<std::string> items);
    static ControlSpec RadioButton(int id, std::string label, bool enabled = true);
    static ControlSpec CheckBox(int id, std::string label);
    static ControlSpec PushButton(int id, std::string label);
};

} // namespace dornavo::ui
