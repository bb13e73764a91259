#pragma once
// Where help documents come from and where they go: the help server's host,
// the download's limits, the cache folder and the folders of the installed
// offline copies.
#include <QString>
#include <QStringList>

namespace dornavo::help {

struct HelpSettings {
    // "help.example.org", "help.example.org:8080", "127.0.0.1:8080".
    QString host;
    // The whole download, connection included, must end within this time.
    int timeoutMs = 10000;
    // A larger answer is refused (the documents weigh tens of kilobytes).
    qint64 maxBytes = 4 * 1024 * 1024;
    // Where a downloaded document is saved (under a name of ours).
    QString cacheDir;
    // Where the installed copies are looked for, in this order.
    QStringList offlineDirs;
};

// The settings of this installation. The host is, by priority: the
// environment variable DORNAVO_HELP_HOST; the configuration file
// <sysconfdir>/dornavo/help-host (/etc/dornavo/help-host for an installation
// in /usr); the file "help-host" in the share folders (next to the program,
// then <prefix>/share/dornavo/help-host); the build's default (CMake cache
// variable DORNAVO_HELP_HOST). A file gives the first line that is neither
// empty nor a "#" comment. A value that is not a plain host name or address,
// with an optional port, is ignored and the next source is used.
HelpSettings InstalledHelpSettings();

// A host name, an IPv4 address or a bracketed IPv6 address, with an optional
// ":port"; nothing that could add a path, a query or credentials to the
// address.
bool IsValidHelpHost(const QString& host);

// "http://" + host + "/Pelmoro/Help/Brisquel_Stat_Sondage03_FR.mht" for page
// 3 in French (CurrentLanguage at the time of the call).
QString HelpDocumentUrl(const QString& host, int pageNumber);

// "Brisquel_Stat_Sondage03_FR.mht": the name of the installed offline copy.
QString HelpDocumentFileName(int pageNumber);

// "help-03-FR.mht": the name under which a download is cached, made from the
// page and the language only.
QString CachedDocumentFileName(int pageNumber);

// The share folders of the program: next to the binary (../share/dornavo),
// the install prefix's, and the build tree's (unless built for a package).
QStringList ShareFolders();

} // namespace dornavo::help
