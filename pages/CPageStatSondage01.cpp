#include "pages/CPageStatSondage01.h"

#include <cmath>
#include <optional>

#include "pages/AcceptedRanges.h"
#include "pages/ProportionAndMeanSizes.h"
#include "pages/ProportionSecondSample.h"
#include "pages/SampleSize.h"
#include "stats/Normal.h"
#include "stats/StudentQuantile.h"
#include "ui/core/Help.h"

namespace dornavo::pages {

using ui::ControlSpec;
using ui::FieldBinding;
using ui::MessageKey;

namespace {

constexpr int kSizeModeRatio = 1027;
constexpr int kSizeModeFixed = 1028;
constexpr int kFixedSizeEdit = 1088;
constexpr int kRatioList = 2002;

// Group 3 refuses samples above ten million, and fixed sizes above a million.
constexpr std::int64_t kLargestSample = 10000000;
constexpr std::int32_t kLargestFixedSize = 1000000;

// A proportion of 0 or 1 has no variance; the estimates use 0.0001 and 0.9999.
double AwayFromBounds(double p)
{
    if (p == 0) {
        return 0.0001;
    }
    if (p == 1) {
        return 0.9999;
    }
    return p;
}

// Precisions are accepted from 0 to 0.5; a precision of 0 would ask for an
// infinite sample and is computed as 0.00001.
bool AcceptPrecision(double& precision)
{
    if (precision < 0 || precision > 0.5) {
        return false;
    }
    if (precision == 0) {
        precision = 0.00001;
    }
    return true;
}

} // namespace

CPageStatSondage01::CPageStatSondage01() : CalculatorPage(kTemplateId, "Proportion (pourcentage)")
{
    // The order is the data exchange's: a read stops at the first field that
    // cannot be parsed, and the fields after it keep their values.
    m_bindings = {
        FieldBinding::Number(1070, m_proportion1, "proportion1"),
        FieldBinding::Number(1071, m_precision1, "precision1"),
        FieldBinding::Number(1072, m_errorRisk1, "errorRisk1"),
        FieldBinding::Integer(1073, m_sampleSize1, "sampleSize1"),
        FieldBinding::Number(1074, m_firstProportion3, "firstProportion3"),
        FieldBinding::Number(1075, m_secondProportion3, "secondProportion3"),
        FieldBinding::Number(1076, m_precision3, "precision3"),
        FieldBinding::Number(1077, m_errorRisk3, "errorRisk3"),
        FieldBinding::Integer(kFixedSizeEdit, m_fixedSize3, "fixedSize3"),
        FieldBinding::Integer(1078, m_firstSampleSize3, "firstSampleSize3"),
        FieldBinding::Integer(1089, m_secondSampleSize3, "secondSampleSize3"),
        FieldBinding::Control(kRatioList, "ratioList3"),
        FieldBinding::Control(kFixedSizeEdit, "fixedSizeEdit3"),
        FieldBinding::RadioGroup({kSizeModeRatio, kSizeModeFixed}, m_sizeMode3, "sizeMode3"),
        FieldBinding::Number(1079, m_firstProportion4, "firstProportion4"),
        FieldBinding::Number(1080, m_secondProportion4, "secondProportion4"),
        FieldBinding::Number(1081, m_errorRisk4, "errorRisk4"),
        FieldBinding::Number(1082, m_power4, "power4"),
        FieldBinding::Integer(1083, m_sampleSize4, "sampleSize4"),
        FieldBinding::Number(1084, m_testedProportion2, "testedProportion2"),
        FieldBinding::Number(1085, m_estimatedProportion2, "estimatedProportion2"),
        FieldBinding::Number(1086, m_errorRisk2, "errorRisk2"),
        FieldBinding::Number(1087, m_power2, "power2"),
        FieldBinding::Integer(1516, m_sampleSize2, "sampleSize2"),
        FieldBinding::RadioGroup({1020, 1021}, m_testType4, "testType4"),
        FieldBinding::RadioGroup({1022, 1023, 1024}, m_method4, "method4"),
        FieldBinding::RadioGroup({1025, 1026}, m_testType2, "testType2"),
        FieldBinding::Number(1517, m_populationSize, "populationSize"),
    };

    m_controls = {
        ControlSpec::DigitsEdit(1517, "Taille de la population :"),
        ControlSpec::PushButton(ui::kHelpButtonId, "?"),
        // Group 1.
        ControlSpec::Edit(1070, "Proportion estimée :"),
        ControlSpec::Edit(1071, "Précision souhaitée :"),
        ControlSpec::Edit(1072, "Risque d'erreur :"),
        ControlSpec::PushButton(1764, "Calculer"),
        ControlSpec::ResultEdit(1073, "n ="),
        // Group 2.
        ControlSpec::Edit(1084, "Proportion à tester :"),
        ControlSpec::Edit(1085, "Proportion estimée :"),
        ControlSpec::Edit(1086, "Risque d'erreur :"),
        ControlSpec::Edit(1087, "Puissance :"),
        ControlSpec::RadioButton(1025, "unilatéral"),
        ControlSpec::RadioButton(1026, "bilatéral"),
        ControlSpec::PushButton(1767, "Calculer"),
        ControlSpec::ResultEdit(1516, "n ="),
        // Group 3.
        ControlSpec::Edit(1074, "Proportion estimée dans la première population :"),
        ControlSpec::Edit(1075, "Proportion estimée dans la seconde population :"),
        ControlSpec::Edit(1076, "Précision souhaitée :"),
        ControlSpec::Edit(1077, "Risque d'erreur :"),
        ControlSpec::RadioButton(kSizeModeRatio, "Rapport de taille des pop. :"),
        ControlSpec::ComboBox(kRatioList, "Rapport de taille des pop. :",
                              {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}),
        ControlSpec::RadioButton(kSizeModeFixed, "Fixer la taille de la pop. 1 :"),
        ControlSpec::DigitsEdit(kFixedSizeEdit, "Fixer la taille de la pop. 1 :"),
        ControlSpec::PushButton(1765, "Calculer"),
        ControlSpec::ResultEdit(1078, "n ="),
        ControlSpec::ResultEdit(1089, "(pop. 2)"),
        // Group 4.
        ControlSpec::Edit(1079, "Proportion estimée dans la première population :"),
        ControlSpec::Edit(1080, "Proportion estimée dans la seconde population :"),
        ControlSpec::Edit(1081, "Risque d'erreur :"),
        ControlSpec::Edit(1082, "Puissance :"),
        ControlSpec::RadioButton(1020, "unilatéral"),
        ControlSpec::RadioButton(1021, "bilatéral"),
        ControlSpec::RadioButton(1022, "Chi-square non corrigé"),
        ControlSpec::RadioButton(1023, "Correction de Casagrande, Pike, and Smith"),
        ControlSpec::RadioButton(1024, "Correction de Lemeshow (arcsin formula)"),
        ControlSpec::PushButton(1766, "Calculer"),
        ControlSpec::ResultEdit(1083, "n ="),
    };

    m_commands = {
        {1764, [this] { OnCalculate1(); }},
        {1767, [this] { OnCalculate2(); }},
        {1765, [this] { OnCalculate3(); }},
        {1766, [this] { OnCalculate4(); }},
        {kSizeModeRatio, [this] { OnSizeMode3(); }},
        {kSizeModeFixed, [this] { OnSizeMode3(); }},
        {ui::kHelpButtonId, [this] { OnHelp(); }},
    };
}

void CPageStatSondage01::OnInitDialog()
{
    View().SetSheetOkCaption("Exit");
    m_sizeMode3 = 0;
    EnablePairedChoice(m_sizeMode3, kFixedSizeEdit, kRatioList);
    View().SetComboSelection(kRatioList, 0);
}

void CPageStatSondage01::OnSizeMode3()
{
    View().ReadAllFields();
    EnablePairedChoice(m_sizeMode3, kFixedSizeEdit, kRatioList);
}

void CPageStatSondage01::OnHelp()
{
    ui::RequestPageHelp(kPageNumber);
}

// Estimating a proportion p with precision d, two-sided.
void CPageStatSondage01::OnCalculate1()
{
    if (!View().ReadAllFields()) {
        return;
    }
    ClearSmallPopulation(m_populationSize);
    m_sampleSize1 = 0;

    if (OutsideUnitInterval(m_proportion1)) {
        return Warn(View(), MessageKey::WARN_ESTIMATED_PERCENT_RANGE);
    }
    m_proportion1 = AwayFromBounds(m_proportion1);
    if (!AcceptPrecision(m_precision1)) {
        return Warn(View(), MessageKey::WARN_PRECISION_RANGE);
    }
    if (!ErrorRiskAccepted(m_errorRisk1)) {
        return Warn(View(), MessageKey::WARN_ERROR_RISK_RANGE);
    }

    const double p = m_proportion1;
    const double d = m_precision1;
    const std::optional<std::int32_t> n = StudentFixedPointSize(
        1 - m_errorRisk1 * 0.5, 1, [p, d](double deviate) { return deviate * deviate * p * (1 - p) / (d * d); });
    if (!n) {
        return Warn(View(), MessageKey::WARN_SAMPLE_OUT_OF_RANGE);
    }
    m_sampleSize1 = CorrectForPopulation(*n, m_populationSize);
    View().WriteAllFields();
}

// Testing an estimated proportion pe against a proportion to test p0.
void CPageStatSondage01::OnCalculate2()
{
    if (!View().ReadAllFields()) {
        return;
    }
    m_sampleSize2 = 0;

    const double estimated = m_estimatedProportion2;
    const double tested = m_testedProportion2;
    if (OutsideUnitInterval(estimated) || OutsideUnitInterval(tested)) {
        return Warn(View(), MessageKey::WARN_PERCENTS_RANGE);
    }
    if (estimated == tested) {
        return Warn(View(), MessageKey::WARN_PERCENTS_EQUAL);
    }
    if (!ErrorRiskAccepted(m_errorRisk2)) {
        return Warn(View(), MessageKey::WARN_ERROR_RISK_RANGE);
    }
    if (!AcceptPower(m_power2)) {
        return Warn(View(), MessageKey::WARN_POWER_RANGE);
    }

    const double risk = TestRisk(m_errorRisk2, m_testType2);
    const double zBeta = stats::NormalQuantile(m_power2);
    // Under the null hypothesis the proportion is the one to test: its
    // standard deviation goes with the error-risk deviate. Under the
    // alternative it is the estimated one, which goes with the power deviate.
    const double sEstimated = std::sqrt((1 - estimated) * estimated);
    const double sTested = std::sqrt((1 - tested) * tested);
    const double gap = Square(estimated - tested);

    // Student's t with as many degrees of freedom as the size.
    const std::optional<std::int32_t> n = StudentFixedPointSize(
        1 - risk, 0, [=](double t) { return Square(t * sTested + zBeta * sEstimated) / gap; });
    if (!n) {
        return Warn(View(), MessageKey::WARN_SAMPLE_OUT_OF_RANGE);
    }
    m_sampleSize2 = *n;
    View().WriteAllFields();
}

// Estimating the difference of a proportion in two populations with precision
// d, two-sided: the second sample a multiple k of the first, or the first
// sample fixed.
void CPageStatSondage01::OnCalculate3()
{
    if (!View().ReadAllFields()) {
        return;
    }
    ClearSmallPopulation(m_populationSize);
    m_firstSampleSize3 = 0;
    m_secondSampleSize3 = 0;
    // The ratio is the selected item's index plus one; no selection counts as 1.
    const int selection = View().GetComboSelection(kRatioList);
    const std::int64_t ratio = selection < 0 ? 1 : selection + 1;

    if (OutsideUnitInterval(m_firstProportion3) || OutsideUnitInterval(m_secondProportion3)) {
        return Warn(View(), MessageKey::WARN_ESTIMATED_PERCENT_RANGE);
    }
    m_firstProportion3 = AwayFromBounds(m_firstProportion3);
    m_secondProportion3 = AwayFromBounds(m_secondProportion3);
    if (!AcceptPrecision(m_precision3)) {
        return Warn(View(), MessageKey::WARN_PRECISION_RANGE);
    }
    if (!ErrorRiskAccepted(m_errorRisk3)) {
        return Warn(View(), MessageKey::WARN_ERROR_RISK_RANGE);
    }
    // The upper bound holds in both modes, even for a value left in the
    // disabled field; the lower one only in fixed mode.
    const bool fixedMode = m_sizeMode3 != 0;
    if ((fixedMode && m_fixedSize3 <= 0) || m_fixedSize3 > kLargestFixedSize) {
        return Warn(View(), MessageKey::WARN_POPULATION_RANGE);
    }

    const double level = 1 - m_errorRisk3 * 0.5;
    const double d = m_precision3;
    const double q1 = (1 - m_firstProportion3) * m_firstProportion3;
    const double q2 = (1 - m_secondProportion3) * m_secondProportion3;

    // Sizes in 64 bits, so that the range check sees n1 × k and the raised
    // minimum as they are rather than wrapped around.
    std::int64_t n1 = 0;
    std::int64_t n2 = 0;
    if (!fixedMode) {
        const double combined = q2 / static_cast<double>(ratio) + q1;
        const std::optional<std::int32_t> n = StudentFixedPointSize(
            level, 1, [combined, d](double deviate) { return deviate * deviate * combined / (d * d); });
        if (!n) {
            return Warn(View(), MessageKey::WARN_SAMPLE_OUT_OF_RANGE);
        }
        // N is compared with the first sample alone.
        n1 = CorrectForPopulation(*n, m_populationSize);
        n2 = n1 * ratio;
    } else {
        const double z = stats::NormalQuantile(level);
        // q1 z² / d² is the first sample that reaches the precision only with
        // an unlimited second one.
        const std::optional<std::int32_t> bound = CeilingSize(q1 * z * z / (d * d));
        if (!bound) {
            return Warn(View(), MessageKey::WARN_SAMPLE_OUT_OF_RANGE);
        }
        const std::int64_t minimum = std::int64_t{*bound} + 1;
        n1 = m_fixedSize3;
        if (n1 < minimum) {
            Warn(View(), MessageKey::WARN_POPULATION_TOO_SMALL);
            n1 = minimum;
        }
        n2 = SecondSampleSize({d, z, q1, static_cast<double>(n1), q2});
    }
    if (n1 < 0 || n1 > kLargestSample || n2 < 0 || n2 > kLargestSample) {
        return Warn(View(), MessageKey::WARN_SAMPLE_OUT_OF_RANGE);
    }

    if (fixedMode) {
        m_fixedSize3 = static_cast<std::int32_t>(n1); // raised to the minimum, if it was below
    }
    m_firstSampleSize3 = static_cast<std::int32_t>(n1);
    m_secondSampleSize3 = static_cast<std::int32_t>(n2);
    View().WriteAllFields();
}

// Testing the difference between two proportions, by one of three methods.
void CPageStatSondage01::OnCalculate4()
{
    if (!View().ReadAllFields()) {
        return;
    }
    m_sampleSize4 = 0;

    const double p1 = m_firstProportion4;
    const double p2 = m_secondProportion4;
    if (OutsideUnitInterval(p1) || OutsideUnitInterval(p2)) {
        return Warn(View(), MessageKey::WARN_ESTIMATED_PERCENT_RANGE);
    }
    if (p1 == p2) {
        return Warn(View(), MessageKey::WARN_PERCENTS_EQUAL);
    }
    if (!ErrorRiskAccepted(m_errorRisk4)) {
        return Warn(View(), MessageKey::WARN_ERROR_RISK_RANGE);
    }
    if (!AcceptPower(m_power4)) {
        return Warn(View(), MessageKey::WARN_POWER_RANGE);
    }

    const double risk = TestRisk(m_errorRisk4, m_testType4);
    const double zBeta = stats::NormalQuantile(m_power4);
    const double mean = (p1 + p2) * 0.5;
    const double rootV = std::sqrt((mean + mean) * (1 - mean));
    const double B = zBeta * std::sqrt((1 - p2) * p2 + (1 - p1) * p1);
    const double D = std::fabs(p1 - p2);

    const int method = m_method4;
    // The size for a deviate t in the place of zα; Student's t with as many
    // degrees of freedom as the size.
    const auto sizeOf = [=](double t) {
        const double I = Square(t * rootV + B);
        double size = I / (D * D); // uncorrected, and the fallback of the others
        if (method == 1 && D != 0) {
            // Casagrande, Pike and Smith: n*/4 (1 + √(1 + 4 / (n* D)))², n* = I / D².
            size = I * Square(1 + std::sqrt(1 + 4 * D / I)) / (4 * D * D);
        } else if (method == 2) {
            // The arcsine formula, with Student's t in the place of zα.
            const double delta = std::asin(std::sqrt(p1)) - std::asin(std::sqrt(p2));
            if (delta != 0) {
                size = Square(t + zBeta) / (2 * delta * delta);
            }
        }
        return size;
    };
    const std::optional<std::int32_t> n = StudentFixedPointSize(1 - risk, 0, sizeOf);
    if (!n) {
        return Warn(View(), MessageKey::WARN_SAMPLE_OUT_OF_RANGE);
    }
    m_sampleSize4 = *n;
    View().WriteAllFields();
}

const std::vector<ui::PageGroup>& CPageStatSondage01::Groups() const
{
    using ui::GroupInput;
    using ui::GroupResult;
    namespace r = ranges;
    static const std::vector<ui::PageGroup> groups = {
        {1, 1764, "1. Pour évaluer une proportion dans une population",
         {GroupInput::Quantity("proportion1", r::kProportion),
          GroupInput::Quantity("precision1", {0, 0.5, false, true}),
          GroupInput::Quantity("errorRisk1", r::kErrorRisk), GroupInput::Setting("populationSize")},
         {GroupResult::Count("sampleSize1")}},
        {2, 1767, "2. Pour tester une proportion dans une population",
         {GroupInput::Setting("testType2"),
          GroupInput::EffectAgainst("testedProportion2", r::kProportion, "estimatedProportion2"),
          GroupInput::EffectAgainst("estimatedProportion2", r::kProportion, "testedProportion2"),
          GroupInput::Quantity("errorRisk2", r::kErrorRisk), GroupInput::Quantity("power2", r::kPower)},
         {GroupResult::Count("sampleSize2")}},
        {3, 1765, "3. Pour évaluer la différence d'une proportion dans deux populations",
         {GroupInput::Setting("sizeMode3"), GroupInput::Quantity("firstProportion3", r::kProportion),
          GroupInput::Quantity("secondProportion3", r::kProportion),
          GroupInput::Quantity("precision3", {0, 0.5, false, true}),
          GroupInput::Quantity("errorRisk3", r::kErrorRisk), GroupInput::Setting("ratioList3"),
          GroupInput::Setting("fixedSize3"), GroupInput::Setting("populationSize")},
         {GroupResult::Count("firstSampleSize3"), GroupResult::Count("secondSampleSize3")}},
        {4, 1766, "4. Pour tester la différence d'une proportion dans deux populations",
         {GroupInput::Setting("testType4"), GroupInput::Setting("method4"),
          GroupInput::EffectAgainst("firstProportion4", r::kProportion, "secondProportion4"),
          GroupInput::EffectAgainst("secondProportion4", r::kProportion, "firstProportion4"),
          GroupInput::Quantity("errorRisk4", r::kErrorRisk), GroupInput::Quantity("power4", r::kPower)},
         {GroupResult::Count("sampleSize4")}},
    };
    return groups;
}

} // namespace dornavo::pages
