/*
 * Computes the numbers of cases and controls for a case-control study in two independent groups:
 * estimating an odds ratio to a relative precision, and testing the effect of an exposure with a
 * given power. The constructor ties control ids to members and field names, lays out the controls
 * and routes buttons to handlers, and OnInitDialog puts each group in the r-controls-per-case
 * mode. Each Calculate handler reads all fields, clears its results and checks the inputs in a
 * fixed order. It then completes the missing value among the two proportions and the odds ratio,
 * computes the counts for the selected mode and writes the fields back only when those counts are
 * in range.
 */
#include "pages/CPageStatSondage03.h"

#include <cmath>

#include "pages/AcceptedRanges.h"
#include "pages/ExposureChecks.h"
#include "pages/ExposureParameters.h"
#include "pages/ExposureSizes.h"
#include "stats/Normal.h"
#include "ui/core/Help.h"

namespace dornavo::pages {

using stats::NormalQuantile;
using ui::ControlSpec;
using ui::FieldBinding;
using ui::MessageKey;

namespace {

// These ids are shared by the bindings, the control list and the commands, so a change here moves
// all three together.
constexpr int kSizeModeList1 = 1020;
constexpr int kSizeModeFixed1 = 1021;
constexpr int kSizeModeList2 = 1022;
constexpr int kSizeModeFixed2 = 1023;
constexpr int kFixedCasesEdit1 = 1075;
constexpr int kFixedCasesEdit2 = 1083;
constexpr int kRatioList1 = 2002;
constexpr int kRatioList2 = 2003;
constexpr int kCalculate1 = 1764;
constexpr int kCalculate2 = 1765;

} // namespace

CPageStatSondage03::CPageStatSondage03() : CalculatorPage(kTemplateId, " Cas-témoins")
{
    // Each binding pairs a control id with a member and a name, and Groups refers to inputs and
    // results by these names. The fixed-count edits are bound twice: once as an integer value and
    // once as a plain control.
    m_bindings = {
        FieldBinding::Number(1070, m_exposureAmongCases1, "exposureAmongCases1"),
        FieldBinding::Number(1071, m_exposureAmongControls1, "exposureAmongControls1"),
        FieldBinding::Number(1072, m_oddsRatio1, "oddsRatio1"),
        FieldBinding::Number(1073, m_relativePrecision1, "relativePrecision1"),
        FieldBinding::Number(1074, m_errorRisk1, "errorRisk1"),
        FieldBinding::Integer(kFixedCasesEdit1, m_fixedCases1, "fixedCases1"),
        FieldBinding::Integer(1076, m_casesResult1, "casesResult1"),
        FieldBinding::Integer(1077, m_controlsResult1, "controlsResult1"),
        FieldBinding::Number(1078, m_exposureAmongCases2, "exposureAmongCases2"),
        FieldBinding::Number(1079, m_exposureAmongControls2, "exposureAmongControls2"),
        FieldBinding::Number(1080, m_oddsRatio2, "oddsRatio2"),
        FieldBinding::Number(1081, m_errorRisk2, "errorRisk2"),
        FieldBinding::Number(1082, m_power2, "power2"),
        FieldBinding::Integer(kFixedCasesEdit2, m_fixedCases2, "fixedCases2"),
        FieldBinding::Integer(1084, m_casesResult2, "casesResult2"),
        FieldBinding::Integer(1085, m_controlsResult2, "controlsResult2"),
        FieldBinding::Control(kRatioList1, "ratioList1"),
        FieldBinding::Control(kRatioList2, "ratioList2"),
        FieldBinding::Control(kFixedCasesEdit1, "fixedCasesEdit1"),
        FieldBinding::Control(kFixedCasesEdit2, "fixedCasesEdit2"),
        FieldBinding::RadioGroup({kSizeModeList1, kSizeModeFixed1}, m_sizeMode1, "sizeMode1"),
        FieldBinding::RadioGroup({kSizeModeList2, kSizeModeFixed2}, m_sizeMode2, "sizeMode2"),
    };

    m_controls = {
        ControlSpec::PushButton(ui::kHelpButtonId, "?"),
        ControlSpec::Edit(1070, "Proportion estimée d'exposition chez les cas :"),
        ControlSpec::Edit(1071, "Proportion estimée d'exposition chez les témoins :"),
        ControlSpec::Edit(1072, "Estimation de la valeur de l'odd-ratio :"),
        ControlSpec::Edit(1073, "Précision relative souhaitée pour l'odd-ratio :"),
        ControlSpec::Edit(1074, "Risque d'erreur :"),
        ControlSpec::RadioButton(kSizeModeList1, "Prendre "),
        ControlSpec::ComboBox(kRatioList1, "témoin(s) pour 1 cas,    ou", RatioListItems()),
        ControlSpec::RadioButton(kSizeModeFixed1, "Fixer le nombre de cas :"),
        ControlSpec::DigitsEdit(kFixedCasesEdit1, "Fixer le nombre de cas :"),
        ControlSpec::PushButton(kCalculate1, "Calculer"),
        ControlSpec::ResultEdit(1076, "n ="),
        ControlSpec::ResultEdit(1077, "n ="),
        ControlSpec::Edit(1078, "Proportion estimée d'exposition chez les cas :"),
        ControlSpec::Edit(1079, "Proportion estimée d'exposition chez les témoins :"),
        ControlSpec::Edit(1080, "Estimation de la valeur de l'odd-ratio :"),
        ControlSpec::Edit(1081, "Risque d'erreur :"),
        ControlSpec::Edit(1082, "Puissance :"),
        ControlSpec::RadioButton(kSizeModeList2, "Prendre "),
        ControlSpec::ComboBox(kRatioList2, "témoin(s) pour 1 cas, ou", RatioListItems()),
        ControlSpec::RadioButton(kSizeModeFixed2, "Fixer le nombre de cas :"),
        ControlSpec::DigitsEdit(kFixedCasesEdit2, "Fixer le nombre de cas :"),
        ControlSpec::PushButton(kCalculate2, "Calculer"),
        ControlSpec::ResultEdit(1084, "n ="),
        ControlSpec::ResultEdit(1085, "n ="),
    };

    // Both radio buttons of a pair go to the same handler, which reads the mode from the bound
    // radio group rather than from which button fired.
    m_commands = {
        {kCalculate1, [this] { OnCalculate1(); }},
        {kCalculate2, [this] { OnCalculate2(); }},
        {kSizeModeList1, [this] { OnSizeMode1(); }},
        {kSizeModeFixed1, [this] { OnSizeMode1(); }},
        {kSizeModeList2, [this] { OnSizeMode2(); }},
        {kSizeModeFixed2, [this] { OnSizeMode2(); }},
        {ui::kHelpButtonId, [this] { OnHelp(); }},
    };
}

void CPageStatSondage03::OnInitDialog()
{
    // Both groups start in mode 0, with the first ratio entry selected and the fixed-count edit
    // disabled, so the controls agree with m_sizeMode before any click.
    m_sizeMode1 = 0;
    View().EnableControl(kFixedCasesEdit1, false);
    View().EnableControl(kRatioList1, true);
    View().SetComboSelection(kRatioList1, 0);
    m_sizeMode2 = 0;
    View().EnableControl(kFixedCasesEdit2, false);
    View().EnableControl(kRatioList2, true);
    View().SetComboSelection(kRatioList2, 0);
}

void CPageStatSondage03::OnSizeMode1()
{
    // Reading first brings the newly clicked radio into m_sizeMode1 before EnablePairedChoice uses
    // it. The read's result is not checked here, unlike in the Calculate handlers, so a bad entry
    // elsewhere does not block the switch.
    View().ReadAllFields();
    EnablePairedChoice(m_sizeMode1, kFixedCasesEdit1, kRatioList1);
}

void CPageStatSondage03::OnSizeMode2()
{
    View().ReadAllFields();
    EnablePairedChoice(m_sizeMode2, kFixedCasesEdit2, kRatioList2);
}

void CPageStatSondage03::OnHelp()
{
    ui::RequestPageHelp(kPageNumber);
}

void CPageStatSondage03::Warn(MessageKey key) const
{
    View().ShowWarning(ui::MessageText(key));
}

// Estimating an odds ratio with a relative precision.
void CPageStatSondage03::OnCalculate1()
{
    if (!View().ReadAllFields()) {
        return;
    }
    // The results are cleared only after a successful read, so a refusal below leaves 0 in the
    // members, but nothing is written back to the dialog.
    m_casesResult1 = 0;
    m_controlsResult1 = 0;
    // The ratio is read even in fixed mode, where it goes unused.
    const std::int32_t r = RatioOfSelection(View().GetComboSelection(kRatioList1));

    // The checks stop at the first refusal, so the warning shown names the first problem in this
    // order: exposure values, precision, error risk, fixed count. Completion runs only once every
    // check has passed.
    std::optional<MessageKey> refusal = CheckExposureParameters(
        m_exposureAmongCases1, m_exposureAmongControls1, m_oddsRatio1, MessageKey::WARN_PROBABILITY_RANGE);
    if (!refusal) {
        refusal = CheckRelativePrecisionPercent(m_relativePrecision1);
    }
    if (!refusal) {
        refusal = CheckErrorRisk(m_errorRisk1);
    }
    if (!refusal) {
        refusal = CheckFixedCount(m_sizeMode1, m_fixedCases1, MessageKey::WARN_CASE_COUNT_RANGE);
    }
    if (refusal) {
        Warn(*refusal);
        return;
    }
    // Fills in whichever of the two proportions and the odds ratio was left at 0, so p1 and p0
    // below are both set.
    CompleteExposureParameters(ExposureRatio::OddsRatio, m_exposureAmongCases1, m_exposureAmongControls1,
                               m_oddsRatio1);

    const double p1 = m_exposureAmongCases1;
    const double p0 = m_exposureAmongControls1;
    // This is the two-sided quantile: an error risk of 0.05 gives NormalQuantile(0.975), about
    // 1.96.
    const double z = NormalQuantile(1 - m_errorRisk1 * 0.5);
    // The precision is taken on the log scale: 10 percent gives |ln 0.9|, about 0.1054. The log is
    // negative for precisions between 0 and 100, hence fabs.
    const double L = std::fabs(std::log(1 - m_relativePrecision1 / 100));
    // The variance terms of the log odds ratio; a proportion of 1 makes its
    // term infinite, and the counts then end undefined or beyond the bound.
    const double A1 = 1 / ((1 - p1) * p1);
    const double A0 = 1 / ((1 - p0) * p0);

    GroupCounts counts;
    // Any mode other than 1 is list mode. Worked example: p1 = p0 = 0.5 gives A1 = A0 = 4; with r
    // = 1, z = 1.96 and 10 percent, (4 + 4) × 3.8416 / 0.0111 ≈ 2769, which ListModeCounts turns
    // into the two counts.
    if (m_sizeMode1 != 1) {
        counts = ListModeCounts((A0 / r + A1) * (z * z) / (L * L), r);
    } else {
        // With infinitely many controls, fewer cases than this minimum cannot
        // reach the precision.
        std::int64_t N = m_fixedCases1;
        // The minimum is the list-mode value with the A0 / r term dropped, that is, its limit as r
        // grows. With p1 = 0.5 and the same z and L, it is 4 × 3.8416 / 0.0111 ≈ 1384 cases.
        const std::optional<std::int64_t> minimum = MinimumFixedCount(A1 * z * z / (L * L));
        if (minimum && N < *minimum) {
            Warn(MessageKey::WARN_CASE_COUNT_TOO_SMALL);
            N = *minimum;
            // The raised N is handed back with the bound field, and the controls are then sought
            // for this N rather than for the typed count.
            StoreRaisedCount(m_fixedCases1, N);
        }
        counts = {N, SecondGroupCount(PrecisionReached{L, z, A0, A1, static_cast<double>(N)})};
    }
    // Both counts are dereferenced and narrowed to 32 bits only after this check passes.
    if (!CountsInRange(counts)) {
        Warn(MessageKey::WARN_SAMPLE_OUT_OF_RANGE);
        return;
    }
    m_casesResult1 = static_cast<std::int32_t>(*counts.first);
    m_controlsResult1 = static_cast<std::int32_t>(*counts.second);
    View().WriteAllFields();
}

// Testing the effect of the exposure with a given power.
void CPageStatSondage03::OnCalculate2()
{
    if (!View().ReadAllFields()) {
        return;
    }
    m_casesResult2 = 0;
    m_controlsResult2 = 0;
    const std::int32_t r = RatioOfSelection(View().GetComboSelection(kRatioList2));

    // Same order as group 1, with the power checked in place of the relative precision.
    std::optional<MessageKey> refusal = CheckExposureParameters(
        m_exposureAmongCases2, m_exposureAmongControls2, m_oddsRatio2, MessageKey::WARN_PROBABILITY_RANGE);
    if (!refusal) {
        refusal = CheckErrorRisk(m_errorRisk2);
    }
    if (!refusal) {
        refusal = CheckPower(m_power2);
    }
    if (!refusal) {
        refusal = CheckFixedCount(m_sizeMode2, m_fixedCases2, MessageKey::WARN_CASE_COUNT_RANGE);
    }
    if (refusal) {
        Warn(*refusal);
        return;
    }
    CompleteExposureParameters(ExposureRatio::OddsRatio, m_exposureAmongCases2, m_exposureAmongControls2,
                               m_oddsRatio2);

    const double p1 = m_exposureAmongCases2;
    const double p0 = m_exposureAmongControls2;
    // Exact equality: a proportion completed from an odds ratio of 1 equals
    // the other one.
    if (p1 == p0) {
        Warn(MessageKey::WARN_PROBABILITIES_EQUAL);
        return;
    }
    // zBeta is a one-sided quantile: a power of 0.9 gives about 1.2816, while zAlpha is two-sided
    // as in group 1.
    const double zAlpha = NormalQuantile(1 - m_errorRisk2 * 0.5);
    const double zBeta = NormalQuantile(m_power2);
    const double V1 = (1 - p1) * p1;
    const double V0 = (1 - p0) * p0;
    const double D = std::fabs(p1 - p0);

    GroupCounts counts;
    if (m_sizeMode2 != 1) {
        // n cases and r n controls: under the null hypothesis cases and
        // controls share one exposure, estimated from both groups, the mean
        // of p1 and p0 weighted by the sizes of the groups.
        const double pPooled = (p1 + r * p0) / (1 + r);
        // s0 is the standard deviation of the difference under the null hypothesis, using the
        // pooled proportion; s1 is the one under the alternative, using each group's own variance.
        // Both are for one case with r controls.
        const double s0 = std::sqrt(pPooled * (1 - pPooled) * (1 + r) / r);
        const double s1 = std::sqrt(V0 / r + V1);
        const double t = zAlpha * s0 + zBeta * s1;
        const double d = p1 - p0;
        // Worked example with r = 1, p1 = 0.3, p0 = 0.1, 0.05 and 0.9: pPooled = 0.2, s0 = √0.32 ≈
        // 0.566, s1 = √0.30 ≈ 0.548 and t ≈ 1.81, so n ≈ 3.28 / 0.04 ≈ 82. The sign of d vanishes
        // in the square.
        counts = ListModeCounts((t * t) / (d * d), r);
    } else {
        // With infinitely many controls, fewer cases than this minimum cannot
        // reach the power; when it is undefined no minimum applies and the
        // search decides.
        std::int64_t N = m_fixedCases2;
        // Only the gap D, the two quantiles and the variances decide the minimum; when it is
        // empty, the typed N stands.
        const std::optional<std::int64_t> minimum = MinimumForPower(D, zAlpha, zBeta, V0, V1);
        if (minimum && N < *minimum) {
            Warn(MessageKey::WARN_CASE_COUNT_TOO_SMALL_SHORT);
            N = *minimum;
            StoreRaisedCount(m_fixedCases2, N);
        }
        // The controls are searched for the possibly raised N, using the pooled-proportion test
        // condition.
        counts = {N, SecondGroupCount(PooledPowerReached{D, zAlpha, zBeta, p1, p0, V0, V1, static_cast<double>(N)})};
    }
    // Group 2 reports any out-of-range outcome with the "too big" warning, unlike group 1.
    if (!CountsInRange(counts)) {
        Warn(MessageKey::WARN_SAMPLE_TOO_BIG);
        return;
    }
    m_casesResult2 = static_cast<std::int32_t>(*counts.first);
    m_controlsResult2 = static_cast<std::int32_t>(*counts.second);
    View().WriteAllFields();
}

// The table is built once on the first call and shared by every instance. Its button ids 1764 and
// 1765 match the Calculate commands, and each name must match a binding.
const std::vector<ui::PageGroup>& CPageStatSondage03::Groups() const
{
    using ui::GroupInput;
    using ui::GroupResult;
    namespace r = ranges;
    // A proportion or ratio of 0 is one not given; the relative precision is
    // in percent, below 100, and 0 stands for 10.
    static const std::vector<ui::PageGroup> groups = {
        {1, 1764, "1. Pour évaluer un odd ratio",
         {GroupInput::Setting("sizeMode1"), GroupInput::Quantity("exposureAmongCases1", r::kProportion),
          GroupInput::Quantity("exposureAmongControls1", r::kProportion),
          GroupInput::EffectAgainst("oddsRatio1", r::kPositive, 1.0),
          GroupInput::Quantity("relativePrecision1", {0, 100, false, false}),
          GroupInput::Quantity("errorRisk1", r::kErrorRisk), GroupInput::Setting("ratioList1"),
          GroupInput::Setting("fixedCases1")},
         {GroupResult::Count("casesResult1"), GroupResult::Count("controlsResult1")}},
        {2, 1765, "2. Pour tester l'effet de l'exposition",
         {GroupInput::Setting("sizeMode2"),
          GroupInput::EffectAgainst("exposureAmongCases2", r::kProportion, "exposureAmongControls2"),
          GroupInput::EffectAgainst("exposureAmongControls2", r::kProportion, "exposureAmongCases2"),
          GroupInput::EffectAgainst("oddsRatio2", r::kPositive, 1.0), GroupInput::Quantity("errorRisk2", r::kErrorRisk),
          GroupInput::Quantity("power2", r::kPower), GroupInput::Setting("ratioList2"), GroupInput::Setting("fixedCases2")},
         {GroupResult::Count("casesResult2"), GroupResult::Count("controlsResult2")}},
    };
    return groups;
}

} // namespace dornavo::pages
