// The calculator sheet and its closing, with the real widgets.
#include <clocale>
#include <memory>

#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include "GuiTestSupport.h"
#include "SheetFixture.h"
#include "app/CalculatorSheet.h"
#include "app/Dialogs.h"
#include "app/RunCalculatorSheet.h"
#include "pages/CPageStatSondage07.h"
#include "pages/PageRegistry.h"
#include "ui/qt/QtPageView.h"

using namespace dornavo;
using guitest::ControlOf;
using guitest::ShownSheet;
using guitest::Type;

class SheetTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithExitAndTheTabsInOrder()
    {
        // ShownSheet builds and shows a sheet with every registered page.
        ShownSheet s;
        // The title starts with a space, and the comparison keeps it.
        QCOMPARE(s.sheet->windowTitle(),
                 QStringLiteral(" Dornavo! Calcul de tailles d'échantillon pour les enquêtes en épidémiologie"));
        QCOMPARE(s.sheet->ConfirmButton()->text(), QStringLiteral("Exit"));
        QCOMPARE(s.sheet->Tabs()->currentIndex(), 0);
        const auto& pages = pages::CalculatorPages();
        // One tab for each entry of the page registry.
        QCOMPARE(s.sheet->Tabs()->count(), static_cast<int>(pages.size()));
        for (int i = 0; i < s.sheet->Tabs()->count(); ++i) {
            // Ampersands mark mnemonics in the tab text; with them removed, each tab must match
            // the caption of the page at the same place in the fixture's order.
            QCOMPARE(s.sheet->Tabs()->tabText(i).remove(QLatin1Char('&')),
                     QString::fromStdString(s.order[static_cast<std::size_t>(i)]->Caption()));
        }
        // The tab index of the page numbered 7, or a negative value when it is absent.
        const int intervals = s.IndexOfPage(7);
        QVERIFY(intervals >= 0);
        QCOMPARE(s.sheet->Tabs()->tabText(intervals), QStringLiteral("Intervalles de confiance"));
    }

    void intervalsPageComputesFromTypedText()
    {
        ShownSheet s;
        const int index = s.IndexOfPage(7);
        s.sheet->Tabs()->setCurrentIndex(index);
        QWidget* form = s.Form(index);

        // The radio button 1020 enables the three edits 1071, 1075 and 1078, one per group.
        QTest::mouseClick(ControlOf<QRadioButton>(form, 1020), Qt::LeftButton);
        for (int id : {1071, 1075, 1078}) {
            QVERIFY(ControlOf<QLineEdit>(form, id)->isEnabled());
        }
        Type(form, 1070, "2");
        Type(form, 1071, "5");
        Type(form, 1517, "133");
        QTest::mouseClick(ControlOf<QPushButton>(form, 1764), Qt::LeftButton);
        // The result reads value ± half-width : [low - high], with six decimals in this mode: 2 ±
        // 0.49 gives 1.51 and 2.49.
        QCOMPARE(ControlOf<QLineEdit>(form, 1073)->text(),
                 QStringLiteral("2.000000 ± 0.490000 : [1.510000 - 2.490000]"));

        // The radio button 1021 disables the same three edits again.
        QTest::mouseClick(ControlOf<QRadioButton>(form, 1021), Qt::LeftButton);
        for (int id : {1071, 1075, 1078}) {
            QVERIFY(!ControlOf<QLineEdit>(form, id)->isEnabled());
        }
        auto* risk = ControlOf<QComboBox>(form, 2002);
        QCOMPARE(risk->currentText(), QStringLiteral("0.05"));
        Type(form, 1070, "0.5");
        Type(form, 1517, "0");
        risk->setCurrentIndex(-1); // no selection: 1.96
        QTest::mouseClick(ControlOf<QPushButton>(form, 1764), Qt::LeftButton);
        // With five decimals in this mode: 0.5 ± 0.098 gives 0.402 and 0.598.
        QCOMPARE(ControlOf<QLineEdit>(form, 1073)->text(), QStringLiteral("0.50000 ± 0.09800 : [0.40200 - 0.59800]"));
    }

    void aParseFailureShowsTheWarningBoxOnce()
    {
        ShownSheet s;
        const int index = s.IndexOfPage(7);
        s.sheet->Tabs()->setCurrentIndex(index);
        QWidget* form = s.Form(index);
        Type(form, 1070, "abc");
        QStringList warnings;
        // The handler records the box's title and text, checks that it is a warning with a single
        // button, and closes it with Ok so that the click on 1764 can return.
        guitest::WhenModal([](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
                           [&warnings](QWidget* w) {
                               auto* box = qobject_cast<QMessageBox*>(w);
                               warnings << box->windowTitle() << box->text();
                               QCOMPARE(box->icon(), QMessageBox::Warning);
                               QCOMPARE(box->buttons().size(), 1);
                               box->button(QMessageBox::Ok)->click();
                           });
        QTest::mouseClick(ControlOf<QPushButton>(form, 1764), Qt::LeftButton);
        // Exactly one title and one text: a single box was shown.
        QCOMPARE(warnings, (QStringList{QStringLiteral("Dornavo!"), QStringLiteral("Veuillez entrer un nombre.")}));
        // The calculation stops: the typed text stays, selected, for the user to mend.
        QCOMPARE(ControlOf<QLineEdit>(form, 1070)->text(), QStringLiteral("abc"));
        QCOMPARE(ControlOf<QLineEdit>(form, 1070)->selectedText(), QStringLiteral("abc"));
    }

    void leavingAPageWithUnreadableTextKeepsIt()
    {
        // Two pages, so that there is a tab to go to.
        pages::CPageStatSondage07 first;
        pages::CPageStatSondage07 second;
        // A sheet over two instances of the same page, so that leaving the first tab makes the
        // sheet read its fields.
        app::CalculatorSheet sheet({&first, &second});
        sheet.show();
        QWidget* form = sheet.View(0)->Form();
        Type(form, 1070, "abc");

        QStringList warnings;
        guitest::AcceptNextWarning(&warnings);
        // The change of tab reads the unreadable text, warns, and the sheet stays on tab 0.
        sheet.Tabs()->setCurrentIndex(1);
        QCOMPARE(warnings, QStringList{QStringLiteral("Veuillez entrer un nombre.")});
        QCOMPARE(sheet.Tabs()->currentIndex(), 0);

        // The confirm button reads too, and the sheet stays open.
        guitest::AcceptNextWarning(&warnings);
        QTest::mouseClick(sheet.ConfirmButton(), Qt::LeftButton);
        // A second warning, this time from the confirm button.
        QCOMPARE(warnings.size(), 2);
        QVERIFY(sheet.isVisible());
        // The dialog was neither accepted nor rejected, so its result stays 0.
        QCOMPARE(sheet.result(), 0);

        Type(form, 1070, "0.25");
        sheet.Tabs()->setCurrentIndex(1);
        QCOMPARE(sheet.Tabs()->currentIndex(), 1);
        // Once the text reads as a number, leaving the tab succeeds and stores the value in the
        // page.
        QCOMPARE(first.m_value, 0.25);
    }

    void everyWayOfClosingLeadsToTheClosingDialogAndStatusZero_data()
    {
        QTest::addColumn<QString>("way");
        // Each row names how the sheet is closed; the handler below picks its branch from it.
        QTest::newRow("Exit") << "exit";
        QTest::newRow("cancel button") << "cancel";
        QTest::newRow("close box") << "close";
        QTest::newRow("Exit with unreadable text, then cancel") << "unreadable";
    }

    void everyWayOfClosingLeadsToTheClosingDialogAndStatusZero()
    {
        QFETCH(QString, way);
        QStringList seen;
        // This handler runs when the sheet is shown as a modal window, and closes it the way the
        // row names.
        guitest::WhenModal([](QWidget* w) { return qobject_cast<app::CalculatorSheet*>(w) != nullptr; },
                           [way, &seen](QWidget* w) {
                               auto* sheet = qobject_cast<app::CalculatorSheet*>(w);
                               seen << QStringLiteral("sheet");
                               if (way == QLatin1String("exit")) {
                                   sheet->ConfirmButton()->click();
                               } else if (way == QLatin1String("cancel")) {
                                   sheet->CancelButton()->click();
                               } else if (way == QLatin1String("close")) {
                                   sheet->close();
                               } else {
                                   // The first line edit of the page shown is given text that
                                   // cannot be read, so that Exit is refused.
                                   QWidget* form = sheet->View(sheet->Tabs()->currentIndex())->Form();
                                   auto* edit = form->findChild<QLineEdit*>();
                                   edit->setText(QStringLiteral("abc"));
                                   guitest::AcceptNextWarning(&seen);
                                   sheet->ConfirmButton()->click();
                                   // Whether the refused Exit left the sheet open is recorded
                                   // before the cancel button closes it.
                                   seen << (sheet->isVisible() ? QStringLiteral("still open") : QStringLiteral("closed"));
                                   sheet->CancelButton()->click();
                               }
                           });
        // Whatever way the sheet is closed, the closing dialog must follow; it is ended by its
        // default Quitter button.
        guitest::WhenModal([](QWidget* w) { return qobject_cast<app::CDialogQuitter*>(w) != nullptr; },
                           [&seen](QWidget* w) {
                               seen << w->windowTitle();
                               auto* quit = w->findChild<QPushButton*>(QStringLiteral("quitButton"));
                               QVERIFY(quit != nullptr);
                               QCOMPARE(quit->text(), QStringLiteral("Quitter"));
                               QVERIFY(quit->isDefault());
                               quit->click();
                           });
        int status = -1;
        // RunCalculatorSheet hands its exit code to the callback; -1 stays only if the callback is
        // never called.
        app::RunCalculatorSheet([&status](int code) { status = code; });
        QCOMPARE(status, 0);
        // The closing dialog's title among the entries proves that it was shown.
        QVERIFY(seen.contains(QStringLiteral("Merci d'avoir utilisé Dornavo!")));
        if (way == QLatin1String("unreadable")) {
            QVERIFY(seen.contains(QStringLiteral("still open")));
        }
    }

    void theClosingDialogsCloseBoxAndEscapeEndAsQuitterDoes()
    {
        // The same run twice: the closing dialog ended by its close box, then by Escape.
        for (const bool escape : {false, true}) {
            guitest::WhenModal([](QWidget* w) { return qobject_cast<app::CalculatorSheet*>(w) != nullptr; },
                               [](QWidget* w) { qobject_cast<app::CalculatorSheet*>(w)->CancelButton()->click(); });
            guitest::WhenModal([](QWidget* w) { return qobject_cast<app::CDialogQuitter*>(w) != nullptr; },
                               [escape](QWidget* w) {
                                   if (escape) {
                                       QTest::keyClick(w, Qt::Key_Escape);
                                   } else {
                                       w->close();
                                   }
                               });
            int status = -1;
            app::RunCalculatorSheet([&status](int code) { status = code; });
            QCOMPARE(status, 0);
        }
    }

    void closingDialogShowsItsTextAndBanner()
    {
        app::CDialogQuitter closing;
        QCOMPARE(closing.windowTitle(), QStringLiteral("Merci d'avoir utilisé Dornavo!"));
        auto* version = closing.findChild<QLabel*>(QStringLiteral("versionLabel"));
        QVERIFY(version != nullptr);
        // The space before the number is a non-breaking one.
        QCOMPARE(version->text(), QStringLiteral("Dornavo! version\u00a02.0"));
        auto* banner = closing.findChild<QLabel*>(QStringLiteral("bannerLabel"));
        QVERIFY(banner != nullptr);
        QCOMPARE(banner->pixmap().size(), QSize(600, 94));
    }

    void aboutDialogIsReachableFromTheSheet()
    {
        ShownSheet s;
        QString title;
        QString text;
        guitest::WhenModal([](QWidget* w) { return qobject_cast<app::CAboutDlg*>(w) != nullptr; },
                           [&title, &text](QWidget* w) {
                               title = w->windowTitle();
                               text = w->findChild<QLabel*>(QStringLiteral("versionLabel"))->text();
                               // Escape ends the about dialog, and the sheet that opened it stays
                               // shown.
                               QTest::keyClick(w, Qt::Key_Escape);
                           });
        QTest::mouseClick(s.sheet->AboutButton(), Qt::LeftButton);
        QCOMPARE(title, QStringLiteral("À propos de Dornavo!"));
        QCOMPARE(text, QStringLiteral("Dornavo! version\u00a02.0 (22 mai 2021)"));
        QVERIFY(s.sheet->isVisible());
    }
};

DORNAVO_GUI_TEST_MAIN(SheetTest)
#include "test_gui_sheet.moc"
