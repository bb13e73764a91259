#include "ui/core/Messages.h"

#include <array>
#include <cstddef>

#include "ui/core/Language.h"

namespace dornavo::ui {
namespace {

struct CatalogueEntry {
    MessageKey key;
    std::string french;
    std::string spanish;
    std::string english;
};

// The texts are the program's own, typing included; do not correct them.
const std::array<CatalogueEntry, 35> kCatalogue = {{
    {MessageKey::WARN_ESTIMATED_PERCENT_RANGE,
     "Veuillez choisir un pourcentage estimé entre 0 et 1 !",
     "Por favor, elija un porcentaje estimado entre 0 y 1 !",
     "Please enter an estimate percentage between 0 and 1!"},
    {MessageKey::WARN_PRECISION_RANGE,
     "Veuillez choisir une précision entre 0 et 0.5 !",
     "Por favor, elija una precision entre 0 y 0.5 !",
     "Please enter a precision between 0 and 0.5!"},
    {MessageKey::WARN_ERROR_RISK_RANGE,
     "Veuillez choisir un risque d'erreur entre 0.0001 et 0.5 !",
     "Por favor, elija un riesgo de error entre 0.0001 y 0.5 !",
     "Please enter a risk error between 0.0001 and 0.5!"},
    {MessageKey::WARN_POPULATION_RANGE,
     "Veuillez choisir un effectif entre 1 et 1 000 000.",
     "Por favor, elija un numero entre 1 y 1 000 000.",
     "Please enter a population number between 1 and 1 000 000."},
    {MessageKey::WARN_POPULATION_TOO_SMALL,
     "Population trop petite. Le calcul utilise la taille minimum.",
     "Población demasiado pequeña. El calculo usa el tamaño minimo.",
     "Population too small. Calculation takes the smallest possible number."},
    {MessageKey::WARN_SAMPLE_OUT_OF_RANGE,
     "Echantillon calculé trop petit ou trop grand !",
     "Calculated sample too small or too big!",
     "Calculated sample too small or too big!"},
    {MessageKey::WARN_PERCENTS_EQUAL,
     "Veuillez choisir deux pourcentages différents !",
     "Por favor, elija dos porcentajes diferentes !",
     "Please enter different values for estimate percentages!"},
    {MessageKey::WARN_POWER_RANGE,
     "Veuillez choisir une puissance entre 0.5 et 1 !",
     "Por favor, elija una potencia entre 0.5 y 1 !",
     "Please enter a power between 0.5 and 1!"},
    {MessageKey::WARN_PERCENTS_RANGE,
     "Veuillez choisir des pourcentages entre 0 et 1 !",
     "Por favor, elija porcentajes entre 0 y 1 !",
     "Please enter estimate percentages between 0 and 1!"},
    {MessageKey::WARN_STDDEV_POSITIVE,
     "Veuillez choisir un écart-type positif !",
     "Por favor, elija una deviation estandar positiva !",
     "Please enter a positive standard deviation!"},
    {MessageKey::WARN_PRECISION_POSITIVE,
     "Veuillez choisir une précision positive !",
     "Por favor, elija una precision positiva !",
     "Please enter a positive precision!"},
    {MessageKey::WARN_DIFFERENCE_NONZERO,
     "Veuillez choisir une différence non nulle !",
     "Por favor, elija una diferencia positiva !",
     "Please enter a difference greather than 0!"},
    {MessageKey::WARN_MEANS_EQUAL,
     "Veuillez choisir des moyennes différentes !",
     "Por favor, elija promedios diferentes !",
     "Please enter different means!"},
    {MessageKey::WARN_PROBABILITY_RANGE,
     "Veuillez choisir une probabilité entre 0 et 1 !",
     "Por favor, elija una probabilidad entre 0 y 1 !",
     "Please enter a probability between 0 and 1!"},
    {MessageKey::WARN_PARAMETER_MISSING,
     "Un paramètre manque !",
     "Por favor, flata un parametro !",
     "A parameter is missing!"},
    {MessageKey::WARN_RELATIVE_PRECISION_PERCENT_RANGE,
     "Veuillez choisir une précision relative supérieure à 0 et inférieure à 100 !",
     "Por favor, elija una precision superior a 0 y inferior a 100 !",
     "Please enter a precision greather than 0 and lower than 100 !"},
    {MessageKey::WARN_CASE_COUNT_RANGE,
     "Veuillez choisir un nombre de cas fixé entre 1 et 1 000 000.",
     "Por favor, elija un numero de casos entre 1 y 1 000 000.",
     "Please enter a case number between 1 and 1 000 000."},
    {MessageKey::WARN_CASE_COUNT_TOO_SMALL,
     "Nombre de cas fixé trop petit. Le calcul utilise le nombre de cas minimum.",
     "Numero de casos demasiado pequeño. El calculo usa le numero minimo de casos.",
     "Fixed case number too small. Calculation takes the smallest possible number of cases."},
    {MessageKey::WARN_PROBABILITIES_EQUAL,
     "Veuillez choisir des probabilités différentes (ou un odd-ratio différent de 1) !",
     "Por favor, elija diferentes probabilidades (o un odd-ratio diferente de 1) !",
     "Please select no equal probabilities (or odd-ratio no equal to 1) !"},
    {MessageKey::WARN_CASE_COUNT_TOO_SMALL_SHORT,
     "Nombre de cas fixé trop petit. Le calcul utilise le nombre minimum.",
     "Numero de casos demasiado pequeño. El calculo usa le numero minimo de casos.",
     "Fixed case number too small. Calculation takes the smallest possible number of cases."},
    {MessageKey::WARN_SAMPLE_TOO_BIG,
     "Echantillon calculé trop grand !",
     "Calculated sample too big!",
     "Calculated sample too big!"},
    {MessageKey::WARN_PROPORTION_RANGE,
     "Veuillez choisir une proportion entre 0 et 1 !",
     "Por favor, elija una proporción entre 0 y 1 !",
     "Please enter a proportion between 0 and 1!"},
    {MessageKey::WARN_EXPOSED_COUNT_RANGE,
     "Veuillez choisir un nombre d'exposés fixé entre 1 et 1 000 000.",
     "Por favor, elija un numero de expuestos entre 1 y 1 000 000.",
     "Please enter a number of exposed between 1 and 1 000 000."},
    {MessageKey::WARN_EXPOSED_COUNT_TOO_SMALL,
     "Nombre d'exposés fixé trop petit. Le calcul utilise le nombre d'exposé minimum.",
     "Numero de expuestos demasiado pequeño. El calculo usa le numero minimo de expuestos.",
     "Fixed number for exposed too small. Calculation takes the smallest possible number of exposed."},
    {MessageKey::WARN_PROPORTIONS_EQUAL,
     "Veuillez choisir des proportions différentes (ou un risque relatif différent de 1) !",
     "Por favor, elija diferentes proporciones (o un RR diferente de 1) !",
     "Please select no equal proportions (or RR no equal to 1) !"},
    {MessageKey::WARN_RELATIVE_PRECISION_RANGE,
     "Veuillez choisir une précision relative entre 0 et 1 !",
     "Por favor, elija una precision relativa entre 0 y 1 !",
     "Please enter a relative precision between 0 and 1!"},
    {MessageKey::WARN_INCIDENCE_POSITIVE,
     "Veuillez choisir une incidence positive !",
     "Por favor, elija incidencia positiva !",
     "Please enter a positive incidence!"},
    {MessageKey::WARN_INCIDENCES_EQUAL,
     "Veuillez choisir deux taux d'incidences différents !",
     "Por favor, elija dos tasas de incidencia diferentes !",
     "Please enter two different incidence rate!"},
    {MessageKey::WARN_INCIDENCE_RATES_EQUAL,
     "Veuillez choisir deux taux d'incidence différents !",
     "Por favor, elija dos tasas de incidencia diferentes !",
     "Please enter two different values for incidence rate!"},
    {MessageKey::WARN_DURATION_POSITIVE,
     "Veuillez choisir une durée positive !",
     "Por favor, elija un tiempo positivo !",
     "Please enter a positive time duration!"},
    {MessageKey::WARN_ENTER_NUMBER, "Enter a number.", "Enter a number.", "Enter a number."},
    {MessageKey::WARN_ENTER_INTEGER, "Enter an integer.", "Enter an integer.", "Enter an integer."},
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
}};

const CatalogueEntry& Entry(MessageKey key)
{
    // The table lists the keys in the order of the enumeration.
    return kCatalogue[static_cast<std::size_t>(key)];
}

} // namespace

const std::string& MessageTextIn(MessageKey key, int language)
{
    const CatalogueEntry& entry = Entry(key);
    return ByLanguage(language, entry.french, entry.spanish, entry.english);
}

const std::string& MessageText(MessageKey key)
{
    return MessageTextIn(key, CurrentLanguage);
}

} // namespace dornavo::ui
