/*
 * Builds a modal dialog with one tab per calculator page, and ties each page's form view to a
 * shared page sheet (`m_sheet`) that tracks the open page. Tab changes and confirming go through
 * `m_sheet` first: a refused read keeps the page shown and puts the focus back on the control that
 * failed. Each calculation a view reports updates the last-calculation bar. It also strikes out or
 * restores that group's result fields. When the calculation wrote, the state is saved. With
 * `KeepState` called before showing, saved inputs are read from `QSettings` and typed into each
 * page when that page first opens. `SaveState` writes the inputs back after writing calculations,
 * after defaults are restored, and on every close.
 */
#include "app/CalculatorSheet.h"

#include <memory>
#include <optional>
#include <variant>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QVariant>

#include "app/Dialogs.h"
#include "app/ExactCheckLine.h"
#include "app/Translations.h"
#include "app/scenarios/LastCalculation.h"
#include "app/scenarios/LastCalculationBar.h"
#include "pages/PageRegistry.h"
#include "ui/core/MemoryPageView.h"
#include "ui/core/TextConversions.h"
#include "ui/core/Language.h"
#include "ui/qt/Forms.h"
#include "ui/qt/QtPageView.h"

namespace dornavo::app {
namespace {

// The captions that the pages give the confirm button, for translation.
const char* const kOkCaptions[] = {
    QT_TRANSLATE_NOOP("CalculatorSheet", "OK"),
    QT_TRANSLATE_NOOP("CalculatorSheet", "Exit"),
};

// The tooltip of a result that a refused calculation left standing.
QString StaleResultText()
{
    // Built anew at each call, so `MarkResults` and `Retranslate` both get the text in the
    // language installed at that moment.
    return QCoreApplication::translate("CalculatorSheet",
                                       "Résultat d'un calcul précédent : il ne correspond pas aux valeurs affichées.");
}

// The settings group of a page's saved inputs.
QString PageStateGroup(const ui::CalculatorPage& page)
{
    // Keyed by template id: a page of template 12 saves under "sheet/form12", and two pages with
    // the same template id share one group.
    return CalculatorSheet::StateGroup() + QStringLiteral("/form%1").arg(page.TemplateId());
}

// False both when the page has no control of that id and when its spec is not read-only.
bool IsReadOnly(const ui::CalculatorPage& page, int id)
{
    const ui::ControlSpec* control = page.FindControl(id);
    return control != nullptr && control->readOnly;
}

// Used when restoring a negative integer: that integer is typed in only when this returns false.
bool IsDigitsOnly(const ui::CalculatorPage& page, int id)
{
    const ui::ControlSpec* control = page.FindControl(id);
    return control != nullptr && control->digitsOnly;
}

} // namespace

// Every child widget is created with the sheet as parent before the body runs. `m_okCaption`
// starts as the first caption and is replaced whenever a view reports another.
CalculatorSheet::CalculatorSheet(const std::vector<ui::CalculatorPage*>& pages, QWidget* parent)
    : QDialog(parent), m_tabs(new QTabWidget(this)), m_confirm(new QPushButton(this)), m_cancel(new QPushButton(this)),
      m_about(new QPushButton(this)), m_language(new QComboBox(this)), m_defaults(new QPushButton(this)),
      m_status(new QLabel(this)), m_lastBar(new LastCalculationBar(this)),
      m_okCaption(QString::fromLatin1(kOkCaptions[0]))
{
    setObjectName(QStringLiteral("calculatorSheet"));
    setWindowIcon(QIcon(QStringLiteral(":/resources/dornavo.png")));
    setSizeGripEnabled(true);

    // Grows width and height separately: hints of 400x300 and 350x500 give 400x500.
    QSize largestForm(0, 0);
    for (ui::CalculatorPage* page : pages) {
        // Pages are added to `m_sheet`, `m_views` and `m_tabs` in the same order, so one index
        // names the same page in all three.
        m_sheet.AddPage(*page);
        QWidget* form = qt::LoadPageForm(page->TemplateId(), nullptr);
        // A placeholder label keeps one tab per page even when the form cannot be loaded.
        if (form == nullptr) {
            form = new QLabel(
                QCoreApplication::translate("CalculatorSheet", "Formulaire %1 introuvable.").arg(page->TemplateId()));
        }
        // The caption is kept untranslated so that `Retranslate` can translate it again after a
        // language change.
        m_views.push_back(new qt::QtPageView(*page, form, [this](const QString& caption) {
            m_okCaption = caption;
            m_confirm->setText(QCoreApplication::translate("CalculatorSheet", m_okCaption.toUtf8().constData()));
        }));
        largestForm = largestForm.expandedTo(form->sizeHint());
        auto* scroll = new QScrollArea;
        scroll->setWidget(form);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        // The scroll area is no stop of the Tab key: the form's fields are.
        scroll->setFocusPolicy(Qt::NoFocus);
        m_tabs->addTab(scroll, PageCaption(*page));
        m_views.back()->PutHelpLastInTabOrder();
        // This page's position, captured by value for the slot below.
        const int index = static_cast<int>(m_views.size()) - 1;
        // The bar is the receiver, so the connection ends with it. A refused calculation (`wrote`
        // false) marks the group's results stale; only a calculation that wrote saves the state.
        connect(m_views.back(), &qt::QtPageView::CommandRan, m_lastBar,
                [this, page, index, view = m_views.back()](int id, bool wrote) {
                    m_lastBar->CommandRan(*page, *view, id, wrote);
                    MarkResults(index, id, !wrote);
                    if (wrote && m_keepState) {
                        SaveState();
                    }
                });
        new ExactCheckLines(*page, *m_views.back(), m_views.back()); // the line under each checked group
    }

    // No button is the default: Enter in a field must not close the sheet.
    for (QPushButton* button : {m_confirm, m_cancel, m_about, m_defaults}) {
        // `QDialog` makes its push buttons auto-default otherwise, so both flags are cleared.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    m_confirm->setObjectName(QStringLiteral("confirmButton"));
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_about->setObjectName(QStringLiteral("aboutButton"));
    m_defaults->setObjectName(QStringLiteral("defaultsButton"));
    m_status->setObjectName(QStringLiteral("sheetStatus"));
    m_status->setWordWrap(true);
    // Stays hidden until `ShowStatus` gets a non-empty text.
    m_status->hide();
    // Each language by its own name, in the order of the message languages.
    m_language->setObjectName(QStringLiteral("languageSelector"));
    // The item data is the language constant; `Retranslate` and the selector's slot find and read
    // items by it.
    m_language->addItem(QStringLiteral("Français"), ui::French);
    m_language->addItem(QStringLiteral("Español"), ui::Spanish);
    m_language->addItem(QStringLiteral("English"), ui::English);
    // Sets every text and selects the installed language with the selector's signals blocked.
    Retranslate();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_about);
    buttons->addWidget(m_language);
    buttons->addWidget(m_defaults);
    buttons->addStretch(1);
    buttons->addWidget(m_confirm);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(m_lastBar);
    layout->addWidget(m_status);
    layout->addLayout(buttons);

    // Tab from a page's last control reaches the sheet's buttons in their
    // order on screen, then the tab bar, then the page again.
    QWidget* last = previousInFocusChain();
    // Stepping back from the sheet's own end of the focus chain, past its buttons, the bar's
    // widgets and any `NoFocus` widget, reaches the last focusable control of the pages.
    while (last == m_about || last == m_language || last == m_defaults || last == m_confirm || last == m_cancel ||
           m_lastBar->isAncestorOf(last) || last->focusPolicy() == Qt::NoFocus) {
        last = last->previousInFocusChain();
    }
    // The resulting chain runs: last page control, the bar's four buttons, about, language,
    // defaults, confirm, cancel.
    setTabOrder(last, m_lastBar->AdjustmentButton());
    setTabOrder(m_lastBar->AdjustmentButton(), m_lastBar->ScenariosButton());
    setTabOrder(m_lastBar->ScenariosButton(), m_lastBar->CopyButton());
    setTabOrder(m_lastBar->CopyButton(), m_lastBar->ReportButton());
    setTabOrder(m_lastBar->ReportButton(), m_about);
    setTabOrder(m_about, m_language);
    setTabOrder(m_language, m_defaults);
    setTabOrder(m_defaults, m_confirm);
    setTabOrder(m_confirm, m_cancel);

    // Open large enough for the largest page, within the screen's available
    // area, frame included; the pages scroll when the sheet is smaller.
    const QSize chrome(48, m_tabs->tabBar()->sizeHint().height() + m_confirm->sizeHint().height() +
                                   m_lastBar->sizeHint().height() + 64);
    // For a 600x400 form, a 25 px tab bar, a 30 px button and a 40 px bar: 648 x (400+25+30+40+64)
    // = 648x559.
    QSize size = largestForm + chrome;
    // With no primary screen the size stays unbounded.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Placed on showing, centred by the dialog, clamped to the screen.
        size = size.boundedTo(screen->availableGeometry().size().shrunkBy(FrameMargins()));
    }
    resize(size);

