// The report dialog: its preview, its saving buttons (to files a test
// chooses), "Copier" (rich text and plain text on the clipboard), Escape, and
// the message for a calculation without a result.
#include <clocale>
#include <csignal>

#include <sys/resource.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QLabel>
#include <QTextBrowser>
#include <QtTest>

#include "GuiTestSupport.h"
#include "app/FileSaving.h"
#include "app/ReportDialog.h"
#include "app/Translations.h"
#include "calc/Calculation.h"
#include "report/CalculationReport.h"
#include "ui/core/Language.h"

using namespace dornavo;
using guitest::FileSizeLimit;
using guitest::ReadAll;
using guitest::WriteAll;

namespace {

// One proportion estimate shared by most tests: page "1", group 1, with a proportion, a precision
// and a population size.
report::ReportInput ProportionEstimate()
{
    return report::CalculateReportInput(calc::Calculation{
        "1", 1, {{"proportion1", "0.3"}, {"precision1", "0.05"}, {"populationSize", "10000"}}});
}

// Looks the button up by object name; returns null when the dialog has none.
QPushButton* Button(QWidget* dialog, const char* name)
{
    return dialog->findChild<QPushButton*>(QString::fromLatin1(name));
}

// Whether the words of `part` run on in `text`, whatever the blanks between
// them.
bool HasWords(QString text, QString part)
{
    // simplified trims and turns every run of blanks into a single space, so "a\n  b" matches "a
    // b".
    return text.simplified().contains(part.simplified());
}

// The letter after "&" in a button's text, lower case; empty without one.
QString Mnemonic(const QString& text)
{
    // A doubled "&&" is a literal ampersand and is skipped; "Enregistrer en &PDF…" gives "p", and
    // a final lone "&" gives nothing because the loop needs a following character.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] == QLatin1Char('&')) {
                ++i;
                continue;
            }
            return text.mid(i + 1, 1).toLower();
        }
    }
    return QString();
}

} // namespace

class ReportDialogTest : public QObject {
    Q_OBJECT
private slots:
    // Qt's test mode makes QStandardPaths point at test locations, so saved settings such as the
    // last folder do not touch the user's.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Runs after every test; the tests that switch language rely on French being restored, such as
    // the French window title checked below.
    void cleanup() { ui::CurrentLanguage = ui::French; }

    void showsTheReportInTheLanguageOfTheMessages()
    {
        // For each language, the preview must contain the methods paragraph built in that
        // language, whatever its line breaks, and the size 315.
        for (const int language : {int(ui::French), int(ui::Spanish), int(ui::English)}) {
            ui::CurrentLanguage = language;
            const report::ReportInput input = ProportionEstimate();
            app::ReportDialog dialog(input);
            const auto reportLanguage = report::LanguageOfMessages(language);
            const QString paragraph = QString::fromStdString(report::MethodsParagraph(input, reportLanguage));
            auto* preview = dialog.findChild<QTextBrowser*>(QStringLiteral("reportPreview"));
            QVERIFY(preview != nullptr);
            QVERIFY2(HasWords(preview->toPlainText(), paragraph), qPrintable(preview->toPlainText()));
            QVERIFY(preview->toPlainText().contains(QStringLiteral("315")));
        }
        // English must also set the html language attribute and the plain text heading.
        ui::CurrentLanguage = ui::English;
        app::ReportDialog dialog(ProportionEstimate());
        QVERIFY(dialog.Html().contains(QStringLiteral("<html lang=\"en\">")));
        QVERIFY(dialog.PlainText().startsWith(QStringLiteral("Calculation report")));
    }

    void theButtonsSayWhatTheyDo()
    {
        app::ReportDialog dialog(ProportionEstimate());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Rapport de calcul"));
        const std::pair<const char*, const char*> buttons[] = {
            {"printButton", "&Imprimer…"},
            {"savePdfButton", "Enregistrer en &PDF…"},
            {"saveHtmlButton", "Enregistrer en &HTML…"},
            {"copyButton", "&Copier"},
            {"closeButton", "&Fermer"},
        };
        for (const auto& [name, text] : buttons) {
            QPushButton* button = Button(&dialog, name);
            QVERIFY2(button != nullptr, name);
            QCOMPARE(button->text(), QString::fromUtf8(text));
        }
    }

