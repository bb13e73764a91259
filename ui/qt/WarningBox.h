#pragma once
#include <QString>

class QWidget;

namespace dornavo::qt {

// The warning box: modal, caption "Dornavo!", the warning icon, one OK button.
// Returns when the user has closed it.
void ShowWarningBox(QWidget* owner, const QString& text);

// The caption of every message box: the application title.
QString ApplicationTitle();

} // namespace dornavo::qt
