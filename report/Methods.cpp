/*
 * Turns the inputs and results of one calculation group into a methods paragraph in French,
 * Spanish or English. MethodsParagraph looks the page and group up in the table that GroupSpecs
 * builds, wraps the submitted name/value pairs in Fields and calls that group's paragraph
 * function. Each paragraph function reads its fields through a Prose helper, checks that the
 * results exist, and fills a three-language template with Fill. French text then gets the space
 * before each colon and semicolon replaced. Optional sentences for an exact check and for design
 * and non-response adjustments are appended in that order. Missing fields, unreadable numbers and
 * absent results raise ReportError, while a template with no value for one of its placeholders
 * raises std::logic_error.
 */
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "report/ExactSentence.h"
#include "report/GroupSpecs.h"
#include "report/NumberText.h"
#include "ui/core/PageGroup.h"
#include "ui/core/TextConversions.h"

namespace dornavo::report {

// Picks the text for a language from a Phrase. Spanish and English return their own member;
// French, and any value outside the three cases, falls out of the switch to the French text. The
// phrase literals in this file give the French text first, then Spanish, then English.
const char* Say(Language language, const Phrase& phrase)
{
    switch (language) {
    case Language::Spanish:
        return phrase.spanish;
    case Language::English:
        return phrase.english;
    case Language::French:
        break;
    }
    return phrase.french;
}

bool Fields::Has(const std::string& name) const
{
    // Linear search over the stored name/value pairs. A name that appears several times still
    // counts once, and a field that is present with empty text counts as present.
    return std::any_of(m_fields.begin(), m_fields.end(), [&](const auto& field) { return field.first == name; });
}

const std::string& Fields::Text(const std::string& name) const
{
    // Returns the first pair with that name, so a later duplicate is never read. The reference
    // points into the stored pairs and is valid only as long as this Fields object is. An absent
    // name throws ReportError rather than returning empty text.
    for (const auto& field : m_fields) {
        if (field.first == name) {
            return field.second;
        }
    }
    throw ReportError("the calculation has no field " + name);
}

double Fields::Number(const std::string& name) const
{
    // The page's own reading of a number, so that the report accepts every
    // value the page wrote (a subnormal one too) and nothing it would refuse.
    const std::string& text = Text(name);
    const std::optional<double> value = ui::ParseNumber(text);
    // ParseNumber returns no value for text it refuses; that becomes a ReportError that quotes the
    // refused text so the page's field can be found.
    if (!value) {
        throw ReportError("the field " + name + " holds no number: '" + text + "'");
    }
    return *value;
}

std::int64_t Fields::Integer(const std::string& name) const
{
    // Goes through Number, so an absent or non-numeric field throws first. A NaN fails value !=
    // floor(value) and an infinity fails the 2^53 bound, so both are refused. "3" passes and
    // returns 3, while "2.5" throws.
    const double value = Number(name);
    // Within the range where a double holds every integer: no undefined
    // conversion.
    if (value != std::floor(value) || std::fabs(value) > 9007199254740992.0) {
        throw ReportError("the field " + name + " holds no integer: '" + Text(name) + "'");
    }
    // The checks above make this cast exact: "-12" parses to -12.0 and converts to -12.
    return static_cast<std::int64_t>(value);
}

// Replaces each {key} in text with the value paired with that key, scanning left to right. A value
// is appended to the output and scanning resumes after the closing brace, so braces inside a value
// are never expanded: filling "a {x} b" with x = "{y}" gives "a {y} b". When a key occurs twice in
// values, the first pair wins, and values with no placeholder are ignored. A '}' with no '{'
// before it is copied as plain text. A '{' with no later '}', or a key with no value, throws
// std::logic_error.
std::string Fill(const std::string& text, const std::vector<std::pair<std::string, std::string>>& values)
{
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('{', at);
        if (open == std::string::npos) {
            out.append(text, at, std::string::npos);
            break;
        }
        // The key runs to the first '}' after the brace, so "{a{b}" looks up the key "a{b".
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) {
            throw std::logic_error("unclosed placeholder in '" + text + "'");
        }
        // Copies the literal text between the end of the previous placeholder and this one before
        // the value goes in.
        out.append(text, at, open - at);
        const std::string key = text.substr(open + 1, close - open - 1);
        const auto found = std::find_if(values.begin(), values.end(), [&](const auto& v) { return v.first == key; });
        if (found == values.end()) {
            throw std::logic_error("no value for {" + key + "} in '" + text + "'");
        }
        out += found->second;
        at = close + 1;
    }
    return out;
}

namespace {

using Values = std::vector<std::pair<std::string, std::string>>;

// The formatting helpers of one paragraph.
struct Prose {
    // Held by reference, so a Prose must not outlive the Fields it reads. Each paragraph function
    // builds one in its own frame and passes it down by const reference.
    const Fields& f;
    Language lang;

    // The field's number goes to ProsePercent unchanged. Confidence shows that ProsePercent takes
    // a fraction (1 − α), so fields passed through Pct are read as fractions: an error risk of
    // 0.05 is shown as five percent.
    std::string Pct(const std::string& name) const { return ProsePercent(f.Number(name), lang); }
    std::string Points(const std::string& name) const { return ProsePercentagePoints(f.Number(name), lang); }
    // A number as its field shows it, when the page wrote it with few
    // digits (a typed value, a statistic rounded by the page); otherwise
    // to six significant digits.
    std::string Num(const std::string& name) const
    {
        const double value = f.Number(name);
        const std::string& text = f.Text(name);
        // Counts significant digits: zeros before the first nonzero digit are skipped, and later
        // zeros count. "0.0125" gives 3 digits and is kept as typed. "123456789" gives 9, and
        // "1e-05" is not plain because of the 'e', so both go through ProseNumber. A '-' counts as
        // plain only in first position.
        std::size_t digits = 0;
        // Empty text starts out not plain, so it can never take the typed-text branch.
        bool plain = !text.empty();
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c >= '0' && c <= '9') {
                digits += digits > 0 || c != '0' ? 1 : 0;
            } else if (!(c == '.' || (c == '-' && i == 0))) {
                plain = false;
            }
        }
        // The eight-digit limit lets a short typed value reach ProseDecimalText exactly as the
        // page wrote it, while long computed values are rounded by ProseNumber from the parsed
        // double.
        return plain && digits <= 8 ? ProseDecimalText(text, lang) : ProseNumber(value, lang);
    }
    // Integer refuses fractional values, so a count field holding 12.5 throws rather than being
    // rounded.
    std::string Count(const std::string& name) const { return ProseInteger(f.Integer(name), lang); }
    // A ratio list (subjects of the second group per subject of the first):
    // no selection counts as 1, as the pages count it.
    bool RatioIsOne(const std::string& name) const { return f.Text(name).empty() || f.Number(name) == 1; }
    // Mirrors RatioIsOne: empty text prints as the integer 1 without reading a number, so an
    // unselected list never reaches Number and never throws.
    std::string Ratio(const std::string& name) const { return f.Text(name).empty() ? ProseInteger(1, lang) : Num(name); }
    // The confidence level 1 - α of an error risk.
    std::string Confidence(const std::string& name) const { return ProsePercent(1 - f.Number(name), lang); }
    // Wraps Say so a phrase literal can be written inline at the call; the returned C string is
    // copied into a std::string.
    std::string T(const Phrase& phrase) const { return Say(lang, phrase); }
    std::string Side(const std::string& name) const
    {
        // Only 0 reads as one-sided; any other integer gives the two-sided word.
        return f.Integer(name) == 0 ? T({"unilatéral", "unilateral", "one-sided"})
                                    : T({"bilatéral", "bilateral", "two-sided"});
    }
    // "A and B", "A et B", "A y B".
    std::string And() const { return T({"et", "y", "and"}); }
    // Joins authors and year with a comma and space: Cite("Cochran", "1977") gives "Cochran,
    // 1977". The parentheses around it come from the templates.
    std::string Cite(const std::string& authors, const char* year) const { return authors + ", " + year; }
    // Two references, or two clauses: "A; B", in French "A ; B".
    std::string Both(const std::string& first, const std::string& second) const
    {
        // The French separator keeps a plain space before the semicolon; FrenchPunctuation later
        // turns that space into a narrow no-break space.
        return first + (lang == Language::French ? " ; " : "; ") + second;
    }
};

// A result of 0 is the page's mark of a calculation that did not run (or was
// stopped by a check).
void RequireComputed(const Fields& f, std::initializer_list<const char*> results)
{
    // Each named result must read as a positive integer. A missing or fractional field throws from
    // Integer before the comparison, and the first failing name ends the loop. The message quotes
    // the raw text, e.g. "sampleSize1 is 0".
    for (const char* name : results) {
        if (f.Integer(name) <= 0) {
            throw ReportError(std::string("the calculation has no result (") + name + " is " + f.Text(name) + ")");
        }
    }
}

// Nouns for the counts tables: a size for a single sample, and a size that holds for each of two
// populations.
const Phrase kSubjects{"sujets", "sujetos", "subjects"};
const Phrase kSubjectsEach{"sujets par population", "sujetos por población", "subjects per population"};

// Builds a row whose label is default-constructed when none is given; the third member is always
// null here.
RowSpec Row(std::string field, RowLabel label = {})
{
    return {std::move(field), std::move(label), nullptr};
}

// "... the smallest size confirmed by Student's t": the shared method
// sentence of the proportion and mean pages' groups with Student's t.
std::string StudentRefinement(const Prose& s)
{
    // A past-participle clause that the templates place after "The size was". It is followed
    // directly by the {fpc} clause, with no separator between them.
    return s.T({"calculée comme la plus petite taille confirmée par la loi de Student à ses propres degrés de "
                "liberté",
                "calculado como el menor tamaño confirmado por la distribución t de Student con sus propios "
                "grados de libertad",
                "computed as the smallest size confirmed by Student's t distribution at its own degrees of "
                "freedom"});
}

std::string PopulationCorrection(const Prose& s, const std::string& population, const Phrase& which)
{
    // A population size above zero selects the correction clause. That clause starts with a comma
    // so it can follow the method clause directly. Zero or a negative value selects the
    // very-large-population clause instead. The which phrase names the sample the correction
    // applies to and is empty for one-sample groups, so populationSize = 5000 takes the first
    // branch and 0 the second.
    if (s.f.Number(population) > 0) {
        return Fill(s.T({", puis réduite par la correction pour population finie (n/(1 + n/N)){which} pour une "
                         "population de {N} individus",
                         ", y reducido con la corrección por población finita (n/(1 + n/N)){which} para una "
                         "población de {N} individuos",
                         ", then reduced by the finite-population correction (n/(1 + n/N)){which} for a "
                         "population of {N}"}),
                    {{"N", s.Num(population)}, {"which", s.T(which)}});
    }
    // The French text starts with " ;", and its space becomes a narrow no-break space once
    // MethodsParagraph applies FrenchPunctuation.
    return s.T({" ; la population est supposée très grande, sans correction pour population finie",
                "; la población se supone muy grande, sin corrección por población finita",
                "; the population is taken as very large, with no finite-population correction"});
}

