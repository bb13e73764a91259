/*
 * Builds a calculation report in two stages: ComposeReport gathers a page's inputs, results,
 * warnings, adjustments, methods paragraph, formulas and references into a ReportContent already
 * worded for one language, and RenderReport writes that content as plain text, Markdown or HTML.
 * Composing creates the calculator page itself to read its field bindings and control labels, so
 * row labels and radio or list texts match the desktop form. Each fixed phrase is a French,
 * Spanish and English triple read with Say, and the three renderers lay out the same sections in
 * the same order.
 */
#include "report/Report.h"

#include <cstdio>
#include <ctime>
#include <memory>

#include "calc/NumberText.h"
#include "pages/PageRegistry.h"
#include "report/GroupSpecs.h"
#include "report/NumberText.h"
#include "report/ReportDocuments.h"
#include "report/ReportVersion.h"
#include "translations/Translate.h"
#include "ui/core/CalculatorPage.h"
#include "ui/core/TextConversions.h"

namespace dornavo::report {

// Matching is exact and case-sensitive; "sp" is accepted as well as "es" for Spanish, and any
// other name gives no language so the caller can reject it.
std::optional<Language> LanguageFromName(const std::string& name)
{
    if (name == "fr") {
        return Language::French;
    }
    if (name == "es" || name == "sp") {
        return Language::Spanish;
    }
    if (name == "en") {
        return Language::English;
    }
    return std::nullopt;
}

// Only text, markdown and html have names here; RichText is not reachable by name.
std::optional<ReportFormat> ReportFormatFromName(const std::string& name)
{
    if (name == "text") {
        return ReportFormat::Text;
    }
    if (name == "markdown") {
        return ReportFormat::Markdown;
    }
    if (name == "html") {
        return ReportFormat::Html;
    }
    return std::nullopt;
}

namespace {

// Indexed by page number minus one in ComposeReport, so page 1 is the proportion page and page 7
// the confidence intervals page.
const Phrase kPageCaptions[7] = {
    {"Proportion (pourcentage)", "Proporción (porcentaje)", "Proportion (percentage)"},
    {"Moyenne", "Media", "Mean"},
    {"Cas-témoins", "Casos y controles", "Case-control"},
    {"Cohortes", "Cohortes", "Cohort"},
    {"Incidence", "Incidencia", "Incidence"},
    {"Chi-Square", "Chi cuadrado", "Chi-square"},
    {"Intervalles de confiance", "Intervalos de confianza", "Confidence intervals"},
};

// Local date as YYYY-MM-DD, ten characters plus the terminator within the 16-byte buffer;
// ComposeReport uses it only when the options carry no date.
std::string Today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[16];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d", &local);
    return buffer;
}

// A label as the screen shows it, its runs of blanks made one.
std::string Tidy(const std::string& label)
{
    // Drops leading blanks and any blank after another, then trailing ones below: "  Taille   n "
    // becomes "Taille n". Only the space character counts; tabs are kept.
    std::string out;
    for (char c : label) {
        if (c == ' ' && (out.empty() || out.back() == ' ')) {
            continue;
        }
        out += c;
    }
    while (!out.empty() && out.back() == ' ') {
        out.pop_back();
    }
    return out;
}

const ui::FieldBinding* FindBinding(const ui::CalculatorPage& page, const std::string& name)
{
    // Returns the first binding with that name, or nullptr when none matches.
    for (const ui::FieldBinding& binding : page.Bindings()) {
        if (binding.name == name) {
            return &binding;
        }
    }
    return nullptr;
}

std::string ControlLabel(const ui::CalculatorPage& page, int id)
{
    // An unknown control id gives an empty label rather than an error.
    const ui::ControlSpec* control = page.FindControl(id);
    return control != nullptr ? control->label : std::string();
}

// A text of the page's form in the report's language, as the desktop program
// translates it.
std::string FormText(const ui::CalculatorPage& page, const std::string& french, Language language)
{
    // The translation context is keyed by the page's template id, and the language is passed as
    // its enumerator's integer value.
    return translations::Translate(translations::FormContext(page.TemplateId()), french,
                                   static_cast<std::int32_t>(language));
}

// A number field's text as the table shows it: as it stands when six
// significant digits write it exactly ("0.3", "10000"), with four otherwise:
// a value the page computed ("0.461538461538462" is "0.4615") would overflow
// the table's column and claims a precision no input has.
std::string TableNumberText(const std::string& text)
{
    // Text that does not parse as a number comes back unchanged.
    const std::optional<double> value = ui::ParseNumber(text);
    if (!value) {
        return text;
    }
    // Makes snprintf write C-locale digits whatever the process locale.
    const ui::CLocaleScope cLocale;
    char six[64];
    std::snprintf(six, sizeof six, "%.6g", *value);
    // Round-trip test: 0.3 prints as "0.3" and parses back equal, so the user's own text is kept;
    // 0.461538461538462 prints as "0.461538", which parses to a different double, so four digits
    // are used.
    if (ui::ParseNumber(six) == value) {
        return text;
    }
    char four[64];
    std::snprintf(four, sizeof four, "%.4g", *value);
    return four;
}

ReportRow MakeRow(const ui::CalculatorPage& page, const Fields& fields, const RowSpec& described, Language language)
{
    // A field the page lacks throws ReportError, which ends the whole composition rather than
    // leaving a blank row.
    const ui::FieldBinding* binding = FindBinding(page, described.field);
    if (binding == nullptr) {
        throw ReportError("the page has no field " + described.field);
    }
    ReportRow row;
    // A spec label with French text wins, in the report's language; otherwise the form control's
    // own label is translated as the desktop shows it. Either way runs of blanks are collapsed.
    row.label = Tidy(!described.label.french.empty() ? described.label.In(language)
                                                      : FormText(page, ControlLabel(page, binding->controlId), language));
    row.text = fields.Text(described.field);
    if (binding->kind == ui::FieldKind::RadioGroup) {
        // The checked button's label.
        const std::int64_t index = fields.Integer(described.field);
        if (index >= 0 && index < static_cast<std::int64_t>(binding->radioButtons.size())) {
            row.text = Tidy(FormText(page, ControlLabel(page, binding->radioButtons[static_cast<std::size_t>(index)]),
                                     language));
        }
    } else if (binding->kind == ui::FieldKind::Number) {
        // Number fields keep the field's own text, only shortened by TableNumberText; they are not
        // regrouped or given a decimal comma.
        row.text = TableNumberText(row.text);
    } else if (const ui::ControlSpec* control = page.FindControl(binding->controlId);
               control != nullptr && control->type == ui::ControlType::ComboBox) {
        // A list item that is a word is translated as the list shows it.
        row.text = FormText(page, row.text, language);
    }
    return row;
}

// Phrases in French, Spanish, English order; {label} and {N} are placeholders that Fill replaces.
const Phrase kTitle{"Rapport de calcul", "Informe de cálculo", "Calculation report"};
const Phrase kDate{"Date", "Fecha", "Date"};
const Phrase kProgram{"Programme", "Programa", "Program"};
const Phrase kPage{"Page", "Página", "Page"};
const Phrase kGroup{"Groupe", "Grupo", "Group"};
const Phrase kInputs{"Données", "Datos", "Inputs"};
const Phrase kResults{"Résultats", "Resultados", "Results"};
const Phrase kField{"Champ", "Campo", "Field"};
const Phrase kValue{"Valeur", "Valor", "Value"};
const Phrase kWarnings{"Messages", "Mensajes", "Messages"};
const Phrase kAdjustments{"Ajustements", "Ajustes", "Adjustments"};
const Phrase kClusterSize{"Taille des grappes :", "Tamaño de los conglomerados:", "Cluster size:"};
const Phrase kCorrelation{"Corrélation intra-classe :", "Correlación intraclase:", "Intraclass correlation:"};
const Phrase kDesignEffect{"Effet de plan :", "Efecto de diseño:", "Design effect:"};
const Phrase kNonresponse{"Non-réponse attendue :", "No respuesta esperada:", "Expected non-response:"};
const Phrase kAdjustedRow{"{label} ajusté =", "{label} ajustado =", "{label} adjusted ="};
const Phrase kClustersRow{"Grappes pour {label} =", "Conglomerados para {label} =", "Clusters for {label} ="};
const Phrase kAbovePopulation{"L'effectif ajusté ({label}) dépasse la taille de la population ({N}).",
                              "El tamaño ajustado ({label}) supera el tamaño de la población ({N}).",
                              "The adjusted count ({label}) exceeds the population size ({N})."};
const Phrase kMethods{"Méthode", "Método", "Methods"};
const Phrase kFormula{"Formule", "Fórmula", "Formula"};
const Phrase kReferences{"Références", "Referencias", "References"};

std::string Colon(Language language)
{
    // French typography puts a no-break space before the colon; Spanish and English write a bare
    // ": ".
    return language == Language::French ? std::string(kNoBreakSpace) + ": " : ": ";
}

} // namespace

