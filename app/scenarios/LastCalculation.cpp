#include "app/scenarios/LastCalculation.h"

#include <QCoreApplication>
#include <QStringList>

#include "pages/PageRegistry.h"
#include "translations/Translate.h"
#include "ui/core/Language.h"

namespace dornavo::app {

namespace {

// The registry's number of a page of the sheet, found by its template.
int PageNumberOf(const ui::CalculatorPage& page)
{
    for (const pages::PageEntry& entry : pages::CalculatorPages()) {
        if (entry.create()->TemplateId() == page.TemplateId()) {
            return entry.number;
        }
    }
    return 0;
}

QString Tr(const char* text)
{
    return QCoreApplication::translate("LastCalculation", text);
}

} // namespace

std::optional<LastCalculation> Recalculate(const ui::CalculatorPage& page, ui::PageView& view,
                                           const ui::PageGroup& group)
{
    const int number = PageNumberOf(page);
    if (number == 0) {
        return std::nullopt;
    }
    LastCalculation last;
    last.page = &page;
    last.group = &group;
    last.calculation.page = std::to_string(number);
    last.calculation.group = group.number;
    try {
        last.calculation.settings = calc::GroupSettingsOf(page, view, group);
        last.outcome = calc::Calculate(last.calculation);
    } catch (const calc::CalcError&) {
        return std::nullopt;
    }
    if (!last.outcome.Computed()) {
        return std::nullopt;
    }
    return last;
}

namespace {

// A label of the page's form in the interface language.
QString Translated(const ui::CalculatorPage& page, const std::string& label)
{
    const QByteArray form = QByteArrayLiteral("page") + QByteArray::number(page.TemplateId());
    return QCoreApplication::translate(form.constData(), label.c_str());
}

// The label of a field as the page shows it, empty when its control has none.
QString LabelOf(const ui::CalculatorPage& page, const std::string& field)
{
    for (const ui::FieldBinding& binding : page.Bindings()) {
        if (binding.name != field) {
            continue;
        }
        const ui::ControlSpec* control = page.FindControl(binding.controlId);
        if (binding.kind == ui::FieldKind::RadioGroup && !binding.radioButtons.empty()) {
            QStringList buttons;
            for (int id : binding.radioButtons) {
                if (const ui::ControlSpec* button = page.FindControl(id)) {
                    buttons << Translated(page, button->label).remove(QLatin1Char('&')).trimmed();
                }
            }
            return buttons.join(QStringLiteral(" / "));
        }
        if (control == nullptr || control->label.empty()) {
            break;
        }
        QString label = Translated(page, control->label).remove(QLatin1Char('&')).trimmed();
        while (label.endsWith(QLatin1Char(':'))) {
            label.chop(1);
            label = label.trimmed();
        }
        return label;
    }
    return QString();
}

} // namespace

QString PageCaption(const ui::CalculatorPage& page)
{
    return Translated(page, page.Caption());
}

QString GroupTitle(const ui::CalculatorPage& page, const ui::PageGroup& group)
{
    return QString::fromStdString(translations::TranslateTrimmed(translations::FormContext(page.TemplateId()),
                                                                 group.title, ui::CurrentLanguage));
}

QString FieldLabel(const ui::CalculatorPage& page, const std::string& field)
{
    const QString label = LabelOf(page, field);
    return label.isEmpty() ? QString::fromStdString(field) : label;
}

QString ResultLabel(const ui::CalculatorPage& page, const std::string& field)
{
    QString label = FieldLabel(page, field);
    while (label.endsWith(QLatin1Char('='))) {
        label.chop(1);
        label = label.trimmed();
    }
    return label;
}

QString ResultText(const ui::CalculatorPage& page, const std::string& field, const QString& value)
{
    const QString label = LabelOf(page, field);
    if (label.isEmpty()) {
        return value; // a result written as a sentence of its own
    }
    if (label.endsWith(QLatin1Char('='))) {
        return label + QLatin1Char(' ') + value;
    }
    return label + QStringLiteral(" = ") + value;
}

QString SummaryText(const LastCalculation& last, const std::optional<calc::Adjustment>& adjustment)
{
    const QString separator = QStringLiteral(" · ");
    QStringList parts;
    parts << PageCaption(*last.page) << GroupTitle(*last.page, *last.group);
    QStringList results;
    for (const calc::FieldText& result : last.outcome.results) {
        results << ResultText(*last.page, result.name, QString::fromStdString(result.text));
    }
    parts << results.join(QStringLiteral(", "));
    if (adjustment) {
        QStringList adjusted;
        for (const calc::AdjustedResult& result : calc::AdjustResults(last.outcome, *last.group, *adjustment)) {
            adjusted << ResultText(*last.page, result.name,
                                   result.count ? QString::number(*result.count) : Tr("trop grand"));
        }
        if (!adjusted.isEmpty()) {
            parts << Tr("ajusté : %1").arg(adjusted.join(QStringLiteral(", ")));
        }
    }
    return parts.join(separator);
}

QString ClipboardText(const LastCalculation& last, const std::optional<calc::Adjustment>& adjustment)
{
    QString text = SummaryText(last, adjustment) + QLatin1Char('\n');
    for (const auto* fields : {&last.outcome.inputs, &last.outcome.results}) {
        for (const calc::FieldText& field : *fields) {
            text += FieldLabel(*last.page, field.name) + QLatin1Char('\t') + QString::fromStdString(field.text) +
                    QLatin1Char('\n');
        }
    }
    return text;
}

} // namespace dornavo::app
