#include "ui/qt/QtPageView.h"

#include <algorithm>
#include <vector>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QToolTip>
#include <QWidget>

#include "ui/core/Language.h"
#include "ui/qt/Forms.h"
#include "ui/qt/WarningBox.h"

namespace dornavo::qt {
namespace {

// A field that the user reads but does not edit shows the platform's
// read-only look: the window's background instead of the input one (a
// read-only field draws no caret), still selectable and copyable.
void ShowAsReadOnly(QLineEdit* edit)
{
    QPalette palette = edit->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setBrush(group, QPalette::Base, palette.brush(group, QPalette::Window));
    }
    edit->setPalette(palette);
}

} // namespace

QtPageView::QtPageView(ui::CalculatorPage& page, QWidget* form, std::function<void(const QString&)> setOkCaption)
    : QObject(form), BoundPageView(page.Bindings()), m_page(page), m_form(form),
      m_setOkCaption(std::move(setOkCaption))
{
    Prepare();
    page.AttachView(*this);
}

void QtPageView::Prepare()
{
    static const QRegularExpression idPattern(QStringLiteral("^ctl(\\d+)$"));
    for (QWidget* widget : m_form->findChildren<QWidget*>()) {
        const QRegularExpressionMatch match = idPattern.match(widget->objectName());
        if (match.hasMatch()) {
            m_controls[match.captured(1).toInt()] = widget;
        }
    }

    // What the template says of each control.
    for (const ui::ControlSpec& declared : m_page.Controls()) {
        QWidget* widget = Control(declared.id);
        if (widget == nullptr) {
            continue;
        }
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            edit->installEventFilter(this);
            if (declared.digitsOnly) {
                edit->setValidator(
                    new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
            }
            edit->setReadOnly(declared.readOnly);
            if (declared.readOnly) {
                ShowAsReadOnly(edit);
            }
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            // A drop-down list with no edit portion: what it shows is an
            // item, the one the page computes with.
            combo->setEditable(false);
            // Items the form holds are words to translate (the form sets
            // their texts again at each change of language); they are the
            // declared items, in the same order. Other lists (numbers) get
            // the declared items here.
            if (combo->count() != static_cast<int>(declared.items.size())) {
                combo->clear();
                for (const std::string& item : declared.items) {
                    combo->addItem(QString::fromStdString(item));
                }
            }
            combo->setCurrentIndex(-1);
        }
        widget->setEnabled(declared.initiallyEnabled);
    }

    // No button of a page is a default one: Enter presses the "Calculer" of
    // the focused field's group (the sheet asks EnterButton), never the first
    // button of the page.
    for (QPushButton* button : m_form->findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    // The help button is as narrow as its "?", square rather than as wide as
    // a captioned button.
    if (auto* help = qobject_cast<QPushButton*>(Control(ui::kHelpButtonId))) {
        const int side = help->sizeHint().height();
        help->setFixedWidth(std::max(side, help->fontMetrics().horizontalAdvance(help->text()) + side / 2));
    }

    // Each radio group is exclusive on its own, whatever widget holds it.
    for (const ui::FieldBinding& binding : m_page.Bindings()) {
        if (binding.kind != ui::FieldKind::RadioGroup) {
            continue;
        }
        auto* group = new QButtonGroup(this);
        group->setExclusive(true);
        for (std::size_t i = 0; i < binding.radioButtons.size(); ++i) {
            const int id = binding.radioButtons[i];
            if (auto* button = qobject_cast<QAbstractButton*>(Control(id))) {
                button->setAutoExclusive(false);
                group->addButton(button, static_cast<int>(i));
            }
        }
    }

    // The message map: a click on a control runs its handler.
    for (const ui::PageCommand& command : m_page.Commands()) {
        if (auto* button = qobject_cast<QAbstractButton*>(Control(command.controlId))) {
            const int id = command.controlId;
            connect(button, &QAbstractButton::clicked, this, [this, id] {
                const int writesBefore = m_writeCount;
                m_page.RunCommand(id);
                emit CommandRan(id, m_writeCount > writesBefore);
            });
        }
    }
}

bool QtPageView::IsCalculateButton(const QWidget* widget) const
{
    if (qobject_cast<const QPushButton*>(widget) == nullptr) {
        return false;
    }
    for (const ui::PageCommand& command : m_page.Commands()) {
        if (command.controlId != ui::kHelpButtonId && Control(command.controlId) == widget) {
            return true;
        }
    }
    return false;
}

QWidget* QtPageView::FirstField() const
{
    QWidget* first = nullptr;
    // The form's controls follow the form in the focus chain.
    for (QWidget* widget = m_form->nextInFocusChain(); m_form->isAncestorOf(widget);
         widget = widget->nextInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) == 0 || !widget->isEnabled() || !widget->isVisibleTo(m_form)) {
            continue;
        }
        auto* edit = qobject_cast<QLineEdit*>(widget);
        if ((edit != nullptr && !edit->isReadOnly()) || qobject_cast<QComboBox*>(widget) != nullptr) {
            return widget;
        }
        if (first == nullptr) {
            first = widget;
        }
    }
    return first;
}

