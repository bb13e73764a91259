// The web engine's cost is paid only by a session that asks for help: this
// program links no part of Qt WebEngine, and the first "?" loads the help
// viewer library, which then shows the document as usual. It also places the
// help window on a screen too small for its stated place and size (the test
// runs on a 1366 x 768 screen).
#include <clocale>
#include <functional>

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "GuiTestSupport.h"
#include "HelpDocumentsSupport.h"
#include "HelpTestServer.h"
#include "SheetFixture.h"
#include "help/CDialogBrowser.h"
#include "help/HelpSource.h"
#include "help/HelpViewer.h"
#include "help/Mhtml.h"
#include "help/OnlineHelp.h"
#include "ui/core/CalculatorPage.h"

using namespace dornavo;
using guitest::ControlOf;
using helptest::HelpTestServer;

Q_DECLARE_METATYPE(dornavo::help::HelpSource)

namespace {

// Whether the process maps a file whose name holds this text.
bool Maps(const QString& text)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        qFatal("no /proc/self/maps");
    }
    return QString::fromLatin1(maps.readAll()).contains(text);
}

using helptest::DocumentTitle;
using helptest::WaitFor;

} // namespace

class HelpLoadingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        qRegisterMetaType<help::HelpSource>();
    }

    void theWebEngineWaitsForTheFirstHelpRequest()
    {
        QTemporaryDir cache;
        HelpTestServer server(QStringLiteral(DORNAVO_HELP_DOCS_DIR));
        QVERIFY(server.Start());
        help::HelpSettings settings;
        settings.host = server.Host();
        settings.cacheDir = cache.path();
        settings.offlineDirs = {QStringLiteral(DORNAVO_HELP_DOCS_DIR)};

        // The sheet up, every page visited: nothing of the web engine, nor of
        // Qt Quick, is in the process.
        guitest::ShownSheet s;
        QVERIFY(QTest::qWaitForWindowExposed(s.sheet.get()));
        for (int page = 1; page <= 7; ++page) {
            QVERIFY(s.Open(page) != nullptr);
        }
        help::OnlineHelp online(settings, s.sheet.get());
        QSignalSpy shown(&online, &help::OnlineHelp::DocumentShown);
        QVERIFY(Maps(QStringLiteral("libQt6Widgets")));
        QVERIFY(!Maps(QStringLiteral("libQt6WebEngine")));
        QVERIFY(!Maps(QStringLiteral("libQt6Quick")));
        QVERIFY(!Maps(QStringLiteral("dornavo_help_viewer")));
        QVERIFY(!help::IsHelpViewerLoaded());
        // A program of the build tree takes the viewer built beside it.
        const QStringList locations = help::HelpViewerLocations();
        QCOMPARE(locations.size(), 1);
        QVERIFY2(QFileInfo(locations.front()).isFile(), qPrintable(locations.front()));

        // The first "?" loads the viewer; its view shows the document.
        QWidget* form = s.Open(3);
        QTest::mouseClick(ControlOf<QPushButton>(form, ui::kHelpButtonId), Qt::LeftButton);
        QVERIFY(WaitFor([&shown] { return !shown.isEmpty(); }));
        QCOMPARE(shown.last().at(1).value<help::HelpSource>(), help::HelpSource::Server);
        QVERIFY(help::IsHelpViewerLoaded());
        QVERIFY(Maps(QStringLiteral("dornavo_help_viewer")));
        QVERIFY(Maps(QStringLiteral("libQt6WebEngineCore")));
        QWidget* view = help::theHelpDialog.Browser();
        QVERIFY(view != nullptr);
        QVERIFY(view->inherits("QWebEngineView"));
        const QString title = DocumentTitle(3, QStringLiteral("FR"));
        QVERIFY(!title.isEmpty());
        QVERIFY(WaitFor([view, &title] { return view->property("title").toString() == title; }));

        // On this 1366 x 768 screen the stated 800, 150, 820 x 840 does not
        // fit: the whole window is kept within the available area.
        help::HelpWindow* window = help::theHelpDialog.Window();
        QVERIFY(window->isVisible());
        const QRect available = window->screen()->availableGeometry();
        QCOMPARE(available.size(), QSize(1366, 768));
        QVERIFY2(available.contains(window->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(
            window->frameGeometry().x()).arg(window->frameGeometry().y()).arg(window->frameGeometry().width()).arg(
            window->frameGeometry().height())));
        QCOMPARE(window->width(), 820);
        QCOMPARE(window->frameGeometry().bottom(), available.bottom());
        QCOMPARE(window->frameGeometry().right(), available.right());

        // A second request reuses the loaded viewer and the window.
        QPointer<QWidget> first = view;
        form = s.Open(1);
        QTest::mouseClick(ControlOf<QPushButton>(form, ui::kHelpButtonId), Qt::LeftButton);
        QVERIFY(WaitFor([&shown] { return shown.size() == 2; }));
        QCOMPARE(help::theHelpDialog.Browser(), first.data());
        QVERIFY(WaitFor([view] { return view->property("title").toString() == DocumentTitle(1, QStringLiteral("FR")); }));
        help::DestroyHelpWindow();
    }

    void theHelpWindowKeepsItsPlaceWhereItFits_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("placed");
        const QRect stated(800, 150, 820, 840);
        QTest::newRow("1920 x 1080: as stated") << QRect(0, 0, 1920, 1080) << QMargins() << stated;
        QTest::newRow("1920 x 1080 less a panel, with a frame")
            << QRect(0, 0, 1920, 1040) << QMargins(4, 30, 4, 4) << stated;
        QTest::newRow("exactly fits") << QRect(0, 0, 1620, 990) << QMargins() << stated;
        QTest::newRow("1366 x 768: moved left and up, as tall as the area")
            << QRect(0, 0, 1366, 768) << QMargins() << QRect(546, 0, 820, 768);
        QTest::newRow("1366 x 768 less a top panel, with a frame")
            << QRect(0, 27, 1366, 741) << QMargins(4, 30, 4, 4) << QRect(538, 27, 820, 707);
        QTest::newRow("only too far right") << QRect(0, 0, 1280, 1024) << QMargins(1, 1, 1, 1)
                                            << QRect(458, 150, 820, 840);
        QTest::newRow("second screen to the right") << QRect(1920, 0, 1366, 768) << QMargins()
                                                    << QRect(1920, 0, 820, 768);
        QTest::newRow("screen above and left of the origin")
            << QRect(-1366, -768, 1366, 768) << QMargins() << QRect(-820, -768, 820, 768);
        QTest::newRow("narrower than the window") << QRect(0, 0, 640, 480) << QMargins(2, 20, 2, 2)
                                                  << QRect(0, 0, 636, 458);
        QTest::newRow("frame larger than the area") << QRect(10, 10, 8, 8) << QMargins(5, 5, 5, 5)
                                                    << QRect(10, 10, 1, 1);
    }

    void theHelpWindowKeepsItsPlaceWhereItFits()
    {
        QFETCH(QRect, available);
        QFETCH(QMargins, frame);
        QFETCH(QRect, placed);
        const QRect wanted(help::OnlineHelp::kLeft, help::OnlineHelp::kTop, help::OnlineHelp::kWidth,
                           help::OnlineHelp::kHeight);
        const QRect got = help::FitWindowToArea(wanted, available, frame);
        QCOMPARE(got, placed);
        if (available.width() > frame.left() + frame.right() && available.height() > frame.top() + frame.bottom()) {
            const QRect outer(got.topLeft(), got.size() + QSize(frame.left() + frame.right(),
                                                                frame.top() + frame.bottom()));
            QVERIFY(available.contains(outer));
        }
    }
};

DORNAVO_GUI_TEST_MAIN(HelpLoadingTest)
#include "test_gui_help_loading.moc"
