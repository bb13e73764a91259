/*
 * Maps each message key to its French, Spanish or English text. The texts sit in one table whose
 * rows follow the order of the enumeration, so a key's integer value is its row index. A
 * compile-time check ties the table's size to the number of keys. MessageTextIn finds the row and
 * lets ByLanguage choose among its three texts for a given language value, and MessageText does
 * the same for CurrentLanguage. The table is const and is never written after its initialisation,
 * so every lookup reads the same texts.
 */
#include "ui/core/Messages.h"

#include <array>
#include <cstddef>
#include <tuple>

#include "ui/core/Language.h"

namespace dornavo::ui {
namespace {

// One row of the catalogue: a key and its three texts. Entry finds a row by its position, not by
// this key, so each row must stand at the index of its key's enumerator. The key only names the
// row for a reader.
struct CatalogueEntry {
    // When a key is added, inserted or moved in the enumeration, its row must move the same way. A
    // row out of place would give another key's texts while still naming its own key.
    MessageKey key;
    // The texts of two keys may be the same. WARN_CASE_COUNT_TOO_SMALL and
    // WARN_CASE_COUNT_TOO_SMALL_SHORT differ only in French, and so do WARN_INCIDENCES_EQUAL and
    // WARN_INCIDENCE_RATES_EQUAL. The two keys of each pair therefore show the same text in
    // Spanish and English.
    std::string french;
    std::string spanish;
    // The Spanish and English texts of the ERROR_ rows begin with "Error", the prefix IsErrorText
    // takes for those languages. A new translation must keep it, or the result field holding that
    // text would not read as an error.
    std::string english;
};

// The French texts are the program's own, typing included; do not correct
// them. The Spanish and English ones read as their languages are written.
const std::array<CatalogueEntry, 42> kCatalogue = {{
    {MessageKey::WARN_ESTIMATED_PERCENT_RANGE,
     "Veuillez choisir un pourcentage estimé entre 0 et 1 !",
     "¡Por favor, elija un porcentaje estimado entre 0 y 1!",
     "Please enter an estimated percentage between 0 and 1."},
    {MessageKey::WARN_PRECISION_RANGE,
     "Veuillez choisir une précision entre 0 et 0.5 !",
     "¡Por favor, elija una precisión entre 0 y 0.5!",
     "Please enter a precision between 0 and 0.5."},
    {MessageKey::WARN_ERROR_RISK_RANGE,
     "Veuillez choisir un risque d'erreur entre 0.0001 et 0.5 !",
     "¡Por favor, elija un riesgo de error entre 0.0001 y 0.5!",
     "Please enter an error risk between 0.0001 and 0.5."},
    {MessageKey::WARN_POPULATION_RANGE,
     "Veuillez choisir un effectif entre 1 et 1 000 000.",
     "Por favor, elija un tamaño de población entre 1 y 1 000 000.",
     "Please enter a population size between 1 and 1,000,000."},
    {MessageKey::WARN_POPULATION_TOO_SMALL,
     "Population trop petite. Le calcul utilise la taille minimum.",
     "Población demasiado pequeña. El cálculo usa el tamaño mínimo.",
     "Population too small. The calculation uses the smallest possible size."},
    {MessageKey::WARN_SAMPLE_OUT_OF_RANGE,
     "Echantillon calculé trop petit ou trop grand !",
     "¡Muestra calculada demasiado pequeña o demasiado grande!",
     "Calculated sample too small or too large."},
    {MessageKey::WARN_PERCENTS_EQUAL,
     "Veuillez choisir deux pourcentages différents !",
     "¡Por favor, elija dos porcentajes diferentes!",
     "Please enter two different percentages."},
    {MessageKey::WARN_POWER_RANGE,
     "Veuillez choisir une puissance entre 0.5 et 1 !",
     "¡Por favor, elija una potencia entre 0.5 y 1!",
     "Please enter a power between 0.5 and 1."},
    {MessageKey::WARN_PERCENTS_RANGE,
     "Veuillez choisir des pourcentages entre 0 et 1 !",
     "¡Por favor, elija porcentajes entre 0 y 1!",
     "Please enter percentages between 0 and 1."},
    {MessageKey::WARN_STDDEV_POSITIVE,
     "Veuillez choisir un écart-type positif !",
     "¡Por favor, elija una desviación estándar positiva!",
     "Please enter a positive standard deviation."},
    {MessageKey::WARN_PRECISION_POSITIVE,
     "Veuillez choisir une précision positive !",
     "¡Por favor, elija una precisión positiva!",
     "Please enter a positive precision."},
    {MessageKey::WARN_DIFFERENCE_NONZERO,
     "Veuillez choisir une différence non nulle !",
     "¡Por favor, elija una diferencia distinta de cero!",
     "Please enter a difference other than 0."},
    {MessageKey::WARN_MEANS_EQUAL,
     "Veuillez choisir des moyennes différentes !",
     "¡Por favor, elija medias diferentes!",
     "Please enter different means."},
    {MessageKey::WARN_PROBABILITY_RANGE,
     "Veuillez choisir une probabilité entre 0 et 1 !",
     "¡Por favor, elija una probabilidad entre 0 y 1!",
     "Please enter a probability between 0 and 1."},
    {MessageKey::WARN_PARAMETER_MISSING,
     "Un paramètre manque !",
     "¡Falta un parámetro!",
     "A parameter is missing."},
    {MessageKey::WARN_RELATIVE_PRECISION_PERCENT_RANGE,
     "Veuillez choisir une précision relative supérieure à 0 et inférieure à 100 !",
     "¡Por favor, elija una precisión relativa mayor que 0 y menor que 100!",
     "Please enter a relative precision greater than 0 and less than 100."},
    {MessageKey::WARN_CASE_COUNT_RANGE,
     "Veuillez choisir un nombre de cas fixé entre 1 et 1 000 000.",
     "Por favor, elija un número de casos entre 1 y 1 000 000.",
     "Please enter a number of cases between 1 and 1,000,000."},
    {MessageKey::WARN_CASE_COUNT_TOO_SMALL,
     "Nombre de cas fixé trop petit. Le calcul utilise le nombre de cas minimum.",
     "Número de casos demasiado pequeño. El cálculo usa el número mínimo de casos.",
     "Fixed number of cases too small. The calculation uses the smallest possible number of cases."},
    {MessageKey::WARN_PROBABILITIES_EQUAL,
     "Veuillez choisir des probabilités différentes (ou un odd-ratio différent de 1) !",
     "¡Por favor, elija probabilidades diferentes (o un odds ratio distinto de 1)!",
     "Please enter different probabilities (or an odds ratio other than 1)."},
    {MessageKey::WARN_CASE_COUNT_TOO_SMALL_SHORT,
     "Nombre de cas fixé trop petit. Le calcul utilise le nombre minimum.",
     "Número de casos demasiado pequeño. El cálculo usa el número mínimo de casos.",
     "Fixed number of cases too small. The calculation uses the smallest possible number of cases."},
    {MessageKey::WARN_SAMPLE_TOO_BIG,
     "Echantillon calculé trop grand !",
     "¡Muestra calculada demasiado grande!",
     "Calculated sample too large."},
    {MessageKey::WARN_PROPORTION_RANGE,
     "Veuillez choisir une proportion entre 0 et 1 !",
     "¡Por favor, elija una proporción entre 0 y 1!",
     "Please enter a proportion between 0 and 1."},
    {MessageKey::WARN_EXPOSED_COUNT_RANGE,
     "Veuillez choisir un nombre d'exposés fixé entre 1 et 1 000 000.",
     "Por favor, elija un número de expuestos entre 1 y 1 000 000.",
     "Please enter a number of exposed subjects between 1 and 1,000,000."},
    {MessageKey::WARN_EXPOSED_COUNT_TOO_SMALL,
     "Nombre d'exposés fixé trop petit. Le calcul utilise le nombre d'exposé minimum.",
     "Número de expuestos demasiado pequeño. El cálculo usa el número mínimo de expuestos.",
     "Fixed number of exposed subjects too small. The calculation uses the smallest possible number of exposed subjects."},
    {MessageKey::WARN_PROPORTIONS_EQUAL,
     "Veuillez choisir des proportions différentes (ou un risque relatif différent de 1) !",
     "¡Por favor, elija proporciones diferentes (o un riesgo relativo distinto de 1)!",
     "Please enter different proportions (or a relative risk other than 1)."},
    {MessageKey::WARN_RELATIVE_PRECISION_RANGE,
     "Veuillez choisir une précision relative entre 0 et 1 !",
     "¡Por favor, elija una precisión relativa entre 0 y 1!",
     "Please enter a relative precision between 0 and 1."},
    {MessageKey::WARN_INCIDENCE_POSITIVE,
     "Veuillez choisir une incidence positive !",
     "¡Por favor, elija una incidencia positiva!",
     "Please enter a positive incidence."},
    {MessageKey::WARN_INCIDENCES_EQUAL,
     "Veuillez choisir deux taux d'incidences différents !",
     "¡Por favor, elija dos tasas de incidencia diferentes!",
     "Please enter two different incidence rates."},
    {MessageKey::WARN_INCIDENCE_RATES_EQUAL,
     "Veuillez choisir deux taux d'incidence différents !",
     "¡Por favor, elija dos tasas de incidencia diferentes!",
     "Please enter two different incidence rates."},
    {MessageKey::WARN_DURATION_POSITIVE,
     "Veuillez choisir une durée positive !",
     "¡Por favor, elija una duración positiva!",
     "Please enter a positive duration."},
    {MessageKey::WARN_ENTER_NUMBER,
     "Veuillez entrer un nombre.",
     "Por favor, introduzca un número.",
     "Enter a number."},
    {MessageKey::WARN_ENTER_INTEGER,
     "Veuillez entrer un nombre entier.",
     "Por favor, introduzca un número entero.",
     "Enter an integer."},
    {MessageKey::WARN_ENTER_NUMBER_WITH_POINT,
     "Veuillez entrer un nombre avec un point comme séparateur décimal (0.3).",
     "Por favor, introduzca un número con un punto como separador decimal (0.3).",
     "Enter a number with a point as the decimal separator (0.3, not 0,3)."},
    {MessageKey::ERROR_PROPORTION_RANGE,
     "Erreur : la proportion doit être entre 0 et 1",
     "Error: la proporción debe estar entre 0 y 1",
     "Error: the proportion must be between 0 and 1"},
    {MessageKey::ERROR_SIZE_TOO_SMALL,
     "Erreur : effectif insuffisant.",
     "Error: tamaño insuficiente.",
     "Error: size too small."},
    {MessageKey::ERROR_SIZES,
     "Erreur dans les effectifs",
     "Error en los tamaños",
     "Error in the sizes"},
    {MessageKey::ERROR_STDDEV_NEGATIVE,
     "Erreur : l'écart-type ne peut pas être négatif",
     "Error: la desviación estándar no puede ser negativa",
     "Error: the standard deviation cannot be negative"},
    {MessageKey::ERROR_VALUES_TOO_LARGE,
     "Erreur : valeurs trop grandes pour le calcul",
     "Error: valores demasiado grandes para el cálculo",
     "Error: values too large for the calculation"},
    {MessageKey::NOTE_NORMAL_PROPORTION_UNRELIABLE,
     "Approximation normale peu fiable ici (n·p ou n·(1 − p) < 5, ou intervalle borné à 0 ou 1) : préférez Wilson (score) ou Exacte (Clopper-Pearson).",
     "Aproximación normal poco fiable aquí (n·p o n·(1 − p) < 5, o intervalo acotado a 0 o 1): prefiera Wilson (score) o Exacta (Clopper-Pearson).",
     "The normal approximation is unreliable here (n·p or n·(1 − p) below 5, or the interval clipped at 0 or 1): prefer Wilson (score) or Exact (Clopper-Pearson)."},
    {MessageKey::NOTE_NORMAL_DIFFERENCE_UNRELIABLE,
     "Approximation normale peu fiable ici (un n·p ou n·(1 − p) < 5, ou intervalle borné à 0 ou 1) : préférez Newcombe (score hybride).",
     "Aproximación normal poco fiable aquí (algún n·p o n·(1 − p) < 5, o intervalo acotado a 0 o 1): prefiera Newcombe (score híbrido).",
     "The normal approximation is unreliable here (an n·p or n·(1 − p) below 5, or the interval clipped at 0 or 1): prefer Newcombe (hybrid score)."},
    {MessageKey::NOTE_COCHRAN_RULE,
     "Règle de Cochran non respectée (plus de 20 % des effectifs attendus inférieurs à 5, ou un inférieur à 1) : le chi-square est approximatif, lisez la p-value exacte.",
     "Regla de Cochran no cumplida (más del 20 % de los efectivos esperados menores que 5, o uno menor que 1): el chi cuadrado es aproximado, lea el valor p exacto.",
     "Cochran's rule not met (more than 20% of the expected counts below 5, or one below 1): the chi-square is approximate, read the exact p-value."},
    {MessageKey::ERROR_STUDENT_SIZE_TOO_SMALL,
     "Erreur : la loi de Student demande au moins 2 sujets par échantillon",
     "Error: la distribución t de Student requiere al menos 2 sujetos por muestra",
     "Error: Student's t needs at least 2 subjects per sample"},
}};

// The 42 is the array's declared size. The check holds when it equals the last enumerator's value
// plus one: ERROR_STUDENT_SIZE_TOO_SMALL is 41, and 41 + 1 = 42. A key appended after it must take
// its place here. The rows written must also number the declared size, because rows left out would
// be built with empty strings and the check would still pass.
static_assert(std::tuple_size<decltype(kCatalogue)>::value ==
              static_cast<std::size_t>(MessageKey::ERROR_STUDENT_SIZE_TOO_SMALL) + 1);

// The key must be one of the enumerators, since std::array's operator[] checks no range. For
// example, WARN_PRECISION_RANGE has the value 1 and so reads the second row, the precision-range
// texts.
const CatalogueEntry& Entry(MessageKey key)
{
    // The table lists the keys in the order of the enumeration.
    return kCatalogue[static_cast<std::size_t>(key)];
}

} // namespace

// The language value comes from the caller, so the text can differ from what MessageText would
// give at the same moment. The row's texts go to ByLanguage in the order French, Spanish, English,
// the same order SheetCaption uses.
const std::string& MessageTextIn(MessageKey key, int language)
{
    // Entry returns a reference into the table, so no row is copied here.
    const CatalogueEntry& entry = Entry(key);
    return ByLanguage(language, entry.french, entry.spanish, entry.english);
}

// CurrentLanguage is read on each call, so a language change takes effect with the next message.
// No text is cached here.
const std::string& MessageText(MessageKey key)
{
    return MessageTextIn(key, CurrentLanguage);
}

} // namespace dornavo::ui
