// Draws the scenario dialog of a fixed scenario into a PNG file, for the
// documentation: the proportion page's group 1 with its defaults, the
// precision from 0.01 to 0.10, one curve per expected proportion.
//   dornavo-scenario-screenshot OUT.png
// Run it on a display (scripts/screenshot-scenarios.sh runs it under Xvfb).
#include <clocale>
#include <cstdio>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QTimer>

#include "app/scenarios/ScenarioDialog.h"
#include "calc/Calculation.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    std::setlocale(LC_ALL, "C");
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);

    using namespace dornavo;
    calc::PageSession session(calc::FindPage("1"));
    const std::optional<app::LastCalculation> last =
        app::Recalculate(session.Page(), session.View(), session.Group(1));
    if (!last) {
        std::fprintf(stderr, "the proportion page's group 1 does not compute with its defaults\n");
        return 1;
    }
    app::ScenarioDialog dialog(*last, std::nullopt);
    dialog.SetVaried("precision1");
    dialog.RangeChoice()->setChecked(true);
    dialog.From()->setText(QStringLiteral("0.01"));
    dialog.To()->setText(QStringLiteral("0.1"));
    dialog.Step()->setText(QStringLiteral("0.01"));
    dialog.SetSecond("proportion1");
    dialog.SecondList()->setText(QStringLiteral("0.1,0.3,0.5"));
    dialog.Recompute();
    dialog.resize(1180, 680);
    dialog.show();

    int status = 1;
    // Once the window has been laid out and painted.
    QTimer::singleShot(500, &dialog, [&] {
        status = dialog.grab().save(out, "PNG") ? 0 : 1;
        if (status != 0) {
            std::fprintf(stderr, "cannot write %s\n", argv[1]);
        }
        application.quit();
    });
    application.exec();
    return status;
}