    // Goes through the overridden `accept`, which asks `m_sheet` to confirm first.
    connect(m_confirm, &QPushButton::clicked, this, &CalculatorSheet::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CalculatorSheet::reject);
    connect(m_defaults, &QPushButton::clicked, this, &CalculatorSheet::RestoreDefaults);
    connect(m_about, &QPushButton::clicked, this, [this] {
        CAboutDlg about(this);
        about.exec();
        // Gives activation back to the sheet once the modal about box closes.
        activateWindow();
    });
    connect(m_tabs, &QTabWidget::currentChanged, this, &CalculatorSheet::OnTabChanged);
    // A new language takes effect at once and is remembered; the pages keep
    // what the user typed.
    connect(m_language, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        // The chosen item's data holds the language constant.
        const auto language = static_cast<std::int32_t>(m_language->itemData(index).toInt());
        SetProgramLanguage(language);
        if (!StoreLanguage(language) && !m_languageNotKept) {
            // Said once: the choice holds for this session only.
            m_languageNotKept = true;
            // The message is shown through `Retranslate` rather than `ShowStatus`, so it is set
            // again in each language chosen later.
            Retranslate();
        }
    });

    // Ctrl+Tab and Ctrl+Shift+Tab change pages wherever the focus is, a
    // list box included (which would take the keys for itself).
    const auto step = [this](int by) {
        const int count = m_tabs->count();
        if (count > 1) {
            // Adding `count` keeps the sum non-negative: with 3 tabs at index 0, a step of -1
            // gives (0-1+3)%3 = 2.
            m_tabs->setCurrentIndex((m_tabs->currentIndex() + by + count) % count);
        }
    };
    connect(new QShortcut(QKeySequence::NextChild, this), &QShortcut::activated, this, [step] { step(1); });
    connect(new QShortcut(QKeySequence::PreviousChild, this), &QShortcut::activated, this, [step] { step(-1); });
    // F1: the help of the page shown, as its "?" gives it.
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, [this] {
        // Clicks the page's help button only when the view has it and it is enabled.
        if (m_sheet.ActiveIndex() >= 0) {
            auto* help = qobject_cast<QAbstractButton*>(View(m_sheet.ActiveIndex())->Control(ui::kHelpButtonId));
            if (help != nullptr && help->isEnabled()) {
                help->click();
            }
        }
    });
}

