#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ui/core/FieldBinding.h"
#include "ui/core/PageGroup.h"
#include "ui/core/PageView.h"

namespace dornavo::ui {

// A handler of a control's click, as a message map holds it.
struct PageCommand {
    int controlId = 0;
    std::function<void()> handler;
};

// Ids shared by every page's template.
inline constexpr int kHelpButtonId = 1925;

// The common ground of the calculator pages: the page's members (the model),
// its ordered bindings, the controls of its template, its message map, and the
// activation protocol that the sheet runs. A page reaches the screen only
// through the PageView attached to it.
class CalculatorPage {
public:
    CalculatorPage(int templateId, std::string caption);
    virtual ~CalculatorPage() = default;
    CalculatorPage(const CalculatorPage&) = delete;
    CalculatorPage& operator=(const CalculatorPage&) = delete;

    int TemplateId() const { return m_templateId; }
    const std::string& Caption() const { return m_caption; }
    const std::vector<FieldBinding>& Bindings() const { return m_bindings; }
    const std::vector<ControlSpec>& Controls() const { return m_controls; }
    const std::vector<PageCommand>& Commands() const { return m_commands; }
    const ControlSpec* FindControl(int id) const;
    // Runs the handler of a control's click; false when the control has none.
    bool RunCommand(int controlId) const;
    // The page's numbered groups, group 1 first; none for a page that
    // declares none.
    virtual const std::vector<PageGroup>& Groups() const;
    // The group of a number; nullptr when there is none.
    const PageGroup* FindGroup(int number) const;

    void AttachView(PageView& view) { m_view = &view; }
    bool HasView() const { return m_view != nullptr; }
    PageView& View() const { return *m_view; }

    // Activation, as the sheet runs it. The first showing writes the
    // constructor's defaults (the view has created the controls and filled
    // the combo boxes) and runs the page's own initialisation; later showings
    // write the members again. Leaving reads them; false keeps the page.
    void Show();
    bool Leave();
    bool WasShown() const { return m_shown; }

protected:
    // The page's own initialisation after its controls have been created.
    virtual void OnInitDialog() {}

    std::vector<FieldBinding> m_bindings;
    std::vector<ControlSpec> m_controls;
    std::vector<PageCommand> m_commands;

    // Paired choice: a list at index 0, a fixed count at index 1. Enables the
    // edit iff the index is not 0 and the list iff it is 0.
    void EnablePairedChoice(std::int32_t index, int editId, int comboId);

private:
    int m_templateId;
    std::string m_caption;
    PageView* m_view = nullptr;
    bool m_shown = false;
};

} // namespace dornavo::ui
