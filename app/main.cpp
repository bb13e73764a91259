// Dornavo!: sample sizes for epidemiological surveys.
#include <QApplication>

#include "app/RunCalculatorSheet.h"
#include "help/WebEngineSetup.h"

int main(int argc, char** argv)
{
    // Before the application object: the help view's needs, and its sandbox
    // switched off when running as root.
    dornavo::help::PrepareWebEngine();
    QApplication application(argc, argv);
    dornavo::app::RegisterApplicationIdentity();
    dornavo::app::RunCalculatorSheet();
    return 0; // not reached: the sheet routine ends the process
}