// The gaps between the outer frame and the client area: a frame left of 100 with a client left of
// 108 gives 8; a frame top of 100 with a client top of 131 gives 31.
QMargins CalculatorSheet::FrameMargins() const
{
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                           frame.bottom() - inner.bottom());
    // `isNull` holds only when all four margins are zero, i.e. no frame has been measured.
    if (!margins.isNull()) {
        return margins;
    }
    // Not framed yet (or never, without a window manager): room for the
    // usual title bar and borders.
    return QMargins(10, 40, 10, 10);
}

void CalculatorSheet::FitWithin(const QRect& available, const QMargins& frame)
{
    // First shrinks the client area so that frame plus client fit in `available`.
    resize(size().boundedTo(available.size().shrunkBy(frame)));
    // The whole window, frame included, at its current outer position.
    QRect outer(frameGeometry().topLeft(), size().grownBy(frame));
    // Right and bottom are pulled in first, then left and top, so the top-left corner stays
    // visible when the window is still larger. For example, an outer rect at x=1500, 600 wide, on
    // a screen ending at 1919 moves to left 1320.
    if (outer.right() > available.right()) {
        outer.moveRight(available.right());
    }
    if (outer.bottom() > available.bottom()) {
        outer.moveBottom(available.bottom());
    }
    if (outer.left() < available.left()) {
        outer.moveLeft(available.left());
    }
    if (outer.top() < available.top()) {
        outer.moveTop(available.top());
    }
    // Moves only when the position changed; `move` places the frame's top-left for a top-level
    // window.
    if (outer.topLeft() != frameGeometry().topLeft()) {
        move(outer.topLeft());
    }
}

