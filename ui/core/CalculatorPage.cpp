/*
 * Implements the page's lookups as linear searches over its own lists, and the activation protocol
 * that the sheet drives through the attached view: Show writes every bound member into the
 * controls and runs OnInitDialog on the first showing only, and Leave reads the controls back into
 * the members.
 */
#include "ui/core/CalculatorPage.h"

#include <utility>

namespace dornavo::ui {

CalculatorPage::CalculatorPage(int templateId, std::string caption)
    : m_templateId(templateId), m_caption(std::move(caption))
{
}

const ControlSpec* CalculatorPage::FindControl(int id) const
{
    // The first control with the id wins, so a duplicated id hides its later listings.
    for (const ControlSpec& control : m_controls) {
        if (control.id == id) {
            return &control;
        }
    }
    return nullptr;
}

bool CalculatorPage::RunCommand(int controlId) const
{
    for (const PageCommand& command : m_commands) {
        if (command.controlId == controlId) {
            command.handler();
            return true;
        }
    }
    return false;
}

const std::vector<PageGroup>& CalculatorPage::Groups() const
{
    // A function-local static, so that the reference returned outlives the call for a page that
    // declares no groups.
    static const std::vector<PageGroup> none;
    return none;
}

const PageGroup* CalculatorPage::FindGroup(int number) const
{
    for (const PageGroup& group : Groups()) {
        if (group.number == number) {
            return &group;
        }
    }
    return nullptr;
}

void CalculatorPage::Show()
{
    // Writing comes before OnInitDialog, so the page's initialisation finds the controls already
    // holding the constructor's defaults; an attached view is required.
    View().WriteAllFields();
    if (!m_shown) {
        m_shown = true;
        OnInitDialog();
    }
}

bool CalculatorPage::Leave()
{
    return View().ReadAllFields();
}

void CalculatorPage::EnablePairedChoice(std::int32_t index, int editId, int comboId)
{
    // Any non-zero index, -1 included, counts as the fixed count: index 1 enables the edit and
    // disables the list.
    View().EnableControl(editId, index != 0);
    View().EnableControl(comboId, index == 0);
}

} // namespace dornavo::ui
