#pragma once
#include <cstdint>
#include <vector>
#include <optional>

#include "ui/core/CalculatorPage.h"
#include "ui/core/Messages.h"

namespace dornavo::pages {

// " Incidence": sample sizes for studies of incidence rates. Group 1 estimates
// a rate with a relative precision; group 2 tests a rate against a rate to
// test; group 3 tests the difference of two rates; group 4 tests it over a
// study of fixed duration. No population size, no finite-population
// correction.
class CPageStatSondage05 : public ui::CalculatorPage {
public:
    static constexpr int kTemplateId = 134;
    static constexpr int kPageNumber = 5;

    CPageStatSondage05();
    // The groups: their buttons, titles, inputs and results.
    const std::vector<ui::PageGroup>& Groups() const override;

    void OnCalculate1();
    void OnCalculate2();
    void OnCalculate3();
    void OnCalculate4();
    void OnHelp();

    double m_relativePrecision1 = 0.1;
    double m_errorRisk1 = 0.05;
    std::int32_t m_sampleSize1 = 0;
    double m_estimatedRate2 = 0.2;
    double m_testedRate2 = 0.15;
    double m_errorRisk2 = 0.05;
    double m_power2 = 0.9;
    std::int32_t m_sampleSize2 = 0;
    std::int32_t m_testType2 = 1; // 0 = one-sided, 1 = two-sided
    double m_firstRate3 = 0.15;
    double m_secondRate3 = 0.2;
    double m_errorRisk3 = 0.05;
    double m_power3 = 0.9;
    std::int32_t m_sampleSize3 = 0;
    std::int32_t m_testType3 = 1;
    double m_firstRate4 = 0.15;
    double m_secondRate4 = 0.2;
    double m_duration4 = 6;
    double m_errorRisk4 = 0.05;
    double m_power4 = 0.9;
    std::int32_t m_sampleSize4 = 0;
    std::int32_t m_testType4 = 1;

private:
    // Shows the message of a failed check; the handler then stops.
    void Refuse(ui::MessageKey key);
    // The error-risk check; true when it fails (its message shown).
    bool ErrorRiskRefused(double errorRisk);
    // The power check, with a power of exactly 1 replaced by 0.999999; true
    // when it fails.
    bool PowerRefused(double& power);
    // Stores a computed size and writes the page, or, for a size that is not
    // a 32-bit ceiling, shows WARN_SAMPLE_OUT_OF_RANGE and changes nothing on
    // the screen.
    void Conclude(double size, std::int32_t& result);
};

} // namespace dornavo::pages