void CalculatorSheet::showEvent(QShowEvent* event)
{
    // Only on the first showing: an active index below zero means no page is open yet.
    if (m_sheet.ActiveIndex() < 0 && m_sheet.PageCount() > 0) {
        // Blocked so that setting the tab does not reach `OnTabChanged`; the page is opened here
        // instead.
        QSignalBlocker block(m_tabs);
        m_tabs->setCurrentIndex(m_firstIndex);
        m_sheet.Open(m_firstIndex);
        // Saved inputs are typed in after `Open`, so they go onto the page once it has been shown.
        ApplySavedPage(m_firstIndex);
        FocusFirstField();
    }
    QDialog::showEvent(event);
}

void CalculatorSheet::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    // Once the window system has put its frame around the sheet, the frame
    // too must fit the screen.
    if (!m_fittedToFrame && isVisible() && frameGeometry() != geometry()) {
        m_fittedToFrame = true;
        if (const QScreen* shown = screen()) {
            FitWithin(shown->availableGeometry(), FrameMargins());
        }
    }
}

void CalculatorSheet::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad flag is masked out, so the keypad's Enter counts too. Enter with any other
    // modifier goes on to `QDialog`.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // Enter runs the focused field's group (or presses the focused
        // button of the last-calculation bar) and never closes the sheet.
        auto* barButton = qobject_cast<QPushButton*>(focusWidget());
        if (barButton != nullptr && m_lastBar->isAncestorOf(barButton)) {
            barButton->click();
        } else if (m_sheet.ActiveIndex() >= 0) {
            // The active view chooses the button for the focused widget; it can return none.
            if (QAbstractButton* button = View(m_sheet.ActiveIndex())->EnterButton(focusWidget())) {
                button->click();
            }
        }
        // Accepted even when nothing was clicked, so `QDialog` never sees a plain Enter. Escape
        // still reaches it and closes the sheet through `done`.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CalculatorSheet::changeEvent(QEvent* event)
{
    // Sent when a translator is installed or removed.
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
    }
    QDialog::changeEvent(event);
}

