#include "report/ExactSentence.h"

#include <cmath>

#include "calc/ExactCheck.h"
#include "report/NumberText.h"

namespace dornavo::report {

namespace {

struct Words {
    const char* fr;
    const char* es;
    const char* en;
};

const char* Say(Language language, const Words& w)
{
    switch (language) {
    case Language::Spanish:
        return w.es;
    case Language::English:
        return w.en;
    default:
        return w.fr;
    }
}

Words TestName(const std::string& test)
{
    if (test == "binomial") return {"le test binomial exact", "la prueba binomial exacta", "the exact binomial test"};
    if (test == "poisson") return {"le test exact de Poisson", "la prueba exacta de Poisson", "the exact Poisson test"};
    if (test == "fisher") return {"le test exact de Fisher", "la prueba exacta de Fisher", "Fisher's exact test"};
    if (test == "conditional-poisson")
        return {"le test conditionnel exact de deux taux", "la prueba condicional exacta de dos tasas",
                "the exact conditional test of two rates"};
    return {"le test t de Student", "la prueba t de Student", "Student's t-test"};
}

// A fraction as a percentage to a tenth of a point.
std::string Percent(double fraction, Language language)
{
    return ProsePercent(std::round(fraction * 1000.0) / 1000.0, language);
}

std::string Replace(std::string text, const std::string& key, const std::string& value)
{
    const std::size_t at = text.find(key);
    if (at != std::string::npos) text.replace(at, key.size(), value);
    return text;
}

} // namespace

std::string ExactCheckSentence(const ReportInput& input, Language language)
{
    if (!calc::HasExactCheck(input.page, input.group)) return "";
    calc::Outcome outcome;
    outcome.status = calc::Status::Computed;
    for (const auto& [name, text] : input.fields) outcome.fields.push_back({name, text});
    const calc::Calculation calculation{std::to_string(input.page), input.group, {}};
    const std::optional<calc::ExactCheck> check = calc::CheckExactly(calculation, outcome);
    if (!check) return "";

    std::string sentence;
    if (check->test == "within") {
        sentence = Say(language, {"Par énumération exacte, l'estimation tombe à moins de la précision voulue de la "
                                  "proportion avec une probabilité de {value} pour cette taille (l'intervalle de "
                                  "Wald la couvre dans {wald} des cas)",
                                  "Por enumeración exacta, la estimación queda dentro de la precisión deseada de la "
                                  "proporción con una probabilidad del {value} con este tamaño (el intervalo de "
                                  "Wald la cubre en el {wald} de los casos)",
                                  "By exact enumeration, the estimate falls within the precision sought with a "
                                  "probability of {value} at this size (the Wald interval covers the proportion "
                                  "{wald} of the time)"});
        for (const calc::ExactCheck::Figure& figure : check->figures)
            if (figure.name == "waldCoverage") sentence = Replace(sentence, "{wald}", Percent(figure.value, language));
    } else {
        sentence = Say(language, {"Par énumération exacte, {test} a une puissance de {value} pour {sizes}",
                                  "Por enumeración exacta, {test} tiene una potencia del {value} con {sizes}",
                                  "By exact enumeration, {test} has a power of {value} at {sizes}"});
        sentence = Replace(sentence, "{test}", Say(language, TestName(check->test)));
        sentence = Replace(sentence, "{sizes}",
            check->sizes.size() > 1 ? Say(language, {"ces effectifs", "estos tamaños", "these sizes"})
                                    : Say(language, {"cet effectif", "este tamaño", "this size"}));
    }
    sentence = Replace(sentence, "{value}", Percent(check->value, language));
    if (!check->exact) {
        sentence += Say(language, {" (approximation normale au-delà des effectifs énumérés)",
                                   " (aproximación normal más allá de los tamaños enumerados)",
                                   " (normal approximation beyond the sizes enumerated)"});
    }
    const std::int64_t keeps = check->sizes.empty() ? 0 : check->sizes.front().keeps;
    if (!check->holds && keeps > 0) {
        std::string counts;
        if (check->sizes.size() > 1) {
            counts = Say(language, {"{a} et {b} sujets", "{a} y {b} sujetos", "{a} and {b} subjects"});
            counts = Replace(counts, "{a}", ProseInteger(check->sizes[0].keeps, language));
            counts = Replace(counts, "{b}", ProseInteger(check->sizes[1].keeps, language));
        } else {
            counts = Say(language, {"{a} sujets", "{a} sujetos", "{a} subjects"});
            counts = Replace(counts, "{a}", ProseInteger(keeps, language));
        }
        std::string reach = Say(language, {", en deçà des {promise} visés ; {counts} les atteignent.",
                                           ", por debajo del {promise} buscado; {counts} lo alcanzan.",
                                           ", short of the {promise} sought; {counts} reach it."});
        reach = Replace(reach, "{promise}", Percent(check->promise, language));
        sentence += Replace(reach, "{counts}", counts);
    } else {
        sentence += ".";
    }
    return sentence;
}

} // namespace dornavo::report
