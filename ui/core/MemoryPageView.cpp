/*
 * Keeps one state slot per control of the page's template and bindings, in sorted id order, and
 * finds an id's slot through a dense table or a binary search. For number fields it caches the
 * value a text was written from or read as, so that repeated writes and reads skip formatting and
 * parsing. An unknown id throws std::out_of_range through Slot. Restoring replaces every slot at
 * once and accepts only a state list of the same length.
 */
#include "ui/core/MemoryPageView.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "ui/core/TextConversions.h"

namespace dornavo::ui {

MemoryPageView::MemoryPageView(CalculatorPage& page) : BoundPageView(page.Bindings()), m_page(page)
{
    for (const ControlSpec& control : page.Controls()) {
        m_ids.push_back(control.id);
    }
    // Every bound control exists even if the page does not list it.
    for (const FieldBinding& binding : page.Bindings()) {
        m_ids.push_back(binding.controlId);
        m_ids.insert(m_ids.end(), binding.radioButtons.begin(), binding.radioButtons.end());
    }
    // Sorting then removing duplicates gives one slot per id, however many times it is listed.
    std::sort(m_ids.begin(), m_ids.end());
    m_ids.erase(std::unique(m_ids.begin(), m_ids.end()), m_ids.end());
    constexpr int kLargestTable = 1 << 16;
    // The dense table is built only when the ids span fewer than 65536 values: ids 1000 to 1925
    // give 926 entries, with -1 in the gaps. The 64-bit difference cannot overflow.
    if (!m_ids.empty() && static_cast<std::int64_t>(m_ids.back()) - m_ids.front() < kLargestTable) {
        m_slotOfId.assign(static_cast<std::size_t>(m_ids.back() - m_ids.front()) + 1, -1);
        for (std::size_t i = 0; i < m_ids.size(); ++i) {
            m_slotOfId[static_cast<std::size_t>(m_ids[i] - m_ids.front())] = static_cast<int>(i);
        }
    }
    m_controls.resize(m_ids.size());
    m_items.resize(m_ids.size());
    // A control the template lists twice takes its last listing, as it did
    // when the states were kept by id in a map.
    for (const ControlSpec& control : page.Controls()) {
        // Slot cannot throw here, since every listed id was put into m_ids above.
        const std::size_t slot = Slot(control.id);
        m_controls[slot].enabled = control.initiallyEnabled;
        m_items[slot] = control.items;
    }
    page.AttachView(*this);
}

int MemoryPageView::FindSlot(int id) const
{
    if (!m_slotOfId.empty()) {
        // In 64 bits: no difference of two ids can overflow.
        const std::int64_t offset = static_cast<std::int64_t>(id) - m_ids.front();
        if (offset < 0 || offset >= static_cast<std::int64_t>(m_slotOfId.size())) {
            return -1;
        }
        return m_slotOfId[static_cast<std::size_t>(offset)];
    }
    // Binary search over the sorted m_ids, used when no dense table was built.
    const auto found = std::lower_bound(m_ids.begin(), m_ids.end(), id);
    if (found == m_ids.end() || *found != id) {
        return -1;
    }
    return static_cast<int>(found - m_ids.begin());
}

std::size_t MemoryPageView::Slot(int id) const
{
    const int slot = FindSlot(id);
    if (slot < 0) {
        throw std::out_of_range("no control " + std::to_string(id) + " on this page");
    }
    return static_cast<std::size_t>(slot);
}

void MemoryPageView::SetTextOf(ControlState& state, const std::string& text)
{
    state.text = text;
    // Both caches describe the old text, so any new text drops them.
    state.writtenFrom.reset();
    state.readAs.reset();
}

namespace {

// The same double to the bit: 0 and -0 are written differently, and a NaN
// is a NaN.
bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

void MemoryPageView::SetControlNumber(int id, double value)
{
    ControlState& state = MutableState(id);
    // Writing 2.5 twice leaves the text alone the second time. Bit comparison makes -0 after 0
    // format again.
    if (state.writtenFrom && SameBits(*state.writtenFrom, value)) {
        return; // the text is already FormatNumber(value)
    }
    SetTextOf(state, FormatNumber(value));
    state.writtenFrom = value;
}

std::optional<double> MemoryPageView::ControlNumber(int id)
{
    ControlState& state = MutableState(id);
    if (!state.readAs) {
        // A failed parse leaves readAs empty, so an unreadable text is parsed again at each read.
        state.readAs = ParseNumber(state.text);
    }
    return state.readAs;
}

void MemoryPageView::ReadNumbersAhead()
{
    for (const FieldBinding& binding : Bindings()) {
        if (binding.kind != FieldKind::Number) {
            continue;
        }
        ControlState& state = MutableState(binding.controlId);
        const std::optional<double> value = ControlNumber(binding.controlId);
        // A typed text that is the one the value is written as stays when
        // the value is written back.
        if (value && !state.writtenFrom && FormatNumber(*value) == state.text) {
            state.writtenFrom = value;
        }
    }
}

void MemoryPageView::RestoreControlStates(const std::vector<ControlState>& states)
{
    // Only a count check: states saved from another page with the same number of controls are
    // accepted.
    if (states.size() != m_controls.size()) {
        throw std::invalid_argument("control states of another page");
    }
    // Element by element, so that the texts reuse their storage.
    for (std::size_t i = 0; i < states.size(); ++i) {
        m_controls[i] = states[i];
    }
}

std::vector<std::string> MemoryPageView::Snapshot() const
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        const int id = m_ids[i];
        const ControlState& state = m_controls[i];
        // A control with id 1925 and its default state gives: 1925 "" check 0 enabled shown
        // selection -1.
        lines.push_back(std::to_string(id) + " \"" + state.text + "\" check " + std::to_string(state.checkState) +
                        (state.enabled ? " enabled" : " disabled") + (state.visible ? " shown" : " hidden") +
                        " selection " + std::to_string(state.selection));
    }
    return lines;
}

void MemoryPageView::WriteAllFields()
{
    // Counted before the base class writes, so a write stopped inside it is still counted.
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
    // An index outside the list clears the selection: index 3 on three items gives -1.
    state.selection = index >= 0 && index < static_cast<int>(ComboItems(id).size()) ? index : -1;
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
        // An index of -1, or one beyond the list, unchecks every button of the group.
        MutableState(buttons[i]).checkState = static_cast<int>(i) == index ? 1 : 0;
    }
}

void MemoryPageView::Click(int id)
{
    // The result is ignored, so clicking a control without a handler changes nothing.
    m_page.RunCommand(id);
}

} // namespace dornavo::ui
