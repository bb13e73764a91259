#include "pages/CPageStatSondage07.h"

#include <algorithm>
#include <cmath>

#include "pages/AcceptedRanges.h"
#include "pages/PageChecks.h"
#include "stats/Intervals.h"
#include "stats/Normal.h"
#include "stats/StudentQuantile.h"
#include "ui/core/Help.h"
#include "ui/core/Messages.h"
#include "ui/core/TextConversions.h"

namespace dornavo::pages {

using ui::ControlSpec;
using ui::ControlType;
using ui::FieldBinding;

namespace {

constexpr int kMeasureMean = 1020;
constexpr int kMeasureProportion = 1021;
constexpr int kDistributionNormal = 1022;
constexpr int kStdDevEdit = 1071;
constexpr int kStdDevEdit1 = 1075;
constexpr int kStdDevEdit2 = 1078;
constexpr int kErrorRiskList = 2002;

// The error texts, in the message language.
const std::string& ProportionError()
{
    return ui::MessageText(ui::MessageKey::ERROR_PROPORTION_RANGE);
}
const std::string& SizeError1()
{
    return ui::MessageText(ui::MessageKey::ERROR_SIZE_TOO_SMALL);
}
const std::string& SizeError2()
{
    return ui::MessageText(ui::MessageKey::ERROR_SIZES);
}
// A negative standard deviation would give a negative margin and an interval
// with its bounds reversed.
const std::string& StdDevError()
{
    return ui::MessageText(ui::MessageKey::ERROR_STDDEV_NEGATIVE);
}

// Student's and Welch's t need a variance from each sample: two subjects at
// least.
const std::string& StudentSizeError()
{
    return ui::MessageText(ui::MessageKey::ERROR_STUDENT_SIZE_TOO_SMALL);
}

// Sums and products of large finite inputs (a standard deviation of 1e308)
// overflow to infinity or not-a-number; such a result is no interval.
const std::string& OverflowError()
{
    return ui::MessageText(ui::MessageKey::ERROR_VALUES_TOO_LARGE);
}

// "%f ± %f : [%f - %f]" for a mean, "%.5f ± %.5f : [%.5f - %.5f]" for a
// proportion; the overflow error when any of the four numbers is not finite.
std::string IntervalText(int decimals, double value, double margin, double low, double high)
{
    for (double each : {value, margin, low, high}) {
        if (!std::isfinite(each)) {
            return OverflowError();
        }
    }
    return ui::FormatFixed(value, decimals) + " ± " + ui::FormatFixed(margin, decimals) + " : [" +
           ui::FormatFixed(low, decimals) + " - " + ui::FormatFixed(high, decimals) + "]";
}

// A proportion's interval lies inside [0, 1]: its bounds are clipped there.
// The margin is checked first, so a margin that is not a number is never
// hidden by the clipping.
std::string ProportionIntervalText(double value, double margin)
{
    if (!std::isfinite(margin)) {
        return OverflowError();
    }
    return IntervalText(5, value, margin, std::max(0.0, value - margin), std::min(1.0, value + margin));
}

// "%.5f : [%.5f - %.5f]": an interval that is not symmetric around the
// estimate has no single margin.
std::string AsymmetricIntervalText(double value, stats::Interval interval)
{
    for (double each : {value, interval.lower, interval.upper}) {
        if (!std::isfinite(each)) {
            return OverflowError();
        }
    }
    return ui::FormatFixed(value, 5) + " : [" + ui::FormatFixed(interval.lower, 5) + " - " +
           ui::FormatFixed(interval.upper, 5) + "]";
}

// The normal approximation to a proportion x on n subjects is unreliable when
// fewer than 5 successes or 5 failures are expected.
bool FewExpected(double x, std::int32_t n)
{
    const double nn = static_cast<double>(n);
    return nn * x < 5.0 || nn * (1.0 - x) < 5.0;
}

// (N - n) / (N - 1), the finite-population factor of a variance. The
// differences are taken in integers, as sizes are. When the whole population
// is observed (N = n = 1) the factor is 0 / 0; the margin is then 0.
double PopulationFactor(std::int32_t population, std::int32_t sample)
{
    if (population == 1) {
        return 0.0;
    }
    return static_cast<double>(population - sample) / static_cast<double>(population - 1);
}

} // namespace

CPageStatSondage07::CPageStatSondage07() : CalculatorPage(kTemplateId, "Intervalles de confiance")
{
    m_bindings = {
        FieldBinding::Number(1070, m_value, "value"),
        FieldBinding::Number(1071, m_stdDev, "stdDev"),
        FieldBinding::Integer(1072, m_sampleSize, "sampleSize"),
        FieldBinding::Text(1073, m_result1, "result1"),
        FieldBinding::Number(1074, m_value1, "value1"),
        FieldBinding::Number(1075, m_stdDev1, "stdDev1"),
        FieldBinding::Integer(1076, m_sampleSize1, "sampleSize1"),
        FieldBinding::Number(1077, m_value2, "value2"),
        FieldBinding::Number(1078, m_stdDev2, "stdDev2"),
        FieldBinding::Integer(1079, m_sampleSize2, "sampleSize2"),
        FieldBinding::Text(1080, m_result2, "result2"),
        FieldBinding::Integer(1517, m_populationSize, "populationSize"),
        FieldBinding::RadioGroup({kMeasureMean, kMeasureProportion}, m_measureType, "measureType"),
        FieldBinding::RadioGroup({kDistributionNormal, 1023, 1024}, m_distribution, "distribution"),
        FieldBinding::Control(kStdDevEdit, "stdDevEdit"),
        FieldBinding::Control(kStdDevEdit1, "stdDevEdit1"),
        FieldBinding::Control(kStdDevEdit2, "stdDevEdit2"),
        FieldBinding::Control(kErrorRiskList, "errorRiskList"),
        FieldBinding::Control(kProportionMethod1, "proportionMethod1"),
        FieldBinding::Control(kMeanMethod1, "meanMethod1"),
        FieldBinding::Control(kProportionMethod2, "proportionMethod2"),
        FieldBinding::Control(kMeanMethod2, "meanMethod2"),
        FieldBinding::Text(kNote1, m_note1, "note1"),
        FieldBinding::Text(kNote2, m_note2, "note2"),
    };
    ControlSpec note1 = ControlSpec::Edit(kNote1, "");
    note1.readOnly = true;
    ControlSpec note2 = ControlSpec::Edit(kNote2, "");
    note2.readOnly = true;

    m_controls = {
        ControlSpec::DigitsEdit(1517, "Taille de la population :"),
        ControlSpec::RadioButton(kMeasureMean, "Moyenne"),
        ControlSpec::RadioButton(kMeasureProportion, "Proportion"),
        ControlSpec::RadioButton(kDistributionNormal, "Normale"),
        ControlSpec::RadioButton(1023, "Uniforme", false),
        ControlSpec::RadioButton(1024, "Exponentielle", false),
        ControlSpec::ComboBox(kErrorRiskList, "Risque d'erreur choisi :", {"0.10", "0.05", "0.01", "0.001", "0.0001"}),
        ControlSpec::Edit(1070, "Valeur (moyenne ou proportion) :"),
        ControlSpec::Edit(1071, "Ecart-type :"),
        ControlSpec::Edit(1072, "Effectif de l'échantillon :"),
        ControlSpec::ComboBox(kProportionMethod1, "Méthode (proportion) :",
                              {"Normale (Wald)", "Wilson (score)", "Exacte (Clopper-Pearson)"}),
        ControlSpec::ComboBox(kMeanMethod1, "Méthode (moyenne) :", {"Normale (z)", "Student (t, n - 1 ddl)"}),
        ControlSpec::PushButton(1764, "Calculer"),
        ControlSpec::Edit(1073, ""),
        note1,
        ControlSpec::Edit(1074, "Premier échantillon.      Valeur :"),
        ControlSpec::Edit(1075, "Ecart-type :"),
        ControlSpec::Edit(1076, "Effectif  :"),
        ControlSpec::Edit(1077, "Deuxième échantillon.      Valeur :"),
        ControlSpec::Edit(1078, "Ecart-type :"),
        ControlSpec::Edit(1079, "Effectif  :"),
        ControlSpec::ComboBox(kProportionMethod2, "Méthode (proportions) :",
                              {"Normale (Wald)", "Newcombe (score hybride)"}),
        ControlSpec::ComboBox(kMeanMethod2, "Méthode (moyennes) :", {"Normale (z)", "Welch (t)"}),
        ControlSpec::PushButton(1765, "Calculer"),
        ControlSpec::Edit(1080, ""),
        note2,
        ControlSpec::PushButton(ui::kHelpButtonId, "?"),
    };

    // 1022 to 1024 are only bound.
    m_commands = {
        {ui::kHelpButtonId, [] { ui::RequestPageHelp(7); }},
        {1764, [this] { OnCalculate1(); }},
        {1765, [this] { OnCalculate2(); }},
        {kMeasureMean, [this] { OnMeasureType(); }},
        {kMeasureProportion, [this] { OnMeasureType(); }},
    };
}

void CPageStatSondage07::OnInitDialog()
{
    View().SetSheetOkCaption("Exit");
    View().SetComboSelection(kErrorRiskList, 1);
    m_measureType = 1;
    View().EnableControl(kStdDevEdit, false);
    View().EnableControl(kStdDevEdit1, false);
    View().EnableControl(kStdDevEdit2, false);
    for (int list : {kProportionMethod1, kMeanMethod1, kProportionMethod2, kMeanMethod2}) {
        View().SetComboSelection(list, 0);
    }
    EnableMethodLists();
}

void CPageStatSondage07::OnMeasureType()
{
    View().ReadAllFields();
    const bool mean = m_measureType != 1;
    View().EnableControl(kStdDevEdit, mean);
    View().EnableControl(kStdDevEdit1, mean);
    View().EnableControl(kStdDevEdit2, mean);
    EnableMethodLists();
}

void CPageStatSondage07::EnableMethodLists()
{
    // Both groups compute means for the type 0 and proportions otherwise.
    const bool mean = m_measureType == 0;
    View().EnableControl(kMeanMethod1, mean);
    View().EnableControl(kProportionMethod1, !mean);
    View().EnableControl(kMeanMethod2, mean);
    View().EnableControl(kProportionMethod2, !mean);
}

int CPageStatSondage07::SelectedMethod(int listId) const
{
    return std::max(0, View().GetComboSelection(listId));
}

double CPageStatSondage07::RiskOfIndex(int index)
{
    static const double kRisks[] = {0.10, 0.05, 0.01, 0.001, 0.0001};
    if (index < 0 || index >= static_cast<int>(std::size(kRisks))) {
        return 0.05;
    }
    return kRisks[index];
}

double CPageStatSondage07::SelectedRisk() const
{
    return RiskOfIndex(View().GetComboSelection(kErrorRiskList));
}

double CPageStatSondage07::DeviateOfRiskIndex(int index)
{
    // Fixed constants, not computed: 3.9 stands for "0.0001".
    static const double kDeviates[] = {1.645, 1.96, 2.576, 3.29, 3.9};
    if (index < 0 || index >= static_cast<int>(std::size(kDeviates))) {
        return 1.96;
    }
    return kDeviates[index];
}

double CPageStatSondage07::SelectedDeviate() const
{
    return DeviateOfRiskIndex(View().GetComboSelection(kErrorRiskList));
}

void CPageStatSondage07::OnCalculate1()
{
    if (!View().ReadAllFields()) {
        return;
    }
    const double x = m_value;
    if (m_measureType == 1 && OutsideUnitInterval(x)) {
        m_result1 = ProportionError();
        View().WriteAllFields();
        return;
    }
    const double z = SelectedDeviate();
    m_result1.clear();
    m_note1.clear();
    const std::int32_t n = m_sampleSize;
    if (n < 1) {
        m_result1 = SizeError1();
        View().WriteAllFields();
        return;
    }
    if (m_measureType == 0 && m_stdDev < 0) {
        m_result1 = StdDevError();
        View().WriteAllFields();
        return;
    }
    const int method = SelectedMethod(m_measureType == 0 ? kMeanMethod1 : kProportionMethod1);
    if (m_measureType == 0 && method == kStudent && n < 2) {
        m_result1 = StudentSizeError();
        View().WriteAllFields();
        return;
    }
    if (m_populationSize > 0 && m_populationSize <= n) {
        m_populationSize = n;
    }
    const std::int32_t N = m_populationSize;
    const double factor = N > 0 ? std::sqrt(PopulationFactor(N, n)) : 1.0;
    const double alpha = SelectedRisk();

    if (m_measureType != 0 && method != kWald) {
        // Wilson's or the exact interval, narrowed around x for a finite
        // population as the normal margin is.
        const stats::Interval interval =
            method == kWilson ? stats::WilsonInterval(x, n, stats::NormalQuantileRational(1.0 - alpha / 2.0))
                              : stats::ClopperPearsonInterval(x, n, alpha);
        m_result1 = AsymmetricIntervalText(x, stats::NarrowAround(interval, x, factor));
        View().WriteAllFields();
        return;
    }

    double d = 0;
    if (m_measureType == 0) {
        // Student's t with n - 1 degrees of freedom, or the list's deviate.
        const double deviate = method == kStudent ? stats::StudentQuantile(n - 1, 1.0 - alpha / 2.0) : z;
        d = (deviate * m_stdDev) / std::sqrt(static_cast<double>(n));
    } else {
        d = std::sqrt((1 - x) * x / n) * z;
    }
    if (N > 0) {
        d = factor * d;
    }

    if (m_measureType == 0) {
        m_result1 = IntervalText(6, x, d, x - d, x + d);
    } else {
        m_result1 = ProportionIntervalText(x, d);
        if (m_result1 != OverflowError() && (FewExpected(x, n) || x - d < 0.0 || x + d > 1.0)) {
            m_note1 = ui::MessageText(ui::MessageKey::NOTE_NORMAL_PROPORTION_UNRELIABLE);
        }
    }
    View().WriteAllFields();
}

void CPageStatSondage07::OnCalculate2()
{
    if (!View().ReadAllFields()) {
        return;
    }
    const double x1 = m_value1;
    const double x2 = m_value2;
    const bool proportion = m_measureType != 0;
    const double z = SelectedDeviate();
    m_result2.clear();
    m_note2.clear();
    const std::int32_t n1 = m_sampleSize1;
    const std::int32_t n2 = m_sampleSize2;
    if (n1 < 1 || n2 < 1) {
        m_result2 = SizeError2();
        View().WriteAllFields();
        return;
    }
    // Proportions outside [0, 1] would give a variance of the wrong sign.
    if (proportion && (OutsideUnitInterval(x1) || OutsideUnitInterval(x2))) {
        m_result2 = ProportionError();
        View().WriteAllFields();
        return;
    }
    if (!proportion && (m_stdDev1 < 0 || m_stdDev2 < 0)) {
        m_result2 = StdDevError();
        View().WriteAllFields();
        return;
    }
    const int method = SelectedMethod(proportion ? kProportionMethod2 : kMeanMethod2);
    if (!proportion && method == kStudent && (n1 < 2 || n2 < 2)) {
        m_result2 = StudentSizeError();
        View().WriteAllFields();
        return;
    }
    if (m_populationSize > 0 && (m_populationSize <= n1 || m_populationSize <= n2)) {
        m_populationSize = std::max(n1, n2);
    }
    const std::int32_t N = m_populationSize;
    const double factor1 = N > 0 ? PopulationFactor(N, n1) : 1.0;
    const double factor2 = N > 0 ? PopulationFactor(N, n2) : 1.0;
    const double alpha = SelectedRisk();
    const double D = std::fabs(x1 - x2);

    if (proportion && method == kNewcombe) {
        // The interval of the larger proportion minus the smaller, so that it
        // goes with D = |x1 - x2|; its lower bound may be negative.
        const double zExact = stats::NormalQuantileRational(1.0 - alpha / 2.0);
        const stats::Interval interval =
            x1 >= x2 ? stats::NewcombeInterval(x1, n1, x2, n2, zExact, std::sqrt(factor1), std::sqrt(factor2))
                     : stats::NewcombeInterval(x2, n2, x1, n1, zExact, std::sqrt(factor2), std::sqrt(factor1));
        m_result2 = AsymmetricIntervalText(D, interval);
        View().WriteAllFields();
        return;
    }

    double v = 0;
    if (proportion) {
        if (N <= 0) {
            v = (1 - x2) * x2 / n2 + (1 - x1) * x1 / n1;
        } else {
            v = ((1 - x2) * x2 / n2) * factor2 + ((1 - x1) * x1 / n1) * factor1;
        }
    } else {
        const double s1 = m_stdDev1;
        const double s2 = m_stdDev2;
        if (N <= 0) {
            v = s1 * s1 / n1 + s2 * s2 / n2;
        } else {
            v = (s2 * s2 / n2) * factor2 + (s1 * s1 / n1) * factor1;
        }
    }
    double deviate = z;
    if (!proportion && method == kStudent) {
        // Welch: Student's t with the Welch-Satterthwaite degrees of freedom
        // of the two variances as used (corrected when N is given); with both
        // variances 0 the margin is 0 whatever the quantile.
        const double s1 = m_stdDev1;
        const double s2 = m_stdDev2;
        const double v1 = s1 * s1 / n1 * factor1;
        const double v2 = s2 * s2 / n2 * factor2;
        deviate = stats::StudentQuantileReal(stats::WelchDegreesOfFreedom(v1, n1, v2, n2), 1.0 - alpha / 2.0);
    }
    const double d = std::sqrt(v) * deviate;
    if (proportion) {
        m_result2 = ProportionIntervalText(D, d);
        const bool unreliable = FewExpected(x1, n1) || FewExpected(x2, n2) || D - d < 0.0 || D + d > 1.0;
        if (m_result2 != OverflowError() && unreliable) {
            m_note2 = ui::MessageText(ui::MessageKey::NOTE_NORMAL_DIFFERENCE_UNRELIABLE);
        }
    } else {
        m_result2 = IntervalText(6, D, d, D - d, D + d);
    }
    View().WriteAllFields();
}

const std::vector<ui::PageGroup>& CPageStatSondage07::Groups() const
{
    using ui::GroupInput;
    using ui::GroupResult;
    // The intervals are texts, not counts; their errors are written there.
    // The notes beside them are fields, not results.
    static const std::vector<ui::PageGroup> groups = {
        {1, 1764, "Moyenne ou proportion",
         {GroupInput::Setting("measureType"), GroupInput::Setting("distribution"), GroupInput::Setting("errorRiskList"),
          GroupInput::Setting("proportionMethod1"), GroupInput::Setting("meanMethod1"), GroupInput::Setting("value"),
          GroupInput::Setting("stdDev"), GroupInput::Setting("sampleSize"), GroupInput::Setting("populationSize")},
         {GroupResult::Value("result1")},
         1073},
        {2, 1765, "Différence de deux moyennes ou proportions",
         {GroupInput::Setting("measureType"), GroupInput::Setting("distribution"), GroupInput::Setting("errorRiskList"),
          GroupInput::Setting("proportionMethod2"), GroupInput::Setting("meanMethod2"), GroupInput::Setting("value1"), GroupInput::Setting("stdDev1"), GroupInput::Setting("sampleSize1"),
          GroupInput::Setting("value2"), GroupInput::Setting("stdDev2"), GroupInput::Setting("sampleSize2"),
          GroupInput::Setting("populationSize")},
         {GroupResult::Value("result2")},
         1080},
    };
    return groups;
}

} // namespace dornavo::pages
