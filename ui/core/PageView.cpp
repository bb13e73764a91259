/*
 * Moves values between a page's members and its controls, following the bindings list and
 * converting by field kind. Numbers and integers travel as text, radio groups as the index of
 * their checked button, and check boxes as their check state. Reading stops at the first binding
 * whose text does not parse: it shows a warning from the message catalogue and puts the focus on
 * that control. Writing has no failure path.
 */
#include "ui/core/PageView.h"

#include "ui/core/Messages.h"
#include "ui/core/TextConversions.h"

namespace dornavo::ui {

void BoundPageView::SetControlNumber(int id, double value)
{
    SetControlText(id, FormatNumber(value));
}

std::optional<double> BoundPageView::ControlNumber(int id)
{
    return ParseNumber(ControlText(id), NumberDecimalMark());
}

bool BoundPageView::ReadBinding(const FieldBinding& binding)
{
    switch (binding.kind) {
    case FieldKind::Number:
        // ControlNumber parses with the view's decimal mark. A view that takes PointOrComma
        // therefore reads "0,3" as 0.3 and never reaches the comma warning below.
        if (const auto value = ControlNumber(binding.controlId)) {
            *binding.NumberMember() = *value;
            return true;
        }
        // A decimal comma where only a point is taken says so.
        ShowWarning(MessageText(NumberDecimalMark() == DecimalMark::Point && HasDecimalComma(ControlText(binding.controlId))
                                    ? MessageKey::WARN_ENTER_NUMBER_WITH_POINT
                                    : MessageKey::WARN_ENTER_NUMBER));
        return false;
    case FieldKind::Integer:
        // ParseInteger takes only an optional sign followed by digits, so "3.0" or "1e3" gets the
        // integer warning.
        if (const auto value = ParseInteger(ControlText(binding.controlId))) {
            *binding.IntegerMember() = *value;
            return true;
        }
        ShowWarning(MessageText(MessageKey::WARN_ENTER_INTEGER));
        return false;
    case FieldKind::Text:
        *binding.TextMember() = ControlText(binding.controlId);
        return true;
    case FieldKind::RadioGroup: {
        // The member stays -1 when no button is checked. When several buttons are checked, the
        // first one wins; for example, buttons 1 and 2 both checked store 1.
        std::int32_t checked = -1;
        for (std::size_t i = 0; i < binding.radioButtons.size(); ++i) {
            if (CheckState(binding.radioButtons[i]) != 0) {
                checked = static_cast<std::int32_t>(i);
                break;
            }
        }
        *binding.IntegerMember() = checked;
        return true;
    }
    case FieldKind::CheckBox:
        *binding.IntegerMember() = CheckState(binding.controlId);
        return true;
    case FieldKind::Control:
        return true;
    }
    return true;
}

bool BoundPageView::ReadAllFields()
{
    for (const FieldBinding& binding : m_bindings) {
        if (!ReadBinding(binding)) {
            // The members before this binding hold their new values; this one
            // and all after it keep their previous values.
            FocusAndSelectAll(binding.controlId);
            return false;
        }
    }
    return true;
}

void BoundPageView::WriteAllFields()
{
    for (const FieldBinding& binding : m_bindings) {
        switch (binding.kind) {
        case FieldKind::Number:
            SetControlNumber(binding.controlId, *binding.NumberMember());
            break;
        case FieldKind::Integer:
            SetControlText(binding.controlId, FormatInteger(*binding.IntegerMember()));
            break;
        case FieldKind::Text:
            SetControlText(binding.controlId, *binding.TextMember());
            break;
        case FieldKind::RadioGroup: {
            const std::int32_t value = *binding.IntegerMember();
            for (std::size_t i = 0; i < binding.radioButtons.size(); ++i) {
                SetCheckState(binding.radioButtons[i], static_cast<std::int32_t>(i) == value ? 1 : 0);
            }
            break;
        }
        case FieldKind::CheckBox: {
            std::int32_t& value = *binding.IntegerMember();
            // A state outside 0 to 2, such as 5 set in code, is reset to 0 before it reaches the
            // control. Because value is a reference, the member itself is reset as well.
            if (value < 0 || value > 2) {
                value = 0;
            }
            SetCheckState(binding.controlId, value);
            break;
        }
        case FieldKind::Control:
            break;
        }
    }
}

} // namespace dornavo::ui