void QtPageView::PutHelpLastInTabOrder()
{
    QWidget* help = Control(ui::kHelpButtonId);
    if (help == nullptr) {
        return;
    }
    QWidget* last = nullptr;
    for (QWidget* widget = m_form->nextInFocusChain(); m_form->isAncestorOf(widget);
         widget = widget->nextInFocusChain()) {
        if (widget != help && (widget->focusPolicy() & Qt::TabFocus) != 0) {
            last = widget;
        }
    }
    if (last != nullptr) {
        QWidget::setTabOrder(last, help);
    }
}

QAbstractButton* QtPageView::EnterButton(QWidget* focused) const
{
    if (focused == nullptr || !m_form->isAncestorOf(focused)) {
        return nullptr;
    }
    if (auto* button = qobject_cast<QPushButton*>(focused)) {
        return button;
    }
    const QGroupBox* group = nullptr;
    for (QWidget* parent = focused->parentWidget(); parent != nullptr && parent != m_form;
         parent = parent->parentWidget()) {
        if ((group = qobject_cast<QGroupBox*>(parent)) != nullptr) {
            break;
        }
    }
    std::vector<QAbstractButton*> candidates;
    for (const auto& [id, widget] : m_controls) {
        if (IsCalculateButton(widget) && (group == nullptr || group->isAncestorOf(widget))) {
            candidates.push_back(qobject_cast<QAbstractButton*>(widget));
        }
    }
    // In a group, its own button; outside the groups, the page's only one.
    return candidates.size() == 1 ? candidates.front() : nullptr;
}

QWidget* QtPageView::Control(int id) const
{
    const auto found = m_controls.find(id);
    return found == m_controls.end() ? nullptr : found->second;
}

void QtPageView::EnableControl(int id, bool enabled)
{
    if (QWidget* widget = Control(id)) {
        widget->setEnabled(enabled);
    }
}

void QtPageView::ShowControl(int id, bool visible)
{
    if (QWidget* widget = Control(id)) {
        widget->setVisible(visible);
    }
}

int QtPageView::GetComboSelection(int id)
{
    auto* combo = qobject_cast<QComboBox*>(Control(id));
    return combo == nullptr ? -1 : combo->currentIndex();
}

void QtPageView::SetComboSelection(int id, int index)
{
    if (auto* combo = qobject_cast<QComboBox*>(Control(id))) {
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
    }
}

void QtPageView::WriteAllFields()
{
    ++m_writeCount;
    BoundPageView::WriteAllFields();
}

void QtPageView::ShowWarning(const std::string& text)
{
    ShowWarningBox(m_form->window(), QString::fromStdString(text));
}

void QtPageView::SetSheetOkCaption(const std::string& text)
{
    if (m_setOkCaption) {
        m_setOkCaption(QString::fromStdString(text));
    }
}

std::string QtPageView::ControlText(int id) const
{
    QWidget* widget = Control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        return edit->text().toStdString();
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        return combo->currentText().toStdString();
    }
    return {};
}

void QtPageView::SetControlText(int id, const std::string& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(Control(id))) {
        edit->setText(QString::fromStdString(text));
        // Show the beginning of what was written, not its tail.
        edit->setCursorPosition(0);
    }
}

int QtPageView::CheckState(int id) const
{
    QWidget* widget = Control(id);
    if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        switch (check->checkState()) {
        case Qt::Unchecked:
            return 0;
        case Qt::Checked:
            return 1;
        case Qt::PartiallyChecked:
            return 2;
        }
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        return button->isChecked() ? 1 : 0;
    }
    return 0;
}

void QtPageView::SetButtonChecked(QAbstractButton* button, bool checked)
{
    QButtonGroup* owner = button->group();
    if (!checked && owner != nullptr && owner->exclusive()) {
        // An exclusive group cannot uncheck its checked button directly.
        owner->setExclusive(false);
        button->setChecked(false);
        owner->setExclusive(true);
        return;
    }
    button->setChecked(checked);
}

void QtPageView::SetCheckState(int id, int state)
{
    QWidget* widget = Control(id);
    if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        if (state == 2) {
            check->setTristate(true);
        }
        check->setCheckState(state == 2 ? Qt::PartiallyChecked : state == 1 ? Qt::Checked : Qt::Unchecked);
        return;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        SetButtonChecked(button, state != 0);
    }
}

QString QtPageView::FieldToolTip(const QLineEdit* edit)
{
    const QString own = edit->toolTip();
    const QString text = edit->text();
    // The room for text: the field less its frame and inner margins.
    const int room = edit->contentsRect().width() - edit->textMargins().left() - edit->textMargins().right() - 4;
    if (text.isEmpty() || edit->fontMetrics().horizontalAdvance(text) <= room) {
        return own;
    }
    return own.isEmpty() ? text : text + QLatin1Char('\n') + own;
}

bool QtPageView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
            const QString tip = FieldToolTip(edit);
            if (tip != edit->toolTip()) {
                QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, edit);
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

ui::DecimalMark QtPageView::NumberDecimalMark() const
{
    return ui::CurrentLanguage == ui::English ? ui::DecimalMark::Point : ui::DecimalMark::PointOrComma;
}

void QtPageView::FocusAndSelectAll(int id)
{
    m_lastFailed = id;
    if (auto* edit = qobject_cast<QLineEdit*>(Control(id))) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
}

} // namespace dornavo::qt