// Empty in every language, so a {which} filled from it adds nothing to the correction clause.
const Phrase kNothing{"", "", ""};

std::string LwangaLemeshow(const Prose& s)
{
    return s.Cite("Lwanga " + s.And() + " Lemeshow", "1991");
}

std::string WithCochran(const Prose& s, const std::string& population)
{
    // Adds the Cochran citation under the same population > 0 test that PopulationCorrection uses.
    // The reference list therefore names Cochran exactly when the paragraph describes the
    // finite-population correction.
    return s.f.Number(population) > 0 ? s.Both(LwangaLemeshow(s), s.Cite("Cochran", "1977")) : LwangaLemeshow(s);
}

// --- Proportion page -----------------------------------------------------------

std::string Proportion1(const Fields& f, Language lang)
{
    // Runs before any formatting, so a group that did not run fails with a ReportError naming
    // sampleSize1 instead of giving a paragraph with a zero size.
    RequireComputed(f, {"sampleSize1"});
    const Prose s{f, lang};
    // Every placeholder in all three templates must have a value below, because Fill throws
    // std::logic_error on a missing key. All values are formatted before Fill runs, so a bad field
    // throws whatever the language.
    return Fill(s.T({"En supposant une proportion attendue de {p}, un échantillon de {n} sujets permet de "
                     "l'estimer avec une précision absolue de ±{d} au niveau de confiance "
                     "de {conf}. La taille a été {method}{fpc} ({ref}).",
                     "Suponiendo una proporción esperada del {p}, una muestra de {n} sujetos permite estimarla "
                     "con una precisión absoluta de ±{d} con un nivel de confianza del {conf}. "
                     "El tamaño fue {method}{fpc} ({ref}).",
                     "Assuming an expected proportion of {p}, a sample of {n} subjects estimates it with an "
                     "absolute precision of ±{d} at a {conf} confidence level. The size was "
                     "{method}{fpc} ({ref})."}),
                {{"p", s.Pct("proportion1")},
                 {"n", s.Count("sampleSize1")},
                 {"d", s.Points("precision1")},
                 {"conf", s.Confidence("errorRisk1")},
                 {"method", StudentRefinement(s)},
                 {"fpc", PopulationCorrection(s, "populationSize", kNothing)},
                 {"ref", WithCochran(s, "populationSize")}});
}

std::string Proportion2(const Fields& f, Language lang)
{
    RequireComputed(f, {"sampleSize2"});
    const Prose s{f, lang};
    // No population field is among this group's inputs in GroupSpecs, so the paragraph has no
    // correction clause and cites Lwanga and Lemeshow alone.
    return Fill(s.T({"Pour montrer par un test {side}, au risque d'erreur de {alpha} et avec une puissance de "
                     "{power}, qu'une proportion attendue de {pe} diffère de la proportion à tester de {p0}, il "
                     "faut {n} sujets. La variance est celle de la proportion à tester sous l'hypothèse nulle et "
                     "celle de la proportion attendue sous l'hypothèse alternative ; la taille a été {method} "
                     "({ref}).",
                     "Para mostrar mediante una prueba {side}, con un riesgo de error del {alpha} y una potencia "
                     "del {power}, que una proporción esperada del {pe} difiere de la proporción a contrastar del "
                     "{p0}, se necesitan {n} sujetos. La varianza es la de la proporción a contrastar bajo la "
                     "hipótesis nula y la de la proporción esperada bajo la alternativa; el tamaño fue {method} "
                     "({ref}).",
                     "To show with a {side} test, at an error risk of {alpha} and with a power of {power}, that an "
                     "expected proportion of {pe} differs from the proportion to test of {p0}, {n} subjects are "
                     "needed. The variance is that of the proportion to test under the null hypothesis and that "
                     "of the expected proportion under the alternative; the size was {method} ({ref})."}),
                {{"side", s.Side("testType2")},
                 {"alpha", s.Pct("errorRisk2")},
                 {"power", s.Pct("power2")},
                 {"pe", s.Pct("estimatedProportion2")},
                 {"p0", s.Pct("testedProportion2")},
                 {"n", s.Count("sampleSize2")},
                 {"method", StudentRefinement(s)},
                 {"ref", LwangaLemeshow(s)}});
}

bool FixedMode(const Fields& f, const char* mode)
{
    // Any nonzero integer in the mode field means the first sample size was fixed; 0 means the
    // sizes follow from the ratio list.
    return f.Integer(mode) != 0;
}

std::string Proportion3(const Fields& f, Language lang)
{
    RequireComputed(f, {"firstSampleSize3", "secondSampleSize3"});
    const Prose s{f, lang};
    // Values shared by both wordings. Each branch copies them and appends its own keys, so common
    // itself is never changed.
    const Values common{{"p1", s.Pct("firstProportion3")},
                        {"p2", s.Pct("secondProportion3")},
                        {"d", s.Points("precision3")},
                        {"conf", s.Confidence("errorRisk3")},
                        {"n1", s.Count("firstSampleSize3")},
                        {"n2", s.Count("secondSampleSize3")}};
    // The opening clause is filled first and ends with a comma and space, so each branch continues
    // it with a lowercase clause.
    const std::string opening =
        Fill(s.T({"Pour estimer la différence entre deux proportions attendues de {p1} et {p2} avec une précision "
                  "absolue de ±{d} au niveau de confiance de {conf}, ",
                  "Para estimar la diferencia entre dos proporciones esperadas del {p1} y del {p2} con una "
                  "precisión absoluta de ±{d} con un nivel de confianza del {conf}, ",
                  "To estimate the difference between two proportions expected to be {p1} and {p2} with an "
                  "absolute precision of ±{d} at a {conf} confidence level, "}),
             common);
    // In fixed mode the paragraph names no ratio, Student refinement or population correction, and
    // cites only Lwanga and Lemeshow. ProportionDifferenceInputs drops the population row in the
    // same mode.
    if (FixedMode(f, "sizeMode3")) {
        Values values = common;
        values.push_back({"ref", LwangaLemeshow(s)});
        return opening +
               Fill(s.T({"la taille du premier échantillon étant fixée à {n1} sujets, il faut {n2} sujets dans la "
                         "seconde population : la plus petite taille qui atteint la précision avec l'écart réduit "
                         "de la loi normale ({ref}).",
                         "fijado el tamaño de la primera muestra en {n1} sujetos, se necesitan {n2} sujetos en la "
                         "segunda población: el menor tamaño que alcanza la precisión con la desviación normal "
                         "({ref}).",
                         "with the first sample fixed at {n1} subjects, {n2} subjects are needed in the second "
                         "population: the smallest size that reaches the precision with the normal deviate "
                         "({ref})."}),
                    values);
    }
    Values values = common;
    // An empty ratio list is shown as 1 ("1 times as many"), matching how RatioIsOne treats it.
    values.push_back({"k", s.Ratio("ratioList3")});
    values.push_back({"method", StudentRefinement(s)});
    // Here the which phrase makes the correction clause name the first sample.
    values.push_back({"fpc", PopulationCorrection(s, "populationSize",
                                                  {" du premier échantillon", " de la primera muestra",
                                                   " of the first sample"})});
    values.push_back({"ref", WithCochran(s, "populationSize")});
    return opening +
           Fill(s.T({"il faut {n1} sujets dans la première population et {n2} dans la seconde ({k} fois plus). "
                     "La taille a été {method}{fpc} ({ref}).",
                     "se necesitan {n1} sujetos en la primera población y {n2} en la segunda ({k} veces más). "
                     "El tamaño fue {method}{fpc} ({ref}).",
                     "{n1} subjects are needed in the first population and {n2} in the second ({k} times as "
                     "many). The size was {method}{fpc} ({ref})."}),
                values);
}

std::string Proportion4(const Fields& f, Language lang)
{
    RequireComputed(f, {"sampleSize4"});
    const Prose s{f, lang};
    std::string method;
    std::string ref;
    // method4 selects the wording and its citation: 0 is the uncorrected chi-square, 2 is the
    // arcsine transformation, and every other value, 1 included, is the Casagrande–Pike–Smith
    // correction.
    switch (f.Integer("method4")) {
    case 0:
        method = s.T({"sans correction de continuité (chi-deux non corrigé)",
                      "sin corrección de continuidad (ji cuadrado no corregido)",
                      "without continuity correction (uncorrected chi-square)"});
        ref = s.Cite("Fleiss, Levin " + s.And() + " Paik", "2003");
        break;
    case 2:
        method = s.T({"par la transformation arc sinus des proportions (formule de Lemeshow)",
                      "mediante la transformación arco seno de las proporciones (fórmula de Lemeshow)",
                      "by the arcsine transformation of the proportions (Lemeshow's formula)"});
        ref = LwangaLemeshow(s);
        break;
    default:
        method = s.T({"avec la correction de continuité de Casagrande, Pike et Smith",
                      "con la corrección de continuidad de Casagrande, Pike y Smith",
                      "with the Casagrande–Pike–Smith continuity correction"});
        ref = s.Cite("Casagrande, Pike " + s.And() + " Smith", "1978");
        break;
    }
    // The Student sentence is written into this template rather than taken from StudentRefinement,
    // and the chosen method clause follows it after a comma.
    return Fill(s.T({"Pour montrer par un test {side}, au risque d'erreur de {alpha} et avec une puissance de "
                     "{power}, une différence entre deux proportions attendues de {p1} et {p2}, il faut {n} sujets "
                     "dans chaque population. La taille a été calculée comme la plus petite taille confirmée par "
                     "la loi de Student à ses propres degrés de liberté, {method} ({ref}).",
                     "Para mostrar mediante una prueba {side}, con un riesgo de error del {alpha} y una potencia "
                     "del {power}, una diferencia entre dos proporciones esperadas del {p1} y del {p2}, se "
                     "necesitan {n} sujetos en cada población. El tamaño se calculó como el menor tamaño "
                     "confirmado por la distribución t de Student con sus propios grados de libertad, {method} "
                     "({ref}).",
                     "To show with a {side} test, at an error risk of {alpha} and with a power of {power}, a "
                     "difference between two proportions expected to be {p1} and {p2}, {n} subjects are needed "
                     "in each population. The size was computed as the smallest size confirmed by Student's t "
                     "distribution at its own degrees of freedom, {method} ({ref})."}),
                {{"side", s.Side("testType4")},
                 {"alpha", s.Pct("errorRisk4")},
                 {"power", s.Pct("power4")},
                 {"p1", s.Pct("firstProportion4")},
                 {"p2", s.Pct("secondProportion4")},
                 {"n", s.Count("sampleSize4")},
                 {"method", method},
                 {"ref", ref}});
}