    // Every push button must show a mnemonic letter not used by another, and there must be exactly
    // five buttons in each language.
    void everyButtonHasItsOwnMnemonicInEachLanguage()
    {
        for (const int language : {int(ui::French), int(ui::Spanish), int(ui::English)}) {
            app::SetProgramLanguage(language);
            app::ReportDialog dialog(ProportionEstimate());
            QStringList letters;
            for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
                const QString letter = Mnemonic(button->text());
                QVERIFY2(!letter.isEmpty(), qPrintable(button->text()));
                QVERIFY2(!letters.contains(letter), qPrintable(button->text()));
                letters << letter;
            }
            QCOMPARE(letters.size(), 5);
        }
        // Restores the program language, which cleanup alone does not reset.
        app::SetProgramLanguage(ui::French);
    }

    void enterPressesTheFocusedButton()
    {
        app::ReportDialog dialog(ProportionEstimate());
        int asked = 0;
        // Returning an empty name stands for a cancelled choice, so the save buttons write nothing
        // here.
        dialog.SetFileChooser([&](QWidget*, const QString&, const QString&, const QString&) {
            ++asked;
            return QString(); // cancelled
        });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (const char* name : {"savePdfButton", "saveHtmlButton"}) {
            Button(&dialog, name)->setFocus();
            // The key goes to the focused widget, so Return acts on the button that holds the
            // focus.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY2(dialog.isVisible(), name);
        }
        // Each save button asked once and left the dialog open; only the close button hides it.
        QCOMPARE(asked, 2);
        Button(&dialog, "closeButton")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
    }

    void savesThePdfAndTheHtmlToTheChosenFiles()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        ui::CurrentLanguage = ui::English;
        app::ReportDialog dialog(ProportionEstimate());
        QStringList proposed;
        QString answer;
        // Records each proposed name and returns whatever answer currently holds; the chooser must
        // be given the dialog as its parent.
        dialog.SetFileChooser([&](QWidget* parent, const QString&, const QString& name, const QString&) {
            QTEST_ASSERT(parent == &dialog);
            proposed.append(name);
            return answer;
        });

        // A name without an extension gets the format's.
        answer = folder.filePath(QStringLiteral("estimate"));
        // "estimate" has no extension, so the PDF lands in "estimate.pdf".
        QTest::mouseClick(Button(&dialog, "savePdfButton"), Qt::LeftButton);
        const QByteArray pdf = ReadAll(folder.filePath(QStringLiteral("estimate.pdf")));
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdf.size() > 1000);

        // A name that already has an extension, even ".htm" for HTML, is kept as typed.
        answer = folder.filePath(QStringLiteral("estimate.htm"));
        QTest::mouseClick(Button(&dialog, "saveHtmlButton"), Qt::LeftButton);
        // The saved page lays its formulas out with CSS for a browser; the
        // preview, the PDF and the clipboard write them on one line, which
        // Qt's rich text can draw.
        const QByteArray saved = ReadAll(answer);
        QVERIFY(saved.startsWith("<!DOCTYPE html>"));
        QVERIFY(saved.contains("<span class=\"frac\">"));
        // The preview markup must have no fraction spans; it writes the formula on one line
        // instead.
        QVERIFY(!dialog.Html().contains(QStringLiteral("class=\"frac\"")));
        QVERIFY(dialog.Html().contains(QStringLiteral("(1 − <var>p</var>))/<var>d</var><sup>2</sup>")));
        // Suggested names of the interface's language, in the folder used last.
        QCOMPARE(proposed.size(), 2);
        // The first proposal is checked by file name only, because its folder is whatever was used
        // before; the second must be in the folder of the first save.
        QCOMPARE(QFileInfo(proposed[0]).fileName(), QStringLiteral("rapport-page1-groupe1.pdf"));
        QCOMPARE(proposed[1], folder.filePath(QStringLiteral("rapport-page1-groupe1.html")));
        QCOMPARE(app::FileSaving::LastFolder(), folder.path());
        // The dialog says where the file went.
        auto* status = dialog.findChild<QLabel*>(QStringLiteral("reportStatus"));
        QVERIFY(status != nullptr);
        QVERIFY2(status->text().contains(answer), qPrintable(status->text()));
        QVERIFY(status->text().startsWith(QStringLiteral("Enregistré dans ")));

        // Cancelling the choice writes nothing.
        answer.clear();
        // Both calls return false when the choice is cancelled, and the folder still holds only
        // the two files saved above.
        QVERIFY(!dialog.SavePdf());
        QVERIFY(!dialog.SaveHtml());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 2);
    }

    // The file goes into a folder that does not exist, so each save fails with one warning, and
    // the HTML warning names the path.
    void aFileThatCannotBeWrittenIsSaidSo()
    {
        QTemporaryDir folder;
        app::ReportDialog dialog(ProportionEstimate());
        const QString path = folder.filePath(QStringLiteral("no-such-folder/report.html"));
        dialog.SetFileChooser([&](QWidget*, const QString&, const QString&, const QString&) { return path; });
        QStringList warnings;
        guitest::AcceptNextWarning(&warnings);
        QVERIFY(!dialog.SaveHtml());
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings.front().contains(path));
        guitest::AcceptNextWarning(&warnings);
        QVERIFY(!dialog.SavePdf());
        QCOMPARE(warnings.size(), 2);
    }

    // The typed name gets the suffix only when it has no extension; a dot in a folder name such as
    // "x.d" does not count, and an empty name stays empty.
    void aNameWithoutExtensionAsksBeforeReplacing()
    {
        const struct {
            const char* typed;
            const char* suffix;
            const char* completed;
        } names[] = {
            {"/tmp/x/report", "pdf", "/tmp/x/report.pdf"},
            {"/tmp/x/report.htm", "html", "/tmp/x/report.htm"},
            {"/tmp/x.d/report", "csv", "/tmp/x.d/report.csv"},
            {"", "pdf", ""},
        };
        for (const auto& name : names) {
            QCOMPARE(app::FileSaving::CompletedName(QString::fromUtf8(name.typed), QString::fromUtf8(name.suffix)),
                     QString::fromUtf8(name.completed));
        }

        QTemporaryDir folder;
        const QString existing = folder.filePath(QStringLiteral("existing.pdf"));
        QVERIFY(WriteAll(existing, "old"));
        // The second argument is the completed name: the same name needs no question, a name
        // completed onto an existing file needs one, and a new file needs none.
        QVERIFY(!app::FileSaving::MustConfirmReplacing(existing, existing)); // the chooser asked already
        QVERIFY(app::FileSaving::MustConfirmReplacing(folder.filePath(QStringLiteral("existing")), existing));
        QVERIFY(!app::FileSaving::MustConfirmReplacing(folder.filePath(QStringLiteral("new")),
                                                       folder.filePath(QStringLiteral("new.pdf"))));

        app::ReportDialog dialog(ProportionEstimate());
        dialog.SetFileChooser(
            [&](QWidget*, const QString&, const QString&, const QString&) { return folder.filePath(QStringLiteral("existing")); });
        // No comes first so the file still holds "old" when checked; Yes then replaces it with a
        // PDF, and only then does SavePdf return true.
        for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
            QString question;
            guitest::WhenModal([](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
                               [&](QWidget* w) {
                                   auto* box = static_cast<QMessageBox*>(w);
                                   question = box->text();
                                   box->button(answer)->click();
                               });
            QCOMPARE(dialog.SavePdf(), answer == QMessageBox::Yes);
            QVERIFY2(question.contains(existing), qPrintable(question));
            QCOMPARE(ReadAll(existing).startsWith("%PDF-"), answer == QMessageBox::Yes);
        }
    }

    void aFailedWriteLeavesTheOldFileAndSaysWhy()
    {
        QTemporaryDir folder;
        app::ReportDialog dialog(ProportionEstimate());
        QString path;
        dialog.SetFileChooser([&](QWidget*, const QString&, const QString&, const QString&) { return path; });
        for (const char* name : {"report.html", "report.pdf"}) {
            path = folder.filePath(QString::fromLatin1(name));
            QVERIFY(WriteAll(path, "the old report"));
            QStringList warnings;
            guitest::AcceptNextWarning(&warnings);
            {
                const FileSizeLimit full(200);
                // "report.html"[7] is 'h' and "report.pdf"[7] is 'p', so each name picks its own
                // save call; the block limits the file size to the two saves.
                QVERIFY2(name[7] == 'h' ? !dialog.SaveHtml() : !dialog.SavePdf(), name);
            }
            QCOMPARE(warnings.size(), 1);
            QVERIFY2(warnings.front().contains(path), qPrintable(warnings.front()));
            QVERIFY2(warnings.front().contains(QStringLiteral("disque plein")), qPrintable(warnings.front()));
            QVERIFY2(warnings.front().contains(QStringLiteral("resté tel quel")), qPrintable(warnings.front()));
            QCOMPARE(ReadAll(path), QByteArray("the old report"));
        }
        // Nothing half-written is left beside them.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    void copyPutsRichTextAndPlainTextOnTheClipboard()
    {
        // Clearing first ensures the checked data come from this copy.
        QGuiApplication::clipboard()->clear();
        app::ReportDialog dialog(ProportionEstimate());
        QTest::mouseClick(Button(&dialog, "copyButton"), Qt::LeftButton);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data != nullptr);
        QVERIFY(data->hasHtml());
        QVERIFY(data->hasText());
        // The clipboard carries exactly the dialog's rich text and plain text.
        QCOMPARE(data->html(), dialog.Html());
        QCOMPARE(data->text(), dialog.PlainText());
        QVERIFY(data->text().startsWith(QStringLiteral("Rapport de calcul")));
    }

    void escapeAndFermerCloseIt()
    {
        // Escape and the close button must both hide the dialog with the result Rejected.
        for (const bool escape : {true, false}) {
            app::ReportDialog dialog(ProportionEstimate());
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            if (escape) {
                QTest::keyClick(&dialog, Qt::Key_Escape);
            } else {
                QTest::mouseClick(Button(&dialog, "closeButton"), Qt::LeftButton);
            }
            QVERIFY(!dialog.isVisible());
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
        }
    }

    void aCalculationWithoutResultGetsAMessage()
    {
        // A proportion of 1.5 stops the calculation, so the report input has no result.
        const report::ReportInput stopped =
            report::CalculateReportInput(calc::Calculation{"1", 1, {{"proportion1", "1.5"}}});
        QStringList warnings;
        guitest::AcceptNextWarning(&warnings);
        // With no result, only a warning saying there is none appears, and a null parent is
        // accepted.
        app::ShowReportDialog(nullptr, stopped);
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings.front().contains(QStringLiteral("pas de résultat")));
    }
};

DORNAVO_GUI_TEST_MAIN(ReportDialogTest)
#include "test_gui_report.moc"
