#include "help/CDialogBrowser.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QShowEvent>
#include <QWindow>
#include <QUrl>
#include <QVBoxLayout>

#include "help/HelpViewer.h"
#include "help/Mhtml.h"

namespace dornavo::help {

CDialogBrowser theHelpDialog;

void DestroyHelpWindow()
{
    theHelpDialog.DestroyWindow();
}

namespace {

// The address that the document's HTML part gives itself: anchors inside the
// document resolve against it.
QUrl DocumentLocation(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray data = file.read(8 * 1024 * 1024);
    MhtmlDocument document;
    if (!ParseMhtml(std::string_view(data.constData(), static_cast<std::size_t>(data.size())), document, nullptr)) {
        return {};
    }
    return QUrl(QString::fromStdString(document.parts.front().contentLocation));
}

} // namespace

HelpWindow::HelpWindow(CDialogBrowser& owner, QWidget* parent)
    : QDialog(parent), m_owner(owner), m_notice(new QLabel(this)), m_message(new QLabel(this))
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(QCoreApplication::translate("HelpWindow", " Aide en ligne"));
    // A window of its own, not a dialog held above the sheet: activating the
    // sheet brings the sheet, and its results, in front of the help.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);
    setModal(false);
    setSizeGripEnabled(true);
    resize(699, 647); // 466 x 398 dialog units

    m_notice->setObjectName(QStringLiteral("offlineNotice"));
    m_notice->setWordWrap(true);
    m_notice->setStyleSheet(QStringLiteral("QLabel { background: #fff4c2; color: #4a3b00; padding: 6px; "
                                           "border-bottom: 1px solid #d9c36a; }"));
    m_notice->hide();
    m_message->setObjectName(QStringLiteral("helpMessage"));
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setMargin(24);
    m_message->hide();

    // Ctrl+W ends the window as Escape does.
    auto* closeKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this);
    closeKey->setContext(Qt::WindowShortcut);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_notice);
    layout->addWidget(m_message, 1);
}

void HelpWindow::reject()
{
    close(); // Escape ends the window as its close box does
}

void HelpWindow::showEvent(QShowEvent* event)
{
    // The sheet owns the window (it goes with the sheet and takes its input
    // beside it), but the window system must not keep it above the sheet.
    if (QWindow* handle = windowHandle()) {
        handle->setTransientParent(nullptr);
    }
    QDialog::showEvent(event);
}

void HelpWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    m_owner.OnClose();
}

void HelpWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Every request has given the window its caption without the space.
        setWindowTitle(QCoreApplication::translate("HelpWindow", "Aide en ligne"));
        emit LanguageChanged();
    }
    QDialog::changeEvent(event);
}

bool CDialogBrowser::CreateWindowIfNeeded(QWidget* owner)
{
    if (m_window == nullptr) {
        m_window = new HelpWindow(*this, owner);
    }
    return m_window != nullptr;
}

bool CDialogBrowser::ShowHelpDocument(const QString& path, QWidget* owner, const QString& notice)
{
    if (!CreateWindowIfNeeded(owner)) {
        return false;
    }
    QString error;
    HelpViewer* viewer = LoadHelpViewer(&error);
    if (viewer == nullptr) {
        qWarning("the help viewer could not be loaded (%s)", qPrintable(error));
        return false;
    }
    if (m_pBrowser == nullptr) {
        QWidget* view = viewer->CreateView(m_window);
        view->setObjectName(QStringLiteral("helpBrowser"));
        m_window->layout()->addWidget(view);
        static_cast<QVBoxLayout*>(m_window->layout())->setStretchFactor(view, 1);
        m_pBrowser = view;
    }
    m_window->Message()->hide();
    m_window->Notice()->setText(notice);
    m_window->Notice()->setVisible(!notice.isEmpty());
    m_pBrowser->show();
    viewer->ShowDocument(m_pBrowser, QUrl::fromLocalFile(path), DocumentLocation(path));
    return true;
}

bool CDialogBrowser::ShowHelpMessage(const QString& text, QWidget* owner)
{
    if (!CreateWindowIfNeeded(owner)) {
        return false;
    }
    if (m_pBrowser != nullptr) {
        delete m_pBrowser; // nothing stale stays behind the message
    }
    m_window->Notice()->hide();
    m_window->Message()->setText(text);
    m_window->Message()->show();
    return true;
}

void CDialogBrowser::OnClose()
{
    delete m_pBrowser;
    if (m_window != nullptr) {
        HelpWindow* window = m_window;
        m_window = nullptr;
        window->hide();
        window->deleteLater(); // it is in its own close handler
    }
}

void CDialogBrowser::DestroyWindow()
{
    delete m_pBrowser;
    delete m_window;
}

} // namespace dornavo::help
