/*
 * Runs one group of a sheet page again through the calculation layer and turns its outcome into
 * the texts the last-calculation bar, its dialogs and the clipboard show. Recalculate finds the
 * page's registry number by its template, reads the group's settings from the view and keeps the
 * page, group, calculation and outcome together. The label functions translate the form's own
 * French texts in the context "page" plus the template id, then strip mnemonics and trailing
 * signs. A small table adds the words the form places after some result fields. SummaryText,
 * AdjustedText and ClipboardText assemble these pieces and need a LastCalculation whose page and
 * group pointers are set.
 */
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
    // Calls each entry's create() and compares the template id of what it returns with the page's.
    // The first match wins, and 0 means the page is not in the registry.
    for (const pages::PageEntry& entry : pages::CalculatorPages()) {
        if (entry.create()->TemplateId() == page.TemplateId()) {
            return entry.number;
        }
    }
    // 0 is never a registry number here: Recalculate takes it as "not a page of the sheet".
    return 0;
}

} // namespace

std::optional<LastCalculation> Recalculate(const ui::CalculatorPage& page, ui::PageView& view,
                                           const ui::PageGroup& group)
{
    // A page unknown to the registry gives no calculation, and the bar keeps what it had.
    const int number = PageNumberOf(page);
    if (number == 0) {
        return std::nullopt;
    }
    LastCalculation last;
    last.page = &page;
    last.group = &group;
    // The registry number is stored as text, so number 12 becomes "12". LastKey and calc::FindPage
    // use this text later.
    last.calculation.page = std::to_string(number);
    last.calculation.group = group.number;
    // A CalcError from reading the group's settings or from computing them turns into an empty
    // result rather than escaping to the caller.
    try {
        last.calculation.settings = calc::GroupSettingsOf(page, view, group);
        last.outcome = calc::Calculate(last.calculation);
    } catch (const calc::CalcError&) {
        return std::nullopt;
    }
    // An outcome that ran but did not compute is refused too, so only computed groups reach the
    // bar.
    if (!last.outcome.Computed()) {
        return std::nullopt;
    }
    return last;
}

