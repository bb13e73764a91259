#include "app/Dialogs.h"

#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/qt/Forms.h"

namespace dornavo::app {
namespace {

// Puts the widgets of a form into a dialog and takes the form's caption.
QWidget* Embed(QDialog& dialog, const QString& formName)
{
    QWidget* form = qt::LoadForm(formName, &dialog);
    // The dialog's margins are the platform style's; the form adds none.
    auto* layout = new QVBoxLayout(&dialog);
    if (form != nullptr) {
        if (form->layout() != nullptr) {
            form->layout()->setContentsMargins(0, 0, 0, 0);
        }
        layout->addWidget(form);
        dialog.setWindowTitle(form->windowTitle());
        // The form translates its caption when the language changes.
        QObject::connect(form, &QWidget::windowTitleChanged, &dialog, &QWidget::setWindowTitle);
    }
    dialog.setWindowIcon(QIcon(QStringLiteral(":/resources/dornavo.png")));
    return form;
}

} // namespace

CDialogQuitter::CDialogQuitter(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("closingDialog"));
    QWidget* form = Embed(*this, QStringLiteral("closing"));
    if (form != nullptr) {
        if (auto* quit = form->findChild<QPushButton*>(QStringLiteral("quitButton"))) {
            quit->setDefault(true);
            quit->setFocus();
            connect(quit, &QPushButton::clicked, this, &QDialog::accept);
        }
    }
}

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("aboutDialog"));
    Embed(*this, QStringLiteral("about"));
}

} // namespace dornavo::app