// --- Mean page -------------------------------------------------------------------

std::string ChowShaoWang(const Prose& s)
{
    return s.Cite("Chow, Shao " + s.And() + " Wang", "2008");
}

std::string Mean1(const Fields& f, Language lang)
{
    RequireComputed(f, {"sampleSize1"});
    const Prose s{f, lang};
    // Precision and standard deviation go through Num, not Pct, because they are in the variable's
    // own unit. The correction clause and the Cochran citation follow the same populationSize > 0
    // test as Proportion1.
    return Fill(s.T({"Pour estimer une moyenne avec une précision absolue de ±{d} (dans l'unité de la variable) au "
                     "niveau de confiance de {conf}, l'écart-type étant estimé à {sd}, il faut un échantillon de "
                     "{n} sujets. La taille a été {method}{fpc} ({ref}).",
                     "Para estimar una media con una precisión absoluta de ±{d} (en la unidad de la variable) con "
                     "un nivel de confianza del {conf}, con una desviación típica estimada de {sd}, se necesita "
                     "una muestra de {n} sujetos. El tamaño fue {method}{fpc} ({ref}).",
                     "To estimate a mean with an absolute precision of ±{d} (in the unit of the variable) at a "
                     "{conf} confidence level, with an estimated standard deviation of {sd}, a sample of {n} "
                     "subjects is needed. The size was {method}{fpc} ({ref})."}),
                {{"d", s.Num("precision1")},
                 {"conf", s.Confidence("errorRisk1")},
                 {"sd", s.Num("stdDev1")},
                 {"n", s.Count("sampleSize1")},
                 {"method", StudentRefinement(s)},
                 {"fpc", PopulationCorrection(s, "populationSize", kNothing)},
                 {"ref", WithCochran(s, "populationSize")}});
}

std::string NormalDeviates(const Prose& s)
{
    // A sentence start without a final period. Mean2, Mean3, Incidence-free callers close it with
    // " ({ref})." and Mean4 continues it with a clause about the two variances.
    return s.T({"La taille a été calculée par l'approximation normale",
                "El tamaño se calculó con la aproximación normal", "The size was computed from the normal "
                                                                   "approximation"});
}

std::string Mean2(const Fields& f, Language lang)
{
    RequireComputed(f, {"sampleSize2"});
    const Prose s{f, lang};
    // The expected mean, the mean to test and the standard deviation go through Num, so short
    // typed values reach the paragraph as written.
    return Fill(s.T({"Pour montrer par un test {side}, au risque d'erreur de {alpha} et avec une puissance de "
                     "{power}, qu'une moyenne attendue de {mu} diffère de la moyenne à tester de {mu0}, "
                     "l'écart-type étant estimé à {sd}, il faut {n} sujets. {normal} ({ref}).",
                     "Para mostrar mediante una prueba {side}, con un riesgo de error del {alpha} y una potencia "
                     "del {power}, que una media esperada de {mu} difiere de la media a contrastar de {mu0}, con "
                     "una desviación típica estimada de {sd}, se necesitan {n} sujetos. {normal} ({ref}).",
                     "To show with a {side} test, at an error risk of {alpha} and with a power of {power}, that an "
                     "expected mean of {mu} differs from the mean to test of {mu0}, with an estimated standard "
                     "deviation of {sd}, {n} subjects are needed. {normal} ({ref})."}),
                {{"side", s.Side("testType2")},
                 {"alpha", s.Pct("errorRisk2")},
                 {"power", s.Pct("power2")},
                 {"mu", s.Num("estimatedMean2")},
                 {"mu0", s.Num("testedMean2")},
                 {"sd", s.Num("stdDev2")},
                 {"n", s.Count("sampleSize2")},
                 {"normal", NormalDeviates(s)},
                 {"ref", ChowShaoWang(s)}});
}

std::string Mean3(const Fields& f, Language lang)
{
    RequireComputed(f, {"sampleSize3"});
    const Prose s{f, lang};
    // One standard deviation is stated for both populations, with a per-population size. This
    // paragraph cites Lwanga and Lemeshow rather than Chow, Shao and Wang.
    return Fill(s.T({"Pour estimer la différence entre deux moyennes avec une précision absolue de ±{d} (dans "
                     "l'unité de la variable) au niveau de confiance de {conf}, l'écart-type étant estimé à {sd} "
                     "dans les deux populations, il faut {n} sujets dans chaque population. {normal} ({ref}).",
                     "Para estimar la diferencia entre dos medias con una precisión absoluta de ±{d} (en la unidad "
                     "de la variable) con un nivel de confianza del {conf}, con una desviación típica estimada de "
                     "{sd} en ambas poblaciones, se necesitan {n} sujetos en cada población. {normal} ({ref}).",
                     "To estimate the difference between two means with an absolute precision of ±{d} (in the "
                     "unit of the variable) at a {conf} confidence level, with an estimated standard deviation of "
                     "{sd} in both populations, {n} subjects are needed in each population. {normal} ({ref})."}),
                {{"d", s.Num("precision3")},
                 {"conf", s.Confidence("errorRisk3")},
                 {"sd", s.Num("stdDev3")},
                 {"n", s.Count("sampleSize3")},
                 {"normal", NormalDeviates(s)},
                 {"ref", LwangaLemeshow(s)}});
}

std::string Mean4(const Fields& f, Language lang)
{
    RequireComputed(f, {"sampleSize4"});
    const Prose s{f, lang};
    // The two standard deviations are shown separately, while the closing clause says the
    // calculation used the mean of their variances.
    return Fill(s.T({"Pour détecter par un test {side}, au risque d'erreur de {alpha} et avec une puissance de "
                     "{power}, une différence minimale de {delta} entre deux moyennes, les écarts-types étant "
                     "estimés à {sd1} et {sd2}, il faut {n} sujets dans chaque population. {normal}, avec la "
                     "moyenne des deux variances ({ref}).",
                     "Para detectar mediante una prueba {side}, con un riesgo de error del {alpha} y una potencia "
                     "del {power}, una diferencia mínima de {delta} entre dos medias, con desviaciones típicas "
                     "estimadas de {sd1} y {sd2}, se necesitan {n} sujetos en cada población. {normal}, con la "
                     "media de las dos varianzas ({ref}).",
                     "To detect with a {side} test, at an error risk of {alpha} and with a power of {power}, a "
                     "minimum difference of {delta} between two means, with estimated standard deviations of {sd1} "
                     "and {sd2}, {n} subjects are needed in each population. {normal}, with the mean of the two "
                     "variances ({ref})."}),
                {{"side", s.Side("testType4")},
                 {"alpha", s.Pct("errorRisk4")},
                 {"power", s.Pct("power4")},
                 {"delta", s.Num("minDifference4")},
                 {"sd1", s.Num("firstStdDev4")},
                 {"sd2", s.Num("secondStdDev4")},
                 {"n", s.Count("sampleSize4")},
                 {"normal", NormalDeviates(s)},
                 {"ref", ChowShaoWang(s)}});
}

// --- Case-control and cohort pages ---------------------------------------------------

// The words that differ between the case-control page (odds ratio, cases,
// controls, exposure) and the cohort page (relative risk, exposed,
// non-exposed, positives).
struct ExposureWords {
    const char* prefix; // "" or "positive"/"exposure" field prefix
    const char* first;  // field: proportion in the first group
    const char* second; // field: proportion in the second group
    const char* effect; // field: odds ratio or relative risk
    // Field bases for the two computed sizes and for the fixed first-group size; Named appends the
    // group number to each, as it does to first, second and effect.
    const char* firstResult;
    const char* secondResult;
    const char* fixed;
    Phrase effectName;   // "l'odds ratio"
    Phrase firstNoun;    // "cas"
    Phrase secondNoun;   // "témoins"
    Phrase proportions;  // "une exposition de {p1} chez les cas et de {p0} chez les témoins"
    const char* reference;
    const char* referenceYear;
    Phrase secondOne; // "témoin": one of the second group, for a ratio of 1
};

// Initialised by position, so the entries must follow the member order of ExposureWords.
// ExposureSizes tells this table apart from kCohort by its address.
const ExposureWords kCaseControl{
    "", "exposureAmongCases", "exposureAmongControls", "oddsRatio", "casesResult", "controlsResult", "fixedCases",
    {"un odds ratio", "un odds ratio", "an odds ratio"},
    {"cas", "casos", "cases"},
    {"témoins", "controles", "controls"},
    {"une proportion d'exposés de {p1} chez les cas et de {p0} chez les témoins",
     "una proporción de expuestos del {p1} entre los casos y del {p0} entre los controles",
     "an exposure of {p1} among cases and {p0} among controls"},
    "Schlesselman", "1982",
    {"témoin", "control", "control"}};

// Any table that is not kCaseControl itself, this one included, gets the cohort wording in
// ExposureSizes.
const ExposureWords kCohort{
    "", "positiveAmongExposed", "positiveAmongUnexposed", "relativeRisk", "exposedResult", "unexposedResult",
    "fixedExposed",
    {"un risque relatif", "un riesgo relativo", "a relative risk"},
    {"exposés", "expuestos", "exposed subjects"},
    {"non-exposés", "no expuestos", "non-exposed subjects"},
    {"une proportion de malades de {p1} chez les exposés et de {p0} chez les non-exposés",
     "una proporción de enfermos del {p1} entre los expuestos y del {p0} entre los no expuestos",
     "a proportion of positives of {p1} among the exposed and {p0} among the non-exposed"},
    "Kelsey, Whittemore, Evans & Thompson", "1996",
    {"non-exposé", "no expuesto", "non-exposed subject"}};

std::string Named(const char* base, int group)
{
    // The group number is appended with no separator: Named("sizeMode", 2) gives "sizeMode2".
    return std::string(base) + std::to_string(group);
}

std::string ExposureOpening(const Prose& s, const ExposureWords& w, int group)
{
    // The proportions phrase holds its own {p1} and {p0}, so it is filled here. Once inserted into
    // the outer template it is not expanded again.
    return Fill(s.T(w.proportions), {{"p1", s.Pct(Named(w.first, group))}, {"p0", s.Pct(Named(w.second, group))}});
}

