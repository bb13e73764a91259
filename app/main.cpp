// Dornavo!: sample sizes for epidemiological surveys.
#include <QApplication>

#include "app/RunCalculatorSheet.h"

int main(int argc, char** argv)
{
    // Nothing of the web engine is prepared here: the help viewer meets its
    // own needs when the first help request loads it.
    QApplication application(argc, argv);
    dornavo::app::RegisterApplicationIdentity();
    dornavo::app::RunCalculatorSheet();
    return 0; // not reached: the sheet routine ends the process
}
