#include "ui/qt/Forms.h"

#include <QWidget>

#include "FormHeaders.h"

namespace dornavo::qt {

namespace {

// A form as uic compiled it, on a new top-level widget of its class.
template <typename Form, typename Widget>
QWidget* MakeForm(QWidget* parent)
{
    auto* widget = new Widget(parent);
    Form().setupUi(widget);
    return widget;
}

struct FormEntry {
    const char* name;
    QWidget* (*make)(QWidget* parent);
};

#include "FormTable.h"

} // namespace

QWidget* LoadForm(const QString& name, QWidget* parent)
{
    for (const FormEntry& entry : kForms) {
        if (name == QLatin1String(entry.name)) {
            return entry.make(parent);
        }
    }
    return nullptr;
}

QWidget* LoadPageForm(int templateId, QWidget* parent)
{
    return LoadForm(QStringLiteral("page%1").arg(templateId), parent);
}

QString ControlObjectName(int controlId)
{
    return QStringLiteral("ctl%1").arg(controlId);
}

} // namespace dornavo::qt
