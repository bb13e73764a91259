// The help window and its download, with the real widgets and Qt WebEngine,
// against an HTTP server that the test runs on 127.0.0.1.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <functional>
#include <future>
#include <fstream>
#include <memory>
#include <sstream>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEngineView>
#include <QWebEngineScript>
#include <QtTest>

#include "GuiTestSupport.h"
#include "SheetFixture.h"
#include "HelpDocumentsSupport.h"
#include "HelpTestServer.h"
#include "app/CalculatorSheet.h"
#include "app/Dialogs.h"
#include "app/RunCalculatorSheet.h"
#include "help/CDialogBrowser.h"
#include "help/HelpPage.h"
#include "help/HelpSource.h"
#include "help/Mhtml.h"
#include "help/OnlineHelp.h"
#include "help/WebEngineSetup.h"
#include "pages/PageRegistry.h"
#include "ui/core/Language.h"
#include "ui/qt/QtPageView.h"

using namespace dornavo;
using guitest::ControlOf;
using helptest::HelpTestServer;

// Lets QSignalSpy keep a HelpSource in its QVariant arguments, which LastSource reads back with
// value<>().
Q_DECLARE_METATYPE(dornavo::help::HelpSource)

namespace {

// Before the QApplication of the test's main exists.
const bool g_webEnginePrepared = (help::PrepareWebEngine(), true);

using helptest::DocumentName;
using helptest::DocumentPath;
using helptest::DocumentTitle;
using helptest::kLoadTimeoutMs;
using helptest::WaitFor;

// The sheet, and its pages' "?" buttons.
struct ShownSheet : guitest::ShownSheet {
    // Shows a page and presses its "?".
    void PressHelp(int number)
    {
        // Each QVERIFY returns from this void helper on failure, so the click never happens on a
        // missing form or button.
        QWidget* form = Open(number);
        QVERIFY(form != nullptr);
        auto* button = ControlOf<QPushButton>(form, ui::kHelpButtonId);
        QVERIFY(button != nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

// The help window's web view, if any.
QWebEngineView* HelpView()
{
    // This is null when there is no browser, or when the browser is not a web view.
    return qobject_cast<QWebEngineView*>(help::theHelpDialog.Browser());
}

bool WaitShown(QSignalSpy& spy, int count = 1)
{
    return WaitFor([&spy, count] { return spy.count() >= count; });
}

help::HelpSource LastSource(const QSignalSpy& spy)
{
    // Index 1 of a DocumentShown emission is its HelpSource, and last() is the newest emission.
    // The spy must not be empty, so callers wait with WaitShown first.
    return spy.last().at(1).value<help::HelpSource>();
}

// The title the view shows once its document has loaded.
bool ViewShowsTitle(const QString& title)
{
    return WaitFor([&title] {
        // The view is looked up again on every poll, because it may not exist yet when the wait
        // begins.
        QWebEngineView* view = HelpView();
        return view != nullptr && view->title() == title;
    });
}

bool NoHelpWindowLeft()
{
    // Both the top-level widget named "helpWindow" and the dialog's own pointer must be gone for
    // the window to count as removed.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("helpWindow")) {
            return false;
        }
    }
    return help::theHelpDialog.Window() == nullptr;
}

} // namespace

// Each test gets a new cache folder and a new server from init. cleanup destroys the help window
// and runs deferred deletes, so no window, socket or mode carries over to the next test.
class HelpTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> m_cache;
    std::unique_ptr<HelpTestServer> m_server;

    // The offline folder is the build's documents folder, so a failed download falls back to the
    // real copies that initTestCase checks for.
    help::HelpSettings Settings() const
    {
        help::HelpSettings settings;
        settings.host = m_server->Host();
        settings.timeoutMs = 5000;
        settings.cacheDir = m_cache->path();
        settings.offlineDirs = {QStringLiteral(DORNAVO_HELP_DOCS_DIR)};
        return settings;
    }

private slots:
    void initTestCase()
    {
        // The namespace-scope initializer already ran PrepareWebEngine during static
        // initialization, before main created the QApplication; this only confirms that it ran.
        QVERIFY(g_webEnginePrepared);
        // Standard locations are redirected to test folders, so user settings are neither read nor
        // written.
        QStandardPaths::setTestModeEnabled(true);
        qRegisterMetaType<help::HelpSource>();
        // The tests stop here with a clear message when the documents were not built.
        QVERIFY2(QFile::exists(DocumentPath(DocumentName(3, QStringLiteral("FR")))), "documents not built");
    }

