/*
 * Computes the numbers of exposed and non-exposed subjects for a cohort study, either to estimate
 * a relative risk to a relative precision or to test the effect of an exposure with a given power.
 * It follows the case-control page step for step, with the same control ids, mode handling and
 * check order. Its precision group, however, uses the variance terms of the log relative risk.
 * Both groups refuse a proportion pushed above 1 by completion from the relative risk, and the
 * results reach the dialog only after the counts pass the range check.
 */
#include "pages/CPageStatSondage04.h"

#include <cmath>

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

constexpr int kSizeModeList1 = 1020;
constexpr int kSizeModeFixed1 = 1021;
constexpr int kSizeModeList2 = 1022;
constexpr int kSizeModeFixed2 = 1023;
constexpr int kFixedExposedEdit1 = 1075;
constexpr int kFixedExposedEdit2 = 1083;
constexpr int kRatioList1 = 2002;
constexpr int kRatioList2 = 2003;
constexpr int kCalculate1 = 1764;
constexpr int kCalculate2 = 1765;

// A proportion completed from the relative risk may exceed 1 (p1 = RR p0
// with a large RR, p0 = p1 / RR with RR below 1). It is no proportion: its
// variance term would be negative and the sizes meaningless, and the fixed
// count search would no longer be monotone. The typed ones are in [0, 1].
bool CompletedProportionAboveOne(double p1, double p0)
{
    return p1 > 1 || p0 > 1;
}

} // namespace