void CalculatorSheet::Retranslate()
{
    setWindowTitle(QString::fromStdString(ui::SheetCaption()));
    // The captions of `kOkCaptions` are registered under this context, so the lookup finds their
    // translations.
    m_confirm->setText(QCoreApplication::translate("CalculatorSheet", m_okCaption.toUtf8().constData()));
    m_cancel->setText(QCoreApplication::translate("CalculatorSheet", "Annuler"));
    m_about->setText(QCoreApplication::translate("CalculatorSheet", "À propos de Dornavo! ..."));
    m_defaults->setText(QCoreApplication::translate("CalculatorSheet", "Valeurs par défaut"));
    m_defaults->setToolTip(
        QCoreApplication::translate("CalculatorSheet", "Remet les valeurs de départ de la page affichée"));
    if (m_languageNotKept) {
        ShowStatus(QCoreApplication::translate("CalculatorSheet",
                                               "Le choix de la langue ne sera pas gardé au prochain démarrage : "
                                               "les réglages ne peuvent pas être écrits."));
    }
    // Stale result fields get the stale tooltip in the new language.
    for (std::size_t i = 0; i < m_views.size(); ++i) {
        for (QWidget* field : m_views[i]->Form()->findChildren<QLineEdit*>()) {
            if (field->property("staleResult").toBool()) {
                field->setToolTip(StaleResultText());
            }
        }
    }
    m_language->setToolTip(QCoreApplication::translate("CalculatorSheet", "Langue du programme"));
    // Bounded by both counts, since tabs and pages are read side by side.
    for (int i = 0; i < m_sheet.PageCount() && i < m_tabs->count(); ++i) {
        m_tabs->setTabText(i, PageCaption(m_sheet.Page(i)));
    }
    // Picks the constant of the installed language.
    const int language = ui::ByLanguage<int>(ui::CurrentLanguage, ui::French, ui::Spanish, ui::English);
    // Blocked so that selecting the item does not signal a language change.
    QSignalBlocker block(m_language);
    m_language->setCurrentIndex(m_language->findData(language));
}

void CalculatorSheet::FocusFirstField()
{
    if (m_sheet.ActiveIndex() < 0) {
        return;
    }
    if (QWidget* field = View(m_sheet.ActiveIndex())->FirstField()) {
        field->setFocus(Qt::TabFocusReason);
        // Selected whole, even when the field had the focus already (the
        // page's own showing may give it back with the cursor at its start):
        // what the user types replaces it.
        if (auto* edit = qobject_cast<QLineEdit*>(field)) {
            edit->selectAll();
        }
    }
}

void CalculatorSheet::OnTabChanged(int index)
{
    if (m_sheet.ActiveIndex() < 0) {
        return; // not open yet: the first showing opens the first page
    }
    // `SelectPage` reads the visible page first; on failure the tab is set back with signals
    // blocked, so this method does not run again for it.
    if (!m_sheet.SelectPage(index)) {
        // The visible page could not be read: it stays.
        QSignalBlocker block(m_tabs);
        m_tabs->setCurrentIndex(m_sheet.ActiveIndex());
        RefocusFailedControl();
        return;
    }
    ApplySavedPage(index);
    FocusFirstField();
}

void CalculatorSheet::RefocusFailedControl()
{
    qt::QtPageView* view = View(m_sheet.ActiveIndex());
    // The view names the control whose read failed; when it returns no widget, the focus stays
    // where it is.
    if (QWidget* control = view->Control(view->LastFailedControl())) {
        control->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            edit->selectAll();
        }
    }
}

void CalculatorSheet::accept()
{
    // A failed read keeps the sheet open on the offending control; on success `QDialog::accept`
    // leads to `done`, which saves the state.
    if (!m_sheet.Confirm()) {
        RefocusFailedControl();
        return;
    }
    QDialog::accept();
}

} // namespace dornavo::app

