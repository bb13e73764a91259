#include "app/CalculatorSheet.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/Dialogs.h"
#include "ui/qt/Forms.h"
#include "ui/qt/QtPageView.h"

namespace dornavo::app {

CalculatorSheet::CalculatorSheet(const std::vector<ui::CalculatorPage*>& pages, QWidget* parent)
    : QDialog(parent), m_tabs(new QTabWidget(this)), m_confirm(new QPushButton(QStringLiteral("OK"), this)),
      m_cancel(new QPushButton(QStringLiteral("Annuler"), this)),
      m_about(new QPushButton(QStringLiteral("À propos de Dornavo! ..."), this))
{
    setObjectName(QStringLiteral("calculatorSheet"));
    setWindowTitle(QString::fromStdString(ui::SheetCaption()));
    setWindowIcon(QIcon(QStringLiteral(":/resources/dornavo.png")));
    setSizeGripEnabled(true);

    QSize largestForm(0, 0);
    for (ui::CalculatorPage* page : pages) {
        m_sheet.AddPage(*page);
        QWidget* form = qt::LoadPageForm(page->TemplateId(), nullptr);
        if (form == nullptr) {
            form = new QLabel(QStringLiteral("Formulaire %1 introuvable.").arg(page->TemplateId()));
        }
        m_views.push_back(new qt::QtPageView(*page, form, [this](const QString& caption) {
            m_confirm->setText(caption);
        }));
        largestForm = largestForm.expandedTo(form->sizeHint());
        auto* scroll = new QScrollArea;
        scroll->setWidget(form);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        m_tabs->addTab(scroll, QString::fromStdString(page->Caption()));
    }

    // No button is the default: Enter in a field must not close the sheet.
    for (QPushButton* button : {m_confirm, m_cancel, m_about}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    m_confirm->setObjectName(QStringLiteral("confirmButton"));
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_about->setObjectName(QStringLiteral("aboutButton"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_about);
    buttons->addStretch(1);
    buttons->addWidget(m_confirm);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(buttons);

    // Open large enough for the largest page, within the screen; the pages
    // scroll when the user makes the sheet smaller.
    const QSize chrome(48, m_tabs->tabBar()->sizeHint().height() + m_confirm->sizeHint().height() + 64);
    QSize size = largestForm + chrome;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        size = size.boundedTo(screen->availableGeometry().size());
    }
    resize(size);

    connect(m_confirm, &QPushButton::clicked, this, &CalculatorSheet::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CalculatorSheet::reject);
    connect(m_about, &QPushButton::clicked, this, [this] {
        CAboutDlg about(this);
        about.exec();
    });
    connect(m_tabs, &QTabWidget::currentChanged, this, &CalculatorSheet::OnTabChanged);
}

void CalculatorSheet::showEvent(QShowEvent* event)
{
    if (m_sheet.ActiveIndex() < 0 && m_sheet.PageCount() > 0) {
        QSignalBlocker block(m_tabs);
        m_tabs->setCurrentIndex(0);
        m_sheet.Open();
    }
    QDialog::showEvent(event);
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
    }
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