// "2217 cases and 4434 controls are needed (2 controls per case)", or, with
// the first group fixed, "with the number of cases fixed at 5000, 2284
// controls are needed".
std::string ExposureSizes(const Prose& s, const ExposureWords& w, int group)
{
    // Both counts are read before the branch, so the second group's result must be a valid integer
    // in fixed mode too.
    const Values values{{"n1", s.Count(Named(w.firstResult, group))},
                        {"n0", s.Count(Named(w.secondResult, group))},
                        {"first", s.T(w.firstNoun)},
                        {"second", s.T(w.secondNoun)}};
    if (FixedMode(s.f, Named("sizeMode", group).c_str())) {
        Values more = values;
        // Compared by address: only the kCaseControl object itself gets the case wording, so a
        // copy of it would be worded as a cohort.
        const bool cases = &w == &kCaseControl;
        more.push_back({"ofFirst", s.T(cases ? Phrase{"de cas", "de casos", "of cases"}
                                             : Phrase{"d'exposés", "de expuestos", "of exposed subjects"})});
        return Fill(s.T({"le nombre {ofFirst} étant fixé à {n1}, il faut {n0} {second}",
                         "fijado el número {ofFirst} en {n1}, se necesitan {n0} {second}",
                         "with the number {ofFirst} fixed at {n1}, {n0} {second} are needed"}),
                    more);
    }
    Values more = values;
    more.push_back({"r", s.Ratio(Named("ratioList", group))});
    // An empty or unit ratio list takes the singular noun, e.g. "(1 control per case)". A ratio of
    // 2 takes the plural, "(2 controls per case)".
    more.push_back({"perOne", s.T(s.RatioIsOne(Named("ratioList", group)) ? w.secondOne : w.secondNoun)});
    // The firstOne value is appended by an immediately invoked lambda that pushes onto more and
    // returns a copy of the whole list. Every language's template uses it.
    return Fill(s.T({"il faut {n1} {first} et {n0} {second} ({r} {perOne} pour 1 {firstOne})",
                     "se necesitan {n1} {first} y {n0} {second} ({r} {perOne} por cada {firstOne})",
                     "{n1} {first} and {n0} {second} are needed ({r} {perOne} per {firstOne})"}),
                [&] {
                    more.push_back({"firstOne", s.T(&w == &kCaseControl ? Phrase{"cas", "caso", "case"}
                                                                         : Phrase{"exposé", "expuesto",
                                                                                  "exposed subject"})});
                    return more;
                }());
}

std::string ExposureEstimate(const Fields& f, Language lang, const ExposureWords& w, const std::string& ref)
{
    const Prose s{f, lang};
    // This check reads the group-1 result fields directly, so CaseControl1, which calls no
    // RequireComputed, still refuses a missing or zero result. The message names no field.
    if (f.Integer(Named(w.firstResult, 1)) <= 0 || f.Integer(Named(w.secondResult, 1)) <= 0) {
        throw ReportError("the calculation has no result");
    }
    // Filled with group-1 fields throughout: the effect, both proportions, the sizes and
    // errorRisk1.
    return Fill(s.T({"Pour estimer {effect} attendu de {value}, avec {proportions}, avec une précision relative de "
                     "{eps} au niveau de confiance de {conf}, {sizes}. Les effectifs ont été calculés par "
                     "l'approximation normale sur l'échelle logarithmique ({ref}).",
                     "Para estimar {effect} esperado de {value}, con {proportions}, con una precisión relativa del "
                     "{eps} con un nivel de confianza del {conf}, {sizes}. Los tamaños se calcularon con la "
                     "aproximación normal en escala logarítmica ({ref}).",
                     "To estimate {effect} expected to be {value}, with {proportions}, with a relative precision "
                     "of {eps} at a {conf} confidence level, {sizes}. The sizes were computed from the normal "
                     "approximation on the logarithmic scale ({ref})."}),
                {{"effect", s.T(w.effectName)},
                 {"value", s.Num(Named(w.effect, 1))},
                 {"proportions", ExposureOpening(s, w, 1)},
                 {"eps", ProsePercent(f.Number("relativePrecision1") / 100, lang)},
                 {"conf", s.Confidence("errorRisk1")},
                 {"sizes", ExposureSizes(s, w, 1)},
                 {"ref", ref}});
}

std::string ExposureTest(const Fields& f, Language lang, const ExposureWords& w, const std::string& ref)
{
    const Prose s{f, lang};
    // Always worded as two-sided, and no test-type field is read. The callers check the group-2
    // results before calling.
    return Fill(s.T({"Pour montrer par un test bilatéral, au risque d'erreur de {alpha} et avec une puissance de "
                     "{power}, {effect} de {value}, soit {proportions}, {sizes}. Les effectifs ont été calculés par "
                     "l'approximation normale, la variance de chaque groupe étant rapportée à son propre effectif "
                     "({ref}).",
                     "Para mostrar mediante una prueba bilateral, con un riesgo de error del {alpha} y una potencia "
                     "del {power}, {effect} de {value}, es decir {proportions}, {sizes}. Los tamaños se calcularon "
                     "con la aproximación normal, con la varianza de cada grupo referida a su propio tamaño "
                     "({ref}).",
                     "To show with a two-sided test, at an error risk of {alpha} and with a power of {power}, "
                     "{effect} of {value}, that is {proportions}, {sizes}. The sizes were computed from the normal "
                     "approximation, the variance of each group being taken over its own size ({ref})."}),
                {{"alpha", s.Pct("errorRisk2")},
                 {"power", s.Pct("power2")},
                 {"effect", s.T(w.effectName)},
                 {"value", s.Num(Named(w.effect, 2))},
                 {"proportions", ExposureOpening(s, w, 2)},
                 {"sizes", ExposureSizes(s, w, 2)},
                 {"ref", ref}});
}

std::string CaseControl1(const Fields& f, Language lang)
{
    const Prose s{f, lang};
    // Relies on ExposureEstimate's own result check. Its reference pairs Lwanga and Lemeshow with
    // Schlesselman through Both, so French gets its own separator.
    return ExposureEstimate(f, lang, kCaseControl, s.Both(LwangaLemeshow(s), s.Cite("Schlesselman", "1982")));
}

std::string CaseControl2(const Fields& f, Language lang)
{
    RequireComputed(f, {"casesResult2", "controlsResult2"});
    const Prose s{f, lang};
    // Cites Schlesselman alone, with the group-2 results checked just above.
    return ExposureTest(f, lang, kCaseControl, s.Cite("Schlesselman", "1982"));
}

std::string Cohort1(const Fields& f, Language lang)
{
    RequireComputed(f, {"exposedResult1", "unexposedResult1"});
    const Prose s{f, lang};
    return ExposureEstimate(f, lang, kCohort, LwangaLemeshow(s));
}

std::string Cohort2(const Fields& f, Language lang)
{
    RequireComputed(f, {"exposedResult2", "unexposedResult2"});
    const Prose s{f, lang};
    // The citation is built here with a shortened author list; the ExposureWords table is used
    // only for field names and wording.
    return ExposureTest(f, lang, kCohort, s.Cite("Kelsey et al.", "1996"));
}

// --- Incidence page -----------------------------------------------------------------

std::string Incidence1(const Fields& f, Language lang)
{
    RequireComputed(f, {"sampleSize1"});
    const Prose s{f, lang};
    // relativePrecision1 goes through Pct here. The case-control and cohort pages instead divide
    // their field of the same name by 100 before ProsePercent.
    return Fill(s.T({"Pour estimer un taux d'incidence avec une précision relative de ±{e} au niveau de confiance "
                     "de {conf}, il faut observer {n} événements : le plus petit n pour lequel z/√n ne dépasse pas "
                     "la précision relative, z étant l'écart réduit de la loi normale ({ref}).",
                     "Para estimar una tasa de incidencia con una precisión relativa de ±{e} con un nivel de "
                     "confianza del {conf}, hay que observar {n} eventos: el menor n para el que z/√n no supera la "
                     "precisión relativa, siendo z la desviación normal ({ref}).",
                     "To estimate an incidence rate with a relative precision of ±{e} at a {conf} confidence "
                     "level, {n} events must be observed: the smallest n for which z/√n does not exceed the "
                     "relative precision, z being the normal deviate ({ref})."}),
                {{"e", s.Pct("relativePrecision1")},
                 {"conf", s.Confidence("errorRisk1")},
                 {"n", s.Count("sampleSize1")},
                 {"ref", LwangaLemeshow(s)}});
}

std::string Incidence2(const Fields& f, Language lang)
{
    RequireComputed(f, {"sampleSize2"});
    const Prose s{f, lang};
    // The template calls the result a size rather than a number of subjects, while this group's
    // counts entry in GroupSpecs still names it subjects for the adjustment sentences.
    return Fill(s.T({"Pour montrer par un test {side}, au risque d'erreur de {alpha} et avec une puissance de "
                     "{power}, qu'un taux d'incidence attendu de {le} diffère du taux à tester de {l0}, il faut une "
                     "taille de {n}. Le taux à tester donne la variance sous l'hypothèse nulle et le taux attendu "
                     "celle sous l'hypothèse alternative ; la taille a été calculée par l'approximation normale "
                     "({ref}).",
                     "Para mostrar mediante una prueba {side}, con un riesgo de error del {alpha} y una potencia "
                     "del {power}, que una tasa de incidencia esperada de {le} difiere de la tasa a contrastar de "
                     "{l0}, se necesita un tamaño de {n}. La tasa a contrastar da la varianza bajo la hipótesis "
                     "nula y la tasa esperada la de la alternativa; el tamaño se calculó con la aproximación normal "
                     "({ref}).",
                     "To show with a {side} test, at an error risk of {alpha} and with a power of {power}, that an "
                     "expected incidence rate of {le} differs from the rate to test of {l0}, a size of {n} is "
                     "needed. The rate to test gives the variance under the null hypothesis and the expected rate "
                     "that under the alternative; the size was computed from the normal approximation ({ref})."}),
                {{"side", s.Side("testType2")},
                 {"alpha", s.Pct("errorRisk2")},
                 {"power", s.Pct("power2")},
                 {"le", s.Num("estimatedRate2")},
                 {"l0", s.Num("testedRate2")},
                 {"n", s.Count("sampleSize2")},
                 {"ref", LwangaLemeshow(s)}});
}

std::string Incidence3(const Fields& f, Language lang)
{
    RequireComputed(f, {"sampleSize3"});
    const Prose s{f, lang};
    // testType3 and power3 belong to this group only; the Lachin citation is written inline.
    return Fill(s.T({"Pour montrer par un test {side}, au risque d'erreur de {alpha} et avec une puissance de "
                     "{power}, une différence entre deux taux d'incidence attendus de {l1} et {l2}, il faut une "
                     "taille de {n} dans chaque population, calculée par l'approximation normale ({ref}).",
                     "Para mostrar mediante una prueba {side}, con un riesgo de error del {alpha} y una potencia "
                     "del {power}, una diferencia entre dos tasas de incidencia esperadas de {l1} y {l2}, se "
                     "necesita un tamaño de {n} en cada población, calculado con la aproximación normal ({ref}).",
                     "To show with a {side} test, at an error risk of {alpha} and with a power of {power}, a "
                     "difference between two incidence rates expected to be {l1} and {l2}, a size of {n} is needed "
                     "in each population, computed from the normal approximation ({ref})."}),
                {{"side", s.Side("testType3")},
                 {"alpha", s.Pct("errorRisk3")},
                 {"power", s.Pct("power3")},
                 {"l1", s.Num("firstRate3")},
                 {"l2", s.Num("secondRate3")},
                 {"n", s.Count("sampleSize3")},
                 {"ref", s.Cite("Lachin", "1981")}});
}