namespace dornavo::app {

QString CalculatorSheet::StateGroup()
{
    // Page groups sit under this group (`sheet/formN`), as does the key `sheet/page`.
    return QStringLiteral("sheet");
}

// Confirm, cancel, the close box and Escape all end here.
void CalculatorSheet::done(int result)
{
    // Closed by any way (confirm, cancel, close box, Escape): nothing typed
    // is lost.
    if (m_keepState) {
        SaveState();
    }
    QDialog::done(result);
}

void CalculatorSheet::KeepState()
{
    m_keepState = true;
    QSettings settings;
    // One list per page, emptied first, so a page with no saved keys gets an empty list.
    m_savedPages.assign(m_views.size(), {});
    for (std::size_t i = 0; i < m_views.size(); ++i) {
        settings.beginGroup(PageStateGroup(m_sheet.Page(static_cast<int>(i))));
        for (const QString& key : settings.childKeys()) {
            const QVariant value = settings.value(key);
            // Only values that convert to text are kept; `ApplySavedPage` parses them.
            if (value.canConvert<QString>()) {
                m_savedPages[i].emplace_back(key, value.toString());
            }
        }
        settings.endGroup();
    }
    bool ok = false;
    // `ok` is false when the key is missing or not a number; `m_firstIndex` then keeps its value.
    const int page = settings.value(StateGroup() + QStringLiteral("/page")).toInt(&ok);
    // Ignored once a page is open, since `showEvent` reads `m_firstIndex` only on the first
    // showing.
    if (ok && page >= 0 && page < m_sheet.PageCount() && m_sheet.ActiveIndex() < 0) {
        m_firstIndex = page;
    }
    // The settings object lives only until this method returns, so receivers must read it during
    // the emit.
    emit StateRestoring(settings);
}

void CalculatorSheet::ApplySavedPage(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_savedPages.size() ||
        m_savedPages[static_cast<std::size_t>(index)].empty()) {
        return;
    }
    // Taken out and cleared, so each page's saved texts are typed in once; later calls for this
    // index return early.
    const auto saved = std::move(m_savedPages[static_cast<std::size_t>(index)]);
    m_savedPages[static_cast<std::size_t>(index)].clear();
    const ui::CalculatorPage& page = m_sheet.Page(index);
    qt::QtPageView* view = View(index);
    // Linear search; the first key equal to the binding's name wins.
    const auto savedText = [&saved](const std::string& name) -> std::optional<std::string> {
        for (const auto& [key, text] : saved) {
            if (key.toStdString() == name) {
                return text.toStdString();
            }
        }
        return std::nullopt;
    };
    // In the page's binding order, as a user would type and click: a radio
    // button runs its handler (which enables what it governs). Any text that
    // is not what the field takes is left out: the default stays there.
    for (const ui::FieldBinding& binding : page.Bindings()) {
        const std::optional<std::string> text = savedText(binding.name);
        if (!text) {
            continue;
        }
        QWidget* control = view->Control(binding.controlId);
        switch (binding.kind) {
        case ui::FieldKind::Number:
        case ui::FieldKind::Integer: {
            auto* edit = qobject_cast<QLineEdit*>(control);
            // Read-only fields, such as results, are not restored.
            if (edit == nullptr || edit->isReadOnly()) {
                break;
            }
            if (binding.kind == ui::FieldKind::Number) {
                // The value is retyped as `FormatNumber` writes it; the cursor at 0 shows the
                // start of long numbers.
                if (const std::optional<double> value = ui::ParseNumber(*text)) {
                    edit->setText(QString::fromStdString(ui::FormatNumber(*value)));
                    edit->setCursorPosition(0);
                }
            } else if (const std::optional<std::int32_t> value = ui::ParseInteger(*text)) {
                // A negative integer goes only into a field that is not digits-only: "-3" is
                // dropped for such a field.
                if (*value >= 0 || !IsDigitsOnly(page, binding.controlId)) {
                    edit->setText(QString::fromStdString(ui::FormatInteger(*value)));
                }
            }
            break;
        }
        case ui::FieldKind::RadioGroup: {
            const std::optional<std::int32_t> value = ui::ParseInteger(*text);
            // An index must name one of the group's buttons: with 3 buttons "2" is taken and "3"
            // is dropped.
            if (!value || *value < 0 || static_cast<std::size_t>(*value) >= binding.radioButtons.size()) {
                break;
            }
            auto* button = qobject_cast<QAbstractButton*>(
                view->Control(binding.radioButtons[static_cast<std::size_t>(*value)]));
            // Clicked rather than set, so the handler runs. A disabled button is skipped, which is
            // why earlier bindings must already have enabled it.
            if (button != nullptr && button->isEnabled() && !button->isChecked()) {
                button->click();
            }
            break;
        }
        case ui::FieldKind::CheckBox: {
            const std::optional<std::int32_t> value = ui::ParseInteger(*text);
            auto* box = qobject_cast<QAbstractButton*>(control);
            // Only "0" or "1" count, and the box is clicked only when its state differs, so it
            // toggles once.
            if (value && (*value == 0 || *value == 1) && box != nullptr && box->isEnabled() &&
                box->isChecked() != (*value == 1)) {
                box->click();
            }
            break;
        }
        case ui::FieldKind::Control: {
            const std::optional<std::int32_t> value = ui::ParseInteger(*text);
            auto* combo = qobject_cast<QComboBox*>(control);
            // The index is set directly and must lie within the list's items.
            if (value && combo != nullptr && *value >= 0 && *value < combo->count()) {
                combo->setCurrentIndex(*value);
            }
            break;
        }
        case ui::FieldKind::Text:
            break;
        }
    }
}

