#pragma once
#include <functional>
#include <map>

#include <QObject>
#include <QString>

#include "ui/core/CalculatorPage.h"
#include "ui/core/PageView.h"

class QAbstractButton;
class QEvent;
class QLineEdit;
class QWidget;

namespace dornavo::qt {

// The PageView of a page's widgets. One generic adapter serves every page:
// each control of a form carries its template id in its object name, and the
// page's own tables say what each control is (digits only, read-only, a
// combo box's list, enabled or not at creation) and which handler a click
// runs.
class QtPageView : public QObject, public ui::BoundPageView {
    Q_OBJECT
public:
    // form: the widgets of the page's template, already loaded. Attaches
    // itself to the page.
    QtPageView(ui::CalculatorPage& page, QWidget* form, std::function<void(const QString&)> setOkCaption);

    void EnableControl(int id, bool enabled) override;
    void ShowControl(int id, bool visible) override;
    int GetComboSelection(int id) override;
    void SetComboSelection(int id, int index) override;
    void ShowWarning(const std::string& text) override;
    void SetSheetOkCaption(const std::string& text) override;
    void WriteAllFields() override;

    // The widget of a control id; nullptr when the form has none.
    QWidget* Control(int id) const;
    QWidget* Form() const { return m_form; }
    // The control that the last failed read focused, 0 if none.
    int LastFailedControl() const { return m_lastFailed; }

    // The first control of the page that the Tab key reaches, an input where
    // the page has one; nullptr when nothing can take the focus.
    QWidget* FirstField() const;
    // The "Calculer" that Enter presses when the focus is on a widget of the
    // page: the one of the group box holding the widget, or the page's only
    // one outside any group; nullptr when Enter presses nothing. A focused
    // push button of the page is pressed itself.
    QAbstractButton* EnterButton(QWidget* focused) const;
    // Once the form is in its window: the help button ends the page's Tab
    // order. (In the form alone the order is a ring, where a help button
    // created first already "follows" the last field, so the form's own tab
    // order cannot move it there.)
    void PutHelpLastInTabOrder();
    // The French and Spanish interface takes a decimal comma as well as a
    // point; the English one a point only.
    ui::DecimalMark NumberDecimalMark() const override;
    // What an edit field's tooltip shows: its whole text first when the field
    // is too narrow for it (a computed value of 15 digits), then the form's
    // own tooltip.
    static QString FieldToolTip(const QLineEdit* edit);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // After the handler of a click on a control ran; wroteFields when it
    // wrote the members to the screen (a check that stops a calculation
    // writes nothing).
    void CommandRan(int controlId, bool wroteFields);

protected:
    std::string ControlText(int id) const override;
    void SetControlText(int id, const std::string& text) override;
    int CheckState(int id) const override;
    void SetCheckState(int id, int state) override;
    void FocusAndSelectAll(int id) override;

private:
    void Prepare();
    bool IsCalculateButton(const QWidget* widget) const;
    void SetButtonChecked(QAbstractButton* button, bool checked);

    ui::CalculatorPage& m_page;
    QWidget* m_form;
    std::function<void(const QString&)> m_setOkCaption;
    std::map<int, QWidget*> m_controls;
    int m_lastFailed = 0;
    int m_writeCount = 0;
};

} // namespace dornavo::qt
