// The catalogue's language choice and the help addresses that follow it.
#include <gtest/gtest.h>

#include "ui/core/Help.h"
#include "ui/core/Language.h"
#include "ui/core/Messages.h"

namespace {

using namespace dornavo::ui;

// Sets CurrentLanguage for the lifetime of one object and puts back the value it found when the
// object is destroyed, so a language chosen inside a loop body never leaks into the next iteration
// or the next test, even after a failed expectation.
class LanguageScope {
public:
    // The initialiser reads CurrentLanguage before the body overwrites it, so m_saved holds the
    // caller's language and not the new one.
    explicit LanguageScope(std::int32_t language) : m_saved(CurrentLanguage) { CurrentLanguage = language; }
    ~LanguageScope() { CurrentLanguage = m_saved; }

private:
    std::int32_t m_saved;
};

// One key with its expected text per language; the French text also serves for every language
// value other than 1 and 2.
struct MessageCase {
    MessageKey key;
    const char* french;
    const char* spanish;
    const char* english;
};

// The first and last keys of the catalogue and the ones whose texts are shared
// or were once misspelt: a shift in the table shows here. The French texts
// are the program's own; the Spanish ones open with "¡" and no text has a
// blank before its "!".
const MessageCase kMessages[] = {
    {MessageKey::WARN_ESTIMATED_PERCENT_RANGE, "Veuillez choisir un pourcentage estimé entre 0 et 1 !",
     "¡Por favor, elija un porcentaje estimado entre 0 y 1!", "Please enter an estimated percentage between 0 and 1."},
    {MessageKey::WARN_PRECISION_RANGE, "Veuillez choisir une précision entre 0 et 0.5 !",
     "¡Por favor, elija una precisión entre 0 y 0.5!", "Please enter a precision between 0 and 0.5."},
    {MessageKey::WARN_SAMPLE_OUT_OF_RANGE, "Echantillon calculé trop petit ou trop grand !",
     "¡Muestra calculada demasiado pequeña o demasiado grande!", "Calculated sample too small or too large."},
    {MessageKey::WARN_PARAMETER_MISSING, "Un paramètre manque !", "¡Falta un parámetro!", "A parameter is missing."},
    {MessageKey::WARN_CASE_COUNT_TOO_SMALL_SHORT,
     "Nombre de cas fixé trop petit. Le calcul utilise le nombre minimum.",
     "Número de casos demasiado pequeño. El cálculo usa el número mínimo de casos.",
     "Fixed number of cases too small. The calculation uses the smallest possible number of cases."},
    {MessageKey::WARN_DIFFERENCE_NONZERO, "Veuillez choisir une différence non nulle !",
     "¡Por favor, elija una diferencia distinta de cero!", "Please enter a difference other than 0."},
    {MessageKey::WARN_RELATIVE_PRECISION_PERCENT_RANGE,
     "Veuillez choisir une précision relative supérieure à 0 et inférieure à 100 !",
     "¡Por favor, elija una precisión relativa mayor que 0 y menor que 100!",
     "Please enter a relative precision greater than 0 and less than 100."},
    {MessageKey::WARN_INCIDENCE_RATES_EQUAL, "Veuillez choisir deux taux d'incidence différents !",
     "¡Por favor, elija dos tasas de incidencia diferentes!", "Please enter two different incidence rates."},
    {MessageKey::WARN_DURATION_POSITIVE, "Veuillez choisir une durée positive !",
     "¡Por favor, elija una duración positiva!", "Please enter a positive duration."},
    // The parse messages and the interval page's error texts follow the
    // language too.
    {MessageKey::WARN_ENTER_NUMBER, "Veuillez entrer un nombre.", "Por favor, introduzca un número.", "Enter a number."},
    {MessageKey::WARN_ENTER_INTEGER, "Veuillez entrer un nombre entier.", "Por favor, introduzca un número entero.",
     "Enter an integer."},
    {MessageKey::WARN_ENTER_NUMBER_WITH_POINT,
     "Veuillez entrer un nombre avec un point comme séparateur décimal (0.3).",
     "Por favor, introduzca un número con un punto como separador decimal (0.3).",
     "Enter a number with a point as the decimal separator (0.3, not 0,3)."},
    {MessageKey::ERROR_PROPORTION_RANGE, "Erreur : la proportion doit être entre 0 et 1",
     "Error: la proporción debe estar entre 0 y 1", "Error: the proportion must be between 0 and 1"},
    {MessageKey::ERROR_VALUES_TOO_LARGE, "Erreur : valeurs trop grandes pour le calcul",
     "Error: valores demasiado grandes para el cálculo", "Error: values too large for the calculation"},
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
};

// Only languages 1 and 2 are checked, since the French texts are expected to keep their blank
// before "!".
TEST(MessageCatalogue, SpanishAndEnglishTextsHaveNoSlips)
{
    // Covers each integer from 0 up to and including the value of ERROR_VALUES_TOO_LARGE, cast
    // back to a MessageKey.
    for (int k = 0; k <= static_cast<int>(MessageKey::ERROR_VALUES_TOO_LARGE); ++k) {
        for (int language : {1, 2}) {
            // MessageTextIn takes the language as an argument, so no LanguageScope is needed and
            // CurrentLanguage stays untouched.
            const std::string& text = MessageTextIn(static_cast<MessageKey>(k), language);
            // Adds the key number, the language and the text to any failure reported in this
            // iteration, so a bad entry can be found without a debugger.
            SCOPED_TRACE("key " + std::to_string(k) + " language " + std::to_string(language) + ": " + text);
            // Each find must return npos: a blank before "!", a doubled blank, or either
            // misspelling anywhere in the text fails the key.
            EXPECT_EQ(text.find(" !"), std::string::npos);
            EXPECT_EQ(text.find("  "), std::string::npos);
            EXPECT_EQ(text.find("flata"), std::string::npos);
            EXPECT_EQ(text.find("greather"), std::string::npos);
            if (language == 1) {
                // The Spanish texts must use the accented spelling, and only there: the English
                // texts may contain "precision" as it stands.
                EXPECT_EQ(text.find("precision"), std::string::npos); // "precisión"
                if (text.back() == '!') {
                    // rfind with start position 0 can only match at the very beginning, so this
                    // returns 0 only when the text opens with "¡".
                    EXPECT_EQ(text.rfind("¡", 0), 0u);
                }
            }
        }
    }
}

// Besides 0, 1 and 2, the values 3, -1 and 1000 check that any other language falls back to the
// French text.
TEST(MessageCatalogue, EachLanguageValueChoosesItsText)
{
    for (const MessageCase& c : kMessages) {
        for (std::int32_t language : {0, 1, 2, 3, -1, 1000}) {
            // Declared inside the inner loop, so the language is restored before the next value is
            // tried.
            LanguageScope scope(language);
            const char* expected = language == 1 ? c.spanish : language == 2 ? c.english : c.french;
            EXPECT_EQ(MessageText(c.key), expected) << "language " << language;
        }
    }
}

// The path joins the page number, padded to two digits, with a language suffix: page 3 in language
// 1 gives "Sondage03_SP", and the unknown language 7 falls back to "_FR".
TEST(HelpAddress, PathFollowsPageAndLanguage)
{
    const struct {
        int page;
        std::int32_t language;
        const char* path;
    } cases[] = {
        {3, 0, "/Pelmoro/Help/Brisquel_Stat_Sondage03_FR.mht"},
        {3, 1, "/Pelmoro/Help/Brisquel_Stat_Sondage03_SP.mht"},
        {3, 2, "/Pelmoro/Help/Brisquel_Stat_Sondage03_EN.mht"},
        {3, 7, "/Pelmoro/Help/Brisquel_Stat_Sondage03_FR.mht"},
        {1, 2, "/Pelmoro/Help/Brisquel_Stat_Sondage01_EN.mht"},
        {7, 0, "/Pelmoro/Help/Brisquel_Stat_Sondage07_FR.mht"},
    };
    for (const auto& c : cases) {
        // One scope per case, so each address is computed under its own language and the previous
        // one is restored afterwards.
        LanguageScope scope(c.language);
        EXPECT_EQ(HelpDocumentPath(c.page), c.path);
    }
}

} // namespace