std::string Incidence4(const Fields& f, Language lang)
{
    RequireComputed(f, {"sampleSize4"});
    const Prose s{f, lang};
    // duration4 goes through Num, so a short typed duration is shown as written, in the time unit
    // of the rates.
    return Fill(s.T({"Pour montrer par un test {side}, au risque d'erreur de {alpha} et avec une puissance de "
                     "{power}, une différence entre deux taux d'incidence attendus de {l1} et {l2} au cours d'une "
                     "étude d'une durée fixée à {t} (dans l'unité de temps des taux), il faut {n} sujets dans "
                     "chaque population. Les taux entrent dans le calcul par la fonction de variance d'une étude de "
                     "durée fixée ({ref}).",
                     "Para mostrar mediante una prueba {side}, con un riesgo de error del {alpha} y una potencia "
                     "del {power}, una diferencia entre dos tasas de incidencia esperadas de {l1} y {l2} en un "
                     "estudio de duración fijada en {t} (en la unidad de tiempo de las tasas), se necesitan {n} "
                     "sujetos en cada población. Las tasas entran en el cálculo por la función de varianza de un "
                     "estudio de duración fija ({ref}).",
                     "To show with a {side} test, at an error risk of {alpha} and with a power of {power}, a "
                     "difference between two incidence rates expected to be {l1} and {l2} over a study of fixed "
                     "duration {t} (in the time unit of the rates), {n} subjects are needed in each population. "
                     "The rates enter the calculation through the variance function of a study of fixed duration "
                     "({ref})."}),
                {{"side", s.Side("testType4")},
                 {"alpha", s.Pct("errorRisk4")},
                 {"power", s.Pct("power4")},
                 {"l1", s.Num("firstRate4")},
                 {"l2", s.Num("secondRate4")},
                 {"t", s.Num("duration4")},
                 {"n", s.Count("sampleSize4")},
                 {"ref", s.Cite("Lachin " + s.And() + " Foulkes", "1986")}});
}

// --- Chi-square page ------------------------------------------------------------------

// The number of active sets (or classes): 2 plus the boxes set in order.
int ActiveCount(const Fields& f, const char* box)
{
    int count = 2;
    // Boxes 3 to 6 are read in order, and counting stops at the first one that is absent or 0, so
    // later boxes are ignored: useSet3 = 1, useSet4 = 0, useSet5 = 1 gives 3. Has is checked first
    // so that an absent box ends the count instead of throwing from Integer. The result lies
    // between 2 and 6.
    for (int i = 3; i <= 6; ++i) {
        const std::string name = box + std::to_string(i);
        if (!f.Has(name) || f.Integer(name) == 0) {
            break;
        }
        ++count;
    }
    return count;
}

std::string CellName(int set, int cls)
{
    // Set and class are 1-based, as the loops that call this show: CellName(2, 3) gives
    // "counts[2][3]".
    return "counts[" + std::to_string(set) + "][" + std::to_string(cls) + "]";
}

// The exact (or Monte Carlo) p-value the page gives beside Pearson's, with
// the method's reference, and whether Cochran's rule held.
std::string ChiSquareSmallCounts(const Prose& s)
{
    const std::string& exact = s.f.Text("exactPValue");
    // An empty exactPValue means the page gave no exact p-value, and the paragraph ends with
    // Pearson's test alone.
    if (exact.empty()) {
        return {};
    }
    // "p (Fisher)" or "p ± se (Monte Carlo, B = replicates)".
    const std::size_t replicatesAt = exact.find("B = ");
    // The Monte Carlo form is recognised only by the literal "B = "; any other text is read as
    // Fisher's.
    const bool monteCarlo = replicatesAt != std::string::npos;
    // The p-value is the text up to the first space, and text that does not parse gives 0. For
    // "0.0123 ± 0.0011 (Monte Carlo, B = 10000)" this reads 0.0123, and atoll, starting four
    // characters past the "B = " marker, reads the replicate count 10000.
    const double p = ui::ParseNumber(exact.substr(0, exact.find(' '))).value_or(0);
    std::string text = monteCarlo
        ? Fill(s.T({" La p-value de Monte Carlo, sur {b} tableaux tirés avec les mêmes totaux, est de {p} ({ref}).",
                    " El valor p de Monte Carlo, sobre {b} tablas sorteadas con los mismos totales, es de {p} ({ref}).",
                    " The Monte Carlo p-value, over {b} tables drawn with the same totals, is {p} ({ref})."}),
               {{"b", ProseInteger(monteCarlo ? std::atoll(exact.c_str() + replicatesAt + 4) : 0, s.lang)},
                {"p", ProseNumber(p, s.lang)},
                {"ref", s.Cite("Hope", "1968")}})
        : Fill(s.T({" Le test exact de Fisher, à totaux de lignes et de colonnes fixés, donne p = {p} ({ref}).",
                    " La prueba exacta de Fisher, con los totales de filas y columnas fijos, da p = {p} ({ref}).",
                    " Fisher's exact test, with the row and column totals fixed, gives p = {p} ({ref})."}),
               {{"p", ProseNumber(p, s.lang)},
                {"ref", s.Both(s.Cite("Fisher", "1922"), s.Cite(s.T({"Freeman et Halton", "Freeman y Halton", "Freeman and Halton"}), "1951"))}});
    // Any non-empty cochranNote adds the warning; its text is not read beyond that.
    if (!s.f.Text("cochranNote").empty()) {
        text += s.T({" La règle de Cochran n'est pas respectée (plus de 20\u00A0% des effectifs attendus inférieurs à 5, ou "
                     "un inférieur à 1) : c'est la p-value exacte qu'il faut lire.",
                     " La regla de Cochran no se cumple (más del 20\u00A0% de los efectivos esperados menores que 5, o uno "
                     "menor que 1): hay que leer el valor p exacto.",
                     " Cochran's rule is not met (more than 20% of the expected counts below 5, or one below 1): the "
                     "exact p-value is the one to read."});
    }
    return text;
}

std::string ChiSquare(const Fields& f, Language lang)
{
    const Prose s{f, lang};
    // Only the active sets and classes are summed, so cells outside them are never read. Each
    // summed cell must hold an integer or Integer throws.
    const int sets = ActiveCount(f, "useSet");
    const int classes = ActiveCount(f, "useClass");
    std::int64_t total = 0;
    for (int i = 1; i <= sets; ++i) {
        for (int j = 1; j <= classes; ++j) {
            total += f.Integer(CellName(i, j));
        }
    }
    // Checked after the sum, so a bad cell is reported before a missing result.
    if (f.Integer("degreesOfFreedom") <= 0) {
        throw ReportError("the calculation has no result (degreesOfFreedom is " + f.Text("degreesOfFreedom") + ")");
    }
    const std::string pearson = Fill(s.T({"Le test du chi-deux de Pearson sur un tableau de {r} ensembles et {c} classes ({total} "
                     "observations) donne χ² = {chi} avec {k} degrés de liberté, soit p = {p}. Les effectifs "
                     "attendus sont tirés des totaux de ligne et de colonne, et la probabilité de la loi du "
                     "chi-deux de la fonction gamma incomplète ({ref}).",
                     "La prueba ji cuadrado de Pearson sobre una tabla de {r} conjuntos y {c} clases ({total} "
                     "observaciones) da χ² = {chi} con {k} grados de libertad, es decir p = {p}. Los efectivos "
                     "esperados se obtienen de los totales de fila y de columna, y la probabilidad de la "
                     "distribución ji cuadrado de la función gamma incompleta ({ref}).",
                     "Pearson's chi-square test on a table of {r} sets by {c} classes ({total} observations) gives "
                     "χ² = {chi} with {k} degrees of freedom, p = {p}. The expected counts come from the row and "
                     "column totals, and the probability of the chi-square distribution from the incomplete gamma "
                     "function ({ref})."}),
                {{"r", ProseInteger(sets, lang)},
                 {"c", ProseInteger(classes, lang)},
                 {"total", ProseInteger(total, lang)},
                 {"chi", s.Num("chiSquare")},
                 {"k", s.Count("degreesOfFreedom")},
                 {"p", s.Num("pValue")},
                 {"ref", s.Both(s.Cite("Pearson", "1900"), s.Cite("Agresti", "2013"))}});
    // The small-count sentences begin with a space, so they join the Pearson sentence directly.
    return pearson + ChiSquareSmallCounts(s);
}

// --- Confidence-interval page ------------------------------------------------------------

// The four numbers of a result text "x ± d : [low - high]".
std::vector<double> IntervalNumbers(const std::string& name, const std::string& text)
{
    // Text that IsErrorText recognises, and empty text, both mean the interval was not computed.
    if (ui::IsErrorText(text) || text.empty()) {
        throw ReportError("the calculation has no result (" + name + " is '" + text + "')");
    }
    std::vector<double> numbers;
    // strtod follows the C library's current locale for the decimal point, so parsing runs while
    // this scope object is alive.
    const ui::CLocaleScope cLocale;
    const char* at = text.c_str();
    while (*at != '\0') {
        // A number starts at a digit, or at a '-' directly followed by a digit. The " - " between
        // the bounds has a space after the dash and is skipped. "12.5 ± 1.2 : [11.3 - 13.7]"
        // yields 12.5, 1.2, 11.3 and 13.7, and a bound such as "-0.4" keeps its sign.
        const bool starts = (*at >= '0' && *at <= '9') || (*at == '-' && at[1] >= '0' && at[1] <= '9');
        if (!starts) {
            ++at;
            continue;
        }
        char* end = nullptr;
        numbers.push_back(std::strtod(at, &end));
        // strtod consumes at least the starting digit here, so at always moves forward and the
        // loop ends at the terminator.
        at = end;
    }
    // "x : [low - high]", an interval with no single margin: the margin is
    // not a number, and the paragraph leaves it out.
    if (numbers.size() == 3 && text.find(" ± ") == std::string::npos) {
        // "0.42 : [0.31 - 0.53]" becomes 0.42, NaN, 0.31, 0.53, which keeps the bounds at indexes
        // 2 and 3 for the callers. IntervalMargin prints nothing for the NaN.
        numbers.insert(numbers.begin() + 1, std::numeric_limits<double>::quiet_NaN());
    }
    if (numbers.size() != 4) {
        // Any other count, such as a text with an extra number in it, is refused rather than read
        // into the wrong slots.
        throw ReportError("the result " + name + " is not an interval: '" + text + "'");
    }
    return numbers;
}

// The deviates of the error-risk list, by item.
std::string ErrorRiskOfList(const Fields& f)
{
    const std::string& item = f.Text("errorRiskList");
    // An empty list item stands for a risk of 0.05.
    return item.empty() ? "0.05" : item;
}

