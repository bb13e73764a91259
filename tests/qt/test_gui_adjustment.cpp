// The survey adjustment at the calculation: the bar's "Ajustement…" fields,
// an adjustment that belongs to one group, what the report shows of it, and
// the scenario dialog's radio pairs and prefilled ranges.
#include <clocale>

#include <QApplication>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QKeySequence>
#include <QMap>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "GuiTestSupport.h"
#include "SheetFixture.h"
#include "app/ReportDialog.h"
#include "app/Translations.h"
#include "app/scenarios/AdjustmentFields.h"
#include "app/scenarios/LastCalculationBar.h"
#include "app/scenarios/ScenarioDialog.h"
#include "app/scenarios/ScenarioTableModel.h"
#include "ui/core/Language.h"

using namespace dornavo;
using guitest::ControlOf;
using guitest::ShownSheet;
using guitest::Type;

namespace {

// Page 1, group 1: p 0.3, d 0.05, N 10000, computed on the sheet.
void ComputePrevalence(ShownSheet& s)
{
    // 1517 takes N, 1070 p and 1071 d; button 1764 computes the first group, so the bar's last
    // calculation becomes this one.
    QWidget* form = s.Open(1);
    Type(form, 1517, "10000");
    Type(form, 1070, "0.3");
    Type(form, 1071, "0.05");
    QTest::mouseClick(ControlOf<QPushButton>(form, 1764), Qt::LeftButton);
}

// Opens the bar's adjustment by its button, runs `fill` on its fields, and
// applies them with Enter.
void Adjust(app::LastCalculationBar* bar, const std::function<void(app::AdjustmentFields*)>& fill)
{
    // The watcher is set up before the click because the click blocks in the dialog's exec() until
    // the action closes it; seen stays false if no dialog appears before the timeout.
    bool seen = false;
    guitest::WhenModal([](QWidget* w) { return qobject_cast<app::AdjustmentDialog*>(w) != nullptr; },
                       [&](QWidget* w) {
                           auto* dialog = qobject_cast<app::AdjustmentDialog*>(w);
                           seen = true;
                           fill(dialog->Fields());
                           // Return is sent to a field rather than clicking OK, so the dialog's
                           // default button takes it as a user's Enter would.
                           QTest::keyClick(dialog->Fields()->Nonresponse(), Qt::Key_Return);
                       });
    bar->AdjustmentButton()->click();
    QVERIFY(seen);
}

void FillClusters(app::AdjustmentFields* fields)
{
    // The cluster form is used instead of a direct design effect: size 20 and correlation 0.05
    // give 1 + 19 × 0.05 = 1.95.
    fields->ClusterChoice()->click();
    fields->ClusterSize()->setText("20");
    fields->IntraClusterCorrelation()->setText("0.05");
    fields->Nonresponse()->setText("0.15");
}

QString ReportText(app::LastCalculationBar* bar)
{
    QString text;
    // text is filled during the click's nested event loop and stays empty if no report appears;
    // Escape then closes the report.
    guitest::WhenModal([](QWidget* w) { return qobject_cast<app::ReportDialog*>(w) != nullptr; },
                       [&](QWidget* w) {
                           text = qobject_cast<app::ReportDialog*>(w)->PlainText();
                           QTest::keyClick(w, Qt::Key_Escape);
                       });
    bar->ReportButton()->click();
    return text;
}

} // namespace

