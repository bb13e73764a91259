// The report dialog: its preview, its saving buttons (to files a test
// chooses), "Copier" (rich text and plain text on the clipboard), Escape, and
// the message for a calculation without a result.
#include <clocale>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include "GuiTestSupport.h"
#include "app/ReportDialog.h"
#include "calc/Calculation.h"
#include "report/CalculationReport.h"
#include "ui/core/Language.h"

using namespace dornavo;

namespace {

report::ReportInput ProportionEstimate()
{
    return report::CalculateReportInput(calc::Calculation{
        "1", 1, {{"proportion1", "0.3"}, {"precision1", "0.05"}, {"populationSize", "10000"}}});
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QPushButton* Button(QWidget* dialog, const char* name)
{
    return dialog->findChild<QPushButton*>(QString::fromLatin1(name));
}

// Whether the words of `part` run on in `text`, whatever the blanks between
// them.
bool HasWords(QString text, QString part)
{
    return text.simplified().contains(part.simplified());
}

} // namespace

class ReportDialogTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { ui::CurrentLanguage = ui::French; }

    void showsTheReportInTheLanguageOfTheMessages()
    {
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
            {"printButton", "Imprimer…"},
            {"savePdfButton", "Enregistrer en PDF…"},
            {"saveHtmlButton", "Enregistrer en HTML…"},
            {"copyButton", "Copier"},
            {"closeButton", "Fermer"},
        };
        for (const auto& [name, text] : buttons) {
            QPushButton* button = Button(&dialog, name);
            QVERIFY2(button != nullptr, name);
            QCOMPARE(button->text(), QString::fromUtf8(text));
        }
    }

    void savesThePdfAndTheHtmlToTheChosenFiles()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        ui::CurrentLanguage = ui::English;
        app::ReportDialog dialog(ProportionEstimate());
        QStringList proposed;
        QString answer;
        dialog.SetFileChooser([&](QWidget* parent, const QString&, const QString& name, const QString&) {
            QTEST_ASSERT(parent == &dialog);
            proposed.append(name);
            return answer;
        });

        // A name without an extension gets the format's.
        answer = folder.filePath(QStringLiteral("estimate"));
        QTest::mouseClick(Button(&dialog, "savePdfButton"), Qt::LeftButton);
        const QByteArray pdf = ReadAll(folder.filePath(QStringLiteral("estimate.pdf")));
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdf.size() > 1000);

        answer = folder.filePath(QStringLiteral("estimate.htm"));
        QTest::mouseClick(Button(&dialog, "saveHtmlButton"), Qt::LeftButton);
        // The saved page lays its formulas out with CSS for a browser; the
        // preview, the PDF and the clipboard write them on one line, which
        // Qt's rich text can draw.
        const QByteArray saved = ReadAll(answer);
        QVERIFY(saved.startsWith("<!DOCTYPE html>"));
        QVERIFY(saved.contains("<span class=\"frac\">"));
        QVERIFY(!dialog.Html().contains(QStringLiteral("class=\"frac\"")));
        QVERIFY(dialog.Html().contains(QStringLiteral("(1 − <var>p</var>))/<var>d</var><sup>2</sup>")));
        QCOMPARE(proposed, (QStringList{QStringLiteral("dornavo-p1g1.pdf"), QStringLiteral("dornavo-p1g1.html")}));

        // Cancelling the choice writes nothing.
        answer.clear();
        QVERIFY(!dialog.SavePdf());
        QVERIFY(!dialog.SaveHtml());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 2);
    }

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

    void copyPutsRichTextAndPlainTextOnTheClipboard()
    {
        QGuiApplication::clipboard()->clear();
        app::ReportDialog dialog(ProportionEstimate());
        QTest::mouseClick(Button(&dialog, "copyButton"), Qt::LeftButton);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data != nullptr);
        QVERIFY(data->hasHtml());
        QVERIFY(data->hasText());
        QCOMPARE(data->html(), dialog.Html());
        QCOMPARE(data->text(), dialog.PlainText());
        QVERIFY(data->text().startsWith(QStringLiteral("Rapport de calcul")));
    }

    void escapeAndFermerCloseIt()
    {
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
        const report::ReportInput stopped =
            report::CalculateReportInput(calc::Calculation{"1", 1, {{"proportion1", "1.5"}}});
        QStringList warnings;
        guitest::AcceptNextWarning(&warnings);
        app::ShowReportDialog(nullptr, stopped);
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings.front().contains(QStringLiteral("pas de résultat")));
    }
};

DORNAVO_GUI_TEST_MAIN(ReportDialogTest)
#include "test_gui_report.moc"
