#include "report/ReportPdf.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <QBuffer>
#include <QByteArray>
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

// Method: the PDF is laid out in memory first, and written only once it is
// whole (it ends with its end-of-file marker). The writing is plain POSIX, so
// that a write cut short (a full disk, a file-size limit) is seen: every byte
// is written, resuming after a signal or a short write, and a failed write or
// close gives the system's reason. Nothing is said to be written that is not.
std::string WriteReportPdf(const std::string& html, const std::string& title, const std::string& path)
{
    const OffscreenApplication application;
    if (!application.HasGui()) {
        return "no PDF can be laid out outside a graphical application";
    }
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(QString::fromStdString(title));
        writer.setCreator(QStringLiteral("Dornavo!"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                         QPageLayout::Millimeter));
        QTextDocument document;
        document.setHtml(QString::fromStdString(html));
        document.print(&writer);
    }
    if (!pdf.trimmed().endsWith("%%EOF")) {
        return "cannot write '" + path + "': the PDF could not be laid out";
    }
    const auto failed = [&path](int error) { return "cannot write '" + path + "': " + std::strerror(error); };
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        return failed(errno);
    }
    const char* data = pdf.constData();
    std::size_t left = static_cast<std::size_t>(pdf.size());
    while (left > 0) {
        const ssize_t written = write(descriptor, data, left);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            // A write of nothing with bytes left is a device that takes no more.
            const int error = written < 0 ? errno : ENOSPC;
            close(descriptor);
            return failed(error);
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (close(descriptor) != 0 && errno != EINTR) {
        return failed(errno);
    }
    return {};
}

} // namespace dornavo::report
