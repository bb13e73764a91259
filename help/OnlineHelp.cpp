#include "help/OnlineHelp.h"

#include <QApplication>
#include <QFileInfo>
#include <QWidget>

#include "help/CDialogBrowser.h"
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

OnlineHelp::OnlineHelp(HelpSettings settings, QWidget* owner)
    : m_settings(std::move(settings)), m_owner(owner), m_download(m_network)
{
    connect(&m_download, &HelpDownload::Finished, this, &OnlineHelp::OnDownloaded);
    ui::SetHelpRequester(this);
}

OnlineHelp::~OnlineHelp()
{
    ui::SetHelpRequester(nullptr);
    m_download.Cancel();
}

void OnlineHelp::RequestHelp(int pageNumber)
{
    m_page = pageNumber;
    m_language = ui::CurrentLanguage;
    // Every name is fixed now, in the language of the request.
    m_cachePath = m_settings.cacheDir + QLatin1Char('/') + CachedDocumentFileName(pageNumber);
    m_offlineName = HelpDocumentFileName(pageNumber);
    const QUrl address(HelpDocumentUrl(m_settings.host, pageNumber));
    emit RequestStarted(pageNumber, address);
    m_download.Start(address, m_cachePath, m_settings.timeoutMs, m_settings.maxBytes);
}

void OnlineHelp::OnDownloaded(bool ok, const QString& failure)
{
    QWidget* owner = m_owner != nullptr ? m_owner.data() : QApplication::activeModalWidget();
    if (ok) {
        theHelpDialog.ShowHelpDocument(m_cachePath, owner);
        PlaceWindow();
        emit DocumentShown(m_page, HelpSource::Server);
        return;
    }
    qInfo("help document of page %d not downloaded (%s)", m_page, qPrintable(failure));
    for (const QString& folder : m_settings.offlineDirs) {
        const QString path = folder + QLatin1Char('/') + m_offlineName;
        if (QFileInfo(path).isFile()) {
            theHelpDialog.ShowHelpDocument(path, owner, OfflineNoticeText(m_language));
            PlaceWindow();
            emit DocumentShown(m_page, HelpSource::OfflineCopy);
            return;
        }
    }
    theHelpDialog.ShowHelpMessage(UnavailableText(m_language), owner);
    PlaceWindow();
    emit DocumentShown(m_page, HelpSource::Unavailable);
}

void OnlineHelp::PlaceWindow()
{
    QWidget* window = theHelpDialog.Window();
    if (window == nullptr) {
        return;
    }
    window->setWindowTitle(QStringLiteral("Aide en ligne"));
    window->move(kLeft, kTop);
    window->resize(kWidth, kHeight);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace dornavo::help