class AdjustmentTest : public QObject {
    Q_OBJECT
private slots:
    // p 0.3, d 0.05: n0 = 326; clusters of 20 with ICC 0.05 (deff 1.95),
    // N 10000, 15 % non-response: 704 to invite in 36 clusters.
    // R: x <- 326*1.95; a <- ceiling(x/(x/10000+1)/0.85); ceiling(a/20)
    void theBarsAdjustmentSetsTheGroupsOwn()
    {
        ShownSheet s;
        app::LastCalculationBar* bar = s.sheet->LastBar();
        // Nothing is computed yet, so there is nothing to adjust.
        QVERIFY(!bar->AdjustmentButton()->isEnabled());
        ComputePrevalence(s);
        QVERIFY(bar->AdjustmentButton()->isEnabled());
        Adjust(bar, FillClusters);
        QVERIFY(bar->Adjustment().has_value());
        const QString adjusted = QStringLiteral("ajusté : n = 704 (36 grappes de 20)");
        QVERIFY2(bar->Summary()->text().endsWith(adjusted), qPrintable(bar->Summary()->text()));

        // Another group of another page: no adjustment there.
        QWidget* form = s.Open(3);
        Type(form, 1079, "0.3");
        QTest::mouseClick(ControlOf<QPushButton>(form, 1765), Qt::LeftButton);
        // Button 1765 of page 3 is now the last calculation; the bar's adjustment belongs to page
        // 1's first group only.
        QCOMPARE(bar->Last()->calculation.page, std::string("3"));
        QVERIFY(!bar->Adjustment().has_value());
        QVERIFY2(!bar->Summary()->text().contains(QStringLiteral("ajusté")), qPrintable(bar->Summary()->text()));
        // Without an adjustment the report has no design-effect line either.
        QVERIFY(!ReportText(bar).contains(QStringLiteral("effet de plan")));

        // The first group computed again shows its adjustment again, and the
        // fields open with what was entered: the clusters, not a design effect.
        ComputePrevalence(s);
        QVERIFY2(bar->Summary()->text().endsWith(adjusted), qPrintable(bar->Summary()->text()));
        Adjust(bar, [](app::AdjustmentFields* fields) {
            // All four texts come back verbatim; the lambda enters nothing new, so the summary
            // after it is unchanged.
            QVERIFY(fields->isChecked());
            QVERIFY(fields->ClusterChoice()->isChecked());
            QCOMPARE(fields->ClusterSize()->text(), QStringLiteral("20"));
            QCOMPARE(fields->IntraClusterCorrelation()->text(), QStringLiteral("0.05"));
            QCOMPARE(fields->Nonresponse()->text(), QStringLiteral("0.15"));
        });
        QVERIFY2(bar->Summary()->text().endsWith(adjusted), qPrintable(bar->Summary()->text()));

        // Unchecked, the group has no adjustment any more.
        Adjust(bar, [](app::AdjustmentFields* fields) { fields->setChecked(false); });
        QVERIFY(!bar->Adjustment().has_value());
        QVERIFY(!bar->Summary()->text().contains(QStringLiteral("ajusté")));
    }

