#include "ui/qt/Forms.h"

#include <QFile>
#include <QUiLoader>
#include <QWidget>

namespace dornavo::qt {

QWidget* LoadForm(const QString& name, QWidget* parent)
{
    QFile file(QStringLiteral(":/resources/%1.ui").arg(name));
    if (!file.open(QIODevice::ReadOnly)) {
        return nullptr;
    }
    QUiLoader loader;
    return loader.load(&file, parent);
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
