#pragma once
// The viewer of the help documents: a web view (Qt WebEngine) that lives in a
// library of its own, libdornavo_help_viewer.so, loaded by the first help
// request. A session that never asks for help never loads the web engine.
#include <QString>
#include <QStringList>

class QUrl;
class QWidget;

namespace dornavo::help {

class HelpViewer {
public:
    // A new view of help documents, a child of parent: scripts off, no
    // context menu, navigation kept to the document it shows.
    virtual QWidget* CreateView(QWidget* parent) = 0;
    // Shows a local MHTML file in a view made by CreateView. location: the
    // address that the document's HTML part gives itself (its anchors resolve
    // against it).
    virtual void ShowDocument(QWidget* view, const QUrl& file, const QUrl& location) = 0;

protected:
    ~HelpViewer() = default;
};

// The viewer, loaded on the first call: the web engine's needs are met first
// (see WebEngineSetup.h), then the library is loaded from the first place of
// HelpViewerLocations() that holds it. nullptr when it cannot be loaded; why
// is then in *error.
HelpViewer* LoadHelpViewer(QString* error = nullptr);

// Whether LoadHelpViewer has loaded the viewer.
bool IsHelpViewerLoaded();

// Where the viewer library is looked for, in this order: for a program in
// the build tree, the build tree's library only; otherwise next to the
// program (<bin>/../lib/.../dornavo, as installed), then the install prefix.
QStringList HelpViewerLocations();

} // namespace dornavo::help

// The entry point of the viewer library.
#define DORNAVO_HELP_VIEWER_ENTRY "dornavo_help_viewer"
extern "C" dornavo::help::HelpViewer* dornavo_help_viewer();
