/*
 * Finds and loads the help viewer library once per process and keeps the viewer it yields in
 * g_viewer, which later calls and IsHelpViewerLoaded read. HelpViewerLocations lists the candidate
 * paths, and InBuildTree decides whether only the build tree's library counts. LoadHelpViewer
 * prepares the web engine, then tries each existing file in turn until its entry point returns a
 * viewer.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include "help/HelpViewer.h"
#include "help/WebEngineSetup.h"

namespace dornavo::help {

namespace {

HelpViewer* g_viewer = nullptr;

bool InBuildTree(const QString& folder)
{
    const QString build = QDir::cleanPath(QStringLiteral(DORNAVO_BUILD_DIR));
    const QString path = QDir::cleanPath(folder);
    // The added slash keeps a sibling folder such as <build>2 from counting as inside <build>.
    return path == build || path.startsWith(build + QLatin1Char('/'));
}

} // namespace

QStringList HelpViewerLocations()
{
    const QString name = QStringLiteral(DORNAVO_HELP_VIEWER_FILE_NAME);
    QStringList locations;
    if (QCoreApplication::instance() != nullptr) {
        const QString programFolder = QCoreApplication::applicationDirPath();
        if (InBuildTree(programFolder)) {
            // A program of the build tree takes the viewer built with it,
            // never an installed one of another version.
            return {QStringLiteral(DORNAVO_BUILD_HELP_VIEWER)};
        }
        locations << QDir::cleanPath(programFolder + QStringLiteral("/" DORNAVO_HELP_VIEWER_DIR_FROM_BIN "/") + name);
    }
    locations << QStringLiteral(DORNAVO_INSTALL_HELP_VIEWER_DIR "/") + name;
    // Drops the install path when it is the same as the one next to the program.
    locations.removeDuplicates();
    return locations;
}

HelpViewer* LoadHelpViewer(QString* error)
{
    if (g_viewer != nullptr) {
        return g_viewer;
    }
    PrepareWebEngine();
    QStringList failures;
    for (const QString& location : HelpViewerLocations()) {
        // A missing file adds no failure, so when none exists the message lists the places
        // searched.
        if (!QFileInfo(location).isFile()) {
            continue;
        }
        QLibrary library(location); // stays loaded until the process ends
        auto entry = reinterpret_cast<decltype(&dornavo_help_viewer)>(library.resolve(DORNAVO_HELP_VIEWER_ENTRY));
        if (entry == nullptr) {
            failures << library.errorString();
            continue;
        }
        g_viewer = entry();
        if (g_viewer != nullptr) {
            return g_viewer;
        }
    }
    if (error != nullptr) {
        *error = failures.isEmpty()
                     ? QStringLiteral("no help viewer in %1").arg(HelpViewerLocations().join(QStringLiteral(", ")))
                     : failures.join(QStringLiteral("; "));
    }
    return nullptr;
}

bool IsHelpViewerLoaded()
{
    return g_viewer != nullptr;
}

} // namespace dornavo::help
