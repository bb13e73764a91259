#pragma once
#include <optional>
#include <string>
#include <vector>

#include "ui/core/FieldBinding.h"
#include "ui/core/TextConversions.h"

namespace dornavo::ui {

// The user-interface operations that page logic uses, and nothing else. All
// run on the GUI thread and are synchronous.
class PageView {
public:
    virtual ~PageView() = default;

    // Copies every bound control into its member, in binding order; false
    // after a parse failure (the parse message has then been shown).
    virtual bool ReadAllFields() = 0;
    // Copies every member into its control, in binding order.
    virtual void WriteAllFields() = 0;
    virtual void EnableControl(int id, bool enabled) = 0;
    virtual void ShowControl(int id, bool visible) = 0;
    // The index of the selected item, -1 when none is selected.
    virtual int GetComboSelection(int id) = 0;
    virtual void SetComboSelection(int id, int index) = 0;
    // Shows the warning box and returns when it is closed.
    virtual void ShowWarning(const std::string& text) = 0;
    virtual void SetSheetOkCaption(const std::string& text) = 0;
};

// The read and write directions of the data exchange, written once for every
// toolkit: a view supplies the few per-control primitives below.
class BoundPageView : public PageView {
public:
    explicit BoundPageView(const std::vector<FieldBinding>& bindings) : m_bindings(bindings) {}

    bool ReadAllFields() override;
    void WriteAllFields() override;

protected:
    virtual std::string ControlText(int id) const = 0;
    virtual void SetControlText(int id, const std::string& text) = 0;
    // Radio buttons and check boxes: 0 unchecked, 1 checked, 2 indeterminate.
    virtual int CheckState(int id) const = 0;
    virtual void SetCheckState(int id, int state) = 0;
    // After a parse failure: the focus goes to the control, its text selected.
    virtual void FocusAndSelectAll(int id) = 0;
    // A number field's exchange: by default FormatNumber into the control's
    // text and ParseNumber of it (none when the text is no number). A view
    // that remembers what it converted may skip a conversion it has made
    // before, as long as the texts and values are the same.
    virtual void SetControlNumber(int id, double value);
    virtual std::optional<double> ControlNumber(int id);
    // The decimal separators that number fields take: by default the point
    // only, as a script writes numbers whatever its language.
    virtual DecimalMark NumberDecimalMark() const { return DecimalMark::Point; }

    const std::vector<FieldBinding>& Bindings() const { return m_bindings; }

private:
    bool ReadBinding(const FieldBinding& binding);

    const std::vector<FieldBinding>& m_bindings;
};

} // namespace dornavo::ui
