// The yardstick of the start-up benchmark: the plainest Qt Widgets program
// that looks like the calculator sheet. One modal dialog with the sheet's
// caption, seven tabs of labelled fields, group buttons and result fields,
// the sheet's three buttons at the bottom; nothing loaded from files, no help.
#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// One tab: three groups of four inputs, two choices, a button and a result.
QWidget* MakePage(int number)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Taille de la population")));
    top->addWidget(new QLineEdit(QStringLiteral("0")));
    top->addStretch(1);
    top->addWidget(new QPushButton(QStringLiteral("?")));
    layout->addLayout(top);
    for (int group = 1; group <= 3; ++group) {
        auto* box = new QGroupBox(QStringLiteral("%1.%2").arg(number).arg(group));
        auto* grid = new QGridLayout(box);
        for (int row = 0; row < 4; ++row) {
            grid->addWidget(new QLabel(QStringLiteral("Paramètre %1").arg(row + 1)), row, 0);
            grid->addWidget(new QLineEdit(QStringLiteral("0.05")), row, 1);
        }
        grid->addWidget(new QRadioButton(QStringLiteral("Unilatéral")), 0, 2);
        grid->addWidget(new QRadioButton(QStringLiteral("Bilatéral")), 1, 2);
        grid->addWidget(new QPushButton(QStringLiteral("Calculer")), 2, 2);
        auto* result = new QLineEdit;
        result->setReadOnly(true);
        grid->addWidget(new QLabel(QStringLiteral("n =")), 3, 2);
        grid->addWidget(result, 3, 3);
        layout->addWidget(box);
    }
    layout->addStretch(1);
    return page;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QDialog sheet;
    sheet.setWindowTitle(
        QStringLiteral(" Dornavo! Calcul de tailles d'échantillon pour les enquêtes en épidémiologie"));
    auto* tabs = new QTabWidget;
    const char* captions[] = {"Proportion (pourcentage)", "Moyenne", " Cas-témoins", " Cohortes",
                              " Incidence", "Chi-Square", "Intervalles de confiance"};
    for (int i = 0; i < 7; ++i) {
        tabs->addTab(MakePage(i + 1), QString::fromUtf8(captions[i]));
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new QPushButton(QStringLiteral("À propos de Dornavo! ...")));
    buttons->addStretch(1);
    buttons->addWidget(new QPushButton(QStringLiteral("Exit")));
    buttons->addWidget(new QPushButton(QStringLiteral("Annuler")));
    auto* layout = new QVBoxLayout(&sheet);
    layout->addWidget(tabs);
    layout->addLayout(buttons);
    return sheet.exec();
}
