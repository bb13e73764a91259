// The sheet and the dialogs on a small screen: a 1366 x 768 offscreen screen
// whose windows have a frame.
#include <clocale>
#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QtTest>

#include "GuiTestSupport.h"
#include "SheetFixture.h"
#include "app/CalculatorSheet.h"
#include "app/Dialogs.h"

using namespace dornavo;
using guitest::ShownSheet;

namespace {

// True when both the top-left and the bottom-right corner of outer lie in area, which for two
// rectangles means all of outer does; with area (0, 32, 1366, 736), an outer whose top is at y 20
// fails on its top-left corner.
bool Contains(const QRect& area, const QRect& outer)
{
    return area.contains(outer.topLeft()) && area.contains(outer.bottomRight());
}

} // namespace

class ScreenTest : public QObject {
    Q_OBJECT
private slots:
    void theScreenIsTheSmallOne()
    {
        // The size written into the platform's configuration file in main; a different geometry
        // means the file was not read and the other checks prove nothing.
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1366, 768));
    }

    void theSheetOpensWithinTheAvailableAreaFrameIncluded()
    {
        ShownSheet s;
        QVERIFY(QTest::qWaitForWindowExposed(s.sheet.get()));
        // The available area, not the whole geometry, is the limit the sheet must keep to.
        const QRect available = s.sheet->screen()->availableGeometry();
        // The frame geometry, not the widget's own, is checked because the platform draws frames
        // here; on failure the frame rectangle is printed as x,y wxh.
        QVERIFY2(Contains(available, s.sheet->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(s.sheet->frameGeometry().x())
                                .arg(s.sheet->frameGeometry().y())
                                .arg(s.sheet->frameGeometry().width())
                                .arg(s.sheet->frameGeometry().height())));
        // Still large enough to be used.
        QVERIFY(s.sheet->width() > 800);
        QVERIFY(s.sheet->height() > 500);
    }

    void fittingShrinksAndMovesTheSheetIntoAnArea_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("at");
        // Each row gives an area the sheet must fit and where the sheet stands before the fit; the
        // second row places it at x -50, left of an area that starts at x 64, so the fit must move
        // it right as well.
        QTest::newRow("below a panel, with a title bar") << QRect(0, 32, 1366, 736) << QPoint(300, 200);
        QTest::newRow("right of a side panel, placed too far left") << QRect(64, 0, 1302, 768) << QPoint(-50, 0);
        QTest::newRow("a small area") << QRect(0, 0, 1024, 600) << QPoint(500, 400);
    }

    void fittingShrinksAndMovesTheSheetIntoAnArea()
    {
        QFETCH(QRect, area);
        QFETCH(QPoint, at);
        ShownSheet s;
        QVERIFY(QTest::qWaitForWindowExposed(s.sheet.get()));
        // 1400 x 900 is larger than every area in the rows, so the fit must both shrink the sheet
        // and move it.
        s.sheet->resize(1400, 900);
        s.sheet->move(at);
        const QMargins frame(4, 30, 4, 4); // as a window manager might draw it
        s.sheet->FitWithin(area, frame);
        // The outer rectangle is rebuilt from the frame's corner and the client size grown by the
        // given margins; a client of 1000 x 600 becomes 1008 x 634.
        const QRect outer(s.sheet->frameGeometry().topLeft(), s.sheet->size().grownBy(frame));
        QVERIFY(Contains(area, outer));
    }

    void theDialogsHaveTheStylesMargins()
    {
        app::CDialogQuitter closing;
        closing.show();
        QVERIFY(QTest::qWaitForWindowExposed(&closing));
        // A positive margin is required first, so that the spacing check below cannot pass with a
        // margin of zero.
        const int margin = closing.style()->pixelMetric(QStyle::PM_LayoutBottomMargin);
        QVERIFY(margin > 0);
        auto* quit = closing.findChild<QPushButton*>(QStringLiteral("quitButton"));
        QVERIFY(quit != nullptr);
        const QRect button(quit->mapTo(&closing, QPoint(0, 0)), quit->size());
        // QRect's bottom is inclusive, hence the +1: a button at y 100 and 30 high has bottom 129,
        // and the space below it is the height minus 130.
        QVERIFY(closing.height() - (button.bottom() + 1) >= margin);

        app::CAboutDlg about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        auto* version = about.findChild<QLabel*>(QStringLiteral("versionLabel"));
        QVERIFY(version != nullptr);
        const QRect label(version->mapTo(&about, QPoint(0, 0)), version->size());
        QVERIFY(label.left() >= about.style()->pixelMetric(QStyle::PM_LayoutLeftMargin));
        QVERIFY(label.top() >= about.style()->pixelMetric(QStyle::PM_LayoutTopMargin));
    }
};

// The offscreen platform with one 1366 x 768 screen and window frames.
int main(int argc, char** argv)
{
    // The process id in the name keeps the configuration files of runs at the same time apart.
    const QString config = QDir::temp().filePath(QStringLiteral("dornavo-screen-%1.json").arg(QCoreApplication::applicationPid()));
    {
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(config));
            return 1;
        }
        file.write(R"({"windowFrameMargins": true, "screens": [{"name": "small", "x": 0, "y": 0, "width": 1366,
                       "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    }
    // Set before QApplication is built, since the platform plugin and its configuration are read
    // at construction.
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.toLocal8Bit());
    int status = 0;
    {
        // The application lives in this block so that it is gone before the configuration file is
        // removed.
        QApplication app(argc, argv);
        // The C locale is set again after QApplication, which may take the locale from the
        // environment, so that number formatting does not depend on the machine.
        std::setlocale(LC_ALL, "C");
        ScreenTest tc;
        status = QTest::qExec(&tc, argc, argv);
    }
    QFile::remove(config);
    return status;
}

#include "test_gui_screen.moc"
