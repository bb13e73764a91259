// Prints what the help window of a program at this place would use: the help
// host, and for each language the folder its page-1 document would be shown
// from when the server cannot be reached. The install checks copy it into
// the installed tree's bin/ and run it from there.
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include "help/HelpSettings.h"
#include "ui/core/Language.h"

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    const dornavo::help::HelpSettings settings = dornavo::help::InstalledHelpSettings();
    out << "host=" << settings.host << '\n';
    for (int language : {dornavo::ui::French, dornavo::ui::Spanish, dornavo::ui::English}) {
        dornavo::ui::CurrentLanguage = language;
        const QString name = dornavo::help::HelpDocumentFileName(1);
        QString found;
        for (const QString& folder : settings.offlineDirs) {
            if (QFileInfo(folder + QLatin1Char('/') + name).isFile()) {
                found = folder;
                break;
            }
        }
        out << name << '=' << found << '\n';
    }
    return 0;
}
