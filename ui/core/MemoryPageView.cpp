#include "ui/core/MemoryPageView.h"

#include <stdexcept>

namespace dornavo::ui {

MemoryPageView::MemoryPageView(CalculatorPage& page) : BoundPageView(page.Bindings()), m_page(page)
{
    for (const ControlSpec& control : page.Controls()) {
        ControlState& state = m_controls[control.id];
        state.enabled = control.initiallyEnabled;
        state.items = control.items;
    }
    // Every bound control exists even if the page does not list it.
    for (const FieldBinding& binding : page.Bindings()) {
        m_controls[binding.controlId];
        for (int button : binding.radioButtons) {
            m_controls[button];
        }
    }
    page.AttachView(*this);
}

const MemoryPageView::ControlState& MemoryPageView::State(int id) const
{
    const auto found = m_controls.find(id);
    if (found == m_controls.end()) {
        throw std::out_of_range("no control " + std::to_string(id) + " on this page");
    }
    return found->second;
}

MemoryPageView::ControlState& MemoryPageView::MutableState(int id)
{
    return const_cast<ControlState&>(State(id));
}

std::vector<std::string> MemoryPageView::Snapshot() const
{
    std::vector<std::string> lines;
    for (const auto& [id, state] : m_controls) {
        lines.push_back(std::to_string(id) + " \"" + state.text + "\" check " + std::to_string(state.checkState) +
                        (state.enabled ? " enabled" : " disabled") + (state.visible ? " shown" : " hidden") +
                        " selection " + std::to_string(state.selection));
    }
    return lines;
}

void MemoryPageView::WriteAllFields()
{
    ++m_writeCount;
    BoundPageView::WriteAllFields();
}

void MemoryPageView::EnableControl(int id, bool enabled)
{
    MutableState(id).enabled = enabled;
}

void MemoryPageView::ShowControl(int id, bool visible)
{
    MutableState(id).visible = visible;
}

int MemoryPageView::GetComboSelection(int id)
{
    return State(id).selection;
}

void MemoryPageView::SetComboSelection(int id, int index)
{
    ControlState& state = MutableState(id);
    state.selection = index >= 0 && index < static_cast<int>(state.items.size()) ? index : -1;
}

void MemoryPageView::ShowWarning(const std::string& text)
{
    m_warnings.push_back(text);
}

void MemoryPageView::SetSheetOkCaption(const std::string& text)
{
    m_okCaption = text;
}

void MemoryPageView::CheckRadio(const std::vector<int>& buttons, int index)
{
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        MutableState(buttons[i]).checkState = static_cast<int>(i) == index ? 1 : 0;
    }
}

void MemoryPageView::Click(int id)
{
    m_page.RunCommand(id);
}

} // namespace dornavo::ui
