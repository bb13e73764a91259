/*
 * Provides the web-engine help viewer that a host program gets through an exported C function. The
 * viewer creates QWebEngineView widgets, each backed by a restricted HelpPage, and loads a
 * document file into them. The page stores the shown file and the address that file's HTML part
 * gives itself, and checks every navigation request against both. Loads of that file pass. Anchors
 * written against the self-address are reloaded inside the file. Clicked web or mail links go to
 * the desktop, and anything else is refused.
 */
#include "help/HelpPage.h"

#include <QDesktopServices>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "help/HelpViewer.h"

namespace dornavo::help {

namespace {

// Dropping the fragment makes "help.mht#s2" and "help.mht" compare equal, so anchor jumps within
// the shown file count as the same document.
QUrl WithoutFragment(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveFragment);
}

class WebHelpViewer final : public HelpViewer {
public:
    WebHelpViewer()
    {
        // Qt WebEngine draws through Qt Quick's OpenGL scene graph; no Qt
        // Quick window exists before the first view.
        if (QQuickWindow::graphicsApi() != QSGRendererInterface::OpenGLRhi) {
            QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGLRhi);
        }
    }

    QWidget* CreateView(QWidget* parent) override
    {
        auto* view = new QWebEngineView(parent);
        // The page is parented to the view, so it is destroyed with it.
        view->setPage(new HelpPage(view));
        view->setContextMenuPolicy(Qt::NoContextMenu);
        return view;
    }

    void ShowDocument(QWidget* view, const QUrl& file, const QUrl& location) override
    {
        auto* web = qobject_cast<QWebEngineView*>(view);
        if (web == nullptr) {
            return;
        }
        // The file must be recorded before load(): that load goes through acceptNavigationRequest,
        // which would refuse it while the page still compares against the previous file.
        if (auto* page = qobject_cast<HelpPage*>(web->page())) {
            page->SetDocument(file, location);
        }
        web->load(file);
    }
};

} // namespace

bool IsHelpNavigationAllowed(const QUrl& target, const QUrl& documentFile)
{
    return documentFile.isValid() && !documentFile.isEmpty() && WithoutFragment(target) == WithoutFragment(documentFile);
}

QUrl AnchorInDocument(const QUrl& target, const QUrl& documentFile, const QUrl& documentLocation)
{
    if (!target.hasFragment() || documentLocation.isEmpty() || documentFile.isEmpty() ||
        WithoutFragment(target) != WithoutFragment(documentLocation)) {
        return {};
    }
    QUrl inside = documentFile;
    inside.setFragment(target.fragment());
    return inside;
}

HelpPage::HelpPage(QObject* parent) : QWebEnginePage(parent)
{
    QWebEngineSettings* s = settings();
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
}

void HelpPage::SetDocument(const QUrl& file, const QUrl& location)
{
    m_file = file;
    m_location = location;
}

bool HelpPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    if (IsHelpNavigationAllowed(url, m_file)) {
        return true;
    }
    // The document's own anchors resolve against the address its HTML part
    // gives itself; they are followed within the file instead.
    const QUrl anchor = AnchorInDocument(url, m_file, m_location);
    if (!anchor.isEmpty()) {
        // The in-file load is queued so that it starts after this request has been refused, not
        // from inside the handler. Because `this` is the context object, the call is dropped if
        // the page is gone by then.
        QMetaObject::invokeMethod(this, [this, anchor] { load(anchor); }, Qt::QueuedConnection);
        return false;
    }
    const QString scheme = url.scheme();
    // Only main-frame link clicks are handed to the desktop; redirects, subframes and other
    // schemes are simply refused.
    if (isMainFrame && type == NavigationTypeLinkClicked &&
        (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"))) {
        QDesktopServices::openUrl(url);
    }
    return false;
}

} // namespace dornavo::help

// Exported with an unmangled name so the viewer can be looked up by name. The function-local
// static is built on the first call (which sets the graphics API), and every call returns the same
// instance.
extern "C" Q_DECL_EXPORT dornavo::help::HelpViewer* dornavo_help_viewer()
{
    static dornavo::help::WebHelpViewer viewer;
    return &viewer;
}
