/*
 * Carries a help request from a page's "?" to the help window. RequestHelp fixes the page,
 * language and file names, starts the download and, on the first request, schedules the viewer
 * library's load. HelpDownload's Finished signal brings OnDownloaded, which shows the downloaded
 * file, else the first offline copy found, else a message. ShowDocument and PlaceWindow then place
 * the window with FitWindowToArea, while FollowLanguage, reached through WatchWindow's connection,
 * repeats the request in a new language without moving the window.
 */
#include "help/OnlineHelp.h"

#include <algorithm>

#include <QApplication>
#include <QFileInfo>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "help/CDialogBrowser.h"
#include "help/HelpViewer.h"
#include "ui/core/Language.h"

namespace dornavo::help {

QString OfflineNoticeText(int language)
{
    return ui::ByLanguage<QString>(
        language,
        QStringLiteral("Copie hors ligne : le serveur d'aide n'a pas pu fournir ce document. Vous lisez la copie "
                       "installée avec le programme, qui peut être plus ancienne."),
        QStringLiteral("Copia sin conexión: el servidor de ayuda no pudo proporcionar este documento. Está leyendo "
                       "la copia instalada con el programa, que puede ser más antigua."),
        QStringLiteral("Offline copy: the help server could not provide this document. You are reading the copy "
                       "installed with the program, which may be older."));
}

QString UnavailableText(int language)
{
    return ui::ByLanguage<QString>(
        language,
        QStringLiteral("L'aide de cette page n'est pas disponible : le serveur d'aide n'a pas pu fournir le "
                       "document et aucune copie hors ligne n'est installée."),
        QStringLiteral("La ayuda de esta página no está disponible: el servidor de ayuda no pudo proporcionar el "
                       "documento y no hay ninguna copia sin conexión instalada."),
        QStringLiteral("Help for this page is not available: the help server could not provide the document and "
                       "no offline copy is installed."));
}

QString ViewerUnavailableText(int language)
{
    return ui::ByLanguage<QString>(
        language,
        QStringLiteral("L'aide ne peut pas être affichée : le visualiseur d'aide du programme est introuvable ou "
                       "n'a pas pu être chargé."),
        QStringLiteral("La ayuda no se puede mostrar: el visor de ayuda del programa no se encuentra o no se pudo "
                       "cargar."),
        QStringLiteral("Help cannot be shown: the program's help viewer is missing or could not be loaded."));
}

QRect FitWindowToArea(const QRect& wanted, const QRect& available, const QMargins& frame)
{
    // With wanted (800, 150, 820, 840), available (0, 0, 1366, 728) and a 30-pixel top frame:
    // width 820, height min(840, 698) = 698, right 546, bottom 0, giving (546, 0, 820, 698).
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    // Shrunk only as far as the area requires, never below one pixel.
    const int width = std::max(1, std::min(wanted.width(), available.width() - frameWidth));
    const int height = std::max(1, std::min(wanted.height(), available.height() - frameHeight));
    // Moved back within the area; its top left corner wins when the frame
    // alone is larger than the area.
    const int right = available.x() + available.width() - (width + frameWidth);
    const int bottom = available.y() + available.height() - (height + frameHeight);
    // min keeps the far edge inside the area; max then pulls back to its left or top edge, which
    // wins when the window cannot fit.
    const int x = std::max(available.x(), std::min(wanted.x(), right));
    const int y = std::max(available.y(), std::min(wanted.y(), bottom));
    return QRect(x, y, width, height);
}

OnlineHelp::OnlineHelp(HelpSettings settings, QWidget* owner)
    : m_settings(std::move(settings)), m_owner(owner), m_download(m_network)
{
    connect(&m_download, &HelpDownload::Finished, this, &OnlineHelp::OnDownloaded);
    // Makes this object the target of the pages' help requests; the destructor withdraws it and
    // cancels any running download.
    ui::SetHelpRequester(this);
}

OnlineHelp::~OnlineHelp()
{
    ui::SetHelpRequester(nullptr);
    m_download.Cancel();
}

void OnlineHelp::FollowLanguage()
{
    const HelpWindow* window = theHelpDialog.Window();
    // Nothing happens before a first request, when the language is unchanged, or when the window
    // is absent or hidden.
    if (m_page == 0 || ui::CurrentLanguage == m_language || window == nullptr || !window->isVisible()) {
        return;
    }
    m_language = ui::CurrentLanguage; // a choice sends the event more than once: one request
    // RequestHelp clears m_following, so the flag is set after it returns; it stays true until the
    // next request, and the display steps then leave the window where it is.
    QTimer::singleShot(0, this, [this] {
        RequestHelp(m_page);
        m_following = true;
    });
}

void OnlineHelp::WatchWindow()
{
    if (HelpWindow* window = theHelpDialog.Window()) {
        // Called after each display; UniqueConnection keeps a single connection per window.
        connect(window, &HelpWindow::LanguageChanged, this, &OnlineHelp::FollowLanguage, Qt::UniqueConnection);
    }
}

void OnlineHelp::RequestHelp(int pageNumber)
{
    m_following = false;
    m_page = pageNumber;
    m_language = ui::CurrentLanguage;
    // Every name is fixed now, in the language of the request.
    m_cachePath = m_settings.cacheDir + QLatin1Char('/') + CachedDocumentFileName(pageNumber);
    m_offlineName = HelpDocumentFileName(pageNumber);
    const QUrl address(HelpDocumentUrl(m_settings.host, pageNumber));
    emit RequestStarted(pageNumber, address);
    m_download.Start(address, m_cachePath, m_settings.timeoutMs, m_settings.maxBytes);
    if (!IsHelpViewerLoaded()) {
        // The first request loads the web view's library while the document
        // downloads, once the button has been released.
        QTimer::singleShot(0, this, [] { LoadHelpViewer(); });
    }
}

void OnlineHelp::OnDownloaded(bool ok, const QString& failure)
{
    // A deleted owner leaves the QPointer null, and the active modal window is used instead.
    QWidget* owner = m_owner != nullptr ? m_owner.data() : QApplication::activeModalWidget();
    if (ok) {
        ShowDocument(m_cachePath, owner, QString(), HelpSource::Server);
        return;
    }
    qInfo("help document of page %d not downloaded (%s)", m_page, qPrintable(failure));
    // Offline folders are tried in their settings order; the first that holds the file wins. The
    // name is the one fixed at the request, so a language change during the download does not
    // alter it.
    for (const QString& folder : m_settings.offlineDirs) {
        const QString path = folder + QLatin1Char('/') + m_offlineName;
        if (QFileInfo(path).isFile()) {
            ShowDocument(path, owner, OfflineNoticeText(m_language), HelpSource::OfflineCopy);
            return;
        }
    }
    // Neither source: the message still goes through the usual watch, placement and signal steps.
    theHelpDialog.ShowHelpMessage(UnavailableText(m_language), owner);
    WatchWindow();
    if (!m_following) {
        PlaceWindow(owner);
    }
    emit DocumentShown(m_page, HelpSource::Unavailable);
}

void OnlineHelp::ShowDocument(const QString& path, QWidget* owner, const QString& notice, HelpSource source)
{
    if (!theHelpDialog.ShowHelpDocument(path, owner, notice)) {
        // Without a view the window says why rather than stay blank.
        theHelpDialog.ShowHelpMessage(ViewerUnavailableText(m_language), owner);
        // The signal then reports Unavailable even though a file was found.
        source = HelpSource::Unavailable;
    }
    WatchWindow();
    if (!m_following) {
        PlaceWindow(owner);
    } else if (QWidget* window = theHelpDialog.Window()) {
        window->setWindowTitle(QCoreApplication::translate("HelpWindow", "Aide en ligne"));
    }
    emit DocumentShown(m_page, source);
}

void OnlineHelp::PlaceWindow(QWidget* owner)
{
    QWidget* window = theHelpDialog.Window();
    if (window == nullptr) {
        return;
    }
    window->setWindowTitle(QCoreApplication::translate("HelpWindow", "Aide en ligne"));
    // Within the available area of the sheet's screen. The frame is known
    // once the window has been shown; until then the sheet's own stands for
    // it (the same platform draws both).
    const QScreen* screen = owner != nullptr ? owner->screen() : window->screen();
    // The frame comes from the help window once visible, else from a visible owner, else it stays
    // empty.
    const QWidget* framed = window->isVisible() ? window : owner != nullptr && owner->isVisible() ? owner : nullptr;
    QMargins frame;
    if (framed != nullptr) {
        const QRect outer = framed->frameGeometry();
        const QRect inner = framed->geometry();
        // Each margin is the gap between frame and contents: outer top 0 and inner top 30 give a
        // top margin of 30.
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    }
    const QRect wanted(kLeft, kTop, kWidth, kHeight);
    // Without a screen the wanted rectangle is used unchanged.
    const QRect place = screen != nullptr ? FitWindowToArea(wanted, screen->availableGeometry(), frame) : wanted;
    window->move(place.topLeft());
    window->resize(place.size());
    // On each ordinary request the window is shown, brought to the front and given the focus.
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace dornavo::help