std::string IntervalMethod(const Prose& s, bool mean)
{
    // The default wording when no named method is chosen: the normal distribution for a mean, or
    // the Wald interval kept within [0, 1] for a proportion.
    return mean ? s.T({"la loi normale", "la distribución normal", "the normal distribution"})
                : s.T({"l'approximation normale de la loi binomiale (intervalle de Wald), l'intervalle étant borné à [0 ; 1]",
                       "la aproximación normal de la distribución binomial (intervalo de Wald), con el intervalo "
                       "acotado a [0; 1]",
                       "the normal approximation to the binomial distribution (Wald interval), kept within "
                       "[0, 1]"});
}

// The method a group's list chose (its item, the normal method when none) and
// its reference, empty for the normal method (the page's own reference).
struct ChosenMethod {
    std::string text;
    std::string reference;
};

ChosenMethod IntervalChoice(const Prose& s, bool mean, const std::string& listItem)
{
    // Each item is matched against its exact list text, so any other item text falls through to
    // the default wording with no reference.
    if (listItem == "Wilson (score)") {
        return {s.T({"l'intervalle du score de Wilson", "el intervalo de puntuación (score) de Wilson",
                     "Wilson's score interval"}),
                s.Cite("Wilson", "1927")};
    }
    if (listItem == "Exacte (Clopper-Pearson)") {
        return {s.T({"l'intervalle exact de Clopper-Pearson, tiré de la loi binomiale par la loi bêta",
                     "el intervalo exacto de Clopper-Pearson, obtenido de la distribución binomial mediante la "
                     "distribución beta",
                     "the exact Clopper-Pearson interval, from the binomial distribution through the beta "
                     "distribution"}),
                s.Cite(s.T({"Clopper et Pearson", "Clopper y Pearson", "Clopper and Pearson"}), "1934")};
    }
    if (listItem == "Student (t, n - 1 ddl)") {
        return {s.T({"la loi de Student à n − 1 degrés de liberté", "la distribución t de Student con n − 1 grados "
                     "de libertad", "Student's t distribution with n − 1 degrees of freedom"}),
                s.Cite("Student", "1908")};
    }
    if (listItem == "Newcombe (score hybride)") {
        return {s.T({"la méthode hybride du score de Newcombe (sa méthode 10), bâtie sur les intervalles de Wilson "
                     "des deux proportions",
                     "el método híbrido de puntuación de Newcombe (su método 10), construido sobre los intervalos "
                     "de Wilson de las dos proporciones",
                     "Newcombe's hybrid score method (his method 10), built on the Wilson intervals of the two "
                     "proportions"}),
                s.Cite("Newcombe", "1998")};
    }
    if (listItem == "Welch (t)") {
        return {s.T({"la loi de Student aux degrés de liberté de Welch-Satterthwaite",
                     "la distribución t de Student con los grados de libertad de Welch-Satterthwaite",
                     "Student's t distribution with the Welch-Satterthwaite degrees of freedom"}),
                s.Cite("Welch", "1947")};
    }
    // The empty reference tells IntervalReference to cite only Altman et al. and, where it
    // applies, Cochran.
    return {IntervalMethod(s, mean), {}};
}

// " (marge d'erreur ±d)", or nothing for an interval with no single margin.
std::string IntervalMargin(const Prose& s, bool mean, double margin)
{
    if (std::isnan(margin)) {
        return {};
    }
    // A proportion's margin is shown in percentage points, a mean's as a plain number.
    const std::string d = mean ? ProseNumber(margin, s.lang) : ProsePercentagePoints(margin, s.lang);
    return Fill(s.T({" (marge d'erreur ±{d})", " (margen de error ±{d})", " (margin of error ±{d})"}), {{"d", d}});
}

std::string IntervalReference(const Prose& s, const ChosenMethod& method)
{
    // Builds the citations in order: the method's own reference if there is one, then Altman et
    // al., then Cochran when a population size is set. In English, Wilson with a population gives
    // "Wilson, 1927; Altman et al., 2000; Cochran, 1977".
    std::string ref = s.Cite("Altman et al.", "2000");
    if (!method.reference.empty()) {
        ref = s.Both(method.reference, ref);
    }
    return s.f.Integer("populationSize") > 0 ? s.Both(ref, s.Cite("Cochran", "1977")) : ref;
}

std::string IntervalCorrection(const Prose& s)
{
    // populationSize is read with Integer on this page, so a fractional value throws here. The
    // sample-size pages read the same field name with Number.
    const std::int64_t population = s.f.Integer("populationSize");
    if (population > 0) {
        return Fill(s.T({", avec la correction pour population finie √((N − n)/(N − 1)) pour une population de {N} "
                         "individus",
                         ", con la corrección por población finita √((N − n)/(N − 1)) para una población de {N} "
                         "individuos",
                         ", with the finite-population correction √((N − n)/(N − 1)) for a population of {N}"}),
                    {{"N", ProseInteger(population, s.lang)}});
    }
    return {};
}

std::string Interval1(const Fields& f, Language lang)
{
    const Prose s{f, lang};
    const std::vector<double> r = IntervalNumbers("result1", f.Text("result1"));
    // measureType 0 means a mean, and any other value a proportion. The choice sets both the
    // method list that is read and how the numbers are shown.
    const bool mean = f.Integer("measureType") == 0;
    const ChosenMethod method = IntervalChoice(s, mean, f.Text(mean ? "meanMethod1" : "proportionMethod1"));
    // The risk comes from the list item rather than a typed field; text that does not parse gives
    // 0. A risk of 0.05 yields a confidence of 0.95 below.
    const double risk = ui::ParseNumber(ErrorRiskOfList(f)).value_or(0);
    // Plain numbers for a mean, percentages for a proportion. r holds the estimate, margin, low
    // bound and high bound at indexes 0 to 3.
    auto show = [&](double x) { return mean ? ProseNumber(x, lang) : ProsePercent(x, lang); };
    Values values{{"what", mean ? s.T({"La moyenne", "La media", "The mean"})
                                 : s.T({"La proportion", "La proporción", "The proportion"})},
                  {"x", show(r[0])},
                  {"n", s.Count("sampleSize")},
                  {"conf", ProsePercent(1 - risk, lang)},
                  {"margin", IntervalMargin(s, mean, r[1])},
                  {"low", show(r[2])},
                  {"high", show(r[3])},
                  {"sd", mean ? Fill(s.T({" (écart-type {s})", " (desviación típica {s})", " (standard deviation {s})"}),
                                     {{"s", s.Num("stdDev")}})
                              : std::string()},
                  {"method", method.text},
                  {"fpc", IntervalCorrection(s)},
                  {"ref", IntervalReference(s, method)}};
    return Fill(s.T({"{what} observée sur un échantillon de {n} sujets est de {x}{sd} ; son intervalle de confiance "
                     "à {conf} est [{low} ; {high}]{margin}, calculé par {method}{fpc} ({ref}).",
                     "{what} observada en una muestra de {n} sujetos es de {x}{sd}; su intervalo de confianza del "
                     "{conf} es [{low}; {high}]{margin}, calculado con {method}{fpc} ({ref}).",
                     "{what} observed in a sample of {n} subjects is {x}{sd}; its {conf} confidence interval is "
                     "[{low}, {high}]{margin}, computed with {method}{fpc} ({ref})."}),
                values);
}

std::string Interval2(const Fields& f, Language lang)
{
    const Prose s{f, lang};
    const std::vector<double> r = IntervalNumbers("result2", f.Text("result2"));
    const bool mean = f.Integer("measureType") == 0;
    const ChosenMethod method = IntervalChoice(s, mean, f.Text(mean ? "meanMethod2" : "proportionMethod2"));
    const double risk = ui::ParseNumber(ErrorRiskOfList(f)).value_or(0);
    auto show = [&](double x) { return mean ? ProseNumber(x, lang) : ProsePercent(x, lang); };
    // Each sample's value and size come from its own input fields, not from the result text, and
    // the standard deviation is added only for means.
    auto sample = [&](const char* value, const char* stdDev, const char* size) {
        std::string text = Fill(s.T({"{x} sur {n} sujets", "{x} en {n} sujetos", "{x} in {n} subjects"}),
                                {{"x", show(f.Number(value))}, {"n", s.Count(size)}});
        if (mean) {
            text += Fill(s.T({" (écart-type {s})", " (desviación típica {s})", " (standard deviation {s})"}),
                         {{"s", s.Num(stdDev)}});
        }
        return text;
    };
    // Here r[0] is the absolute difference, shown in the same form as the two sample values.
    return Fill(s.T({"Entre {what} de deux échantillons, {a} et {b}, la différence absolue est de {x} ; son "
                     "intervalle de confiance à {conf} est [{low} ; {high}]{margin}, calculé par "
                     "{method}{fpc} ({ref}).",
                     "Entre {what} de dos muestras, {a} y {b}, la diferencia absoluta es de {x}; su intervalo de "
                     "confianza del {conf} es [{low}; {high}]{margin}, calculado con {method}{fpc} "
                     "({ref}).",
                     "Between the {what} of two samples, {a} and {b}, the absolute difference is {x}; its {conf} "
                     "confidence interval is [{low}, {high}]{margin}, computed with {method}{fpc} "
                     "({ref})."}),
                {{"what", mean ? s.T({"les moyennes", "las medias", "means"})
                               : s.T({"les proportions", "las proporciones", "proportions"})},
                 {"a", sample("value1", "stdDev1", "sampleSize1")},
                 {"b", sample("value2", "stdDev2", "sampleSize2")},
                 {"x", show(r[0])},
                 {"conf", ProsePercent(1 - risk, lang)},
                 {"margin", IntervalMargin(s, mean, r[1])},
                 {"low", show(r[2])},
                 {"high", show(r[3])},
                 {"method", method.text},
                 {"fpc", IntervalCorrection(s)},
                 {"ref", IntervalReference(s, method)}});
}

// --- The groups ------------------------------------------------------------------------

using Rows = std::vector<RowSpec>;

std::function<Rows(const Fields&)> Always(Rows rows)
{
    // The rows are copied into the closure, so every call returns the same rows whatever the
    // fields hold.
    return [rows](const Fields&) { return rows; };
}

// The shared label for every test-type row.
const Phrase kTestLabel{"Test :", "Prueba:", "Test:"};

// The population field applies to the estimates that correct for it.
Rows ProportionDifferenceInputs(const Fields& f)
{
    // The population row and the ratio list appear only when the sizes follow from a ratio.
    // fixedSize3 takes the ratio list's place in fixed mode, matching the two wordings of
    // Proportion3.
    Rows rows;
    const bool fixed = FixedMode(f, "sizeMode3");
    if (!fixed) {
        rows.push_back(Row("populationSize"));
    }
    for (const char* name : {"firstProportion3", "secondProportion3", "precision3", "errorRisk3"}) {
        rows.push_back(Row(name));
    }
    rows.push_back(fixed ? Row("fixedSize3") : Row("ratioList3"));
    return rows;
}

