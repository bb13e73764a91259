#pragma once
// What a "?" button does: fetch the page's help document from the help
// server and show it in the help window, or show the installed offline copy
// when the server cannot give it.
#include <QMargins>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QUrl>

#include "help/HelpDownload.h"
#include "help/HelpSettings.h"
#include "ui/core/Help.h"

class QWidget;

namespace dornavo::help {

enum class HelpSource {
    Server,      // the document just downloaded
    OfflineCopy, // the installed copy, with a notice saying so
    Unavailable, // neither: a message in the window
};

// The help requester of the desktop program. While it exists, the pages' "?"
// handlers (ui::RequestPageHelp) reach it. A request downloads in the
// background; the sheet stays usable. A new request while one is running
// replaces it.
class OnlineHelp : public QObject, public ui::HelpRequester {
    Q_OBJECT
public:
    // owner: the window that owns the help window (the sheet); when none is
    // given, the active modal window at the time of the request.
    explicit OnlineHelp(HelpSettings settings, QWidget* owner = nullptr);
    ~OnlineHelp() override;

    void RequestHelp(int pageNumber) override;
    const HelpSettings& Settings() const { return m_settings; }

    // The window's caption and place on each request, where the screen has
    // room for them (see FitWindowToArea).
    static constexpr int kLeft = 800;
    static constexpr int kTop = 150;
    static constexpr int kWidth = 820;
    static constexpr int kHeight = 840;

signals:
    void RequestStarted(int pageNumber, const QUrl& address);
    void DocumentShown(int pageNumber, dornavo::help::HelpSource source);

private:
    // A language chosen while the help window is open: the window shows the
    // same page's document in it, where it is, without taking the focus.
    void FollowLanguage();
    void WatchWindow();
    void OnDownloaded(bool ok, const QString& failure);
    void ShowDocument(const QString& path, QWidget* owner, const QString& notice, HelpSource source);
    void PlaceWindow(QWidget* owner);

    HelpSettings m_settings;
    QPointer<QWidget> m_owner;
    QNetworkAccessManager m_network;
    HelpDownload m_download;
    int m_page = 0;
    int m_language = 0;
    bool m_following = false; // the request follows a language: the window stays put
    QString m_cachePath;
    QString m_offlineName;
};

// Notices and messages of the help window, in the language of the request.
QString OfflineNoticeText(int language);
QString UnavailableText(int language);
// The message when the web view itself cannot be made (its library missing).
QString ViewerUnavailableText(int language);

// Where a window goes that asks for `wanted` (the top left corner of its
// frame, the size of its contents) on a screen whose available area (the
// screen less its panels) is `available`, its frame adding `frame` around the
// contents: `wanted` itself when the whole frame fits; otherwise as little
// moved, then shrunk, as makes it fit, never off the area.
QRect FitWindowToArea(const QRect& wanted, const QRect& available, const QMargins& frame = QMargins());

} // namespace dornavo::help
