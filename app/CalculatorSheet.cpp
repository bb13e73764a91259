#include "app/CalculatorSheet.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/Dialogs.h"
#include "app/Translations.h"
#include "app/scenarios/LastCalculation.h"
#include "app/scenarios/LastCalculationBar.h"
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

} // namespace

CalculatorSheet::CalculatorSheet(const std::vector<ui::CalculatorPage*>& pages, QWidget* parent)
    : QDialog(parent), m_tabs(new QTabWidget(this)), m_confirm(new QPushButton(this)), m_cancel(new QPushButton(this)),
      m_about(new QPushButton(this)), m_language(new QComboBox(this)), m_lastBar(new LastCalculationBar(this)),
      m_okCaption(QString::fromLatin1(kOkCaptions[0]))
{
    setObjectName(QStringLiteral("calculatorSheet"));
    setWindowIcon(QIcon(QStringLiteral(":/resources/dornavo.png")));
    setSizeGripEnabled(true);

    QSize largestForm(0, 0);
    for (ui::CalculatorPage* page : pages) {
        m_sheet.AddPage(*page);
        QWidget* form = qt::LoadPageForm(page->TemplateId(), nullptr);
        if (form == nullptr) {
            form = new QLabel(
                QCoreApplication::translate("CalculatorSheet", "Formulaire %1 introuvable.").arg(page->TemplateId()));
        }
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
        connect(m_views.back(), &qt::QtPageView::CommandRan, m_lastBar,
                [this, page, view = m_views.back()](int id, bool wrote) { m_lastBar->CommandRan(*page, *view, id, wrote); });
    }

    // No button is the default: Enter in a field must not close the sheet.
    for (QPushButton* button : {m_confirm, m_cancel, m_about}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    m_confirm->setObjectName(QStringLiteral("confirmButton"));
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_about->setObjectName(QStringLiteral("aboutButton"));
    // Each language by its own name, in the order of the message languages.
    m_language->setObjectName(QStringLiteral("languageSelector"));
    m_language->addItem(QStringLiteral("Français"), ui::French);
    m_language->addItem(QStringLiteral("Español"), ui::Spanish);
    m_language->addItem(QStringLiteral("English"), ui::English);
    Retranslate();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_about);
    buttons->addWidget(m_language);
    buttons->addStretch(1);
    buttons->addWidget(m_confirm);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(m_lastBar);
    layout->addLayout(buttons);

    // Tab from a page's last control reaches the sheet's buttons in their
    // order on screen, then the tab bar, then the page again.
    QWidget* last = previousInFocusChain();
    while (last == m_about || last == m_language || last == m_confirm || last == m_cancel ||
           m_lastBar->isAncestorOf(last) || last->focusPolicy() == Qt::NoFocus) {
        last = last->previousInFocusChain();
    }
    setTabOrder(last, m_lastBar->AdjustmentButton());
    setTabOrder(m_lastBar->AdjustmentButton(), m_lastBar->ScenariosButton());
    setTabOrder(m_lastBar->ScenariosButton(), m_lastBar->CopyButton());
    setTabOrder(m_lastBar->CopyButton(), m_lastBar->ReportButton());
    setTabOrder(m_lastBar->ReportButton(), m_about);
    setTabOrder(m_about, m_language);
    setTabOrder(m_language, m_confirm);
    setTabOrder(m_confirm, m_cancel);

    // Open large enough for the largest page, within the screen's available
    // area, frame included; the pages scroll when the sheet is smaller.
    const QSize chrome(48, m_tabs->tabBar()->sizeHint().height() + m_confirm->sizeHint().height() +
                                   m_lastBar->sizeHint().height() + 64);
    QSize size = largestForm + chrome;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Placed on showing, centred by the dialog, clamped to the screen.
        size = size.boundedTo(screen->availableGeometry().size().shrunkBy(FrameMargins()));
    }
    resize(size);

    connect(m_confirm, &QPushButton::clicked, this, &CalculatorSheet::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CalculatorSheet::reject);
    connect(m_about, &QPushButton::clicked, this, [this] {
        CAboutDlg about(this);
        about.exec();
        activateWindow();
    });
    connect(m_tabs, &QTabWidget::currentChanged, this, &CalculatorSheet::OnTabChanged);
    // A new language takes effect at once and is remembered; the pages keep
    // what the user typed.
    connect(m_language, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        const auto language = static_cast<std::int32_t>(m_language->itemData(index).toInt());
        SetProgramLanguage(language);
        StoreLanguage(language);
    });

    // Ctrl+Tab and Ctrl+Shift+Tab change pages wherever the focus is, a
    // list box included (which would take the keys for itself).
    const auto step = [this](int by) {
        const int count = m_tabs->count();
        if (count > 1) {
            m_tabs->setCurrentIndex((m_tabs->currentIndex() + by + count) % count);
        }
    };
    connect(new QShortcut(QKeySequence::NextChild, this), &QShortcut::activated, this, [step] { step(1); });
    connect(new QShortcut(QKeySequence::PreviousChild, this), &QShortcut::activated, this, [step] { step(-1); });
}

