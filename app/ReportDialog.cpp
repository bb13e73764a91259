#include "app/ReportDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include "report/CalculationReport.h"
#include "report/ReportPdf.h"
#include "ui/core/Language.h"

namespace dornavo::app {

namespace {

QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString DefaultChooser(QWidget* parent, const QString& caption, const QString& proposed, const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, proposed, filter);
}

} // namespace

ReportDialog::ReportDialog(const report::ReportInput& input, QWidget* parent)
    : QDialog(parent), m_chooseFile(DefaultChooser)
{
    report::ReportOptions options;
    options.language = report::LanguageOfMessages(ui::CurrentLanguage);
    m_content = report::ComposeReport(input, options);
    m_html = FromUtf8(report::RenderReport(m_content, report::ReportFormat::RichText));
    m_text = FromUtf8(report::RenderReport(m_content, report::ReportFormat::Text));
    m_baseName = QStringLiteral("dornavo-p%1g%2").arg(m_content.page).arg(m_content.group);

    setObjectName(QStringLiteral("reportDialog"));
    setWindowTitle(tr("Rapport de calcul"));
    setWindowIcon(QIcon(QStringLiteral(":/resources/dornavo.png")));

    m_preview = new QTextBrowser(this);
    m_preview->setObjectName(QStringLiteral("reportPreview"));
    m_preview->setOpenExternalLinks(true);
    m_preview->setHtml(m_html);

    auto* buttons = new QDialogButtonBox(this);
    const auto add = [&](const QString& text, const char* name) {
        auto* button = buttons->addButton(text, QDialogButtonBox::ActionRole);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        return button;
    };
    QPushButton* print = add(tr("Imprimer…"), "printButton");
    QPushButton* pdf = add(tr("Enregistrer en PDF…"), "savePdfButton");
    QPushButton* html = add(tr("Enregistrer en HTML…"), "saveHtmlButton");
    QPushButton* copy = add(tr("Copier"), "copyButton");
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setText(tr("Fermer"));
    close->setObjectName(QStringLiteral("closeButton"));
    connect(print, &QPushButton::clicked, this, [this] { Print(); });
    connect(pdf, &QPushButton::clicked, this, [this] { SavePdf(); });
    connect(html, &QPushButton::clicked, this, [this] { SaveHtml(); });
    connect(copy, &QPushButton::clicked, this, [this] { Copy(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_preview);
    layout->addWidget(buttons);
    resize(720, 640);
}

void ReportDialog::SetFileChooser(FileChooser chooser)
{
    m_chooseFile = chooser ? std::move(chooser) : FileChooser(DefaultChooser);
}

QString ReportDialog::ChooseFile(const QString& caption, const QString& extension, const QString& filter)
{
    QString path = m_chooseFile(this, caption, m_baseName + extension, filter);
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) {
        path += extension;
    }
    return path;
}

void ReportDialog::ShowFailure(const QString& text)
{
    QMessageBox::warning(this, windowTitle(), text);
}

bool ReportDialog::Print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(FromUtf8(m_content.title));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Imprimer le rapport"));
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    QTextDocument document;
    document.setHtml(m_html);
    document.print(&printer);
    return true;
}

bool ReportDialog::SavePdf()
{
    const QString path = ChooseFile(tr("Enregistrer le rapport en PDF"), QStringLiteral(".pdf"),
                                    tr("Documents PDF (*.pdf)"));
    if (path.isEmpty()) {
        return false;
    }
    const std::string failure =
        report::WriteReportPdf(m_html.toStdString(), m_content.title, path.toStdString());
    if (!failure.empty()) {
        ShowFailure(tr("Le fichier %1 n'a pas pu être enregistré.").arg(path));
        return false;
    }
    return true;
}

bool ReportDialog::SaveHtml()
{
    const QString path = ChooseFile(tr("Enregistrer le rapport en HTML"), QStringLiteral(".html"),
                                    tr("Pages HTML (*.html *.htm)"));
    if (path.isEmpty()) {
        return false;
    }
    QFile file(path);
    // A browser lays the formulas out from the page's CSS.
    const QByteArray bytes = QByteArray::fromStdString(report::RenderReport(m_content, report::ReportFormat::Html));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() ||
        !file.flush()) {
        ShowFailure(tr("Le fichier %1 n'a pas pu être enregistré : %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

void ReportDialog::Copy()
{
    auto* data = new QMimeData;
    data->setHtml(m_html);
    data->setText(m_text);
    QGuiApplication::clipboard()->setMimeData(data);
}

void ShowReportDialog(QWidget* parent, const report::ReportInput& input)
{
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
