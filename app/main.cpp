// Dornavo!: sample sizes for epidemiological surveys.
#include <QApplication>
#include <QCoreApplication>
#include <QLocale>

#include <clocale>
#include <cstdio>
#include <cstring>

#include "app/RunCalculatorSheet.h"
#include "app/Translations.h"
#include "ui/core/Language.h"

namespace {

// Whether the command line names a Qt platform or an X11 display itself
// ("-platform offscreen", "--platform=xcb", "-display :1").
bool ArgumentsChooseTheDisplay(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"-platform", "--platform", "-display", "--display"}) {
            const std::size_t length = std::strlen(option);
            if (std::strncmp(argv[i], option, length) == 0 && (argv[i][length] == '\0' || argv[i][length] == '=')) {
                return true;
            }
        }
    }
    return false;
}

// Whether a window can be shown: a display of X11 or Wayland in the
// environment, or a platform chosen on purpose (offscreen, vnc ...).
bool DisplayAvailable(int argc, char** argv)
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || ArgumentsChooseTheDisplay(argc, argv);
}

// One sentence on standard error, in the language the program would show,
// and status 1: Qt alone would abort without a word a user can act on.
int SayThereIsNoDisplay(int argc, char** argv)
{
    const QCoreApplication core(argc, argv);
    dornavo::app::RegisterApplicationIdentity();
    const char* const text = dornavo::ui::ByLanguage<const char*>(
        dornavo::app::StartupLanguage(),
        "dornavo : aucun écran n'a été trouvé (ni DISPLAY ni WAYLAND_DISPLAY n'est défini) ; sans écran, "
        "utilisez le programme en ligne de commande dornavo-calc (voir dornavo-calc --help).\n",
        "dornavo: no se ha encontrado ninguna pantalla (ni DISPLAY ni WAYLAND_DISPLAY están definidas); sin "
        "pantalla, use el programa de línea de comandos dornavo-calc (véase dornavo-calc --help).\n",
        "dornavo: no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set); without a display, use the "
        "command-line program dornavo-calc (see dornavo-calc --help).\n");
    std::fputs(text, stderr);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (!DisplayAvailable(argc, argv)) {
        return SayThereIsNoDisplay(argc, argv);
    }
    // Nothing of the web engine is prepared here: the help viewer meets its
    // own needs when the first help request loads it.
    QApplication application(argc, argv);
    // QApplication takes the user's locale for the C library too; numbers in
    // the C library's conversions keep "." as Qt's own do.
    std::setlocale(LC_NUMERIC, "C");
    dornavo::app::RegisterApplicationIdentity();
    dornavo::app::RunCalculatorSheet();
    return 0; // not reached: the sheet routine ends the process
}
