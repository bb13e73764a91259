/*
 * Chooses a save name and writes files so that a failure leaves any existing file as it was.
 * Choose builds a proposed path in the remembered folder and asks a chooser (Qt's file dialog
 * unless one is given). It then adds the chosen format's extension, asks before replacing a file
 * only the completed name hits, and stores the folder in QSettings. WriteSafely fills an in-memory
 * buffer and hands it to QSaveFile in one unbuffered write; WriteSafelyByPath lets a path-based
 * writer fill a temporary file beside the target, then renames it into place. Both return an empty
 * string on success, or a reason from Reason that FailureText wraps for the user.
 */
#include "app/FileSaving.h"

#include <cstdio>
#include <string>

#include <sys/stat.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace dornavo::app {

namespace {

// The settings key that LastFolder reads and RememberFolder writes.
const char* const kLastFolderKey = "files/lastFolder";

// The extension's of the filter named `filter` in `formats`, else the first
// format's.
QString SuffixOf(const QList<SaveFormat>& formats, const QString& filter)
{
    // Matches the filter text exactly. An unknown filter gives the first format's extension, and
    // an empty list gives an empty one, which CompletedName leaves alone.
    for (const SaveFormat& format : formats) {
        if (format.filter == filter) {
            return format.suffix;
        }
    }
    return formats.isEmpty() ? QString() : formats.front().suffix;
}

// Qt's own file dialog, told the extension: it adds it before its own check
// for a file to replace.
QString DialogChooser(QWidget* parent, const QString& caption, const QString& proposed, const QList<SaveFormat>& formats,
                      QString* chosenFilter)
{
    // Unlike a chooser passed to Choose, this dialog gets the formats themselves, so it can keep
    // the default suffix in step with the filter the user picks.
    QFileDialog dialog(parent, caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const SaveFormat& format : formats) {
        filters << format.filter;
    }
    dialog.setNameFilters(filters);
    if (!formats.isEmpty()) {
        dialog.selectNameFilter(formats.front().filter);
        dialog.setDefaultSuffix(formats.front().suffix);
    }
    // The references stay valid because the dialog and the formats outlive exec(), which blocks
    // until the dialog closes.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, &formats](const QString& filter) { dialog.setDefaultSuffix(SuffixOf(formats, filter)); });
    dialog.setDirectory(QFileInfo(proposed).absolutePath());
    dialog.selectFile(QFileInfo(proposed).fileName());
    // A cancel, or an acceptance with no file selected, gives the empty name that means cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return QString();
    }
    if (chosenFilter != nullptr) {
        *chosenFilter = dialog.selectedNameFilter();
    }
    return dialog.selectedFiles().front();
}

// The permissions a new file gets from the process's umask.
QFileDevice::Permissions DefaultPermissions()
{
    // The umask can only be read by setting it, so it is set to 0 and restored at once. With a
    // umask of 022, 0666 becomes 0644: owner read and write, group and others read.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t mode = 0666 & ~mask;
    QFileDevice::Permissions permissions;
    const std::pair<mode_t, QFileDevice::Permission> bits[] = {
        {S_IRUSR, QFileDevice::ReadOwner}, {S_IWUSR, QFileDevice::WriteOwner}, {S_IRGRP, QFileDevice::ReadGroup},
        {S_IWGRP, QFileDevice::WriteGroup}, {S_IROTH, QFileDevice::ReadOther}, {S_IWOTH, QFileDevice::WriteOther}};
    for (const auto& [bit, permission] : bits) {
        if ((mode & bit) != 0) {
            permissions |= permission;
            // The owner bits are also mirrored into the User flags.
            if (permission == QFileDevice::ReadOwner) {
                permissions |= QFileDevice::ReadUser;
            } else if (permission == QFileDevice::WriteOwner) {
                permissions |= QFileDevice::WriteUser;
            }
        }
    }
    return permissions;
}

} // namespace

QString FileSaving::CompletedName(const QString& typed, const QString& suffix)
{
    // Only a name with no extension gets one: "rapport" with "pdf" gives "rapport.pdf", while
    // "rapport.txt" stays as typed. An empty name or suffix returns the name unchanged.
    if (typed.isEmpty() || suffix.isEmpty() || !QFileInfo(typed).suffix().isEmpty()) {
        return typed;
    }
    return typed + QLatin1Char('.') + suffix;
}

bool FileSaving::MustConfirmReplacing(const QString& typed, const QString& completed)
{
    // "rapport" completed to an existing "rapport.pdf" must be confirmed; a name typed with its
    // extension is unchanged, so no second question is asked.
    return completed != typed && QFileInfo::exists(completed);
}

