/*
 * Works out the number of subjects needed for four questions about a numeric value: estimating a
 * mean with a given precision, testing a mean against a value, estimating the difference of a mean
 * between two populations, and detecting a minimum difference between two means. The constructor
 * ties each member to a control id and a name, lists the controls, and maps each "Calculer" button
 * to its handler. Every handler reads all fields, resets its own result, checks its inputs in
 * order and stops with a warning at the first one refused, then computes the size and writes all
 * fields back only on success. Groups() declares the same inputs with the ranges those checks
 * accept, and only group 1 adjusts its size for a finite population.
 */
#include "pages/CPageStatSondage02.h"

#include <optional>

#include "pages/AcceptedRanges.h"
#include "pages/ProportionAndMeanSizes.h"
#include "pages/SampleSize.h"
#include "stats/Normal.h"
#include "ui/core/Help.h"

namespace dornavo::pages {

using ui::ControlSpec;
using ui::FieldBinding;
using ui::MessageKey;

namespace {

// Only strictly positive deviations pass; a NaN fails too, since every comparison with it is
// false.
bool StdDevAccepted(double stdDev)
{
    return stdDev > 0;
}

// Precisions must not be negative; there is no upper bound. A precision of 0
// would ask for an infinite sample and is computed as 0.00001.
bool AcceptPrecision(double& precision)
{
    if (precision < 0) {
        return false;
    }
    // The substitute stays in the member, so a calculation that succeeds writes 0.00001 back into
    // the field.
    if (precision == 0) {
        precision = 0.00001;
    }
    return true;
}

} // namespace

// Template 130, titled "Moyenne"; the bindings, controls and commands below are all filled here.
CPageStatSondage02::CPageStatSondage02() : CalculatorPage(kTemplateId, "Moyenne")
{
    // The order is the data exchange's: a read stops at the first field that
    // cannot be parsed, and the fields after it keep their values.
    m_bindings = {
        FieldBinding::Number(1070, m_stdDev1, "stdDev1"),
        FieldBinding::Number(1071, m_precision1, "precision1"),
        FieldBinding::Number(1072, m_errorRisk1, "errorRisk1"),
        FieldBinding::Integer(1073, m_sampleSize1, "sampleSize1"),
        FieldBinding::Number(1074, m_stdDev3, "stdDev3"),
        FieldBinding::Number(1076, m_precision3, "precision3"),
        FieldBinding::Number(1077, m_errorRisk3, "errorRisk3"),
        FieldBinding::Integer(1078, m_sampleSize3, "sampleSize3"),
        FieldBinding::Number(1079, m_minDifference4, "minDifference4"),
        FieldBinding::Number(1080, m_firstStdDev4, "firstStdDev4"),
        FieldBinding::Number(1084, m_secondStdDev4, "secondStdDev4"),
        FieldBinding::Number(1081, m_errorRisk4, "errorRisk4"),
        FieldBinding::Number(1082, m_power4, "power4"),
        FieldBinding::Integer(1083, m_sampleSize4, "sampleSize4"),
        FieldBinding::Number(1085, m_testedMean2, "testedMean2"),
        FieldBinding::Number(1086, m_estimatedMean2, "estimatedMean2"),
        FieldBinding::Number(1087, m_stdDev2, "stdDev2"),
        FieldBinding::Number(1516, m_errorRisk2, "errorRisk2"),
        FieldBinding::Number(1517, m_power2, "power2"),
        FieldBinding::Integer(1518, m_sampleSize2, "sampleSize2"),
        FieldBinding::RadioGroup({1020, 1021}, m_testType4, "testType4"),
        FieldBinding::RadioGroup({1022, 1023}, m_testType2, "testType2"),
        FieldBinding::Number(1519, m_populationSize, "populationSize"),
    };

    // Group 4's second deviation edit (1084) is labelled "et", continuing the label of 1080 for
    // the pair of deviations.
    m_controls = {
        ControlSpec::DigitsEdit(1519, "Taille de la population :"),
        ControlSpec::PushButton(ui::kHelpButtonId, "?"),
        // Group 1.
        ControlSpec::Edit(1070, "Ecart-type estimé :"),
        ControlSpec::Edit(1071, "Précision souhaitée :"),
        ControlSpec::Edit(1072, "Risque d'erreur :"),
        ControlSpec::PushButton(1764, "Calculer"),
        ControlSpec::ResultEdit(1073, "n ="),
        // Group 2.
        ControlSpec::Edit(1085, "Moyenne à tester :"),
        ControlSpec::Edit(1086, "Moyenne estimée :"),
        ControlSpec::Edit(1087, "Ecart-type estimé :"),
        ControlSpec::Edit(1516, "Risque d'erreur :"),
        ControlSpec::Edit(1517, "Puissance :"),
        ControlSpec::RadioButton(1022, "unilatéral"),
        ControlSpec::RadioButton(1023, "bilatéral"),
        ControlSpec::PushButton(1767, "Calculer"),
        ControlSpec::ResultEdit(1518, "n ="),
        // Group 3.
        ControlSpec::Edit(1074, "Ecart-type estimé dans les deux populations :"),
        ControlSpec::Edit(1076, "Précision souhaitée :"),
        ControlSpec::Edit(1077, "Risque d'erreur :"),
        ControlSpec::PushButton(1765, "Calculer"),
        ControlSpec::ResultEdit(1078, "n ="),
        // Group 4.
        ControlSpec::Edit(1079, "Différence minimum à détecter :"),
        ControlSpec::Edit(1080, "Ecarts-type estimés dans les deux populations :"),
        ControlSpec::Edit(1084, "et"),
        ControlSpec::Edit(1081, "Risque d'erreur :"),
        ControlSpec::Edit(1082, "Puissance :"),
        ControlSpec::RadioButton(1020, "unilatéral"),
        ControlSpec::RadioButton(1021, "bilatéral"),
        ControlSpec::PushButton(1766, "Calculer"),
        ControlSpec::ResultEdit(1083, "n ="),
    };

    // Only the buttons have handlers; the test-type radio groups are read through the bindings
    // when a calculation runs.
    m_commands = {
        {1764, [this] { OnCalculate1(); }},
        {1767, [this] { OnCalculate2(); }},
        {1765, [this] { OnCalculate3(); }},
        {1766, [this] { OnCalculate4(); }},
        {ui::kHelpButtonId, [this] { OnHelp(); }},
    };
}

// Opens the help for page number 2 of this page.
void CPageStatSondage02::OnHelp()
{
    ui::RequestPageHelp(kPageNumber);
}

// Estimating a mean with precision d, two-sided.
void CPageStatSondage02::OnCalculate1()
{
    // A field that cannot be parsed ends the calculation before any result is reset or any check
    // is made.
    if (!View().ReadAllFields()) {
        return;
    }
    ClearSmallPopulation(m_populationSize);
    // Reset before the checks, so a refused input leaves 0 in the member rather than the previous
    // size.
    m_sampleSize1 = 0;

    if (!StdDevAccepted(m_stdDev1)) {
        return Warn(View(), MessageKey::WARN_STDDEV_POSITIVE);
    }
    if (!AcceptPrecision(m_precision1)) {
        return Warn(View(), MessageKey::WARN_PRECISION_POSITIVE);
    }
    if (!ErrorRiskAccepted(m_errorRisk1)) {
        return Warn(View(), MessageKey::WARN_ERROR_RISK_RANGE);
    }

    const double s = m_stdDev1;
    const double d = m_precision1;
    // The size for a deviate is t² s² / d², with the deviate taken at 1 − risk/2 (0.975 for a risk
    // of 0.05). With a deviate of 1.96, s = 10 and d = 2 this gives 3.8416 × 100 / 4 = 96.04.
    const std::optional<std::int32_t> n = StudentFixedPointSize(
        1 - m_errorRisk1 * 0.5, 1, [s, d](double deviate) { return deviate * deviate * s * s / (d * d); });
    // No size at all from the search is refused the same way as a size below 1.
    if (!n || *n < 1) { // no survey has 0 subjects
        return Warn(View(), MessageKey::WARN_SAMPLE_OUT_OF_RANGE);
    }
    // Group 1 is the only one on this page whose size is adjusted for the population size.
    m_sampleSize1 = CorrectForPopulation(*n, m_populationSize);
    View().WriteAllFields();
}

// Testing an estimated mean against a mean to test.
void CPageStatSondage02::OnCalculate2()
{
    if (!View().ReadAllFields()) {
        return;
    }
    m_sampleSize2 = 0;

    // Equal means would make the squared difference below zero and the size infinite.
    if (m_testedMean2 == m_estimatedMean2) {
        return Warn(View(), MessageKey::WARN_MEANS_EQUAL);
    }
    if (!StdDevAccepted(m_stdDev2)) {
        return Warn(View(), MessageKey::WARN_STDDEV_POSITIVE);
    }
    if (!ErrorRiskAccepted(m_errorRisk2)) {
        return Warn(View(), MessageKey::WARN_ERROR_RISK_RANGE);
    }
    if (!AcceptPower(m_power2)) {
        return Warn(View(), MessageKey::WARN_POWER_RANGE);
    }

    // The error-risk deviate comes from the risk that TestRisk derives from the chosen test type;
    // the power deviate is the plain quantile, 1.2816 for a power of 0.9.
    const double zAlpha = stats::NormalQuantile(1 - TestRisk(m_errorRisk2, m_testType2));
    const double zBeta = stats::NormalQuantile(m_power2);
    const double s = m_stdDev2;
    // s² (zα + zβ)² / (estimated − tested)². With s = 10, zα + zβ = 3.2416 and a difference of 5:
    // 100 × 10.508 / 25 = 42.03, which CeilingSize turns into a whole count.
    const std::optional<std::int32_t> n =
        CeilingSize(s * s * Square(zAlpha + zBeta) / Square(m_estimatedMean2 - m_testedMean2));
    if (!n || *n < 1) { // no survey has 0 subjects
        return Warn(View(), MessageKey::WARN_SAMPLE_OUT_OF_RANGE);
    }
    m_sampleSize2 = *n;
    View().WriteAllFields();
}

// Estimating the difference of a mean in two populations with precision d,
// two-sided, the same standard deviation in both.
void CPageStatSondage02::OnCalculate3()
{
    if (!View().ReadAllFields()) {
        return;
    }
    // Unlike group 1, no finite-population adjustment is made here and populationSize is not read.
    m_sampleSize3 = 0;

    if (!StdDevAccepted(m_stdDev3)) {
        return Warn(View(), MessageKey::WARN_STDDEV_POSITIVE);
    }
    if (!AcceptPrecision(m_precision3)) {
        return Warn(View(), MessageKey::WARN_PRECISION_POSITIVE);
    }
    if (!ErrorRiskAccepted(m_errorRisk3)) {
        return Warn(View(), MessageKey::WARN_ERROR_RISK_RANGE);
    }

    // A normal deviate at 1 − risk/2, with no search on the size. For a risk of 0.05 (z = 1.96), s
    // = 10 and d = 2 the expression below is 2 × 3.8416 × 100 / 4 = 192.08, for each population.
    const double z = stats::NormalQuantile(1 - m_errorRisk3 * 0.5);
    const double s = m_stdDev3;
    const double d = m_precision3;
    // 2 z² σ² / d² per population.
    const std::optional<std::int32_t> n = CeilingSize(z * 2 * z * s * s / (d * d));
    if (!n || *n < 1) { // no survey has 0 subjects
        return Warn(View(), MessageKey::WARN_SAMPLE_OUT_OF_RANGE);
    }
    m_sampleSize3 = *n;
    View().WriteAllFields();
}

// Detecting a minimum difference between two means, each population with its
// own standard deviation.
void CPageStatSondage02::OnCalculate4()
{
    if (!View().ReadAllFields()) {
        return;
    }
    m_sampleSize4 = 0;

    const double difference = m_minDifference4;
    // A zero difference would divide by zero below; a negative one is accepted, since only its
    // square is used.
    if (difference == 0) {
        return Warn(View(), MessageKey::WARN_DIFFERENCE_NONZERO);
    }
    if (!StdDevAccepted(m_firstStdDev4) || !StdDevAccepted(m_secondStdDev4)) {
        return Warn(View(), MessageKey::WARN_STDDEV_POSITIVE);
    }
    if (!ErrorRiskAccepted(m_errorRisk4)) {
        return Warn(View(), MessageKey::WARN_ERROR_RISK_RANGE);
    }
    if (!AcceptPower(m_power4)) {
        return Warn(View(), MessageKey::WARN_POWER_RANGE);
    }

    const double zAlpha = stats::NormalQuantile(1 - TestRisk(m_errorRisk4, m_testType4));
    const double zBeta = stats::NormalQuantile(m_power4);
    const double s1 = m_firstStdDev4;
    const double s2 = m_secondStdDev4;
    // The mean of the two variances: s1 = 8 and s2 = 6 give 50. With zα + zβ = 3.2416 and a
    // difference of 5 the size is 50 × 2 × 10.508 / 25 = 42.03.
    const double pooledVariance = (s2 * s2 + s1 * s1) * 0.5;
    const std::optional<std::int32_t> n =
        CeilingSize(pooledVariance * (2 * Square(zAlpha + zBeta)) / (difference * difference));
    if (!n || *n < 1) { // no survey has 0 subjects
        return Warn(View(), MessageKey::WARN_SAMPLE_OUT_OF_RANGE);
    }
    m_sampleSize4 = *n;
    View().WriteAllFields();
}

// Built once, on the first call, and shared by every later call. The precisions use the open range
// above 0 because a precision of 0 is replaced before the calculation. minDifference4 is measured
// against 0, the value its check refuses. populationSize is a setting of group 1 only, the one
// group that adjusts for it.
const std::vector<ui::PageGroup>& CPageStatSondage02::Groups() const
{
    using ui::GroupInput;
    using ui::GroupResult;
    namespace r = ranges;
    static const std::vector<ui::PageGroup> groups = {
        {1, 1764, "1. Pour évaluer une valeur numérique dans une population",
         {GroupInput::Quantity("stdDev1", r::kPositive), GroupInput::Quantity("precision1", r::kPositive),
          GroupInput::Quantity("errorRisk1", r::kErrorRisk), GroupInput::Setting("populationSize")},
         {GroupResult::Count("sampleSize1")}},
        {2, 1767, "2. Pour tester une moyenne dans une population",
         {GroupInput::Setting("testType2"), GroupInput::EffectAgainst("testedMean2", r::kAnyValue, "estimatedMean2"),
          GroupInput::EffectAgainst("estimatedMean2", r::kAnyValue, "testedMean2"),
          GroupInput::Quantity("stdDev2", r::kPositive), GroupInput::Quantity("errorRisk2", r::kErrorRisk),
          GroupInput::Quantity("power2", r::kPower)},
         {GroupResult::Count("sampleSize2")}},
        {3, 1765, "3. Pour évaluer la différence d'une moyenne dans deux populations",
         {GroupInput::Quantity("stdDev3", r::kPositive), GroupInput::Quantity("precision3", r::kPositive),
          GroupInput::Quantity("errorRisk3", r::kErrorRisk)},
         {GroupResult::Count("sampleSize3")}},
        {4, 1766, "4. Pour tester la différence de moyennes dans deux populations",
         {GroupInput::Setting("testType4"), GroupInput::EffectAgainst("minDifference4", r::kAnyValue, 0.0),
          GroupInput::Quantity("firstStdDev4", r::kPositive), GroupInput::Quantity("secondStdDev4", r::kPositive),
          GroupInput::Quantity("errorRisk4", r::kErrorRisk), GroupInput::Quantity("power4", r::kPower)},
         {GroupResult::Count("sampleSize4")}},
    };
    return groups;
}

} // namespace dornavo::pages