// Labels for the ratio-list rows of the case-control and cohort pages, passed to ExposureInputs.
const Phrase kControlsPerCase{"Prendre … témoin(s) pour 1 cas :", "Tomar … control(es) por 1 caso:",
                              "Take … control(s) per case:"};
const Phrase kUnexposedPerExposed{"Prendre … non-exposé(s) pour 1 exposé :", "Tomar … no expuesto(s) por 1 expuesto:",
                                  "Take … unexposed per exposed:"};

std::function<Rows(const Fields&)> ExposureInputs(const ExposureWords& w, int group, const Phrase& ratioLabel)
{
    // The closure keeps pointers, so the ExposureWords and the label it receives must outlive it.
    // GroupSpecs passes namespace-scope constants.
    const ExposureWords* words = &w;
    const Phrase* ratio = &ratioLabel;
    // Group 1 adds relativePrecision1 and group 2 adds power2. The rows then end with either the
    // fixed first-group size or the labelled ratio list. For case-control group 1 in ratio mode
    // this gives exposureAmongCases1, exposureAmongControls1, oddsRatio1, relativePrecision1,
    // errorRisk1 and ratioList1.
    return [words, group, ratio](const Fields& f) {
        Rows rows{Row(Named(words->first, group)), Row(Named(words->second, group)), Row(Named(words->effect, group))};
        if (group == 1) {
            rows.push_back(Row("relativePrecision1"));
        }
        rows.push_back(Row(Named("errorRisk", group)));
        if (group == 2) {
            rows.push_back(Row("power2"));
        }
        if (FixedMode(f, Named("sizeMode", group).c_str())) {
            rows.push_back(Row(Named(words->fixed, group)));
        } else {
            rows.push_back(Row(Named("ratioList", group), *ratio));
        }
        return rows;
    };
}

Rows ChiSquareInputs(const Fields& f)
{
    Rows rows;
    // Uses the same active counts as ChiSquare, so the rows list exactly the cells that the
    // paragraph sums.
    const int sets = ActiveCount(f, "useSet");
    const int classes = ActiveCount(f, "useClass");
    for (int i = 1; i <= sets; ++i) {
        for (int j = 1; j <= classes; ++j) {
            const std::string set = std::to_string(i);
            const std::string column = std::to_string(j);
            // Each cell row carries its own label naming its set and class in all three languages.
            rows.push_back(Row(CellName(i, j), RowLabel("Set " + set + ", Classe " + column + " :",
                                                        "Conjunto " + set + ", Clase " + column + ":",
                                                        "Set " + set + ", Class " + column + ":")));
        }
    }
    return rows;
}

std::function<Rows(const Fields&)> IntervalInputs(int group)
{
    // Group 1 uses unsuffixed names (value, stdDev, sampleSize), and group 2 the same names ending
    // in 1 and 2. The standard deviation rows appear only when measureType is 0, as in Interval1
    // and Interval2.
    return [group](const Fields& f) {
        Rows rows{Row("populationSize"), Row("measureType", {"Type de mesure :", "Tipo de medida:", "Type of measure:"}), Row("errorRiskList")};
        const bool mean = f.Integer("measureType") == 0;
        const std::vector<std::string> suffixes = group == 1 ? std::vector<std::string>{""}
                                                             : std::vector<std::string>{"1", "2"};
        for (const std::string& suffix : suffixes) {
            rows.push_back(Row("value" + suffix));
            if (mean) {
                rows.push_back(Row("stdDev" + suffix));
            }
            rows.push_back(Row("sampleSize" + suffix));
        }
        return rows;
    };
}

// Nouns for the counts tables below, used when AdjustmentSentences names the adjusted counts.
const Phrase kCases{"cas", "casos", "cases"};
const Phrase kControls{"témoins", "controles", "controls"};
const Phrase kExposed{"exposés", "expuestos", "exposed subjects"};
const Phrase kUnexposed{"non-exposés", "no expuestos", "non-exposed subjects"};
const Phrase kEvents{"événements", "eventos", "events"};

} // namespace

const std::vector<GroupSpec>& GroupSpecs()
{
    // Built once on first call as a function-local static and returned by reference, so the table
    // lives until the program ends. Each entry gives a page and group number, a three-language
    // title, further strings, functions for the input and result rows, the counts whose nouns
    // AdjustmentSentences uses, and the paragraph function. The chi-square and interval entries
    // have no counts, so their adjusted counts are called subjects.
    static const std::vector<GroupSpec> specs = {
        {1, 1,
         {"1. Pour évaluer une proportion dans une population", "1. Para estimar una proporción en una población",
          "1. Estimating a proportion in a population"},
         {"maths/p01g1"},
         Always({Row("populationSize"), Row("proportion1"), Row("precision1"), Row("errorRisk1")}),
         Always({Row("sampleSize1")}),
         {{"sampleSize1", kSubjects}},
         Proportion1},
        {1, 2,
         {"2. Pour tester une proportion dans une population", "2. Para probar una proporción en una población",
          "2. Testing a proportion in a population"},
         {"maths/p01g2"},
         Always({Row("testedProportion2"), Row("estimatedProportion2"), Row("errorRisk2"), Row("power2"),
                 Row("testType2", kTestLabel)}),
         Always({Row("sampleSize2")}),
         {{"sampleSize2", kSubjects}},
         Proportion2},
        {1, 3,
         {"3. Pour évaluer la différence d'une proportion dans deux populations",
          "3. Para estimar la diferencia de una proporción en dos poblaciones",
          "3. Estimating the difference of a proportion in two populations"},
         {"maths/p01g3"},
         ProportionDifferenceInputs,
         Always({Row("firstSampleSize3", {"n = (pop. 1)", "n = (pobl. 1)", "n = (pop. 1)"}), Row("secondSampleSize3", {"n = (pop. 2)", "n = (pobl. 2)", "n = (pop. 2)"})}),
         {{"firstSampleSize3", {"sujets dans la première population", "sujetos en la primera población",
                                "subjects in the first population"}},
          {"secondSampleSize3", {"sujets dans la seconde population", "sujetos en la segunda población",
                                 "subjects in the second population"}}},
         Proportion3},
        {1, 4,
         {"4. Pour tester la différence d'une proportion dans deux populations",
          "4. Para probar la diferencia de una proporción en dos poblaciones",
          "4. Testing the difference of a proportion in two populations"},
         {"maths/p01g4"},
         Always({Row("firstProportion4"), Row("secondProportion4"), Row("errorRisk4"), Row("power4"),
                 Row("testType4", kTestLabel), Row("method4", {"Méthode :", "Método:", "Method:"})}),
         Always({Row("sampleSize4")}),
         {{"sampleSize4", kSubjectsEach}},
         Proportion4},
        {2, 1,
         {"1. Pour évaluer une valeur numérique dans une population",
          "1. Para estimar un valor numérico en una población", "1. Estimating a numerical value in a population"},
         {"maths/p02g1"},
         Always({Row("populationSize"), Row("stdDev1"), Row("precision1"), Row("errorRisk1")}),
         Always({Row("sampleSize1")}),
         {{"sampleSize1", kSubjects}},
         Mean1},
        {2, 2,
         {"2. Pour tester une moyenne dans une population", "2. Para probar una media en una población",
          "2. Testing a mean in a population"},
         {"maths/p02g2"},
         Always({Row("testedMean2"), Row("estimatedMean2"), Row("stdDev2"), Row("errorRisk2"), Row("power2"),
                 Row("testType2", kTestLabel)}),
         Always({Row("sampleSize2")}),
         {{"sampleSize2", kSubjects}},
         Mean2},
        {2, 3,
         {"3. Pour évaluer la différence d'une moyenne dans deux populations",
          "3. Para estimar la diferencia de una media en dos poblaciones",
          "3. Estimating the difference of a mean in two populations"},
         {"maths/p02g3"},
         Always({Row("stdDev3"), Row("precision3"), Row("errorRisk3")}),
         Always({Row("sampleSize3")}),
         {{"sampleSize3", kSubjectsEach}},
         Mean3},
        {2, 4,
         {"4. Pour tester la différence de moyennes dans deux populations",
          "4. Para probar la diferencia de medias en dos poblaciones",
          "4. Testing the difference of means in two populations"},
         {"maths/p02g4"},
         Always({Row("minDifference4"), Row("firstStdDev4"),
                 Row("secondStdDev4", {"Ecarts-type estimés dans les deux populations : … et",
                                      "Desviaciones estándar esperadas en las dos poblaciones: … y",
                                      "Expected standard deviations in the two populations: … and"}), Row("errorRisk4"),
                 Row("power4"), Row("testType4", kTestLabel)}),
         Always({Row("sampleSize4")}),
         {{"sampleSize4", kSubjectsEach}},
         Mean4},
        {3, 1,
         {"1. Pour évaluer un odds ratio", "1. Para estimar un odds ratio", "1. Estimating an odds ratio"},
         {"maths/p03params", "maths/p03g1"},
         ExposureInputs(kCaseControl, 1, kControlsPerCase),
         Always({Row("casesResult1", {"Cas : n =", "Casos: n =", "Cases: n ="}), Row("controlsResult1", {"Témoins : n =", "Controles: n =", "Controls: n ="})}),
         {{"casesResult1", kCases}, {"controlsResult1", kControls}},
         CaseControl1},
        {3, 2,
         {"2. Pour tester l'effet de l'exposition", "2. Para probar el efecto de la exposición",
          "2. Testing the effect of exposure"},
         {"maths/p03params", "maths/p03g2"},
         ExposureInputs(kCaseControl, 2, kControlsPerCase),
         Always({Row("casesResult2", {"Cas : n =", "Casos: n =", "Cases: n ="}), Row("controlsResult2", {"Témoins : n =", "Controles: n =", "Controls: n ="})}),
         {{"casesResult2", kCases}, {"controlsResult2", kControls}},
         CaseControl2},
        {4, 1,
         {"1. Pour évaluer un risque relatif", "1. Para estimar un riesgo relativo", "1. Estimating a relative risk"},
         {"maths/p04params", "maths/p04g1"},
         ExposureInputs(kCohort, 1, kUnexposedPerExposed),
         Always({Row("exposedResult1", {"Exposés : n =", "Expuestos: n =", "Exposed: n ="}), Row("unexposedResult1", {"Non-exposés : n =", "No expuestos: n =", "Unexposed: n ="})}),
         {{"exposedResult1", kExposed}, {"unexposedResult1", kUnexposed}},
         Cohort1},
        {4, 2,
         {"2. Pour tester l'effet de l'exposition sur la maladie",
          "2. Para probar el efecto de la exposición sobre la enfermedad",
          "2. Testing the effect of exposure on the disease"},
         {"maths/p04params", "maths/p04g2"},
         ExposureInputs(kCohort, 2, kUnexposedPerExposed),
         Always({Row("exposedResult2", {"Exposés : n =", "Expuestos: n =", "Exposed: n ="}), Row("unexposedResult2", {"Non-exposés : n =", "No expuestos: n =", "Unexposed: n ="})}),
         {{"exposedResult2", kExposed}, {"unexposedResult2", kUnexposed}},
         Cohort2},
        {5, 1,
         {"1. Pour évaluer un taux d'incidence dans une population",
          "1. Para estimar una tasa de incidencia en una población",
          "1. Estimating an incidence rate in a population"},
         {"maths/p05g1"},
         Always({Row("relativePrecision1"), Row("errorRisk1")}),
         Always({Row("sampleSize1")}),
         {{"sampleSize1", kEvents}},
         Incidence1},
        {5, 2,
         {"2. Pour tester un taux d'incidence dans une population",
          "2. Para probar una tasa de incidencia en una población", "2. Testing an incidence rate in a population"},
         {"maths/p05g2"},
         Always({Row("testedRate2"), Row("estimatedRate2"), Row("errorRisk2"), Row("power2"),
                 Row("testType2", kTestLabel)}),
         Always({Row("sampleSize2")}),
         {{"sampleSize2", kSubjects}},
         Incidence2},
        {5, 3,
         {"3. Pour tester la différence d'un taux d'incidence dans deux populations",
          "3. Para probar la diferencia de una tasa de incidencia en dos poblaciones",
          "3. Testing the difference of an incidence rate in two populations"},
         {"maths/p05g3"},
         Always({Row("firstRate3"), Row("secondRate3"), Row("errorRisk3"), Row("power3"),
                 Row("testType3", kTestLabel)}),
         Always({Row("sampleSize3")}),
         {{"sampleSize3", kSubjectsEach}},
         Incidence3},
        {5, 4,
         {"4. Pour tester la différence d'une incidence dans deux populations, en fixant la durée de l'étude",
          "4. Para probar la diferencia de una incidencia en dos poblaciones, fijando la duración del estudio",
          "4. Testing the difference of an incidence in two populations over a fixed study duration"},
         {"maths/p05g4"},
         Always({Row("firstRate4"), Row("secondRate4"), Row("duration4"), Row("errorRisk4"), Row("power4"),
                 Row("testType4", kTestLabel)}),
         Always({Row("sampleSize4")}),
         {{"sampleSize4", kSubjectsEach}},
         Incidence4},
        {6, 1,
         {"Test du chi-deux", "Prueba ji cuadrado", "Chi-square test"},
         {"maths/p06"},
         ChiSquareInputs,
         Always({Row("chiSquare"), Row("pValue"), Row("degreesOfFreedom", {"Degrés de liberté :", "Grados de libertad:", "Degrees of freedom:"})}),
         {},
         ChiSquare},
        {7, 1,
         {"Moyenne ou proportion", "Media o proporción", "Mean or proportion"},
         {"maths/p07g1"},
         IntervalInputs(1),
         Always({Row("result1", {"Résultat :", "Resultado:", "Result:"})}),
         {},
         Interval1},
        {7, 2,
         {"Différence de deux moyennes ou proportions", "Diferencia de dos medias o proporciones",
          "Difference of two means or proportions"},
         {"maths/p07g2"},
         IntervalInputs(2),
         Always({Row("result2", {"Résultat :", "Resultado:", "Result:"})}),
         {},
         Interval2},
    };
    return specs;
}

