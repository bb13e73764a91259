/*
 * Computes sample sizes for four incidence-rate calculations on one page. The constructor binds
 * each field to a control id, lays out the controls and maps the four "Calculer" buttons and the
 * help button to handlers. Each handler reads every field, zeroes its own result and checks its
 * inputs in a fixed order. It stops at the first failure through Refuse, which shows a warning.
 * Inputs that pass feed normal deviates into a size formula, and Conclude takes the ceiling of the
 * size and writes the whole page, or refuses it.
 */
#include "pages/CPageStatSondage05.h"

#include <cmath>

#include "pages/IncidenceVariance.h"
#include "pages/PageChecks.h"
#include "pages/SampleSize.h"
#include "stats/Normal.h"
#include "ui/core/Help.h"

namespace dornavo::pages {

using ui::ControlSpec;
using ui::FieldBinding;
using ui::MessageKey;

namespace {

// The first button of each test-type radio group is index 0 of its binding, the "unilatéral"
// choice that ErrorRiskDeviate treats as one-sided.
constexpr int kTestType2 = 1020;
constexpr int kTestType3 = 1022;
constexpr int kTestType4 = 1024;

// The error-risk deviate of a group: one-sided for a test type of 0, two-sided
// otherwise (the default, and any group without a test type).
double ErrorRiskDeviate(double errorRisk, std::int32_t testType)
{
    // With the default error risk of 0.05 and a two-sided test the quantile of 0.975 gives about
    // 1.96.
    return stats::NormalQuantile(1.0 - TestRisk(errorRisk, testType));
}

} // namespace

CPageStatSondage05::CPageStatSondage05() : CalculatorPage(kTemplateId, " Incidence")
{
    // The four sample sizes are integer results that only Conclude fills; every other binding is
    // an input read by ReadAllFields.
    m_bindings = {
        FieldBinding::Number(1070, m_relativePrecision1, "relativePrecision1"),
        FieldBinding::Number(1071, m_errorRisk1, "errorRisk1"),
        FieldBinding::Integer(1072, m_sampleSize1, "sampleSize1"),
        FieldBinding::Number(1073, m_testedRate2, "testedRate2"),
        FieldBinding::Number(1074, m_estimatedRate2, "estimatedRate2"),
        FieldBinding::Number(1075, m_errorRisk2, "errorRisk2"),
        FieldBinding::Number(1076, m_power2, "power2"),
        FieldBinding::Integer(1077, m_sampleSize2, "sampleSize2"),
        FieldBinding::Number(1078, m_firstRate3, "firstRate3"),
        FieldBinding::Number(1079, m_secondRate3, "secondRate3"),
        FieldBinding::Number(1080, m_errorRisk3, "errorRisk3"),
        FieldBinding::Number(1081, m_power3, "power3"),
        FieldBinding::Integer(1082, m_sampleSize3, "sampleSize3"),
        FieldBinding::Number(1083, m_firstRate4, "firstRate4"),
        FieldBinding::Number(1084, m_secondRate4, "secondRate4"),
        FieldBinding::Number(1085, m_duration4, "duration4"),
        FieldBinding::Number(1086, m_errorRisk4, "errorRisk4"),
        FieldBinding::Number(1087, m_power4, "power4"),
        FieldBinding::Integer(1516, m_sampleSize4, "sampleSize4"),
        FieldBinding::RadioGroup({kTestType2, 1021}, m_testType2, "testType2"),
        FieldBinding::RadioGroup({kTestType3, 1023}, m_testType3, "testType3"),
        FieldBinding::RadioGroup({kTestType4, 1025}, m_testType4, "testType4"),
    };

    // Each "Calculer" button sits after the inputs of its group and before that group's "n ="
    // result box.
    m_controls = {
        ControlSpec::PushButton(ui::kHelpButtonId, "?"),
        ControlSpec::Edit(1070, "Précision relative souhaitée :"),
        ControlSpec::Edit(1071, "Risque d'erreur :"),
        ControlSpec::PushButton(1764, "Calculer"),
        ControlSpec::ResultEdit(1072, "n ="),
        ControlSpec::Edit(1073, "Taux d'incidence à tester :"),
        ControlSpec::Edit(1074, "Taux d'incidence estimé :"),
        ControlSpec::Edit(1075, "Risque d'erreur :"),
        ControlSpec::Edit(1076, "Puissance :"),
        ControlSpec::RadioButton(kTestType2, "unilatéral"),
        ControlSpec::RadioButton(1021, "bilatéral"),
        ControlSpec::PushButton(1765, "Calculer"),
        ControlSpec::ResultEdit(1077, "n ="),
        ControlSpec::Edit(1078, "Taux d'incidence dans la première population :"),
        ControlSpec::Edit(1079, "Taux d'incidence dans la seconde population :"),
        ControlSpec::Edit(1080, "Risque d'erreur :"),
        ControlSpec::Edit(1081, "Puissance :"),
        ControlSpec::RadioButton(kTestType3, "unilatéral"),
        ControlSpec::RadioButton(1023, "bilatéral"),
        ControlSpec::PushButton(1766, "Calculer"),
        ControlSpec::ResultEdit(1082, "n ="),
        ControlSpec::Edit(1083, "Taux d'incidence dans la première population :"),
        ControlSpec::Edit(1084, "Taux d'incidence dans la seconde population :"),
        ControlSpec::Edit(1085, "Durée de l'étude :"),
        ControlSpec::Edit(1086, "Risque d'erreur :"),
        ControlSpec::Edit(1087, "Puissance :"),
        ControlSpec::RadioButton(kTestType4, "unilatéral"),
        ControlSpec::RadioButton(1025, "bilatéral"),
        ControlSpec::PushButton(1767, "Calculer"),
        ControlSpec::ResultEdit(1516, "n ="),
    };

    // The radio buttons have no handler: they are read with the other fields.
    m_commands = {
        {1764, [this] { OnCalculate1(); }},
        {1765, [this] { OnCalculate2(); }},
        {1766, [this] { OnCalculate3(); }},
        {1767, [this] { OnCalculate4(); }},
        {ui::kHelpButtonId, [this] { OnHelp(); }},
    };
}

void CPageStatSondage05::OnHelp()
{
    // The page number, not the template id, selects the help.
    ui::RequestPageHelp(kPageNumber);
}

void CPageStatSondage05::Refuse(MessageKey key)
{
    // Only the message is shown; no field is written back, so the screen keeps what it showed
    // before the calculation.
    Warn(View(), key);
}

bool CPageStatSondage05::ErrorRiskRefused(double errorRisk)
{
    // Returns true on failure, so handlers can chain the checks with || and stop at the first one
    // that fails.
    if (!ErrorRiskAccepted(errorRisk)) {
        Refuse(MessageKey::WARN_ERROR_RISK_RANGE);
        return true;
    }
    return false;
}

bool CPageStatSondage05::PowerRefused(double& power)
{
    // The power is taken by reference because the check may replace it, and the replaced value
    // reaches the screen with the next WriteAllFields.
    if (!AcceptPower(power)) {
        Refuse(MessageKey::WARN_POWER_RANGE);
        return true;
    }
    return false;
}

void CPageStatSondage05::Conclude(double size, std::int32_t& result)
{
    // No group checks its size otherwise: a tiny precision or difference, or
    // rates at the ends of the double range, give sizes that are infinite,
    // not a number or beyond the 32-bit range, which have no ceiling to show.
    const std::optional<std::int32_t> n = CeilingSize(size);
    if (!n) {
        Refuse(MessageKey::WARN_SAMPLE_OUT_OF_RANGE);
        return;
    }
    // The result member changes only when the size has a 32-bit ceiling.
    result = *n;
    // Writes every field, so a precision or power adjusted by the checks is shown along with the
    // size.
    View().WriteAllFields();
}

void CPageStatSondage05::OnCalculate1()
{
    if (!View().ReadAllFields()) {
        return;
    }
    // Cleared before any check, so a refused calculation leaves the member at 0.
    m_sampleSize1 = 0;

    // The precision is a fraction here: 0.1 means 10 percent.
    if (m_relativePrecision1 < 0 || m_relativePrecision1 > 1) {
        Refuse(MessageKey::WARN_RELATIVE_PRECISION_RANGE);
        return;
    }
    if (m_relativePrecision1 == 0) {
        // A precision of 0 would divide by zero; 0.001 with a deviate of about 1.96 gives a size
        // of about 3,841,600.
        m_relativePrecision1 = 0.001;
    }
    const double e = m_relativePrecision1;
    if (ErrorRiskRefused(m_errorRisk1)) {
        return;
    }

    // Always two-sided; the quotient first, then its square.
    const double z = stats::NormalQuantile(1.0 - m_errorRisk1 * 0.5);
    // With the defaults, e = 0.1 and a risk of 0.05: z / e is about 19.6, its square about 384.1,
    // so n = 385.
    Conclude(Square(z / e), m_sampleSize1);
}

void CPageStatSondage05::OnCalculate2()
{
    if (!View().ReadAllFields()) {
        return;
    }
    m_sampleSize2 = 0;

    const double tested = m_testedRate2;
    const double estimated = m_estimatedRate2;
    // A rate of 0 is accepted; only negative rates are refused.
    if (tested < 0 || estimated < 0) {
        Refuse(MessageKey::WARN_INCIDENCE_POSITIVE);
        return;
    }
    // Equal rates would make the denominator of the size zero.
    if (tested == estimated) {
        Refuse(MessageKey::WARN_INCIDENCES_EQUAL);
        return;
    }
    // The power is checked only once the error risk has passed, so at most one message is shown.
    if (ErrorRiskRefused(m_errorRisk2) || PowerRefused(m_power2)) {
        return;
    }

    // Under the null hypothesis the rate is the one to test: it goes with the
    // error-risk deviate. Under the alternative it is the estimated one, which
    // goes with the power deviate.
    const double zAlpha = ErrorRiskDeviate(m_errorRisk2, m_testType2);
    const double zBeta = stats::NormalQuantile(m_power2);
    // Defaults: 0.15 x 1.96 + 0.2 x 1.2816 is about 0.5503, whose square is 0.3028; divided by
    // 0.05 squared, that is 121.1, so n = 122.
    Conclude(Square(tested * zAlpha + estimated * zBeta) / Square(estimated - tested), m_sampleSize2);
}

void CPageStatSondage05::OnCalculate3()
{
    if (!View().ReadAllFields()) {
        return;
    }
    m_sampleSize3 = 0;

    const double first = m_firstRate3;
    const double second = m_secondRate3;
    // Rates above 1 are accepted; only the message speaks of percentages.
    if (first < 0 || second < 0) {
        Refuse(MessageKey::WARN_ESTIMATED_PERCENT_RANGE);
        return;
    }
    if (first == second) {
        Refuse(MessageKey::WARN_INCIDENCE_RATES_EQUAL);
        return;
    }
    if (ErrorRiskRefused(m_errorRisk3) || PowerRefused(m_power3)) {
        return;
    }

    const double zAlpha = ErrorRiskDeviate(m_errorRisk3, m_testType3);
    const double zBeta = stats::NormalQuantile(m_power3);
    // The mean of the two rates stands for the common rate under the null hypothesis.
    const double mean = (second + first) * 0.5;
    const double spread =
        std::sqrt(2.0) * (zAlpha * mean) + std::sqrt(second * second + first * first) * zBeta;
    // Defaults: 1.414 x 1.96 x 0.175 is about 0.485, and sqrt(0.0625) x 1.2816 is about 0.320;
    // 0.805 squared divided by 0.0025 is about 259.5, so n = 260.
    Conclude(Square(spread) / Square(first - second), m_sampleSize3);
}

void CPageStatSondage05::OnCalculate4()
{
    if (!View().ReadAllFields()) {
        return;
    }
    m_sampleSize4 = 0;

    const double first = m_firstRate4;
    const double second = m_secondRate4;
    if (first < 0 || second < 0) {
        Refuse(MessageKey::WARN_ESTIMATED_PERCENT_RANGE);
        return;
    }
    if (first == second) {
        Refuse(MessageKey::WARN_INCIDENCE_RATES_EQUAL);
        return;
    }
    const double duration = m_duration4;
    // A duration of 0 or less is refused before the variances are computed from it.
    if (duration <= 0) {
        Refuse(MessageKey::WARN_DURATION_POSITIVE);
        return;
    }
    if (ErrorRiskRefused(m_errorRisk4) || PowerRefused(m_power4)) {
        return;
    }

    const double zAlpha = ErrorRiskDeviate(m_errorRisk4, m_testType4);
    const double zBeta = stats::NormalQuantile(m_power4);
    const double mean = (second + first) * 0.5;
    // The variance at the mean rate is doubled for the null spread; under the alternative the two
    // rates' own variances are summed instead.
    const double phiMean = IncidenceVariance(mean, duration);
    const double spread = zAlpha * std::sqrt(phiMean + phiMean) +
                          zBeta * std::sqrt(IncidenceVariance(second, duration) + IncidenceVariance(first, duration));
    // The same denominator as in group 3, the squared difference of the two rates, which the
    // equality check keeps nonzero.
    Conclude(Square(spread) / Square(first - second), m_sampleSize4);
}

} // namespace dornavo::pages
