#include "ui/qt/Forms.h"

#include <QEvent>
#include <QWidget>

#include "FormHeaders.h"

namespace dornavo::qt {

namespace {

// A form as uic compiled it, on a new top-level widget of its class, that
// takes up a new language at once: its texts only, never what the user typed
// (no form gives an edit field or a list a text of its own).
template <typename Form, typename Widget>
class TranslatedForm : public Widget {
public:
    explicit TranslatedForm(QWidget* parent) : Widget(parent) { m_form.setupUi(this); }

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange) {
            m_form.retranslateUi(this);
        }
        Widget::changeEvent(event);
    }

private:
    Form m_form;
};

template <typename Form, typename Widget>
QWidget* MakeForm(QWidget* parent)
{
    return new TranslatedForm<Form, Widget>(parent);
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