QMargins CalculatorSheet::FrameMargins() const
{
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                           frame.bottom() - inner.bottom());
    if (!margins.isNull()) {
        return margins;
    }
    // Not framed yet (or never, without a window manager): room for the
    // usual title bar and borders.
    return QMargins(10, 40, 10, 10);
}

void CalculatorSheet::FitWithin(const QRect& available, const QMargins& frame)
{
    resize(size().boundedTo(available.size().shrunkBy(frame)));
    QRect outer(frameGeometry().topLeft(), size().grownBy(frame));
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
    if (outer.topLeft() != frameGeometry().topLeft()) {
        move(outer.topLeft());
    }
}

void CalculatorSheet::showEvent(QShowEvent* event)
{
    if (m_sheet.ActiveIndex() < 0 && m_sheet.PageCount() > 0) {
        QSignalBlocker block(m_tabs);
        m_tabs->setCurrentIndex(0);
        m_sheet.Open();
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
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // Enter runs the focused field's group (or presses the focused
        // button of the last-calculation bar) and never closes the sheet.
        auto* barButton = qobject_cast<QPushButton*>(focusWidget());
        if (barButton != nullptr && m_lastBar->isAncestorOf(barButton)) {
            barButton->click();
        } else if (m_sheet.ActiveIndex() >= 0) {
            if (QAbstractButton* button = View(m_sheet.ActiveIndex())->EnterButton(focusWidget())) {
                button->click();
            }
        }
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CalculatorSheet::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
    }
    QDialog::changeEvent(event);
}

void CalculatorSheet::Retranslate()
{
    setWindowTitle(QString::fromStdString(ui::SheetCaption()));
    m_confirm->setText(QCoreApplication::translate("CalculatorSheet", m_okCaption.toUtf8().constData()));
    m_cancel->setText(QCoreApplication::translate("CalculatorSheet", "Annuler"));
    m_about->setText(QCoreApplication::translate("CalculatorSheet", "À propos de Dornavo! ..."));
    m_language->setToolTip(QCoreApplication::translate("CalculatorSheet", "Langue du programme"));
    for (int i = 0; i < m_sheet.PageCount() && i < m_tabs->count(); ++i) {
        m_tabs->setTabText(i, PageCaption(m_sheet.Page(i)));
    }
    const int language = ui::ByLanguage<int>(ui::CurrentLanguage, ui::French, ui::Spanish, ui::English);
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
    }
}

void CalculatorSheet::OnTabChanged(int index)
{
    if (m_sheet.ActiveIndex() < 0) {
        return; // not open yet: the first showing opens the first page
    }
    if (!m_sheet.SelectPage(index)) {
        // The visible page could not be read: it stays.
        QSignalBlocker block(m_tabs);
        m_tabs->setCurrentIndex(m_sheet.ActiveIndex());
        RefocusFailedControl();
        return;
    }
    FocusFirstField();
}

void CalculatorSheet::RefocusFailedControl()
{
    qt::QtPageView* view = View(m_sheet.ActiveIndex());
    if (QWidget* control = view->Control(view->LastFailedControl())) {
        control->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            edit->selectAll();
        }
    }
}

void CalculatorSheet::accept()
{
    if (!m_sheet.Confirm()) {
        RefocusFailedControl();
        return;
    }
    QDialog::accept();
}

} // namespace dornavo::app
