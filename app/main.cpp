// Dornavo!: sample sizes for epidemiological surveys.
#include <QApplication>

#include <clocale>

#include "app/RunCalculatorSheet.h"

int main(int argc, char** argv)
{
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
