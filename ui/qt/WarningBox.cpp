/*
 * Shows a modal warning box with the application title as its caption, and returns once the user
 * closes it.
 */
#include "ui/qt/WarningBox.h"

#include <QMessageBox>

namespace dornavo::qt {

QString ApplicationTitle()
{
    return QStringLiteral("Dornavo!");
}

void ShowWarningBox(QWidget* owner, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, ApplicationTitle(), text, QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("warningBox"));
    // exec runs its own event loop, so the caller waits here until the box closes.
    box.exec();
}

} // namespace dornavo::qt
