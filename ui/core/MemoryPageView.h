#pragma once
#include <optional>
#include <string>
#include <vector>

#include "ui/core/CalculatorPage.h"

namespace dornavo::ui {

// A PageView whose controls live in memory: the headless front end and the
// page tests drive the page objects through it. It builds the controls of the
// page's template (combo lists filled, enabled as the template says) and
// records every warning shown and the confirm caption.
class MemoryPageView : public BoundPageView {
public:
    // What a control shows and the user can change; a list's items are fixed
    // by the template and kept apart (ComboItems).
    struct ControlState {
        std::string text;
        int checkState = 0;
        bool enabled = true;
        bool visible = true;
        int selection = -1;
        // What the view knows of the text as a number, forgotten whenever the
        // text changes: the text is FormatNumber(writtenFrom) (it was written
        // from that value), and ParseNumber(text) is readAs (it was read).
        std::optional<double> writtenFrom;
        std::optional<double> readAs;
    };

    // Attaches itself to the page.
    explicit MemoryPageView(CalculatorPage& page);

    void EnableControl(int id, bool enabled) override;
    void ShowControl(int id, bool visible) override;
    int GetComboSelection(int id) override;
    void SetComboSelection(int id, int index) override;
    void ShowWarning(const std::string& text) override;
    void SetSheetOkCaption(const std::string& text) override;

    // What a user does and sees.
    const std::string& Text(int id) const { return State(id).text; }
    void SetText(int id, const std::string& text) { SetTextOf(MutableState(id), text); }
    int Checked(int id) const { return State(id).checkState; }
    void SetChecked(int id, int state) { MutableState(id).checkState = state; }
    // Checks button index of a radio group, clearing the others.
    void CheckRadio(const std::vector<int>& buttons, int index);
    bool IsEnabled(int id) const { return State(id).enabled; }
    bool IsVisible(int id) const { return State(id).visible; }
    const std::vector<std::string>& ComboItems(int id) const { return m_items[Slot(id)]; }
    // Presses a push button (or clicks a radio button or check box): the
    // page's handler for it runs, if it has one.
    void Click(int id);

    void WriteAllFields() override;
    // How many times the page has written its fields: a calculation that a
    // check stopped writes nothing.
    int WriteCount() const { return m_writeCount; }

    // Everything the page shows, a line per control (its text, check state,
    // enabled and visible states and list selection), to compare the screen
    // before and after an action.
    std::vector<std::string> Snapshot() const;

    // Every control's state, in the order of their ids, and putting it back:
    // the calculation layer saves the screen after the settings it shares
    // between calculations and restores it before each of them.
    const std::vector<ControlState>& ControlStates() const { return m_controls; }
    // Reads every number field's text as a number now (no member changes), so
    // that states saved next know them and each restored state is not read
    // or written again.
    void ReadNumbersAhead();
    void RestoreControlStates(const std::vector<ControlState>& states);

    const std::vector<std::string>& Warnings() const { return m_warnings; }
    void ClearWarnings() { m_warnings.clear(); }
    const std::string& OkCaption() const { return m_okCaption; }
    int FocusedControl() const { return m_focused; }
    bool HasControl(int id) const { return FindSlot(id) >= 0; }

protected:
    std::string ControlText(int id) const override { return State(id).text; }
    void SetControlText(int id, const std::string& text) override { SetTextOf(MutableState(id), text); }
    // A number written again over the text written from it, or a text read
    // again, is not converted again.
    void SetControlNumber(int id, double value) override;
    std::optional<double> ControlNumber(int id) override;
    int CheckState(int id) const override { return State(id).checkState; }
    void SetCheckState(int id, int state) override { MutableState(id).checkState = state; }
    void FocusAndSelectAll(int id) override { m_focused = id; }

private:
    static void SetTextOf(ControlState& state, const std::string& text);
    // The index of a control in m_ids, -1 for none; Slot throws for none.
    // Found through m_slotOfId, a table from id - m_ids.front() to the index
    // (-1 for none), when the ids span a small range, else by bisection.
    int FindSlot(int id) const;
    std::size_t Slot(int id) const;
    const ControlState& State(int id) const { return m_controls[Slot(id)]; }
    ControlState& MutableState(int id) { return m_controls[Slot(id)]; }

    CalculatorPage& m_page;
    // The controls in the order of their ids: m_ids[i] is the id of
    // m_controls[i] and of the list items m_items[i].
    std::vector<int> m_ids;
    std::vector<ControlState> m_controls;
    std::vector<std::vector<std::string>> m_items;
    std::vector<int> m_slotOfId;
    std::vector<std::string> m_warnings;
    std::string m_okCaption;
    int m_focused = 0;
    int m_writeCount = 0;
};

} // namespace dornavo::ui
