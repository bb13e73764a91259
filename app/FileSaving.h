#pragma once
// Saving a file from the desktop program: the choice of its name (the
// format's extension added, a question before an existing file is replaced,
// the folder used last offered again) and a writing that never leaves a
// half-written file in place of a good one.
#include <functional>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QIODevice;
class QWidget;

namespace dornavo::app {

// Asks for the name of the file to save: the window's caption, the proposed
// path (the folder used last and a suggested name), the name filters
// (";;"-separated) and, on return, the filter chosen. An empty name when the
// user cancels. A file dialog by default; tests put their own.
using SaveFileChooser = std::function<QString(QWidget* parent, const QString& caption, const QString& proposed,
                                              const QString& filters, QString* chosenFilter)>;

// One format a file can be saved in: its filter ("Documents PDF (*.pdf)")
// and its extension without the dot ("pdf"). The first extension of the
// filter's pattern list is the one added to a name that has none.
struct SaveFormat {
    QString filter;
    QString suffix;
};

class FileSaving {
    Q_DECLARE_TR_FUNCTIONS(dornavo::app::FileSaving)
public:
    // The name as typed, with ".suffix" added when it has no extension.
    static QString CompletedName(const QString& typed, const QString& suffix);
    // Whether the name chosen must be confirmed before the file is replaced:
    // the extension was added after the chooser's own check, and a file of
    // the completed name exists.
    static bool MustConfirmReplacing(const QString& typed, const QString& completed);

    // Asks for a file name with `chooser` (the file dialog when empty): the
    // extension of the chosen format added if the name has none, the user
    // asked before a file is replaced that the chooser could not know of,
    // and the folder remembered for the next time. Empty when cancelled.
    static QString Choose(QWidget* parent, const QString& caption, const QString& suggestedName,
                          const QList<SaveFormat>& formats, const SaveFileChooser& chooser);

    // The folder proposed to the next file dialog: the one used last, else
    // the user's documents folder.
    static QString LastFolder();
    static void RememberFolder(const QString& filePath);

    // Writes a file through a temporary file beside it, put in its place
    // only once `fill` has written everything: a failure leaves the old
    // file as it was. Returns an empty string on success, else the reason
    // in the interface language.
    static QString WriteSafely(const QString& path, const std::function<bool(QIODevice&)>& fill);
    // The same for a writer that takes a path (the PDF's); `write` returns
    // an empty string on success.
    static QString WriteSafelyByPath(const QString& path, const std::function<std::string(const QString&)>& write);

    // "Le fichier … n'a pas pu être enregistré : reason." with a word on
    // the old file, and the status after a save.
    static QString FailureText(const QString& path, const QString& reason);
    static QString SavedText(const QString& path);

private:
    static QString Reason(const QString& path);
};

} // namespace dornavo::app