    void init()
    {
        m_cache = std::make_unique<QTemporaryDir>();
        m_server = std::make_unique<HelpTestServer>(QStringLiteral(DORNAVO_HELP_DOCS_DIR));
        QVERIFY(m_server->Start());
    }

    void cleanup()
    {
        // The window goes before the server and the cache it may still use. The language is reset
        // because several tests change it, and a later test expects French.
        help::DestroyHelpWindow();
        ui::CurrentLanguage = ui::French;
        m_server.reset();
        m_cache.reset();
        // This runs the pending deleteLater calls of sockets and windows now, before the next
        // test's init.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void helpButtonRequestsThePageDocumentInTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("code");
        QTest::newRow("French") << 0 << "FR";
        QTest::newRow("Spanish") << 1 << "SP";
        QTest::newRow("English") << 2 << "EN";
        // Values outside 0..2, such as 3 and -1, are expected to fall back to French.
        QTest::newRow("3 is French") << 3 << "FR";
        QTest::newRow("-1 is French") << -1 << "FR";
    }

    void helpButtonRequestsThePageDocumentInTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, code);
        ShownSheet s;
        help::OnlineHelp online(Settings(), s.sheet.get());
        QSignalSpy shown(&online, &help::OnlineHelp::DocumentShown);
        // The language is set after the sheet is shown and before the press, so only the request
        // is affected.
        ui::CurrentLanguage = language;

        s.PressHelp(3);
        QVERIFY(WaitShown(shown));
        // Exactly one request is made, with the page number on two digits: page 3 in English gives
        // "Brisquel_Stat_Sondage03_EN.mht".
        QCOMPARE(m_server->RequestedPaths(),
                 QStringList{QStringLiteral("/Pelmoro/Help/Brisquel_Stat_Sondage03_%1.mht").arg(code)});
        QCOMPARE(LastSource(shown), help::HelpSource::Server);

        help::HelpWindow* window = help::theHelpDialog.Window();
        QVERIFY(window != nullptr);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Aide en ligne"));
        // The window opens at a fixed place and size, whatever it had before.
        QCOMPARE(window->pos(), QPoint(800, 150));
        QCOMPARE(window->size(), QSize(820, 840));
        QCOMPARE(window->parentWidget(), s.sheet.get()); // usable beside the modal sheet
        QVERIFY(!window->isModal());
        // The offline notice stays hidden when the document came from the server.
        QVERIFY(window->Notice()->isHidden());
        QVERIFY(ViewShowsTitle(DocumentTitle(3, code)));
        // The view fills the window.
        QVERIFY(WaitFor([window] { return help::theHelpDialog.Browser()->size() == window->size(); }));

        // Cached under a name of ours, made from the page and the language.
        QCOMPARE(QDir(m_cache->path()).entryList(QDir::Files), QStringList{QStringLiteral("help-03-%1.mht").arg(code)});
    }

    void anotherRequestReusesTheWindowAndPutsItBack()
    {
        ShownSheet s;
        help::OnlineHelp online(Settings(), s.sheet.get());
        QSignalSpy shown(&online, &help::OnlineHelp::DocumentShown);
        s.PressHelp(7);
        QVERIFY(WaitShown(shown));
        // QPointer makes it possible to tell a reused window from a deleted one that was made
        // anew.
        QPointer<help::HelpWindow> window = help::theHelpDialog.Window();
        QPointer<QWebEngineView> view = HelpView();
        QVERIFY(ViewShowsTitle(DocumentTitle(7, QStringLiteral("FR"))));
        // Moving, resizing and renaming the window checks that the next request puts all three
        // back.
        window->move(20, 30);
        window->resize(300, 200);
        window->setWindowTitle(QStringLiteral("moved"));

        s.PressHelp(1);
        QVERIFY(WaitShown(shown, 2));
        QCOMPARE(help::theHelpDialog.Window(), window.data());
        QCOMPARE(HelpView(), view.data());
        QCOMPARE(window->pos(), QPoint(800, 150));
        QCOMPARE(window->size(), QSize(820, 840));
        QCOMPARE(window->windowTitle(), QStringLiteral("Aide en ligne"));
        QVERIFY(ViewShowsTitle(DocumentTitle(1, QStringLiteral("FR"))));
        // Both requests reach the server, in order; the second document is downloaded again rather
        // than kept.
        QCOMPARE(m_server->RequestedPaths(), (QStringList{QStringLiteral("/Pelmoro/Help/Brisquel_Stat_Sondage07_FR.mht"),
                                                          QStringLiteral("/Pelmoro/Help/Brisquel_Stat_Sondage01_FR.mht")}));
    }

    void anOpenWindowFollowsTheLanguageWhereItIs()
    {
        ShownSheet s;
        help::OnlineHelp online(Settings(), s.sheet.get());
        QSignalSpy shown(&online, &help::OnlineHelp::DocumentShown);
        s.PressHelp(3);
        QVERIFY(WaitShown(shown));
        QPointer<help::HelpWindow> window = help::theHelpDialog.Window();
        window->move(20, 30);

        // A language choice sends the event more than once.
        ui::CurrentLanguage = ui::English;
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
        QVERIFY(WaitShown(shown, 2));
        QVERIFY(ViewShowsTitle(DocumentTitle(3, QStringLiteral("EN"))));
        QCOMPARE(help::theHelpDialog.Window(), window.data());
        // A language change keeps the window where the user moved it, unlike a new help request.
        QCOMPARE(window->pos(), QPoint(20, 30));
        QCOMPARE(m_server->RequestedPaths(), (QStringList{QStringLiteral("/Pelmoro/Help/Brisquel_Stat_Sondage03_FR.mht"),
                                                          QStringLiteral("/Pelmoro/Help/Brisquel_Stat_Sondage03_EN.mht")}));

        // A closed window stays closed.
        window->close();
        ui::CurrentLanguage = ui::Spanish;
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
        // The wait gives any unwanted reload time to happen; the emission count and the request
        // log must both stay at 2.
        QTest::qWait(300);
        QCOMPARE(shown.count(), 2);
        QCOMPARE(m_server->RequestedPaths().size(), 2);
    }

    void aClosedWindowIsMadeAnewByTheNextRequest_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("close box") << false;
        QTest::newRow("Escape") << true;
    }

    void aClosedWindowIsMadeAnewByTheNextRequest()
    {
        QFETCH(bool, escape);
        ShownSheet s;
        help::OnlineHelp online(Settings(), s.sheet.get());
        QSignalSpy shown(&online, &help::OnlineHelp::DocumentShown);
        s.PressHelp(7);
        QVERIFY(WaitShown(shown));
        QPointer<help::HelpWindow> first = help::theHelpDialog.Window();
        QPointer<QWebEngineView> firstView = HelpView();
        QVERIFY(first != nullptr && firstView != nullptr);

        // Both the close box and Escape must end in the same state.
        if (escape) {
            QTest::keyClick(first.data(), Qt::Key_Escape);
        } else {
            first->close();
        }
        // The dialog's pointer and the view are cleared at once, while the window itself is
        // deleted later, hence the wait.
        QVERIFY(help::theHelpDialog.Window() == nullptr);
        QVERIFY(firstView.isNull());
        QVERIFY(WaitFor([&first] { return first.isNull(); }));

        s.PressHelp(7);
        QVERIFY(WaitShown(shown, 2));
        help::HelpWindow* second = help::theHelpDialog.Window();
        QVERIFY(second != nullptr);
        QVERIFY(second->isVisible());
        // The new window is back at the default position.
        QCOMPARE(second->pos(), QPoint(800, 150));
        QVERIFY(ViewShowsTitle(DocumentTitle(7, QStringLiteral("FR"))));
    }

    void closingTheSheetRemovesTheWindowBeforeTheClosingDialog()
    {
        // The program's own settings, pointed at the test server the way an
        // installation can do it.
        qputenv("DORNAVO_HELP_HOST", m_server->Host().toLatin1());
        bool helpWasShown = false;
        bool helpWasOwnedBySheet = false;
        bool helpGoneAtClosing = false;
        // Both handlers are registered before the sheet runs: the first acts inside the modal
        // sheet, and the second inside the quit dialog that closing the sheet brings up.
        guitest::WhenModal([](QWidget* w) { return qobject_cast<app::CalculatorSheet*>(w) != nullptr; },
                           [&](QWidget* w) {
                               auto* sheet = qobject_cast<app::CalculatorSheet*>(w);
                               const auto& pages = pages::CalculatorPages();
                               for (std::size_t i = 0; i < pages.size(); ++i) {
                                   // The page is found by its number. Its index in the page list
                                   // is used both as the tab index and as the view index.
                                   if (pages[i].number == 7) {
                                       sheet->Tabs()->setCurrentIndex(static_cast<int>(i));
                                       QTest::mouseClick(ControlOf<QPushButton>(sheet->View(static_cast<int>(i))->Form(),
                                                                                ui::kHelpButtonId),
                                                         Qt::LeftButton);
                                   }
                               }
                               helpWasShown = WaitFor([] {
                                   return help::theHelpDialog.Window() != nullptr &&
                                          help::theHelpDialog.Window()->isVisible();
                               });
                               // The parent is only read once the window is known to exist, so no
                               // null pointer is dereferenced.
                               helpWasOwnedBySheet = helpWasShown && help::theHelpDialog.Window()->parentWidget() == sheet;
                               sheet->CancelButton()->click();
                           });
        guitest::WhenModal([](QWidget* w) { return qobject_cast<app::CDialogQuitter*>(w) != nullptr; },
                           [&](QWidget* w) {
                               // This is read while the quit dialog is showing, so the help window
                               // must already be gone at that moment.
                               helpGoneAtClosing = NoHelpWindowLeft();
                               w->findChild<QPushButton*>(QStringLiteral("quitButton"))->click();
                           });
        int status = -1;
        app::RunCalculatorSheet([&status](int code) { status = code; });
        // The variable is cleared before any QCOMPARE, which could otherwise return early and
        // leave it set for the later tests.
        qunsetenv("DORNAVO_HELP_HOST");
        QCOMPARE(status, 0);
        QVERIFY(helpWasShown);
        QVERIFY(helpWasOwnedBySheet);
        QVERIFY(helpGoneAtClosing);
        QCOMPARE(m_server->RequestedPaths(), QStringList{QStringLiteral("/Pelmoro/Help/Brisquel_Stat_Sondage07_FR.mht")});
    }

    void aFailedDownloadShowsTheOfflineCopyWithItsNotice_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("server stopped") << "stopped";
        QTest::newRow("HTTP 404") << "404";
        QTest::newRow("not a document") << "html";
        QTest::newRow("a document's header, then garbage") << "garbage";
        QTest::newRow("timeout") << "silent";
        QTest::newRow("too large") << "large";
    }

    // Each row breaks the download in its own way. The "silent" row lowers the timeout to 300 ms
    // so the test stays short, and the last branch, the "large" row, only lowers maxBytes to 1000.
    void aFailedDownloadShowsTheOfflineCopyWithItsNotice()
    {
        QFETCH(QString, failure);
        help::HelpSettings settings = Settings();
        if (failure == QLatin1String("stopped")) {
            m_server->Stop();
        } else if (failure == QLatin1String("404")) {
            m_server->SetMode(HelpTestServer::Mode::NotFound);
        } else if (failure == QLatin1String("html")) {
            m_server->SetMode(HelpTestServer::Mode::NotMhtml);
        } else if (failure == QLatin1String("garbage")) {
            m_server->SetMode(HelpTestServer::Mode::Garbage);
        } else if (failure == QLatin1String("silent")) {
            m_server->SetMode(HelpTestServer::Mode::Silent);
            settings.timeoutMs = 300;
        } else {
            settings.maxBytes = 1000;
        }
        // No sheet is shown here, so the request goes straight through RequestPageHelp.
        help::OnlineHelp online(settings);
        QSignalSpy shown(&online, &help::OnlineHelp::DocumentShown);
        ui::CurrentLanguage = ui::English;
        ui::RequestPageHelp(3);
        QVERIFY(WaitShown(shown));
        QCOMPARE(LastSource(shown), help::HelpSource::OfflineCopy);
        help::HelpWindow* window = help::theHelpDialog.Window();
        QVERIFY(window != nullptr && window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Aide en ligne"));
        QVERIFY(window->Notice()->isVisible());
        QCOMPARE(window->Notice()->text(), help::OfflineNoticeText(ui::English));
        QVERIFY(ViewShowsTitle(DocumentTitle(3, QStringLiteral("EN"))));
        // A failed download must leave the cache folder empty.
        QVERIFY(QDir(m_cache->path()).entryList(QDir::Files).isEmpty()); // nothing half-written
        // A stopped server logs nothing; every other row must have received exactly one request.
        if (failure != QLatin1String("stopped")) {
            QCOMPARE(m_server->RequestedPaths(), QStringList{QStringLiteral("/Pelmoro/Help/Brisquel_Stat_Sondage03_EN.mht")});
        }

        // The next request that succeeds takes the notice away.
        if (failure == QLatin1String("404")) {
            m_server->SetMode(HelpTestServer::Mode::Serve);
            ui::RequestPageHelp(3);
            QVERIFY(WaitShown(shown, 2));
            QCOMPARE(LastSource(shown), help::HelpSource::Server);
            QVERIFY(window->Notice()->isHidden());
        }
    }

    void withoutAnOfflineCopyTheWindowSaysSo()
    {
        QTemporaryDir empty;
        help::HelpSettings settings = Settings();
        // With an empty offline folder and no server, the source is Unavailable.
        settings.offlineDirs = {empty.path()};
        m_server->Stop();
        help::OnlineHelp online(settings);
        QSignalSpy shown(&online, &help::OnlineHelp::DocumentShown);
        ui::RequestPageHelp(5);
        QVERIFY(WaitShown(shown));
        QCOMPARE(LastSource(shown), help::HelpSource::Unavailable);
        help::HelpWindow* window = help::theHelpDialog.Window();
        QVERIFY(window != nullptr && window->isVisible());
        // The message replaces the browser altogether, and its text is the French one because
        // cleanup reset the language.
        QCOMPARE(window->pos(), QPoint(800, 150));
        QVERIFY(window->Message()->isVisible());
        QCOMPARE(window->Message()->text(), help::UnavailableText(ui::French));
        QVERIFY(help::theHelpDialog.Browser() == nullptr);
    }

    void theSheetStaysUsableWhileTheDownloadRuns()
    {
        // The server never answers, so the download stays pending until the 1500 ms timeout.
        m_server->SetMode(HelpTestServer::Mode::Silent);
        help::HelpSettings settings = Settings();
        settings.timeoutMs = 1500;
        ShownSheet s;
        help::OnlineHelp online(settings, s.sheet.get());
        QSignalSpy shown(&online, &help::OnlineHelp::DocumentShown);
        s.PressHelp(7);
        // An empty spy right after the press shows that the click returned before any result.
        QVERIFY(shown.isEmpty()); // the button returned before the download ended

        // Meanwhile the page computes as usual.
        QWidget* form = s.sheet->View(s.IndexOfPage(7))->Form();
        auto* value = ControlOf<QLineEdit>(form, 1070);
        value->setText(QStringLiteral("0.5"));
        QTest::mouseClick(ControlOf<QPushButton>(form, 1764), Qt::LeftButton);
        QCOMPARE(ControlOf<QLineEdit>(form, 1073)->text(), QStringLiteral("0.50000 ± 0.09800 : [0.40200 - 0.59800]"));
        // The request has reached the server and nothing has been shown yet, so the sheet worked
        // during the download.
        QVERIFY(WaitFor([this] { return m_server->RequestedPaths().size() == 1; }));
        QVERIFY(shown.isEmpty());

        // The timeout then ends in the offline copy.
        QVERIFY(WaitShown(shown));
        QCOMPARE(LastSource(shown), help::HelpSource::OfflineCopy);
    }

    void everyDocumentRenders()
    {
        // 7 pages times 3 languages makes 21 documents, each opened straight from its file with no
        // parent window. The file name is the failure message.
        for (int page = 1; page <= 7; ++page) {
            for (const QString& language : {QStringLiteral("FR"), QStringLiteral("SP"), QStringLiteral("EN")}) {
                const QString name = DocumentName(page, language);
                QVERIFY(help::theHelpDialog.ShowHelpDocument(DocumentPath(name), nullptr));
                QSignalSpy loaded(HelpView(), &QWebEngineView::loadFinished);
                QVERIFY2(loaded.wait(kLoadTimeoutMs), qPrintable(name));
                // The first argument of loadFinished is the success flag.
                QVERIFY2(loaded.first().first().toBool(), qPrintable(name));
                const QString title = DocumentTitle(page, language);
                QVERIFY2(!title.isEmpty(), qPrintable(name));
                QVERIFY2(ViewShowsTitle(title), qPrintable(name));
            }
        }
    }

    void theViewGoesNowhereButItsDocument()
    {
        const QUrl file = QUrl::fromLocalFile(DocumentPath(DocumentName(2, QStringLiteral("FR"))));
        const QUrl location(QStringLiteral("https://help.dornavo.invalid/Pelmoro/Help/Brisquel_Stat_Sondage02_FR.htm"));
        const QString fileText = file.toString();
        const QString locationText = location.toString();
        // Each address: where the view goes (the address itself, the same
        // anchor within the file, or nowhere).
        const QList<QPair<QUrl, QString>> cases = {
            {file, fileText},
            {QUrl(fileText + QStringLiteral("#g1")), fileText + QStringLiteral("#g1")},
            {QUrl(locationText + QStringLiteral("#messages")), fileText + QStringLiteral("#messages")},
            {location, QString()},
            {QUrl::fromLocalFile(DocumentPath(DocumentName(3, QStringLiteral("FR")))), QString()},
            {QUrl::fromLocalFile(QStringLiteral("/etc/passwd")), QString()},
            {QUrl(QStringLiteral("https://help.dornavo.invalid/Pelmoro/Help/other.htm#g1")), QString()},
            {QUrl(QStringLiteral("http://127.0.0.1/Pelmoro/Help/Brisquel_Stat_Sondage02_FR.mht")), QString()},
            {QUrl(QStringLiteral("https://example.org/#g1")), QString()},
            {QUrl(QStringLiteral("javascript:alert(1)")), QString()},
            {QUrl(QStringLiteral("data:text/html,hi")), QString()},
        };
        for (const auto& [url, goesTo] : cases) {
            // An allowed address is followed as it is. Otherwise its anchor, when mapped into the
            // file, is followed: location + "#messages" becomes file + "#messages".
            const QUrl anchor = help::AnchorInDocument(url, file, location);
            const QString went = help::IsHelpNavigationAllowed(url, file) ? url.toString()
                                 : anchor.isEmpty()                         ? QString()
                                                                            : anchor.toString();
            QCOMPARE(went, goesTo);
        }

        // Through Chromium: a load elsewhere never reaches the server with the
        // help page, while a plain page (the control) does reach it.
        auto reachesServer = [this, &file, &location](QWebEnginePage* page) {
            // A view hosts the page so that it really loads; the page is not owned by it and
            // outlives the lambda.
            QWebEngineView view;
            view.setPage(page);
            QSignalSpy finished(page, &QWebEnginePage::loadFinished);
            page->load(file);
            if (!finished.wait(kLoadTimeoutMs)) {
                return QStringLiteral("no load");
            }
            // The log is cleared after the help file loads, so only the second load is counted.
            m_server->ClearLog();
            finished.clear();
            page->load(QUrl(QStringLiteral("http://%1/outside").arg(m_server->Host())));
            if (!finished.wait(kLoadTimeoutMs)) {
                return QStringLiteral("no end");
            }
            // The joined paths are empty when the load was blocked, and "/outside" when it reached
            // the server.
            return m_server->RequestedPaths().join(QLatin1Char(','));
        };
        // Both pages are made without a parent and deleted by the test once the lambda's view is
        // gone.
        auto* guarded = new help::HelpPage(nullptr);
        guarded->SetDocument(file, location);
        QCOMPARE(reachesServer(guarded), QString());
        delete guarded;
        auto* plain = new QWebEnginePage(static_cast<QObject*>(nullptr));
        QCOMPARE(reachesServer(plain), QStringLiteral("/outside"));
        delete plain;
    }

    void aContentsLinkMovesWithinTheDocument()
    {
        // The contents' links point to the document's own sections; a click
        // scrolls to the section and leaves the document in place.
        const QString path = DocumentPath(DocumentName(2, QStringLiteral("FR")));
        QVERIFY(help::theHelpDialog.ShowHelpDocument(path, nullptr));
        help::HelpWindow* window = help::theHelpDialog.Window();
        // The window is sized and shown so that the link has real on-screen coordinates to click.
        window->resize(820, 840);
        window->show();
        QWebEngineView* view = HelpView();
        const QString title = DocumentTitle(2, QStringLiteral("FR"));
        QVERIFY(ViewShowsTitle(title));

        // Scripts of the page are off; the test's own, in their own world, are
        // not.
        auto evaluate = [view](const QString& script) {
            QVariant result;
            bool done = false;
            view->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [&](const QVariant& value) {
                result = value;
                done = true;
            });
            WaitFor([&done] { return done; });
            return result;
        };
        // The document's DOM may not be ready yet when its title is, so this polls until the link
        // exists.
        QVERIFY(WaitFor([&] {
            return evaluate(QStringLiteral("document.querySelector('a[href=\"#g4\"]') !== null")).toBool();
        }));
        // The point is 4 pixels inside the link's left edge, at half its height, in view
        // coordinates.
        const QVariantList box = evaluate(QStringLiteral(
            "(function(){var r=document.querySelector('a[href=\"#g4\"]').getBoundingClientRect();"
            "return [r.left + 4, r.top + r.height / 2];})()")).toList();
        QCOMPARE(box.size(), 2);
        // The click goes to the focus proxy, the widget that receives the view's input.
        QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, QPoint(box[0].toInt(), box[1].toInt()));
        QVERIFY(WaitFor([view] { return view->url().fragment() == QLatin1String("g4"); }));
        // Only the fragment changes; the document under it is still the same local file.
        QCOMPARE(view->url().adjusted(QUrl::RemoveFragment), QUrl::fromLocalFile(path));
        QVERIFY(WaitFor([&] { return evaluate(QStringLiteral("window.scrollY")).toDouble() > 0; }));
        // An unchanged title shows that no error page replaced the document.
        QCOMPARE(view->title(), title); // no error page in its place
    }

    void theInstallationChoosesTheHost()
    {
        const QStringList valid = {QStringLiteral("help.example.org"), QStringLiteral("localhost"),
                                   QStringLiteral("127.0.0.1:8080"), QStringLiteral("[::1]:80"),
                                   QStringLiteral("a-b.c9.example")};
        // A host with an empty string, a path, a query, user info, an out-of-range port, a space,
        // a fragment, a scheme, a leading '-' or a trailing '.' is refused.
        const QStringList invalid = {QString(),
                                     QStringLiteral("a/b"),
                                     QStringLiteral("host/x?y"),
                                     QStringLiteral("user@host"),
                                     QStringLiteral("host:0"),
                                     QStringLiteral("host:65536"),
                                     QStringLiteral("ho st"),
                                     QStringLiteral("host#x"),
                                     QStringLiteral("http://host"),
                                     QStringLiteral("-host"),
                                     QStringLiteral("host.")};
        for (const QString& host : valid) {
            QVERIFY2(help::IsValidHelpHost(host), qPrintable(host));
        }
        for (const QString& host : invalid) {
            QVERIFY2(!help::IsValidHelpHost(host), qPrintable(host));
        }

        // With Spanish current, page 6 gives "06" and "SP" in all three names.
        ui::CurrentLanguage = ui::Spanish;
        QCOMPARE(help::HelpDocumentUrl(QStringLiteral("127.0.0.1:1234"), 6),
                 QStringLiteral("http://127.0.0.1:1234/Pelmoro/Help/Brisquel_Stat_Sondage06_SP.mht"));
        QCOMPARE(help::CachedDocumentFileName(6), QStringLiteral("help-06-SP.mht"));
        QCOMPARE(help::HelpDocumentFileName(6), QStringLiteral("Brisquel_Stat_Sondage06_SP.mht"));

        // The file in the share folder next to the program, then the
        // environment over it; an unusable value is passed over.
        const QString share = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/dornavo"));
        QVERIFY(QDir().mkpath(share));
        QFile file(share + QStringLiteral("/help-host"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("help.from-file.example:8081\n");
        file.close();
        // The precedence is as follows. The file is used without the variable, and a valid
        // variable wins over the file. An invalid variable falls back to the file, and with no
        // file a valid host still comes back.
        qunsetenv("DORNAVO_HELP_HOST");
        QCOMPARE(help::InstalledHelpSettings().host, QStringLiteral("help.from-file.example:8081"));
        qputenv("DORNAVO_HELP_HOST", "127.0.0.1:9999");
        QCOMPARE(help::InstalledHelpSettings().host, QStringLiteral("127.0.0.1:9999"));
        qputenv("DORNAVO_HELP_HOST", "evil.example/steal?x=");
        QCOMPARE(help::InstalledHelpSettings().host, QStringLiteral("help.from-file.example:8081"));
        qunsetenv("DORNAVO_HELP_HOST");
        QVERIFY(file.remove());
        QVERIFY(help::IsValidHelpHost(help::InstalledHelpSettings().host));

        // A FIFO in the file's place is passed over at once: no writer is
        // waited for (the read runs aside, so that a wait fails the test).
        const QByteArray fifo = QFile::encodeName(share + QStringLiteral("/help-host"));
        // mkfifo returns 0 on success. The settings are read on another thread, so a blocking open
        // cannot hang the test.
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        auto settings = std::async(std::launch::async, [] { return help::InstalledHelpSettings(); });
        const bool waited = settings.wait_for(std::chrono::seconds(10)) != std::future_status::ready;
        // A non-blocking writer open succeeds once a reader waits; closing it gives the reader
        // end-of-file, so get() returns.
        if (waited) {
            const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK); // lets the reader go
            ::close(writer);
        }
        const QString host = settings.get().host;
        // The FIFO is removed before the checks, so a failure does not leave it in place.
        QVERIFY(QFile::remove(share + QStringLiteral("/help-host")));
        QVERIFY(!waited);
        QVERIFY(help::IsValidHelpHost(host));

        // The build's documents are among the offline copies.
        QVERIFY(help::InstalledHelpSettings().offlineDirs.contains(QStringLiteral(DORNAVO_HELP_DOCS_DIR)));
    }

    void onlyRootRunsWithoutTheSandbox()
    {
        // help::PrepareWebEngine ran before the application started.
        if (::geteuid() == 0) {
            QCOMPARE(qgetenv("QTWEBENGINE_DISABLE_SANDBOX"), QByteArray("1"));
        } else {
            QVERIFY(qgetenv("QTWEBENGINE_DISABLE_SANDBOX") != QByteArray("1"));
        }
    }
};

DORNAVO_GUI_TEST_MAIN(HelpTest)
#include "test_gui_help.moc"
