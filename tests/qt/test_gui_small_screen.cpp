// The dialogs on the smallest screen they are made for: a 1024 x 600
// offscreen screen whose windows have a frame. Each dialog, frame included,
// lies within the available area, its buttons too, whatever its content.
#include <clocale>
#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "GuiTestSupport.h"
#include "SheetFixture.h"
#include "app/Dialogs.h"
#include "app/ReportDialog.h"
#include "app/scenarios/LastCalculationBar.h"
#include "app/scenarios/ScenarioDialog.h"
#include "calc/Calculation.h"
#include "report/CalculationReport.h"

using namespace dornavo;
using guitest::ControlOf;
using guitest::ShownSheet;

namespace {

// Formats a rectangle as x,y widthxheight for the failure messages.
QString Text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The window and every button in it lie within the screen's available area.
void CheckFits(QWidget* window)
{
    // Shown and exposed first, so that the frame geometry includes the frame the platform draws.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect available = window->screen()->availableGeometry();
    QVERIFY2(available.contains(window->frameGeometry()), qPrintable(Text(window->frameGeometry())));
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        // Buttons hidden in the window take no room and are skipped.
        if (!button->isVisibleTo(window)) {
            continue;
        }
        // The button in screen coordinates, checked against the available area.
        const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        QVERIFY2(available.contains(onScreen), qPrintable(button->text() + QLatin1Char(' ') + Text(onScreen)));
        // The button must also lie within the window's own client area, not just on the screen.
        QVERIFY2(window->rect().contains(QRect(button->mapTo(window, QPoint(0, 0)), button->size())),
                 qPrintable(button->text()));
    }
}

} // namespace

class SmallScreenTest : public QObject {
    Q_OBJECT
private slots:
    void theScreenIsTheSmallest()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1024, 600));
    }

    void theClosingAndAboutDialogsFit()
    {
        app::CDialogQuitter closing;
        CheckFits(&closing);
        app::CAboutDlg about;
        CheckFits(&about);
    }

    void theReportDialogFits()
    {
        // A calculation of page 1 from three inputs, turned into the report's input.
        const report::ReportInput input = report::CalculateReportInput(calc::Calculation{
            "1", 1, {{"proportion1", "0.3"}, {"precision1", "0.05"}, {"populationSize", "10000"}}});
        app::ReportDialog dialog(input);
        CheckFits(&dialog);
    }

    void theScenarioDialogFitsWithAHundredCurves()
    {
        ShownSheet s;
        QWidget* form = s.Open(1);
        QTest::mouseClick(ControlOf<QPushButton>(form, 1764), Qt::LeftButton);
        // The last calculation is copied from the bar after the click on Calculer on page 1.
        const app::LastCalculation last = *s.sheet->LastBar()->Last();
        // The dialog with one curve, then with a hundred, which must fit as well.
        for (const int curves : {1, 100}) {
            app::ScenarioDialog dialog(last, std::nullopt);
            if (curves > 1) {
                QStringList values;
                for (int i = 0; i < curves; ++i) {
                    // A hundred values from 0.1 in steps of 0.004, the last one 0.1 + 99 × 0.004 =
                    // 0.496.
                    values << QString::number(0.1 + 0.004 * i, 'g', 4);
                }
                dialog.SetSecond("proportion1");
                dialog.SecondList()->setText(values.join(QLatin1Char(';')));
            }
            // The dialog is recomputed before the check, so that its content is laid out.
            dialog.Recompute();
            CheckFits(&dialog);
        }
    }
};

// The offscreen platform with one 1024 x 600 screen and window frames.
int main(int argc, char** argv)
{
    // The process id in the name keeps the configuration files of runs at the same time apart.
    const QString config =
        QDir::temp().filePath(QStringLiteral("dornavo-small-screen-%1.json").arg(QCoreApplication::applicationPid()));
    {
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(config));
            return 1;
        }
        file.write(R"({"windowFrameMargins": true, "screens": [{"name": "small", "x": 0, "y": 0, "width": 1024,
                       "height": 600, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    }
    // Set before QApplication is built, since the platform and its configuration are read at
    // construction.
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.toLocal8Bit());
    int status = 0;
    {
        QApplication app(argc, argv);
        std::setlocale(LC_ALL, "C");
        app.setAttribute(Qt::AA_Use96Dpi, true);
        SmallScreenTest tc;
        status = QTest::qExec(&tc, argc, argv);
    }
    // Removed after the application block has ended.
    QFile::remove(config);
    return status;
}

#include "test_gui_small_screen.moc"