void CalculatorSheet::SaveState()
{
    QSettings settings;
    for (std::size_t i = 0; i < m_views.size(); ++i) {
        const ui::CalculatorPage& page = m_sheet.Page(static_cast<int>(i));
        // Pages never shown keep their saved group untouched.
        if (!page.WasShown()) {
            continue; // what was saved of it stays, not typed in yet
        }
        qt::QtPageView* view = m_views[i];
        // The group is removed first, so keys this pass no longer writes do not linger.
        settings.remove(PageStateGroup(page));
        settings.beginGroup(PageStateGroup(page));
        for (const ui::FieldBinding& binding : page.Bindings()) {
            QWidget* control = view->Control(binding.controlId);
            const QString key = QString::fromStdString(binding.name);
            switch (binding.kind) {
            case ui::FieldKind::Number:
            case ui::FieldKind::Integer: {
                auto* edit = qobject_cast<QLineEdit*>(control);
                if (edit == nullptr || IsReadOnly(page, binding.controlId)) {
                    break;
                }
                // The text as typed, in the notation the pages write; a text
                // that is no number keeps the value it stands in for.
                const std::string typed = edit->text().toStdString();
                if (binding.kind == ui::FieldKind::Number) {
                    // Parsed with the view's decimal mark. Text that is no number, such as "abc",
                    // saves the bound member's value instead.
                    const std::optional<double> value = ui::ParseNumber(typed, view->NumberDecimalMark());
                    settings.setValue(key, QString::fromStdString(
                                               ui::FormatNumber(value ? *value : *binding.NumberMember())));
                } else {
                    const std::optional<std::int32_t> value = ui::ParseInteger(typed);
                    settings.setValue(key, QString::fromStdString(
                                               ui::FormatInteger(value ? *value : *binding.IntegerMember())));
                }
                break;
            }
            case ui::FieldKind::RadioGroup:
                // The index of the checked button is saved; with none checked the key stays absent
                // and restoring leaves the default.
                for (std::size_t b = 0; b < binding.radioButtons.size(); ++b) {
                    auto* button = qobject_cast<QAbstractButton*>(view->Control(binding.radioButtons[b]));
                    if (button != nullptr && button->isChecked()) {
                        settings.setValue(key, QString::number(b));
                    }
                }
                break;
            case ui::FieldKind::CheckBox:
                if (auto* box = qobject_cast<QAbstractButton*>(control)) {
                    settings.setValue(key, box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
                }
                break;
            case ui::FieldKind::Control:
                // An index of -1 (no selection) is not saved.
                if (auto* combo = qobject_cast<QComboBox*>(control); combo != nullptr && combo->currentIndex() >= 0) {
                    settings.setValue(key, QString::number(combo->currentIndex()));
                }
                break;
            case ui::FieldKind::Text:
                break;
            }
        }
        settings.endGroup();
    }
    // The page index is saved only while a page is open.
    if (m_sheet.ActiveIndex() >= 0) {
        settings.setValue(StateGroup() + QStringLiteral("/page"), m_sheet.ActiveIndex());
    }
    // Receivers add their own groups to the same settings before they are written out.
    emit StateSaving(settings);
    // Writes to storage now rather than when the object is destroyed.
    settings.sync();
}

void CalculatorSheet::RestoreDefaults()
{
    // Nothing happens while no page is open.
    const int index = m_sheet.ActiveIndex();
    if (index < 0) {
        return;
    }
    ui::CalculatorPage& page = m_sheet.Page(index);
    // A fresh page of the same form, shown on a screen in memory: its first
    // showing gives every default (members, lists, enabled and visible
    // controls).
    for (const pages::PageEntry& entry : pages::CalculatorPages()) {
        // Each entry's page is created and dropped until one has the same template id and binding
        // count. When no entry matches, nothing changes.
        std::unique_ptr<ui::CalculatorPage> fresh = entry.create();
        if (fresh->TemplateId() != page.TemplateId() || fresh->Bindings().size() != page.Bindings().size()) {
            continue;
        }
        ui::MemoryPageView memory(*fresh);
        // Shown against an in-memory view, so its showing sets every default without touching the
        // screen.
        fresh->Show();
        for (std::size_t b = 0; b < page.Bindings().size(); ++b) {
            const ui::FieldBinding& to = page.Bindings()[b];
            const ui::FieldBinding& from = fresh->Bindings()[b];
            // Bindings are paired by position and copied only when both hold the same member type.
            if (to.member.index() != from.member.index()) {
                continue;
            }
            if (std::holds_alternative<double*>(to.member)) {
                *to.NumberMember() = *from.NumberMember();
            } else if (std::holds_alternative<std::int32_t*>(to.member)) {
                *to.IntegerMember() = *from.IntegerMember();
            } else if (std::holds_alternative<std::string*>(to.member)) {
                *to.TextMember() = *from.TextMember();
            }
        }
        qt::QtPageView* view = View(index);
        view->WriteAllFields();
        for (const ui::ControlSpec& control : page.Controls()) {
            // Only controls the in-memory view knows are copied: enabled state, visibility and
            // list selection.
            if (!memory.HasControl(control.id)) {
                continue;
            }
            view->EnableControl(control.id, memory.IsEnabled(control.id));
            view->ShowControl(control.id, memory.IsVisible(control.id));
            if (control.type == ui::ControlType::ComboBox) {
                view->SetComboSelection(control.id, memory.GetComboSelection(control.id));
            }
        }
        for (const ui::PageGroup& group : page.Groups()) {
            // Clears the stale mark on every group's results, since the defaults stand for no
            // refused calculation.
            MarkResults(index, group.buttonId, false);
        }
        FocusFirstField();
        // Saved at once, so the defaults replace the saved inputs of this page.
        if (m_keepState) {
            SaveState();
        }
        return;
    }
}

void CalculatorSheet::MarkResults(int index, int buttonId, bool stale)
{
    const ui::CalculatorPage& page = m_sheet.Page(index);
    const ui::PageGroup* group = nullptr;
    // With several groups on one button, the last one found is used.
    for (const ui::PageGroup& each : page.Groups()) {
        if (each.buttonId == buttonId) {
            group = &each;
        }
    }
    if (group == nullptr) {
        return; // a radio button or "?": no calculation
    }
    for (const ui::GroupResult& result : group->results) {
        for (const ui::FieldBinding& binding : page.Bindings()) {
            if (binding.name != result.field) {
                continue;
            }
            auto* edit = qobject_cast<QLineEdit*>(View(index)->Control(binding.controlId));
            // Skipped when already in the wanted state, so the stashed tooltip is never
            // overwritten by the stale text.
            if (edit == nullptr || edit->property("staleResult").toBool() == stale) {
                continue;
            }
            edit->setProperty("staleResult", stale);
            QFont font = edit->font();
            font.setStrikeOut(stale);
            edit->setFont(font);
            if (stale) {
                // The result's own tooltip is stashed in a property and put back when the mark is
                // cleared.
                edit->setProperty("resultToolTip", edit->toolTip());
                edit->setToolTip(StaleResultText());
            } else {
                edit->setToolTip(edit->property("resultToolTip").toString());
            }
        }
    }
}

void CalculatorSheet::ShowStatus(const QString& text)
{
    m_status->setText(text);
    // An empty text hides the line.
    m_status->setVisible(!text.isEmpty());
}

} // namespace dornavo::app