const GroupSpec& FindGroupSpec(int page, int group)
{
    // Linear search that returns the first entry with both numbers. The reference stays valid
    // because the table is static. An unknown pair throws ReportError naming both numbers.
    for (const GroupSpec& described : GroupSpecs()) {
        if (described.page == page && described.group == group) {
            return described;
        }
    }
    throw ReportError("no group " + std::to_string(group) + " on page " + std::to_string(page));
}

std::string FrenchPunctuation(const std::string& text)
{
    // Replaces one ASCII space directly before a colon with kNoBreakSpace, and before a semicolon
    // with kNarrowNoBreakSpace; the mark itself is copied on the next iteration. "A ; B" becomes
    // "A", a narrow no-break space, then "; B". A second call changes nothing, because no plain
    // space comes before the marks any longer.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only the single space right before the mark is replaced, so with two spaces before a
        // colon the first one is kept.
        if (text[i] == ' ' && i + 1 < text.size() && (text[i + 1] == ':' || text[i + 1] == ';')) {
            out += text[i + 1] == ':' ? kNoBreakSpace : kNarrowNoBreakSpace;
            continue;
        }
        out += text[i];
    }
    return out;
}

std::vector<std::string> AdjustmentSentences(const GroupSpec& described, const Adjustments& adjustments,
                                             Language language)
{
    std::vector<std::string> sentences;
    // The design effect is always stated. The cluster detail is added only when both the cluster
    // size and the intraclass correlation are present.
    std::string effect = Fill(Say(language, {"un effet de plan de {deff}", "un efecto de diseño de {deff}",
                                             "a design effect of {deff}"}),
                              {{"deff", ProseNumber(adjustments.designEffect, language)}});
    if (adjustments.clusterSize && adjustments.intraclassCorrelation) {
        effect += Fill(Say(language, {" (grappes de {m} sujets, corrélation intra-classe de {icc})",
                                      " (conglomerados de {m} sujetos, correlación intraclase de {icc})",
                                      " (clusters of {m} subjects, intraclass correlation of {icc})"}),
                       {{"m", ProseNumber(*adjustments.clusterSize, language)},
                        {"icc", ProseNumber(*adjustments.intraclassCorrelation, language)}});
    }
    // Looks the field up in the group's counts and takes the last match. A field that is not
    // listed is called subjects.
    const auto nounOf = [&](const std::string& field) {
        std::string noun = Say(language, kSubjects);
        for (const CountSpec& known : described.counts) {
            if (known.field == field) {
                noun = Say(language, known.noun);
            }
        }
        return noun;
    };
    // Joins with commas and the language's word for "and" before the last item: one item stays as
    // it is, [a, b] gives "a and b", [a, b, c] gives "a, b and c", and no items give empty text.
    const auto joined = [&](const std::vector<std::string>& items) {
        std::string text;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > 0) {
                text += i + 1 == items.size() ? std::string(" ") + Say(language, {"et", "y", "and"}) + " "
                                              : std::string(", ");
            }
            text += items[i];
        }
        return text;
    };
    std::vector<std::string> countItems;
    // adjustedCounts is read in its own order, and each count becomes its integer text followed by
    // its noun.
    for (const auto& [field, count] : adjustments.adjustedCounts) {
        countItems.push_back(ProseInteger(count, language) + " " + nounOf(field));
    }
    const std::string counts = joined(countItems);
    std::string population;
    if (adjustments.populationSize) {
        population = Fill(Say(language, {" avant la correction pour une population de {N}",
                                         " antes de la corrección por una población de {N}",
                                         " before the correction for a population of {N}"}),
                          {{"N", ProseNumber(*adjustments.populationSize, language)}});
    }
    const Values values{{"effect", effect},
                        {"population", population},
                        {"r", ProsePercent(adjustments.nonResponse, language)},
                        {"counts", counts.empty() ? "—" : counts}};
    sentences.push_back(Fill(Say(language, {"Pour tenir compte du plan de sondage et des non-réponses, les effectifs "
                                            "ont été multipliés par {effect}{population} et divisés par le taux de "
                                            "réponse attendu (non-réponse de {r}), puis arrondis à l'entier "
                                            "supérieur : {counts}.",
                                            "Para tener en cuenta el diseño muestral y la falta de respuesta, los "
                                            "tamaños se multiplicaron por {effect}{population} y se dividieron por "
                                            "la tasa de respuesta esperada (no respuesta del {r}), redondeando al "
                                            "entero superior: {counts}.",
                                            "To allow for the survey design and non-response, the counts were "
                                            "multiplied by {effect}{population} and divided by the expected response "
                                            "rate (non-response of {r}), rounding up: {counts}."}),
                             values));
    // Needs a cluster size and at least one cluster count. With one count the noun is left out;
    // with several, each is named, e.g. "12 clusters for the cases and 24 clusters for the
    // controls".
    if (adjustments.clusterSize && !adjustments.clusters.empty()) {
        std::vector<std::string> clusterItems;
        for (const auto& [field, clusters] : adjustments.clusters) {
            const bool one = adjustments.clusters.size() == 1;
            clusterItems.push_back(Fill(Say(language, one ? Phrase{"{k} grappes", "{k} conglomerados", "{k} clusters"}
                                                          : Phrase{"{k} grappes pour les {noun}",
                                                                   "{k} conglomerados para los {noun}",
                                                                   "{k} clusters for the {noun}"}),
                                        {{"k", ProseInteger(clusters, language)}, {"noun", nounOf(field)}}));
        }
        sentences.push_back(Fill(Say(language, {"Avec des grappes de {m} sujets, il faut {clusters}.",
                                                "Con conglomerados de {m} sujetos, se necesitan {clusters}.",
                                                "With clusters of {m} subjects, this takes {clusters}."}),
                                 {{"m", ProseNumber(*adjustments.clusterSize, language)},
                                  {"clusters", joined(clusterItems)}}));
    }
    // The adjustment sentences get their French punctuation here, because MethodsParagraph appends
    // them after its own pass.
    if (language == Language::French) {
        for (std::string& sentence : sentences) {
            sentence = FrenchPunctuation(sentence);
        }
    }
    return sentences;
}

std::string MethodsParagraph(const ReportInput& input, Language language)
{
    // FindGroupSpec throws for an unknown page and group before any field is read.
    const GroupSpec& described = FindGroupSpec(input.page, input.group);
    const Fields fields(input.fields);
    // The group's paragraph function does its own checks and throws ReportError when a result is
    // missing, so nothing is appended to a failed paragraph.
    std::string text = described.paragraph(fields, language);
    if (language == Language::French) {
        // French sets its colons and semicolons off with a no-break space.
        text = FrenchPunctuation(text);
    }
    // Asked for only when exactCheck is set, and appended only when not empty. It gets its own
    // French pass because it joins after the paragraph's.
    if (input.exactCheck) {
        const std::string exact = ExactCheckSentence(input, language);
        if (!exact.empty()) text += " " + (language == Language::French ? FrenchPunctuation(exact) : exact);
    }
    if (input.adjustments) {
        // Each sentence is joined with a space; AdjustmentSentences has already applied the French
        // punctuation.
        for (const std::string& sentence : AdjustmentSentences(described, *input.adjustments, language)) {
            text += " " + sentence;
        }
    }
    return text;
}

} // namespace dornavo::report