namespace {

// A label of the page's form in the interface language.
QString Translated(const ui::CalculatorPage& page, const std::string& label)
{
    // Template 130 gives the context "page130". The label itself is the source text, so an
    // untranslated label comes back unchanged.
    const QByteArray form = QByteArrayLiteral("page") + QByteArray::number(page.TemplateId());
    return QCoreApplication::translate(form.constData(), label.c_str());
}

// A label of the form in the interface language, as a caption: without its
// mnemonic, its trailing colon or equals sign, nor an opening parenthesis the
// form closes only after the field ("(degrés de liberté :" [field] ")").
QString Cleaned(const ui::CalculatorPage& page, const std::string& label)
{
    // For example, "&Précision souhaitée :" loses its mnemonic and becomes "Précision souhaitée
    // :". The loop below then strips the colon.
    QString text = Translated(page, label).remove(QLatin1Char('&')).trimmed();
    // The loop drops repeated trailing signs one at a time, trimming after each, so "n =" becomes
    // "n" and "x = :" becomes "x".
    while (text.endsWith(QLatin1Char(':')) || text.endsWith(QLatin1Char('='))) {
        text.chop(1);
        text = text.trimmed();
    }
    // "(degrés de liberté" has one "(" and no ")", so it loses the parenthesis and becomes "degrés
    // de liberté". A balanced label such as "(a) b" is left untouched.
    if (text.count(QLatin1Char('(')) > text.count(QLatin1Char(')')) && text.startsWith(QLatin1Char('('))) {
        text = text.mid(1).trimmed();
    }
    return text;
}

// The words the form shows around a result whose own label does not tell it
// from the group's other results ("n = [field] (cas)"): the form's French
// texts, translated as the form is.
struct ResultWords {
    int templateId;
    const char* field;
    const char* before; // the label before the field; null for the declared one
    const char* after;  // the text after the field
};

// Looked up by template id and field name together. A null `before` takes the label from the
// field's own control. Otherwise the given text is cleaned instead, so "n =" is shown as "n".
constexpr ResultWords kResultWords[] = {
    {130, "firstSampleSize3", nullptr, "(pop. 1)"},
    {130, "secondSampleSize3", "n =", "(pop. 2)"},
    {130, "sampleSize4", nullptr, "(dans chaque population)"},
    {131, "sampleSize3", nullptr, "(dans chaque population)"},
    {131, "sampleSize4", nullptr, "(dans chaque population)"},
    {132, "casesResult1", nullptr, "(cas)"},
    {132, "controlsResult1", nullptr, "(témoins)"},
    {132, "casesResult2", nullptr, "(cas)"},
    {132, "controlsResult2", nullptr, "(témoins)"},
    {133, "exposedResult1", nullptr, "(exposés)"},
    {133, "unexposedResult1", nullptr, "(non-exposés)"},
    {133, "exposedResult2", nullptr, "(exposés)"},
    {133, "unexposedResult2", nullptr, "(non-exposés)"},
    {134, "sampleSize3", nullptr, "(dans chaque population)"},
    {134, "sampleSize4", nullptr, "(dans chaque population)"},
};

const ResultWords* WordsOf(const ui::CalculatorPage& page, const std::string& field)
{
    // Linear search that returns the first matching entry, or null when the field has none.
    for (const ResultWords& words : kResultWords) {
        if (words.templateId == page.TemplateId() && field == words.field) {
            return &words;
        }
    }
    return nullptr;
}

// The label of a field as the page shows it, empty when its control has none.
QString LabelOf(const ui::CalculatorPage& page, const std::string& field)
{
    // Only the first binding with this name is used: each branch below returns or breaks.
    for (const ui::FieldBinding& binding : page.Bindings()) {
        if (binding.name != field) {
            continue;
        }
        const ui::ControlSpec* control = page.FindControl(binding.controlId);
        // A radio group joins the translated labels of its buttons, such as "Oui / Non". Ids that
        // FindControl cannot resolve are skipped. This check comes before the null test, so the
        // group's own control need not exist.
        if (binding.kind == ui::FieldKind::RadioGroup && !binding.radioButtons.empty()) {
            QStringList buttons;
            for (int id : binding.radioButtons) {
                if (const ui::ControlSpec* button = page.FindControl(id)) {
                    buttons << Translated(page, button->label).remove(QLatin1Char('&')).trimmed();
                }
            }
            return buttons.join(QStringLiteral(" / "));
        }
        // A missing control or an empty label gives an empty string, which the callers replace
        // with the field's name or with the bare value.
        if (control == nullptr || control->label.empty()) {
            break;
        }
        return Cleaned(page, control->label);
    }
    return QString();
}

// A result's label with the words after its field, empty when it has none.
QString ResultLabelOf(const ui::CalculatorPage& page, const std::string& field)
{
    const ResultWords* words = WordsOf(page, field);
    if (words == nullptr) {
        return LabelOf(page, field);
    }
    // With a table entry the result is never empty: the label, a space, then the words, as in "n
    // (cas)".
    const QString label = words->before != nullptr ? Cleaned(page, words->before) : LabelOf(page, field);
    return label + QLatin1Char(' ') + Translated(page, words->after).trimmed();
}

} // namespace

QString PageCaption(const ui::CalculatorPage& page)
{
    return Translated(page, page.Caption());
}

QString GroupTitle(const ui::CalculatorPage& page, const ui::PageGroup& group)
{
    // The group's title goes through the translations module with the page's form context and the
    // current interface language, not through QCoreApplication::translate.
    return QString::fromStdString(translations::TranslateTrimmed(translations::FormContext(page.TemplateId()),
                                                                 group.title, ui::CurrentLanguage));
}

QString FieldLabel(const ui::CalculatorPage& page, const std::string& field)
{
    const QString label = LabelOf(page, field);
    return label.isEmpty() ? QString::fromStdString(field) : label;
}

QString CalculationTitle(const ui::CalculatorPage& page, const ui::PageGroup& group)
{
    const QString caption = PageCaption(page);
    const QString title = GroupTitle(page, group);
    // The comparison ignores case, so the caption "Proportion" with the title "proportion" gives
    // "Proportion" alone.
    if (title.isEmpty() || title.compare(caption, Qt::CaseInsensitive) == 0) {
        return caption; // a page of one group titled as its tab
    }
    return caption + QStringLiteral(" · ") + title;
}

