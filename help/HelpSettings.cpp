/*
 * Works out where help documents come from. It validates host strings, builds the download address
 * and the file names of offline and cached copies, lists the share folders, and assembles the
 * installation's HelpSettings. InstalledHelpSettings tries the environment variable, then each
 * host file in turn, keeping the first candidate that passes IsValidHelpHost, and falls back to
 * the build default. The same ShareFolders list feeds both the host-file search and the offline
 * folders, so the two follow the same order.
 */
#include "help/HelpSettings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include "ui/core/Help.h"
#include "ui/core/Language.h"

namespace dornavo::help {

bool IsValidHelpHost(const QString& host)
{
    // Dot-separated labels of 1 to 63 letters, digits or hyphens, none starting or ending with a
    // hyphen, then an optional ":digits". Group 5 holds the port digits.
    static const QRegularExpression name(
        QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*"
                       "(:(\\d{1,5}))?$"));
    static const QRegularExpression ipv6(QStringLiteral("^\\[[0-9A-Fa-f:.]+\\](:(\\d{1,5}))?$"));
    // The overall length cap is checked before either expression runs.
    if (host.size() > 253) {
        return false;
    }
    QRegularExpressionMatch match = name.match(host);
    QString port;
    if (match.hasMatch()) {
        port = match.captured(5);
    } else {
        // Only tried when the name form fails. Brackets hold hex digits, colons and dots; group 2
        // holds the port digits.
        match = ipv6.match(host);
        if (!match.hasMatch()) {
            return false;
        }
        port = match.captured(2);
    }
    // No port is accepted. "host:0" and "host:70000" are rejected; at most five digits keep toInt
    // far from overflow.
    return port.isEmpty() || (port.toInt() >= 1 && port.toInt() <= 65535);
}

QString HelpDocumentUrl(const QString& host, int pageNumber)
{
    // The host is concatenated as given; this function does not check it.
    return QStringLiteral("http://") + host + QString::fromStdString(ui::HelpDocumentPath(pageNumber));
}

QString HelpDocumentFileName(int pageNumber)
{
    const QString path = QString::fromStdString(ui::HelpDocumentPath(pageNumber));
    // With no slash, lastIndexOf gives -1 and the whole path is returned.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString CachedDocumentFileName(int pageNumber)
{
    const char* language = ui::ByLanguage<const char*>(ui::CurrentLanguage, "FR", "SP", "EN");
    // The page is padded to at least two digits: 3 gives "03", 123 stays "123". One file exists
    // per page and language.
    return QStringLiteral("help-%1-%2.mht").arg(pageNumber, 2, 10, QLatin1Char('0')).arg(QLatin1String(language));
}

QStringList ShareFolders()
{
    QStringList folders;
    // applicationDirPath needs an application object; without one, the folder next to the binary
    // is skipped.
    if (QCoreApplication::instance() != nullptr) {
        folders << QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/dornavo"));
    }
    folders << QStringLiteral(DORNAVO_INSTALL_SHARE_DIR);
#ifdef DORNAVO_BUILD_SHARE_DIR
    folders << QStringLiteral(DORNAVO_BUILD_SHARE_DIR);
#endif
    // removeDuplicates keeps the first occurrence, so a binary running from the install prefix
    // lists that folder once, first.
    folders.removeDuplicates();
    return folders;
}

namespace {

// The first line that is neither empty nor a "#" comment, if it is a usable
// host; empty otherwise. Only a regular file is read: a FIFO, a device or a
// folder in its place is passed over, opened without waiting for a writer.
QString ReadHelpHostFile(const QString& path)
{
    // O_NONBLOCK stops the open from waiting on a FIFO with no writer; O_CLOEXEC keeps the
    // descriptor out of child processes.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return QString();
    }
    struct stat status {};
    // fstat on the open descriptor checks the very file that will be read, not whatever the path
    // names a moment later.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return QString();
    }
    QFile file;
    // AutoCloseHandle hands the descriptor to QFile, which closes it on destruction; only on a
    // failed open is it closed here.
    if (!file.open(descriptor, QIODevice::ReadOnly | QIODevice::Text, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return QString();
    }
    // A few lines of comments are expected; the start of the file is enough.
    const QList<QByteArray> lines = file.read(16 * 1024).split('\n');
    for (const QByteArray& bytes : lines) {
        const QString line = QString::fromUtf8(bytes).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        // Only the first meaningful line counts. An invalid one makes the whole file yield empty,
        // and later lines are not tried.
        return IsValidHelpHost(line) ? line : QString();
    }
    return QString();
}

} // namespace

HelpSettings InstalledHelpSettings()
{
    HelpSettings settings;
    const QString fromEnvironment = qEnvironmentVariable("DORNAVO_HELP_HOST").trimmed();
    // An unset variable gives an empty string, which the host pattern rejects, so the files are
    // consulted.
    if (IsValidHelpHost(fromEnvironment)) {
        settings.host = fromEnvironment;
    }
    const QStringList folders = ShareFolders();
    // The configuration file first, then the share folders' files.
    QStringList hostFiles{QStringLiteral(DORNAVO_INSTALL_SYSCONF_DIR "/help-host")};
    for (const QString& folder : folders) {
        hostFiles << folder + QStringLiteral("/help-host");
    }
    for (const QString& path : hostFiles) {
        // Once a host is found, the remaining files are not opened; a valid environment value
        // means no file is read at all.
        if (!settings.host.isEmpty()) {
            break;
        }
        settings.host = ReadHelpHostFile(path);
    }
    if (settings.host.isEmpty()) {
        settings.host = QStringLiteral(DORNAVO_DEFAULT_HELP_HOST);
    }
    for (const QString& folder : folders) {
        // The offline folders follow ShareFolders order, so the copy next to the binary is found
        // before the installed one.
        settings.offlineDirs << folder + QStringLiteral("/help");
    }
    settings.cacheDir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/help");
    return settings;
}

} // namespace dornavo::help
