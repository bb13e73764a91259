#pragma once
#include <functional>

#include <QDialog>
#include <QString>

#include "report/Report.h"

class QLabel;
class QTextBrowser;

namespace dornavo::app {

// The report of one calculation, ready to take away: a preview, "Imprimer…",
// "Enregistrer en PDF…", "Enregistrer en HTML…", "Copier" (rich text and
// plain text) and "Fermer" (Escape too); Enter presses the focused button. The report is written in the
// language of the messages.
class ReportDialog : public QDialog {
    Q_OBJECT
public:
    // Asks for the file to save to: the window's caption, the name proposed
    // and the filter; an empty name when the user cancels. A file dialog by
    // default (an empty chooser); tests put their own.
    using FileChooser = std::function<QString(QWidget* parent, const QString& caption, const QString& proposed,
                                              const QString& filter)>;

    // Throws report::ReportError for a calculation that has no report (see
    // ShowReportDialog).
    explicit ReportDialog(const report::ReportInput& input, QWidget* parent = nullptr);

    void SetFileChooser(FileChooser chooser);

    // The report as the preview shows it, and as plain text.
    const QString& Html() const { return m_html; }
    const QString& PlainText() const { return m_text; }

    // What the buttons do; each returns whether it was done (false when the
    // user cancelled or the file could not be written, which is then said).
    // A file is written whole or not at all, and the dialog's status says
    // where it went.
    bool Print();
    bool SavePdf();
    bool SaveHtml();
    void Copy();

private:
    QString ChooseFile(const QString& caption, const QString& extension, const QString& filter);
    void ShowFailure(const QString& text);
    void ShowSaved(const QString& path);

    report::ReportContent m_content;
    QString m_html;
    QString m_text;
    QString m_baseName;
    QTextBrowser* m_preview = nullptr;
    QLabel* m_status = nullptr; // where a file went, or why it did not
    FileChooser m_chooseFile;
};

// Shows the report dialog of a calculation, modal to `parent`; a calculation
// without a result (a check stopped it) gets a message saying so instead.
void ShowReportDialog(QWidget* parent, const report::ReportInput& input);

} // namespace dornavo::app
