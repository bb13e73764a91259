/*
 * Builds a dialog that composes one calculation's report once, in the current message language,
 * and keeps it as rich-text HTML and as plain text. The constructor fills every member before any
 * button can act, so Print, SavePdf, SaveHtml and Copy only read m_content, m_html and m_text.
 * Both save paths go through ChooseFile, which proposes m_baseName with the format's extension,
 * then through FileSaving's write routines. Their outcome lands in the status label through
 * ShowSaved or ShowFailure. ShowReportDialog wraps construction so that a ReportError thrown by
 * the constructor becomes a warning box instead of a dialog.
 */
#include "app/ReportDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QScreen>
#include <QVBoxLayout>

#include "app/FileSaving.h"
#include "report/CalculationReport.h"
#include "report/ReportPdf.h"
#include "ui/core/Language.h"

namespace dornavo::app {

namespace {

// Converts with the explicit byte count, so an embedded NUL byte does not end the text early.
QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

ReportDialog::ReportDialog(const report::ReportInput& input, QWidget* parent)
    : QDialog(parent)
{
    report::ReportOptions options;
    // The language is read once, at construction, from the interface's message language.
    options.language = report::LanguageOfMessages(ui::CurrentLanguage);
    m_content = report::ComposeReport(input, options);
    // The rich-text rendering feeds the preview, printing, the PDF and the HTML flavour of Copy.
    // The plain-text rendering feeds only Copy's text flavour and PlainText().
    m_html = FromUtf8(report::RenderReport(m_content, report::ReportFormat::RichText));
    m_text = FromUtf8(report::RenderReport(m_content, report::ReportFormat::Text));
    // ChooseFile appends the extension to this name. With page 3 and group 2, for example, SavePdf
    // proposes rapport-page3-groupe2.pdf (before translation).
    m_baseName = tr("rapport-page%1-groupe%2").arg(m_content.page).arg(m_content.group);

    setObjectName(QStringLiteral("reportDialog"));
    setWindowTitle(tr("Rapport de calcul"));
    setWindowIcon(QIcon(QStringLiteral(":/resources/dornavo.png")));

    m_preview = new QTextBrowser(this);
    m_preview->setObjectName(QStringLiteral("reportPreview"));
    // Links in the report open outside the dialog rather than replacing the preview's content.
    m_preview->setOpenExternalLinks(true);
    m_preview->setHtml(m_html);

    // Every button is auto-default: Enter presses the one that has the
    // focus, and none stands in for the others.
    auto* buttons = new QDialogButtonBox(this);
    const auto add = [&](const QString& text, const char* name, QDialogButtonBox::ButtonRole role) {
        auto* button = buttons->addButton(text, role);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(true);
        button->setDefault(false);
        return button;
    };
    QPushButton* print = add(tr("&Imprimer…"), "printButton", QDialogButtonBox::ActionRole);
    QPushButton* pdf = add(tr("Enregistrer en &PDF…"), "savePdfButton", QDialogButtonBox::ActionRole);
    QPushButton* html = add(tr("Enregistrer en &HTML…"), "saveHtmlButton", QDialogButtonBox::ActionRole);
    QPushButton* copy = add(tr("&Copier"), "copyButton", QDialogButtonBox::ActionRole);
    // Escape reaches QDialog::reject by itself, so Fermer and Escape end the dialog the same way.
    QPushButton* close = add(tr("&Fermer"), "closeButton", QDialogButtonBox::RejectRole);
    connect(print, &QPushButton::clicked, this, [this] { Print(); });
    connect(pdf, &QPushButton::clicked, this, [this] { SavePdf(); });
    connect(html, &QPushButton::clicked, this, [this] { SaveHtml(); });
    connect(copy, &QPushButton::clicked, this, [this] { Copy(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("reportStatus"));
    m_status->setWordWrap(true);
    // A long path wraps or is cut; it never widens the dialog.
    m_status->setSizePolicy(QSizePolicy::Ignored, m_status->sizePolicy().verticalPolicy());
    // With the Ignored policy the label's text no longer sets a width, and a 1-pixel minimum
    // replaces its text-based minimum.
    m_status->setMinimumWidth(1);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* layout = new QVBoxLayout(this);
    // Stretch 1 gives all extra height to the preview, while the status line and buttons keep
    // their natural height.
    layout->addWidget(m_preview, 1);
    layout->addWidget(m_status);
    layout->addWidget(buttons);
    // Within the available area of the screen, down to 1024 x 600.
    QSize size(720, 640);
    // The parent's screen is used when there is a parent, so the bound fits where the dialog
    // opens. Without any screen, 720 x 640 stands.
    if (const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen()) {
        // A 1024 x 600 available area bounds the size to 984 x 520, so the dialog opens at 720 x
        // 520. A large screen keeps 720 x 640.
        size = size.boundedTo(screen->availableGeometry().size() - QSize(40, 80));
    }
    resize(size);
}

void ReportDialog::SetFileChooser(FileChooser chooser)
{
    m_chooseFile = std::move(chooser);
}

QString ReportDialog::ChooseFile(const QString& caption, const QString& extension, const QString& filter)
{
    SaveFileChooser chooser;
    // A chooser that has been set is adapted to FileSaving's signature, ignoring its extra
    // QString* argument. Otherwise an empty SaveFileChooser is passed on.
    if (m_chooseFile) {
        chooser = [this](QWidget* parent, const QString& title, const QString& proposed, const QString& filters,
                         QString*) { return m_chooseFile(parent, title, proposed, filters); };
    }
    // Only one format is offered, and the proposed name is m_baseName, a dot and the extension.
    return FileSaving::Choose(this, caption, m_baseName + QLatin1Char('.') + extension, {SaveFormat{filter, extension}},
                              chooser);
}

void ReportDialog::ShowFailure(const QString& text)
{
    // The reason stays on the status line and also appears in a warning box that the user must
    // dismiss.
    m_status->setText(text);
    QMessageBox::warning(this, windowTitle(), text);
}

void ReportDialog::ShowSaved(const QString& path)
{
    m_status->setText(FileSaving::SavedText(path));
}

bool ReportDialog::Print()
{
    // HighResolution prints at the printer's resolution rather than the screen's.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(FromUtf8(m_content.title));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Imprimer le rapport"));
    // Cancelling the print dialog prints nothing and returns false.
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // The document printed is a separate one built from m_html, not the preview widget.
    QTextDocument document;
    document.setHtml(m_html);
    document.print(&printer);
    return true;
}

bool ReportDialog::SavePdf()
{
    const QString path =
        ChooseFile(tr("Enregistrer le rapport en PDF"), QStringLiteral("pdf"), tr("Documents PDF (*.pdf)"));
    if (path.isEmpty()) {
        return false;
    }
    const std::string html = m_html.toStdString();
    const QString failure = FileSaving::WriteSafelyByPath(path, [&](const QString& writtenPath) {
        // The PDF writer says why a write fell short (a full disk).
        return report::WriteReportPdf(html, m_content.title, QFile::encodeName(writtenPath).toStdString());
    });
    if (!failure.isEmpty()) {
        ShowFailure(FileSaving::FailureText(path, failure));
        return false;
    }
    ShowSaved(path);
    return true;
}

bool ReportDialog::SaveHtml()
{
    const QString path =
        ChooseFile(tr("Enregistrer le rapport en HTML"), QStringLiteral("html"), tr("Pages HTML (*.html *.htm)"));
    if (path.isEmpty()) {
        return false;
    }
    // A browser lays the formulas out from the page's CSS.
    const QByteArray bytes = QByteArray::fromStdString(report::RenderReport(m_content, report::ReportFormat::Html));
    const QString failure =
        FileSaving::WriteSafely(path, [&](QIODevice& file) { return file.write(bytes) == bytes.size(); });
    if (!failure.isEmpty()) {
        ShowFailure(FileSaving::FailureText(path, failure));
        return false;
    }
    ShowSaved(path);
    return true;
}

void ReportDialog::Copy()
{
    // The clipboard takes ownership of the QMimeData, so it is created with new and never deleted
    // here.
    auto* data = new QMimeData;
    // Both flavours are set, so rich-text targets paste the HTML and plain ones paste the text.
    data->setHtml(m_html);
    data->setText(m_text);
    QGuiApplication::clipboard()->setMimeData(data);
}

void ShowReportDialog(QWidget* parent, const report::ReportInput& input)
{
    // The try covers construction, where a calculation without a result throws ReportError before
    // anything is shown.
    try {
        ReportDialog dialog(input, parent);
        dialog.exec();
        if (parent != nullptr) {
            parent->window()->activateWindow(); // its mnemonics work again at once
        }
    } catch (const report::ReportError&) {
        QMessageBox::warning(parent, ReportDialog::tr("Rapport de calcul"),
                             ReportDialog::tr("Ce calcul n'a pas de résultat : il n'y a rien à mettre dans un "
                                              "rapport. Corrigez les données et calculez de nouveau."));
    }
}

} // namespace dornavo::app