QString FileSaving::LastFolder()
{
    const QString stored = QSettings().value(QLatin1String(kLastFolderKey)).toString();
    // A stored folder is used only while it is still a directory; otherwise the documents folder
    // is offered, and the home folder when that one is missing.
    if (!stored.isEmpty() && QFileInfo(stored).isDir()) {
        return stored;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void FileSaving::RememberFolder(const QString& filePath)
{
    QSettings().setValue(QLatin1String(kLastFolderKey), QFileInfo(filePath).absolutePath());
}

QString FileSaving::Choose(QWidget* parent, const QString& caption, const QString& suggestedName,
                           const QList<SaveFormat>& formats, const SaveFileChooser& chooser)
{
    const QString proposed = QDir(LastFolder()).filePath(suggestedName);
    // Starts as the first format's filter, so a chooser that leaves it untouched still picks a
    // suffix.
    QString filter = formats.isEmpty() ? QString() : formats.front().filter;
    QString typed;
    if (chooser) {
        QStringList filters;
        for (const SaveFormat& format : formats) {
            filters << format.filter;
        }
        // A custom chooser receives only the filter texts, joined by ";;".
        typed = chooser(parent, caption, proposed, filters.join(QStringLiteral(";;")), &filter);
    } else {
        typed = DialogChooser(parent, caption, proposed, formats, &filter);
    }
    if (typed.isEmpty()) {
        return QString();
    }
    const QString completed = CompletedName(typed, SuffixOf(formats, filter));
    if (MustConfirmReplacing(typed, completed)) {
        const auto answer = QMessageBox::question(
            parent, caption,
            tr("Le fichier %1 existe déjà. Voulez-vous le remplacer ?").arg(QDir::toNativeSeparators(completed)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            return QString();
        }
    }
    // The folder is remembered only once a name is accepted, never on a cancel.
    RememberFolder(completed);
    return completed;
}

QString FileSaving::Reason(const QString& path)
{
    // The checks run in order, from a missing folder to a read-only file; when none of them
    // applies, the failure is put down to disk space or file size.
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    const QString folderName = QDir::toNativeSeparators(folder.absoluteFilePath());
    if (!folder.isDir()) {
        return tr("le dossier %1 n'existe pas").arg(folderName);
    }
    if (file.isDir()) {
        return tr("ce nom est celui d'un dossier");
    }
    if (!folder.isWritable()) {
        return tr("le dossier %1 n'accepte pas d'écriture").arg(folderName);
    }
    if (file.exists() && !file.isWritable()) {
        return tr("le fichier est protégé en écriture");
    }
    return tr("l'écriture a échoué (disque plein, ou fichier trop grand)");
}

QString FileSaving::WriteSafely(const QString& path, const std::function<bool(QIODevice&)>& fill)
{
    // The content is made in memory first: writers such as the SVG and PNG
    // ones do not all check what the device took, and a file system that
    // takes part of a write (a full disk) reports no error for it. One
    // write of the whole, unbuffered, then tells a short file from a whole
    // one before the commit puts it in place.
    QBuffer content;
    content.open(QIODevice::WriteOnly);
    // A false return from fill stops everything before any file is opened.
    if (!fill(content)) {
        return Reason(path);
    }
    const QByteArray& bytes = content.data();
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return Reason(path);
    }
    // A short byte count, a failed flush or any device error counts as a failure.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        file.commit(); // removes the temporary file
        return Reason(path);
    }
    // A failed commit leaves the old file as it was.
    if (!file.commit()) {
        return Reason(path);
    }
    return QString();
}

QString FileSaving::WriteSafelyByPath(const QString& path, const std::function<std::string(const QString&)>& write)
{
    const QFileInfo target(path);
    // A missing folder, or a target that is a folder, is refused before any temporary file is
    // made.
    if (!QFileInfo(target.absolutePath()).isDir() || target.isDir()) {
        return Reason(path);
    }
    // The ".XXXXXX" part is replaced by unique characters; the file sits in the target's folder,
    // so the rename stays on one file system.
    QTemporaryFile temporary(target.absoluteFilePath() + QStringLiteral(".XXXXXX"));
    if (!temporary.open()) {
        return Reason(path);
    }
    // Closed so the writer can open the path itself; the QTemporaryFile object still removes the
    // file when it goes out of scope.
    temporary.close();
    const QString temporaryPath = temporary.fileName();
    // Any non-empty return is a failure; the writer's own message is not shown, and Reason words
    // the failure instead.
    if (!write(temporaryPath).empty()) {
        return Reason(path); // the temporary file goes with `temporary`
    }
    // The new file takes the replaced file's permissions, or the umask default for a new name,
    // rather than the temporary file's own.
    QFile::setPermissions(temporaryPath, target.exists() ? QFile::permissions(path) : DefaultPermissions());
    // rename() puts the new file in the old one's place in one step.
    if (std::rename(QFile::encodeName(temporaryPath).constData(), QFile::encodeName(path).constData()) != 0) {
        return Reason(path);
    }
    // After the rename the temporary path is the target itself, so auto-removal is turned off to
    // keep the destructor from deleting it.
    temporary.setAutoRemove(false);
    return QString();
}

QString FileSaving::FailureText(const QString& path, const QString& reason)
{
    QString text = tr("Le fichier %1 n'a pas pu être enregistré : %2.").arg(QDir::toNativeSeparators(path), reason);
    // A file still present at the path means an old file existed, and the write left it unchanged.
    if (QFileInfo(path).isFile()) {
        text += QLatin1Char(' ') + tr("Le fichier déjà présent est resté tel quel.");
    }
    return text;
}

QString FileSaving::SavedText(const QString& path)
{
    return tr("Enregistré dans %1").arg(QDir::toNativeSeparators(path));
}

} // namespace dornavo::app