ReportContent ComposeReport(const ReportInput& input, const ReportOptions& options)
{
    // The group's spec decides which input and result rows, formulas and title the report carries.
    const GroupSpec& described = FindGroupSpec(input.page, input.group);
    const pages::PageEntry* entry = pages::FindCalculatorPage(input.page);
    if (entry == nullptr) {
        throw ReportError("page " + std::to_string(input.page) + " is not built into this program");
    }
    // A fresh page instance, owned here and destroyed on return, used to read bindings, controls
    // and the template id for translations.
    const std::unique_ptr<ui::CalculatorPage> page = entry->create();
    const Fields fields(input.fields);
    const Language language = options.language;

    ReportContent content;
    content.language = language;
    content.paragraph = MethodsParagraph(input, language); // first: it refuses a calculation without result
    content.title = Say(language, kTitle);
    // A date given in the options takes precedence, so the same input can give the same report;
    // otherwise today's local date.
    content.date = options.date.empty() ? Today() : options.date;
    content.program = std::string(kProgramName) + " " + kProgramVersion;
    content.page = input.page;
    content.group = input.group;
    // input.page must lie between 1 and 7 for this lookup.
    content.pageCaption = Say(language, kPageCaptions[input.page - 1]);
    content.groupTitle = Say(language, described.title);
    // inputs and results take the fields, so a group's rows may depend on what was entered.
    for (const RowSpec& row : described.inputs(fields)) {
        content.inputs.push_back(MakeRow(*page, fields, row, language));
    }
    // Kept so the adjustment rows can reuse each result's translated label.
    std::vector<std::pair<std::string, std::string>> resultLabels; // field, label
    for (const RowSpec& row : described.results(fields)) {
        content.results.push_back(MakeRow(*page, fields, row, language));
        resultLabels.emplace_back(row.field, content.results.back().label);
    }
    content.warnings = input.warnings;
    // Adjustment rows are appended after the page's own rows: entered values as inputs, adjusted
    // counts and cluster counts as results, and populations exceeded as warnings.
    if (input.adjustments) {
        const Adjustments& adjusted = *input.adjustments;
        content.adjustments = AdjustmentSentences(described, adjusted, language);
        // What the user entered, then the adjusted counts and clusters.
        if (adjusted.clusterSize && adjusted.intraclassCorrelation) {
            content.inputs.push_back({Say(language, kClusterSize), calc::NumberText(*adjusted.clusterSize)});
            content.inputs.push_back({Say(language, kCorrelation), calc::NumberText(*adjusted.intraclassCorrelation)});
        }
        content.inputs.push_back(
            {Say(language, kDesignEffect), TableNumberText(calc::NumberText(adjusted.designEffect))});
        content.inputs.push_back({Say(language, kNonresponse), calc::NumberText(adjusted.nonResponse)});
        // A result's label without its trailing "=" or ":" ("n", "n (cas)").
        const auto labelOf = [&](const std::string& field) {
            std::string text = field;
            // The last matching result wins, and a field with no result row keeps its own name.
            for (const auto& [name, label] : resultLabels) {
                if (name == field) {
                    text = label;
                }
            }
            while (!text.empty() && (text.back() == '=' || text.back() == ':' || text.back() == ' ')) {
                text.pop_back();
            }
            return text;
        };
        for (const auto& [field, count] : adjusted.adjustedCounts) {
            // Counts are written with std::to_string, with no thousands separators.
            content.results.push_back({Fill(Say(language, kAdjustedRow), {{"label", labelOf(field)}}),
                                       std::to_string(count)});
        }
        for (const auto& [field, clusters] : adjusted.clusters) {
            content.results.push_back({Fill(Say(language, kClustersRow), {{"label", labelOf(field)}}),
                                       std::to_string(clusters)});
        }
        for (const std::string& field : adjusted.aboveThePopulation) {
            content.warnings.push_back(
                Fill(Say(language, kAbovePopulation),
                     {{"label", labelOf(field)},
                      {"N", calc::NumberText(adjusted.populationSize.value_or(0))}}));
        }
    }
    // Each formula's HTML is concatenated as is, while its text form starts on a new line, so
    // formulaText has at least one line per formula.
    for (const std::string& formula : described.formulas) {
        const std::string html = DocumentHtml(formula);
        content.formulaHtml += html;
        content.formulaText += (content.formulaText.empty() ? "" : "\n") + HtmlToText(html);
    }
    char refs[16];
    // Page 3 gives "refs/p03"; each list item of that document becomes one reference, kept both as
    // HTML and as text.
    std::snprintf(refs, sizeof refs, "refs/p%02d", input.page);
    for (const std::string& item : ListItems(DocumentHtml(refs))) {
        content.referencesHtml.push_back(item);
        content.referencesText.push_back(HtmlToText(item));
    }
    return content;
}