CPageStatSondage04::CPageStatSondage04() : CalculatorPage(kTemplateId, " Cohortes")
{
    // Each binding pairs a control id with a member and a name. The fixed-exposed edits are bound
    // both as integer values and as plain controls.
    m_bindings = {
        FieldBinding::Number(1070, m_positiveAmongExposed1, "positiveAmongExposed1"),
        FieldBinding::Number(1071, m_positiveAmongUnexposed1, "positiveAmongUnexposed1"),
        FieldBinding::Number(1072, m_relativeRisk1, "relativeRisk1"),
        FieldBinding::Number(1073, m_relativePrecision1, "relativePrecision1"),
        FieldBinding::Number(1074, m_errorRisk1, "errorRisk1"),
        FieldBinding::Integer(kFixedExposedEdit1, m_fixedExposed1, "fixedExposed1"),
        FieldBinding::Integer(1076, m_exposedResult1, "exposedResult1"),
        FieldBinding::Integer(1077, m_unexposedResult1, "unexposedResult1"),
        FieldBinding::Number(1078, m_positiveAmongExposed2, "positiveAmongExposed2"),
        FieldBinding::Number(1079, m_positiveAmongUnexposed2, "positiveAmongUnexposed2"),
        FieldBinding::Number(1080, m_relativeRisk2, "relativeRisk2"),
        FieldBinding::Number(1081, m_errorRisk2, "errorRisk2"),
        FieldBinding::Number(1082, m_power2, "power2"),
        FieldBinding::Integer(kFixedExposedEdit2, m_fixedExposed2, "fixedExposed2"),
        FieldBinding::Integer(1084, m_exposedResult2, "exposedResult2"),
        FieldBinding::Integer(1085, m_unexposedResult2, "unexposedResult2"),
        FieldBinding::Control(kRatioList1, "ratioList1"),
        FieldBinding::Control(kRatioList2, "ratioList2"),
        FieldBinding::Control(kFixedExposedEdit1, "fixedExposedEdit1"),
        FieldBinding::Control(kFixedExposedEdit2, "fixedExposedEdit2"),
        FieldBinding::RadioGroup({kSizeModeList1, kSizeModeFixed1}, m_sizeMode1, "sizeMode1"),
        FieldBinding::RadioGroup({kSizeModeList2, kSizeModeFixed2}, m_sizeMode2, "sizeMode2"),
    };

    m_controls = {
        ControlSpec::PushButton(ui::kHelpButtonId, "?"),
        ControlSpec::Edit(1070, "Proportion estimée de positifs chez les exposés :"),
        ControlSpec::Edit(1071, "Proportion estimée de positifs chez les non-exposés :"),
        ControlSpec::Edit(1072, "Estimation de la valeur du risque relatif :"),
        ControlSpec::Edit(1073, "Précision relative souhaitée pour le risque relatif :"),
        ControlSpec::Edit(1074, "Risque d'erreur :"),
        ControlSpec::RadioButton(kSizeModeList1, "Prendre "),
        ControlSpec::ComboBox(kRatioList1, "non-exposé(s) pour 1 exposé,    ou", RatioListItems()),
        ControlSpec::RadioButton(kSizeModeFixed1, "Fixer le nombre d'exposés :"),
        ControlSpec::DigitsEdit(kFixedExposedEdit1, "Fixer le nombre d'exposés :"),
        ControlSpec::PushButton(kCalculate1, "Calculer"),
        ControlSpec::ResultEdit(1076, "n ="),
        ControlSpec::ResultEdit(1077, "n ="),
        ControlSpec::Edit(1078, "Proportion estimée de positifs chez les exposés :"),
        ControlSpec::Edit(1079, "Proportion estimée de positifs chez les non-exposés :"),
        ControlSpec::Edit(1080, "Estimation de la valeur du risque relatif :"),
        ControlSpec::Edit(1081, "Risque d'erreur :"),
        ControlSpec::Edit(1082, "Puissance :"),
        ControlSpec::RadioButton(kSizeModeList2, "Prendre "),
        ControlSpec::ComboBox(kRatioList2, "non-exposé(s) pour 1 exposé,   ou", RatioListItems()),
        ControlSpec::RadioButton(kSizeModeFixed2, "Fixer le nombre d'exposés :"),
        ControlSpec::DigitsEdit(kFixedExposedEdit2, "Fixer le nombre d'exposés :"),
        ControlSpec::PushButton(kCalculate2, "Calculer"),
        ControlSpec::ResultEdit(1084, "n ="),
        ControlSpec::ResultEdit(1085, "n ="),
    };

    // Both radio buttons of a pair call one handler, which takes the mode from the bound radio
    // group.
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

void CPageStatSondage04::OnInitDialog()
{
    // Both groups start in mode 0 with the first ratio selected and the fixed edit disabled,
    // matching the member defaults.
    m_sizeMode1 = 0;
    View().EnableControl(kFixedExposedEdit1, false);
    View().EnableControl(kRatioList1, true);
    View().SetComboSelection(kRatioList1, 0);
    m_sizeMode2 = 0;
    View().EnableControl(kFixedExposedEdit2, false);
    View().EnableControl(kRatioList2, true);
    View().SetComboSelection(kRatioList2, 0);
}

void CPageStatSondage04::OnSizeMode1()
{
    // The read puts the clicked radio into m_sizeMode1 before the controls are enabled. Its result
    // is ignored, so a bad entry elsewhere does not block the switch.
    View().ReadAllFields();
    EnablePairedChoice(m_sizeMode1, kFixedExposedEdit1, kRatioList1);
}

void CPageStatSondage04::OnSizeMode2()
{
    View().ReadAllFields();
    EnablePairedChoice(m_sizeMode2, kFixedExposedEdit2, kRatioList2);
}

void CPageStatSondage04::OnHelp()
{
    ui::RequestPageHelp(kPageNumber);
}

void CPageStatSondage04::Warn(MessageKey key) const
{
    View().ShowWarning(ui::MessageText(key));
}

// Estimating a relative risk with a relative precision.
void CPageStatSondage04::OnCalculate1()
{
    if (!View().ReadAllFields()) {
        return;
    }
    // The results are cleared only after a successful read; a refusal leaves them at 0 in the
    // members without writing to the dialog.
    m_exposedResult1 = 0;
    m_unexposedResult1 = 0;
    // Read in both modes, but used only in list mode.
    const std::int32_t r = RatioOfSelection(View().GetComboSelection(kRatioList1));

    // The first refusal wins, in this order: proportions and risk, precision, error risk, fixed
    // count.
    std::optional<MessageKey> refusal = CheckExposureParameters(
        m_positiveAmongExposed1, m_positiveAmongUnexposed1, m_relativeRisk1, MessageKey::WARN_PROPORTION_RANGE);
    if (!refusal) {
        refusal = CheckRelativePrecisionPercent(m_relativePrecision1);
    }
    if (!refusal) {
        refusal = CheckErrorRisk(m_errorRisk1);
    }
    if (!refusal) {
        refusal = CheckFixedCount(m_sizeMode1, m_fixedExposed1, MessageKey::WARN_EXPOSED_COUNT_RANGE);
    }
    if (refusal) {
        Warn(*refusal);
        return;
    }
    // Fills whichever of the two proportions and the relative risk was left at 0.
    CompleteExposureParameters(ExposureRatio::RelativeRisk, m_positiveAmongExposed1, m_positiveAmongUnexposed1,
                               m_relativeRisk1);
    // This runs only after completion, because the typed values already passed the range check.
    // The same range warning is reused for a completed value.
    if (CompletedProportionAboveOne(m_positiveAmongExposed1, m_positiveAmongUnexposed1)) {
        Warn(MessageKey::WARN_PROPORTION_RANGE);
        return;
    }

    const double p1 = m_positiveAmongExposed1;
    const double p0 = m_positiveAmongUnexposed1;
    // An error risk of 0.05 gives the quantile of 0.975, about 1.96; 10 percent gives L = |ln 0.9|
    // ≈ 0.1054.
    const double z = NormalQuantile(1 - m_errorRisk1 * 0.5);
    const double L = std::fabs(std::log(1 - m_relativePrecision1 / 100));
    // The variance terms of the log relative risk, (1 - p) / p.
    const double A1 = (1 - p1) / p1;
    const double A0 = (1 - p0) / p0;

    GroupCounts counts;
    // Any mode other than 1 is list mode. Worked example: p1 = 0.2 and p0 = 0.1 give A1 = 4 and A0
    // = 9; with r = 1, (9 + 4) × 3.8416 / 0.0111 ≈ 4499.
    if (m_sizeMode1 != 1) {
        counts = ListModeCounts((A0 / r + A1) * (z * z) / (L * L), r);
    } else {
        // With infinitely many non-exposed, fewer exposed than this minimum
        // cannot reach the precision; when it is undefined (no precision at
        // all) no minimum applies.
        std::int64_t N = m_fixedExposed1;
        // This is the list-mode value as r grows, with A0 / r gone. For p1 = 0.2 it is 4 × 3.8416
        // / 0.0111 ≈ 1384 exposed.
        const std::optional<std::int64_t> minimum = MinimumFixedCount(A1 * z * z / (L * L));
        if (minimum && N < *minimum) {
            Warn(MessageKey::WARN_EXPOSED_COUNT_TOO_SMALL);
            N = *minimum;
            // The non-exposed are then sought for this raised N, not for the typed count.
            StoreRaisedCount(m_fixedExposed1, N);
        }
        counts = {N, SecondGroupCount(PrecisionReached{L, z, A0, A1, static_cast<double>(N)})};
    }
    // Narrowing to 32 bits happens only after this check passes.
    if (!CountsInRange(counts)) {
        Warn(MessageKey::WARN_SAMPLE_OUT_OF_RANGE);
        return;
    }
    m_exposedResult1 = static_cast<std::int32_t>(*counts.first);
    m_unexposedResult1 = static_cast<std::int32_t>(*counts.second);
    View().WriteAllFields();
}

// Testing the effect of the exposure on the disease with a given power.
void CPageStatSondage04::OnCalculate2()
{
    if (!View().ReadAllFields()) {
        return;
    }
    m_exposedResult2 = 0;
    m_unexposedResult2 = 0;
    const std::int32_t r = RatioOfSelection(View().GetComboSelection(kRatioList2));

    std::optional<MessageKey> refusal = CheckExposureParameters(
        m_positiveAmongExposed2, m_positiveAmongUnexposed2, m_relativeRisk2, MessageKey::WARN_PROPORTION_RANGE);
    if (!refusal) {
        refusal = CheckErrorRisk(m_errorRisk2);
    }
    if (!refusal) {
        refusal = CheckPower(m_power2);
    }
    // Same order as group 1, with the power in place of the precision.
    if (!refusal) {
        refusal = CheckFixedCount(m_sizeMode2, m_fixedExposed2, MessageKey::WARN_EXPOSED_COUNT_RANGE);
    }
    if (refusal) {
        Warn(*refusal);
        return;
    }
    CompleteExposureParameters(ExposureRatio::RelativeRisk, m_positiveAmongExposed2, m_positiveAmongUnexposed2,
                               m_relativeRisk2);
    // The check is repeated after completion: with p0 = 0.6 and RR = 2, p1 would become 1.2.
    if (CompletedProportionAboveOne(m_positiveAmongExposed2, m_positiveAmongUnexposed2)) {
        Warn(MessageKey::WARN_PROPORTION_RANGE);
        return;
    }

    const double p1 = m_positiveAmongExposed2;
    const double p0 = m_positiveAmongUnexposed2;
    // Exact equality: a proportion completed from a relative risk of 1
    // equals the other one.
    if (p1 == p0) {
        Warn(MessageKey::WARN_PROPORTIONS_EQUAL);
        return;
    }
    // A power of 0.9 gives a one-sided zBeta of about 1.2816.
    const double zAlpha = NormalQuantile(1 - m_errorRisk2 * 0.5);
    const double zBeta = NormalQuantile(m_power2);
    const double V1 = (1 - p1) * p1;
    const double V0 = (1 - p0) * p0;
    const double D = std::fabs(p1 - p0);

    GroupCounts counts;
    if (m_sizeMode2 != 1) {
        // n exposed and r n non-exposed: under the null hypothesis both
        // groups share the proportion of all of them, the mean of p1 and p0
        // weighted by the sizes of the groups.
        const double pPooled = (p1 + r * p0) / (1 + r);
        // s0 uses the pooled proportion (null hypothesis) and s1 each group's own variance
        // (alternative), both for one exposed subject with r non-exposed.
        const double s0 = std::sqrt(pPooled * (1 - pPooled) * (1 + r) / r);
        const double s1 = std::sqrt(V0 / r + V1);
        const double t = zAlpha * s0 + zBeta * s1;
        const double d = p1 - p0;
        // Worked example with r = 1, p1 = 0.2, p0 = 0.1, 0.05 and 0.9: pPooled = 0.15, s0 ≈ 0.505,
        // s1 = 0.5 and t ≈ 1.63, so n ≈ 2.659 / 0.01 ≈ 266.
        counts = ListModeCounts((t * t) / (d * d), r);
    } else {
        // With infinitely many non-exposed, fewer exposed than this minimum
        // cannot reach the power; when it is undefined no minimum applies and
        // the search decides.
        std::int64_t N = m_fixedExposed2;
        const std::optional<std::int64_t> minimum = MinimumForPower(D, zAlpha, zBeta, V0, V1);
        if (minimum && N < *minimum) {
            // Both groups here use the same too-small warning key.
            Warn(MessageKey::WARN_EXPOSED_COUNT_TOO_SMALL);
            N = *minimum;
            StoreRaisedCount(m_fixedExposed2, N);
        }
        counts = {N, SecondGroupCount(PooledPowerReached{D, zAlpha, zBeta, p1, p0, V0, V1, static_cast<double>(N)})};
    }
    // Any out-of-range outcome of group 2 is reported as too big.
    if (!CountsInRange(counts)) {
        Warn(MessageKey::WARN_SAMPLE_TOO_BIG);
        return;
    }
    m_exposedResult2 = static_cast<std::int32_t>(*counts.first);
    m_unexposedResult2 = static_cast<std::int32_t>(*counts.second);
    View().WriteAllFields();
}

} // namespace dornavo::pages