    void theReportShowsWhatWasEnteredAndTheAdjustedCounts()
    {
        ShownSheet s;
        app::LastCalculationBar* bar = s.sheet->LastBar();
        ComputePrevalence(s);
        Adjust(bar, FillClusters);
        const QString text = ReportText(bar);
        // The table: the clusters and their correlation, the non-response,
        // the adjusted count and the clusters.
        for (const char* expected : {"Taille des grappes : 20", "Corrélation intra-classe : 0.05",
                                     "Effet de plan : 1.95", "Non-réponse attendue : 0.15", "n ajusté = 704",
                                     "Grappes pour n = 36"}) {
            // The message gives the missing label and the whole report, so a failure shows what
            // the report held.
            QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(expected + QStringLiteral("\n") + text));
        }
        // The prose.
        QVERIFY2(text.contains(QStringLiteral("grappes de 20 sujets, corrélation intra-classe de 0,05")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Avec des grappes de 20 sujets, il faut 36 grappes.")), qPrintable(text));
    }

    // n0 387, N 500, deff 2.9, 50 % non-response: 692 to invite, more than
    // the population (R: x <- 387*2.9; ceiling(x/(x/500+1)/0.5)).
    void aCountAboveThePopulationIsToldBesideTheFigures()
    {
        // Traced: 387 × 2.9 = 1122.3; 1122.3 / (1122.3/500 + 1) ≈ 345.9; divided by 0.5 ≈ 691.8,
        // rounded up to 692, above N = 500.
        ShownSheet s;
        app::LastCalculationBar* bar = s.sheet->LastBar();
        QWidget* form = s.Open(1);
        Type(form, 1517, "500");
        Type(form, 1070, "0.5");
        Type(form, 1071, "0.05");
        QTest::mouseClick(ControlOf<QPushButton>(form, 1764), Qt::LeftButton);
        Adjust(bar, [](app::AdjustmentFields* fields) {
            fields->DesignEffect()->setText("2.9");
            fields->Nonresponse()->setText("0.5");
            // The warning is checked in the open dialog, before Enter applies it; the summary and
            // the report repeat it afterwards.
            QVERIFY2(fields->Text()->text().contains(
                         QStringLiteral("attention : n = 692 dépasse la taille de la population (500)")),
                     qPrintable(fields->Text()->text()));
        });
        // The summary joins the adjusted count and the warning with a middle dot.
        QVERIFY2(bar->Summary()->text().endsWith(
                     QStringLiteral("ajusté : n = 692 · attention : n = 692 dépasse la taille de la population (500)")),
                 qPrintable(bar->Summary()->text()));
        QVERIFY(ReportText(bar).contains(QStringLiteral("L'effectif ajusté (n) dépasse la taille de la population (500).")));
    }

    void aRefusedValueCannotBeApplied()
    {
        ShownSheet s;
        app::LastCalculationBar* bar = s.sheet->LastBar();
        ComputePrevalence(s);
        // okEnabled starts true, so that if the dialog never opens, the check below fails instead
        // of passing.
        bool okEnabled = true;
        QString said;
        guitest::WhenModal([](QWidget* w) { return qobject_cast<app::AdjustmentDialog*>(w) != nullptr; },
                           [&](QWidget* w) {
                               auto* dialog = qobject_cast<app::AdjustmentDialog*>(w);
                               // 150 is above the limit of 100 that the refusal names, so OK is
                               // disabled and the text says why.
                               dialog->Fields()->DesignEffect()->setText("150");
                               okEnabled = dialog->Buttons()->button(QDialogButtonBox::Ok)->isEnabled();
                               said = dialog->Fields()->Text()->text();
                               // Escape cancels, so the refused value must leave the group
                               // unadjusted.
                               QTest::keyClick(w, Qt::Key_Escape);
                           });
        bar->AdjustmentButton()->click();
        QVERIFY(!okEnabled);
        QCOMPARE(said, QStringLiteral("Ajustement refusé : l'effet de plan doit valoir au plus 100"));
        QVERIFY(!bar->Adjustment().has_value());
    }

    // The adjustment's own dialog: every mnemonic once, in every language.
    void theAdjustmentDialogsMnemonicsAreUnique()
    {
        // Each pass sets the language first and builds a fresh sheet and dialog under it.
        for (const std::int32_t language : {ui::French, ui::Spanish, ui::English}) {
            QVERIFY(app::SetProgramLanguage(language));
            ShownSheet s;
            ComputePrevalence(s);
            // The dialog is built directly and shown without exec(), so its children can be read
            // without a modal watcher.
            app::AdjustmentDialog dialog(*s.sheet->LastBar()->Last(), std::nullopt, nullptr);
            dialog.show();
            QMap<QString, QStringList> used;
            for (QWidget* w : dialog.findChildren<QWidget*>()) {
                QString text;
                if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                    text = button->text();
                } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
                    text = box->title();
                } else if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && label->buddy() != nullptr) {
                    text = label->text();
                }
                // mnemonic() gives Alt plus the letter after & in the text, and an empty sequence
                // when there is none.
                const QKeySequence key = QKeySequence::mnemonic(text);
                // Hidden widgets are left out, since only shown controls can answer a shortcut.
                if (w->isVisible() && !key.isEmpty()) {
                    used[key.toString()] << text;
                }
            }
            // At least six keys are required, so the test cannot pass by finding no mnemonics at
            // all.
            QVERIFY2(used.size() >= 6, qPrintable(QStringList(used.keys()).join(' ')));
            for (auto it = used.cbegin(); it != used.cend(); ++it) {
                // A key used by two texts lists both in the failure message.
                QVERIFY2(it->size() == 1, qPrintable(it->join(QStringLiteral(" | "))));
            }
        }
        // French is restored for the tests that follow, whose expected texts are French.
        QVERIFY(app::SetProgramLanguage(ui::French));
    }

    // Choosing the radio button already chosen changes nothing; each pair is
    // exclusive on its own.
    void eachRadioPairIsExclusiveOnItsOwn()
    {
        ShownSheet s;
        ComputePrevalence(s);
        app::ScenarioDialog dialog(*s.sheet->LastBar()->Last(), std::nullopt);
        dialog.SetVaried("precision1");
        // Recompute fills the model, whose row count is compared again after the second click.
        dialog.Recompute();
        QVERIFY(dialog.RangeChoice()->isChecked());
        const int rows = dialog.Model()->rowCount();
        QVERIFY(rows > 1);
        // There are two button groups: range with list, and design effect with cluster.
        QVERIFY(dialog.RangeChoice()->group() != nullptr);
        QVERIFY(dialog.RangeChoice()->group() != dialog.DesignEffectChoice()->group());
        QCOMPARE(dialog.RangeChoice()->group(), dialog.ListChoice()->group());
        QCOMPARE(dialog.DesignEffectChoice()->group(), dialog.ClusterChoice()->group());

        // Clicking the already checked range choice must keep it checked and leave the table's
        // rows as they were.
        dialog.RangeChoice()->click();
        dialog.Recompute();
        QVERIFY(dialog.RangeChoice()->isChecked());
        QCOMPARE(dialog.Model()->rowCount(), rows);

        // The adjustment box is checked before its cluster choice is clicked; switching that pair
        // does not touch the range choice.
        dialog.AdjustmentBox()->setChecked(true);
        dialog.ClusterChoice()->click();
        QVERIFY(dialog.RangeChoice()->isChecked());
        QVERIFY(dialog.ClusterChoice()->isChecked());
        QVERIFY(!dialog.DesignEffectChoice()->isChecked());
        dialog.ClusterChoice()->click();
        QVERIFY(dialog.ClusterChoice()->isChecked());
        // Switching the range pair to a list leaves the other pair's cluster choice checked.
        dialog.ListChoice()->click();
        QVERIFY(dialog.ListChoice()->isChecked());
        QVERIFY(!dialog.RangeChoice()->isChecked());
        QVERIFY(dialog.ClusterChoice()->isChecked());
    }

    void noScenariosForTheChiSquare()
    {
        ShownSheet s;
        app::LastCalculationBar* bar = s.sheet->LastBar();
        QWidget* form = s.Open(6);
        QTest::mouseClick(ControlOf<QPushButton>(form, 1764), Qt::LeftButton);
        // Page 6 is the chi-square: once it is the last calculation, the scenarios button is
        // hidden and disabled.
        QCOMPARE(bar->Last()->calculation.page, std::string("6"));
        QVERIFY(!bar->ScenariosButton()->isVisible());
        QVERIFY(!bar->ScenariosButton()->isEnabled());
        QVERIFY(!bar->AdjustmentButton()->isEnabled()); // nothing to adjust
        // Computing page 1 again brings the scenarios button back, so the hiding follows the last
        // calculation.
        ComputePrevalence(s);
        QVERIFY(bar->ScenariosButton()->isVisible());
        QVERIFY(bar->ScenariosButton()->isEnabled());
    }

    // The odds ratio's default range stays on its side of 1.
    void anEffectsDefaultRangeDoesNotCrossNoEffect()
    {
        ShownSheet s;
        app::LastCalculationBar* bar = s.sheet->LastBar();
        // This covers both groups of page 3: 1764 with field 1071 and oddsRatio1, and 1765 with
        // field 1079 and oddsRatio2.
        for (int button : {1764, 1765}) {
            QWidget* form = s.Open(3);
            // The controls' exposure: the cases' follows from the odds ratio 2.
            Type(form, button == 1764 ? 1071 : 1079, "0.2");
            QTest::mouseClick(ControlOf<QPushButton>(form, button), Qt::LeftButton);
            QVERIFY(bar->Last().has_value());
            app::ScenarioDialog dialog(*bar->Last(), std::nullopt);
            const std::string field = button == 1764 ? "oddsRatio1" : "oddsRatio2";
            dialog.SetVaried(field);
            // This reads the computed odds ratio from the outcome's text with stod; it is above 1
            // per the comment on the typed exposure.
            const double value = std::stod(*bar->Last()->outcome.Field(field));
            QVERIFY(value > 1);
            QVERIFY(dialog.RangeChoice()->isChecked());
            // From lies strictly between 1 and the value and To lies above it, so the range
            // brackets the value without reaching 1.
            QVERIFY2(dialog.From()->text().toDouble() > 1, qPrintable(dialog.From()->text()));
            QVERIFY(dialog.From()->text().toDouble() < value);
            QVERIFY(dialog.To()->text().toDouble() > value);
        }
    }
};

// The generated main builds the QApplication, then pins the C locale and 96 dpi, and runs each
// private slot as a test.
DORNAVO_GUI_TEST_MAIN(AdjustmentTest)
#include "test_gui_adjustment.moc"