namespace {

// Escapes the five characters that are markup in HTML text and attribute values; everything else,
// UTF-8 bytes included, passes through.
std::string HtmlEscape(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string MarkdownEscape(const std::string& text)
{
    std::string out;
    for (char c : text) {
        // A backslash goes before each Markdown-active character; escaping '|' keeps a label from
        // splitting a table cell.
        if (std::string("\\`*_[]<>|#").find(c) != std::string::npos) {
            out += '\\';
        }
        out += c;
    }
    return out;
}

std::string RenderText(const ReportContent& c)
{
    const Language l = c.language;
    const std::string colon = Colon(l);
    // The underline has one '=' per byte of the title.
    std::string out = c.title + "\n" + std::string(c.title.size(), '=') + "\n\n";
    out += Say(l, kDate) + colon + c.date + "\n";
    out += Say(l, kProgram) + colon + c.program + "\n";
    out += Say(l, kPage) + colon + std::to_string(c.page) + " — " + c.pageCaption + "\n";
    out += Say(l, kGroup) + colon + c.groupTitle + "\n";
    // Tables print their heading even when they have no rows; the plain form has no column
    // headers, just label then value.
    auto table = [&](const Phrase& heading, const std::vector<ReportRow>& rows) {
        out += "\n" + std::string(Say(l, heading)) + "\n";
        for (const ReportRow& row : rows) {
            out += "  " + row.label + " " + row.text + "\n";
        }
    };
    table(kInputs, c.inputs);
    table(kResults, c.results);
    auto lines = [&](const Phrase& heading, const std::vector<std::string>& items) {
        if (items.empty()) {
            return;
        }
        out += "\n" + std::string(Say(l, heading)) + "\n";
        for (const std::string& item : items) {
            out += "  " + item + "\n";
        }
    };
    lines(kWarnings, c.warnings);
    lines(kAdjustments, c.adjustments);
    out += "\n" + std::string(Say(l, kMethods)) + "\n" + c.paragraph + "\n";
    out += "\n" + std::string(Say(l, kFormula)) + "\n";
    // Prints each line of formulaText indented; an empty text still yields one indented line, and
    // a trailing newline yields an empty last one.
    std::size_t start = 0;
    const std::string& formula = c.formulaText;
    while (start <= formula.size()) {
        const std::size_t end = formula.find('\n', start);
        out += "  " + formula.substr(start, end == std::string::npos ? std::string::npos : end - start) + "\n";
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    out += "\n" + std::string(Say(l, kReferences)) + "\n";
    // References are numbered from 1, in the order of the references document.
    for (std::size_t i = 0; i < c.referencesText.size(); ++i) {
        out += "  " + std::to_string(i + 1) + ". " + c.referencesText[i] + "\n";
    }
    return out;
}

std::string RenderMarkdown(const ReportContent& c)
{
    const Language l = c.language;
    const std::string colon = Colon(l);
    std::string out = "# " + MarkdownEscape(c.title) + "\n\n";
    out += "- **" + std::string(Say(l, kDate)) + "**" + colon + c.date + "\n";
    out += "- **" + std::string(Say(l, kProgram)) + "**" + colon + MarkdownEscape(c.program) + "\n";
    out += "- **" + std::string(Say(l, kPage)) + "**" + colon + std::to_string(c.page) + " — " +
           MarkdownEscape(c.pageCaption) + "\n";
    out += "- **" + std::string(Say(l, kGroup)) + "**" + colon + MarkdownEscape(c.groupTitle) + "\n";
    auto table = [&](const Phrase& heading, const std::vector<ReportRow>& rows) {
        out += "\n## " + std::string(Say(l, heading)) + "\n\n";
        // A two-column table with translated headers; every cell is escaped.
        out += "| " + std::string(Say(l, kField)) + " | " + Say(l, kValue) + " |\n|---|---|\n";
        for (const ReportRow& row : rows) {
            out += "| " + MarkdownEscape(row.label) + " | " + MarkdownEscape(row.text) + " |\n";
        }
    };
    table(kInputs, c.inputs);
    table(kResults, c.results);
    auto lines = [&](const Phrase& heading, const std::vector<std::string>& items) {
        if (items.empty()) {
            return;
        }
        out += "\n## " + std::string(Say(l, heading)) + "\n\n";
        for (const std::string& item : items) {
            out += "- " + MarkdownEscape(item) + "\n";
        }
    };
    lines(kWarnings, c.warnings);
    lines(kAdjustments, c.adjustments);
    out += "\n## " + std::string(Say(l, kMethods)) + "\n\n" + MarkdownEscape(c.paragraph) + "\n";
    // The formula text goes unescaped inside a fenced code block, where Markdown shows characters
    // literally.
    out += "\n## " + std::string(Say(l, kFormula)) + "\n\n```\n" + c.formulaText + "\n```\n";
    out += "\n## " + std::string(Say(l, kReferences)) + "\n\n";
    for (std::size_t i = 0; i < c.referencesText.size(); ++i) {
        out += std::to_string(i + 1) + ". " + MarkdownEscape(c.referencesText[i]) + "\n";
    }
    return out;
}

// French is the fallback for any value the switch does not name.
const char* HtmlLanguage(Language language)
{
    switch (language) {
    case Language::Spanish:
        return "es";
    case Language::English:
        return "en";
    case Language::French:
        break;
    }
    return "fr";
}

// linearFormulas selects LinearFormulaHtml for the formulas, as RichText output does; the inline
// stylesheet styles the formula fragments' frac, num and sqrt classes.
std::string RenderHtml(const ReportContent& c, bool linearFormulas)
{
    const Language l = c.language;
    const std::string colon = Colon(l);
    std::string out = std::string("<!DOCTYPE html>\n<html lang=\"") + HtmlLanguage(l) +
                      "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + HtmlEscape(c.title) + " — " +
                      HtmlEscape(c.program) + "</title>\n<style>\n"
                      "body { font-family: \"DejaVu Sans\", Arial, sans-serif; font-size: 11pt; margin: 2em; }\n"
                      "table { border-collapse: collapse; margin: 0.5em 0; }\n"
                      "th, td { border: 1px solid #9aa3b0; padding: 3px 8px; text-align: left; }\n"
                      ".formula { font-family: \"DejaVu Serif\", serif; margin: 8px 0 8px 24px; }\n"
                      ".frac { display: inline-block; vertical-align: middle; text-align: center; margin: 0 2px; }\n"
                      ".frac > span { display: block; padding: 0 3px; }\n"
                      ".frac > span.num { border-bottom: 1px solid #1d2430; }\n"
                      ".sqrt { border-top: 1px solid #1d2430; padding: 0 2px; }\n"
                      "</style>\n</head>\n<body>\n";
    out += "<h1>" + HtmlEscape(c.title) + "</h1>\n<p>";
    out += "<b>" + HtmlEscape(Say(l, kDate)) + "</b>" + colon + HtmlEscape(c.date) + "<br>\n";
    out += "<b>" + HtmlEscape(Say(l, kProgram)) + "</b>" + colon + HtmlEscape(c.program) + "<br>\n";
    out += "<b>" + HtmlEscape(Say(l, kPage)) + "</b>" + colon + std::to_string(c.page) + " — " +
           HtmlEscape(c.pageCaption) + "<br>\n";
    out += "<b>" + HtmlEscape(Say(l, kGroup)) + "</b>" + colon + HtmlEscape(c.groupTitle) + "</p>\n";
    auto table = [&](const Phrase& heading, const std::vector<ReportRow>& rows) {
        out += "<h2>" + HtmlEscape(Say(l, heading)) + "</h2>\n<table>\n<tr><th>" + HtmlEscape(Say(l, kField)) +
               "</th><th>" + HtmlEscape(Say(l, kValue)) + "</th></tr>\n";
        for (const ReportRow& row : rows) {
            out += "<tr><td>" + HtmlEscape(row.label) + "</td><td>" + HtmlEscape(row.text) + "</td></tr>\n";
        }
        out += "</table>\n";
    };
    table(kInputs, c.inputs);
    table(kResults, c.results);
    auto lines = [&](const Phrase& heading, const std::vector<std::string>& items) {
        if (items.empty()) {
            return;
        }
        out += "<h2>" + HtmlEscape(Say(l, heading)) + "</h2>\n<ul>\n";
        for (const std::string& item : items) {
            out += "<li>" + HtmlEscape(item) + "</li>\n";
        }
        out += "</ul>\n";
    };
    lines(kWarnings, c.warnings);
    lines(kAdjustments, c.adjustments);
    // The methods paragraph is plain text and escaped, unlike the formula and reference fragments
    // below.
    out += "<h2>" + HtmlEscape(Say(l, kMethods)) + "</h2>\n<p class=\"methods\">" + HtmlEscape(c.paragraph) +
           "</p>\n";
    // The help documents' own fragments, built into the program.
    out += "<h2>" + HtmlEscape(Say(l, kFormula)) + "</h2>\n" +
           (linearFormulas ? LinearFormulaHtml(c.formulaHtml) : c.formulaHtml);
    out += "<h2>" + HtmlEscape(Say(l, kReferences)) + "</h2>\n<ol class=\"refs\">\n";
    // Reference items are inserted as HTML, unescaped; their text form serves only the other
    // renderers.
    for (const std::string& item : c.referencesHtml) {
        out += "<li>" + item + "</li>\n";
    }
    out += "</ol>\n</body>\n</html>\n";
    return out;
}

} // namespace

// Text is also what any format value outside the named cases gets.
std::string RenderReport(const ReportContent& content, ReportFormat format)
{
    switch (format) {
    case ReportFormat::Markdown:
        return RenderMarkdown(content);
    case ReportFormat::Html:
        return RenderHtml(content, false);
    case ReportFormat::RichText:
        return RenderHtml(content, true);
    case ReportFormat::Text:
        break;
    }
    return RenderText(content);
}

} // namespace dornavo::report
