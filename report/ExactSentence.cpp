/*
 * Builds the one sentence, in French, Spanish or English, that reports a calculation's exact
 * check. It rebuilds a computed outcome from the report's fields, asks calc::CheckExactly for the
 * check, and picks a template by the check's test and by whether the check was exact. It then
 * fills the template's {name} placeholders one at a time. When the sizes fall short of the
 * promised value, it appends the sizes that reach it.
 */
#include "report/ExactSentence.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "calc/ExactCheck.h"
#include "report/NumberText.h"

namespace dornavo::report {

namespace {

// A phrase in the three languages; Say picks one of them.
struct Words {
    const char* fr;
    const char* es;
    const char* en;
};

// Every language other than Spanish and English reads French.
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

// Test names are matched exactly; "t", and any name not listed, falls through to Student's t-test.
Words TestName(const std::string& test)
{
    if (test == "binomial") return {"le test binomial exact", "la prueba binomial exacta", "the exact binomial test"};
    if (test == "poisson") return {"le test exact de Poisson", "la prueba exacta de Poisson", "the exact Poisson test"};
    if (test == "rate-events")
        return {"le test exact du taux sur le suivi de n événements", "la prueba exacta de la tasa sobre el seguimiento de n eventos",
                "the exact test of the rate on the follow-up of n events"};
    if (test == "rates-events")
        return {"le test exact de deux taux sur le suivi de n événements chacun",
                "la prueba exacta de dos tasas sobre el seguimiento de n eventos cada una",
                "the exact test of two rates on the follow-up of n events each"};
    if (test == "fisher") return {"le test exact de Fisher", "la prueba exacta de Fisher", "Fisher's exact test"};
    if (test == "conditional-poisson")
        return {"le test conditionnel exact de deux taux", "la prueba condicional exacta de dos tasas",
                "the exact conditional test of two rates"};
    return {"le test t de Student", "la prueba t de Student", "Student's t-test"};
}

// A fraction as a percentage to a tenth of a point.
std::string Percent(double fraction, Language language)
{
    // Rounding the fraction to thousandths gives a tenth of a percentage point: 0.80349 × 1000 =
    // 803.49 rounds to 803, so 0.803 is passed on.
    return ProsePercent(std::round(fraction * 1000.0) / 1000.0, language);
}

// Replaces only the first occurrence of key, and leaves the text unchanged when key is absent;
// each template below holds each placeholder once.
std::string Replace(std::string text, const std::string& key, const std::string& value)
{
    const std::size_t at = text.find(key);
    if (at != std::string::npos) text.replace(at, key.size(), value);
    return text;
}

// A size that keeps the promise, named as the study counts it: "247 cas",
// "130 événements" (the incidence page's n of groups 2 and 3 counts events),
// "12 sujets par population".
std::string SizeWords(int page, const std::string& field, std::int64_t count, Language language)
{
    // Only a count of exactly 1 takes the singular; 0 and larger counts use the plural forms.
    const bool one = count == 1;
    Words w{"{n} sujets", "{n} sujetos", "{n} subjects"};
    if (field == "casesResult2") {
        w = one ? Words{"{n} cas", "{n} caso", "{n} case"} : Words{"{n} cas", "{n} casos", "{n} cases"};
    } else if (field == "controlsResult2") {
        w = one ? Words{"{n} témoin", "{n} control", "{n} control"} : Words{"{n} témoins", "{n} controles", "{n} controls"};
    } else if (field == "exposedResult2") {
        w = one ? Words{"{n} exposé", "{n} expuesto", "{n} exposed subject"}
                : Words{"{n} exposés", "{n} expuestos", "{n} exposed subjects"};
    } else if (field == "unexposedResult2") {
        w = one ? Words{"{n} non-exposé", "{n} no expuesto", "{n} non-exposed subject"}
                : Words{"{n} non-exposés", "{n} no expuestos", "{n} non-exposed subjects"};
    } else if (page == 5 && field == "sampleSize2") {
        w = one ? Words{"{n} événement", "{n} evento", "{n} event"} : Words{"{n} événements", "{n} eventos", "{n} events"};
    } else if (page == 5 && field == "sampleSize3") {
        w = one ? Words{"{n} événement par population", "{n} evento por población", "{n} event per population"}
                : Words{"{n} événements par population", "{n} eventos por población", "{n} events per population"};
    } else if (field == "sampleSize4") {
        w = one ? Words{"{n} sujet par population", "{n} sujeto por población", "{n} subject per population"}
                : Words{"{n} sujets par population", "{n} sujetos por población", "{n} subjects per population"};
    } else if (one) {
        w = {"{n} sujet", "{n} sujeto", "{n} subject"};
    }
    return Replace(Say(language, w), "{n}", ProseInteger(count, language));
}

} // namespace

std::string ExactCheckSentence(const ReportInput& input, Language language)
{
    if (!calc::HasExactCheck(input.page, input.group)) return "";
    // The fields are presented as a computed outcome of this page and group with no settings,
    // which is what CheckExactly expects to read.
    calc::Outcome outcome;
    outcome.status = calc::Status::Computed;
    for (const auto& [name, text] : input.fields) outcome.fields.push_back({name, text});
    const calc::Calculation calculation{std::to_string(input.page), input.group, {}};
    const std::optional<calc::ExactCheck> check = calc::CheckExactly(calculation, outcome);
    // No check for these fields gives no sentence.
    if (!check) return "";

    std::string sentence;
    // "within" is the check of a proportion's precision: it gives a probability of falling within
    // the precision and a Wald coverage, not a power.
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
        // The Wald coverage is read from the figure named waldCoverage.
        for (const calc::ExactCheck::Figure& figure : check->figures)
            if (figure.name == "waldCoverage") sentence = Replace(sentence, "{wald}", Percent(figure.value, language));
    } else {
        // The t-test and the tests of rates from events are exact by their
        // distributions, not by enumerating outcomes.
        const bool enumerated = check->test != "t" && check->test != "rate-events" && check->test != "rates-events";
        // Three cases: an inexact check uses the normal approximation wording; an exact enumerated
        // test uses the enumeration wording; any other exact test uses the exact computation
        // wording.
        sentence = !check->exact
            ? Say(language, {"Par l'approximation normale, au-delà des effectifs énumérés, {test} a une puissance de "
                             "{value} pour {sizes}",
                             "Por la aproximación normal, más allá de los tamaños enumerados, {test} tiene una "
                             "potencia del {value} con {sizes}",
                             "By the normal approximation, beyond the sizes enumerated, {test} has a power of {value} "
                             "at {sizes}"})
            : enumerated ? Say(language, {"Par énumération exacte, {test} a une puissance de {value} pour {sizes}",
                                               "Por enumeración exacta, {test} tiene una potencia del {value} con {sizes}",
                                               "By exact enumeration, {test} has a power of {value} at {sizes}"})
                              : Say(language, {"Par un calcul exact, {test} a une puissance de {value} pour {sizes}",
                                               "Por un cálculo exacto, {test} tiene una potencia del {value} con {sizes}",
                                               "Computed exactly, {test} has a power of {value} at {sizes}"});
        sentence = Replace(sentence, "{test}", Say(language, TestName(check->test)));
        // More than one size reads "these sizes", a single size "this size".
        sentence = Replace(sentence, "{sizes}",
            check->sizes.size() > 1 ? Say(language, {"ces effectifs", "estos tamaños", "these sizes"})
                                    : Say(language, {"cet effectif", "este tamaño", "this size"}));
    }
    // Both branches' templates contain {value}, so it is filled once, after the branch.
    sentence = Replace(sentence, "{value}", Percent(check->value, language));
    // For "within" the approximation note is added after the sentence, while the other tests state
    // it at their sentence's start.
    if (!check->exact && check->test == "within") {
        sentence += Say(language, {" (approximation normale au-delà des effectifs énumérés)",
                                   " (aproximación normal más allá de los tamaños enumerados)",
                                   " (normal approximation beyond the sizes enumerated)"});
    }
    // The first size's reaching count decides whether there is anything to suggest; with no sizes
    // it is 0.
    const std::int64_t keeps = check->sizes.empty() ? 0 : check->sizes.front().keeps;
    // The shortfall clause is added only when the check fails and a reaching count is known;
    // otherwise the sentence just ends.
    if (!check->holds && keeps > 0) {
        std::string counts = SizeWords(input.page, check->sizes[0].field, check->sizes[0].keeps, language);
        if (check->sizes.size() > 1) {
            counts = Replace(Say(language, {"{a} et {b}", "{a} y {b}", "{a} and {b}"}), "{a}", counts);
            counts = Replace(counts, "{b}", SizeWords(input.page, check->sizes[1].field, check->sizes[1].keeps, language));
        }
        // The verb agrees with the counts: two sizes, or one count above 1, take the plural. For
        // example, "1 case reaches it" but "2 cases reach it".
        const bool plural = check->sizes.size() > 1 || keeps > 1;
        std::string reach = plural ? Say(language, {", en deçà des {promise} visés ; {counts} les atteignent.",
                                                    ", por debajo del {promise} buscado; {counts} lo alcanzan.",
                                                    ", short of the {promise} sought; {counts} reach it."})
                                   : Say(language, {", en deçà des {promise} visés ; {counts} les atteint.",
                                                    ", por debajo del {promise} buscado; {counts} lo alcanza.",
                                                    ", short of the {promise} sought; {counts} reaches it."});
        reach = Replace(reach, "{promise}", Percent(check->promise, language));
        sentence += Replace(reach, "{counts}", counts);
    } else {
        sentence += ".";
    }
    return sentence;
}

} // namespace dornavo::report
