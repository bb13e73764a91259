#pragma once
#include <QString>

class QWidget;

namespace dornavo::qt {

// Makes a Designer form of resources/ ("page138", "closing", ...), compiled
// into the program, as a new widget; nullptr when there is no such form.
QWidget* LoadForm(const QString& name, QWidget* parent);

// The form of a calculator page's template.
QWidget* LoadPageForm(int templateId, QWidget* parent);

// The object name that carries a control's template id in every form.
QString ControlObjectName(int controlId);

} // namespace dornavo::qt
