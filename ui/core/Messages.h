#pragma once
#include <string>

// The trilingual catalogue of validation messages. Each key has a French,
// a Spanish and an English text; MessageText picks the one of CurrentLanguage.
namespace dornavo::ui {

enum class MessageKey {
    WARN_ESTIMATED_PERCENT_RANGE,
    WARN_PRECISION_RANGE,
    WARN_ERROR_RISK_RANGE,
    WARN_POPULATION_RANGE,
    WARN_POPULATION_TOO_SMALL,
    WARN_SAMPLE_OUT_OF_RANGE,
    WARN_PERCENTS_EQUAL,
    WARN_POWER_RANGE,
    WARN_PERCENTS_RANGE,
    WARN_STDDEV_POSITIVE,
    WARN_PRECISION_POSITIVE,
    WARN_DIFFERENCE_NONZERO,
    WARN_MEANS_EQUAL,
    WARN_PROBABILITY_RANGE,
    WARN_PARAMETER_MISSING,
    WARN_RELATIVE_PRECISION_PERCENT_RANGE,
    WARN_CASE_COUNT_RANGE,
    WARN_CASE_COUNT_TOO_SMALL,
    WARN_PROBABILITIES_EQUAL,
    WARN_CASE_COUNT_TOO_SMALL_SHORT,
    WARN_SAMPLE_TOO_BIG,
    WARN_PROPORTION_RANGE,
    WARN_EXPOSED_COUNT_RANGE,
    WARN_EXPOSED_COUNT_TOO_SMALL,
    WARN_PROPORTIONS_EQUAL,
    WARN_RELATIVE_PRECISION_RANGE,
    WARN_INCIDENCE_POSITIVE,
    WARN_INCIDENCES_EQUAL,
    WARN_INCIDENCE_RATES_EQUAL,
    WARN_DURATION_POSITIVE,
    WARN_ENTER_NUMBER,
    WARN_ENTER_INTEGER,
    // A number field's text holding a comma where only a point separates
    // the decimals.
    WARN_ENTER_NUMBER_WITH_POINT,
    // The texts that the confidence-interval page writes into its result
    // fields when it cannot compute; each begins with an error word that
    // IsErrorText (PageGroup.h) knows.
    ERROR_PROPORTION_RANGE,
    ERROR_SIZE_TOO_SMALL,
    ERROR_SIZES,
    ERROR_STDDEV_NEGATIVE,
    ERROR_VALUES_TOO_LARGE,
    // Notes written beside a result, not warnings: the result stands.
    NOTE_NORMAL_PROPORTION_UNRELIABLE,
    NOTE_NORMAL_DIFFERENCE_UNRELIABLE,
    NOTE_COCHRAN_RULE,
    // Student's and Welch's intervals with fewer than two subjects.
    ERROR_STUDENT_SIZE_TOO_SMALL,
};

// The text of a key in the language of CurrentLanguage (French for any value
// other than Spanish and English).
const std::string& MessageText(MessageKey key);

// The text of a key in a given language value, whatever CurrentLanguage is.
const std::string& MessageTextIn(MessageKey key, int language);

} // namespace dornavo::ui
