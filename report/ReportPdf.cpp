#include "report/ReportPdf.h"

#include <cstdio>
#include <memory>

#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

namespace dornavo::report {

namespace {

// A QGuiApplication of the offscreen platform while none exists: no display
// is needed to lay out text and write a PDF.
class OffscreenApplication {
public:
    OffscreenApplication()
    {
        if (QCoreApplication::instance() == nullptr) {
            // Qt's notes on a platform with no session (no runtime folder, no
            // screen) are no business of a program's user.
            m_previousHandler = qInstallMessageHandler(Quiet);
            m_app = std::make_unique<QGuiApplication>(m_argc, m_argv);
        }
    }
    ~OffscreenApplication()
    {
        if (m_app) {
            m_app.reset();
            qInstallMessageHandler(m_previousHandler);
        }
    }
    OffscreenApplication(const OffscreenApplication&) = delete;
    OffscreenApplication& operator=(const OffscreenApplication&) = delete;
    bool HasGui() const { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

private:
    static void Quiet(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtCriticalMsg || type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", qPrintable(message));
        }
    }

    QtMessageHandler m_previousHandler = nullptr;
    char m_program[13] = "dornavo-calc";
    char m_option[10] = "-platform";
    char m_platform[10] = "offscreen";
    char* m_argv[4] = {m_program, m_option, m_platform, nullptr};
    int m_argc = 3;
    std::unique_ptr<QGuiApplication> m_app;
};

} // namespace

std::string WriteReportPdf(const std::string& html, const std::string& title, const std::string& path)
{
    const OffscreenApplication application;
    if (!application.HasGui()) {
        return "no PDF can be laid out outside a graphical application";
    }
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return "cannot write '" + path + "': " + file.errorString().toStdString();
    }
    {
        QPdfWriter writer(&file);
        writer.setTitle(QString::fromStdString(title));
        writer.setCreator(QStringLiteral("Dornavo!"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                         QPageLayout::Millimeter));
        QTextDocument document;
        document.setHtml(QString::fromStdString(html));
        document.print(&writer);
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        return "cannot write '" + path + "': " + file.errorString().toStdString();
    }
    return {};
}

} // namespace dornavo::report
