#pragma once
#include <QDialog>

namespace dornavo::app {

// The closing dialog: caption "Merci d'avoir utilisé Dornavo!", the program
// icon, the version text, the banner and one default button "Quitter". Its
// close box and Escape close it as "Quitter" does.
class CDialogQuitter : public QDialog {
    Q_OBJECT
public:
    explicit CDialogQuitter(QWidget* parent = nullptr);
};

// The About dialog: caption "À propos de Dornavo!", the icon, the version
// text with its date, the banner and no button; closed by its close box or
// Escape.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

} // namespace dornavo::app