QString ResultLabel(const ui::CalculatorPage& page, const std::string& field)
{
    const QString label = ResultLabelOf(page, field);
    return label.isEmpty() ? QString::fromStdString(field) : label;
}

QString ResultText(const ui::CalculatorPage& page, const std::string& field, const QString& value)
{
    const QString label = ResultLabelOf(page, field);
    if (label.isEmpty()) {
        return value; // a result written as a sentence of its own
    }
    return label + QStringLiteral(" = ") + value;
}

QString SummaryText(const LastCalculation& last, const std::optional<calc::Adjustment>& adjustment)
{
    const QString separator = QStringLiteral(" · ");
    QStringList parts;
    // Both pointers are dereferenced without a check; Recalculate always sets them.
    parts << CalculationTitle(*last.page, *last.group);
    QStringList results;
    for (const calc::FieldText& result : last.outcome.results) {
        results << ResultText(*last.page, result.name, QString::fromStdString(result.text));
    }
    // All results share one part, so the line reads like "Title · n (cas) = 120, n (témoins) =
    // 240".
    parts << results.join(QStringLiteral(", "));
    if (adjustment) {
        const QString adjusted = AdjustedText(last, *adjustment);
        // An adjustment that yields nothing adds no part, so no trailing separator appears.
        if (!adjusted.isEmpty()) {
            parts << adjusted;
        }
    }
    return parts.join(separator);
}

QString AdjustedText(const LastCalculation& last, const calc::Adjustment& adjustment)
{
    QStringList adjusted;
    QStringList warnings;
    // A count that AdjustResults cannot give is written as the translated "trop grand".
    for (const calc::AdjustedResult& result : calc::AdjustResults(last.outcome, *last.group, adjustment)) {
        QString text = ResultText(*last.page, result.name,
                                  result.count ? QString::number(*result.count)
                                               : QCoreApplication::translate("LastCalculation", "trop grand"));
        // The cluster size is printed with 'g' and 15 significant digits, so 20 shows as "20" and
        // 2.5 as "2.5".
        if (result.clusters) {
            text += QLatin1Char(' ') + QCoreApplication::translate("LastCalculation", "(%1 grappes de %2)")
                                           .arg(*result.clusters)
                                           .arg(QString::number(adjustment.clusterSize, 'g', 15));
        }
        adjusted << text;
        if (result.exceedsPopulation) {
            warnings << QCoreApplication::translate("LastCalculation",
                                                    "attention : %1 dépasse la taille de la population (%2)")
                            .arg(ResultText(*last.page, result.name, QString::number(*result.count)))
                            .arg(QString::number(last.outcome.populationSize, 'g', 15));
        }
    }
    // When no result was adjusted the text is empty, and SummaryText leaves it out.
    if (adjusted.isEmpty()) {
        return QString();
    }
    QStringList parts;
    // The adjusted counts come first after "ajusté :", and each warning follows as its own " · "
    // part.
    parts << QCoreApplication::translate("LastCalculation", "ajusté : %1").arg(adjusted.join(QStringLiteral(", ")));
    parts << warnings;
    return parts.join(QStringLiteral(" · "));
}

QString ClipboardText(const LastCalculation& last, const std::optional<calc::Adjustment>& adjustment)
{
    // The summary line comes first, then every input, then every result, each as label, tab, value
    // and newline.
    QString text = SummaryText(last, adjustment) + QLatin1Char('\n');
    for (const calc::FieldText& field : last.outcome.inputs) {
        text += FieldLabel(*last.page, field.name) + QLatin1Char('\t') + QString::fromStdString(field.text) +
                QLatin1Char('\n');
    }
    for (const calc::FieldText& field : last.outcome.results) {
        text += ResultLabel(*last.page, field.name) + QLatin1Char('\t') + QString::fromStdString(field.text) +
                QLatin1Char('\n');
    }
    return text;
}

} // namespace dornavo::app
