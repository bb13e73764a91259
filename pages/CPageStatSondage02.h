#pragma once
#include <cstdint>
#include <vector>

#include "ui/core/CalculatorPage.h"

namespace dornavo::pages {

// "Moyenne": the number of subjects needed to estimate a mean (group 1, with
// a finite-population correction), to test it (group 2), to estimate the
// difference of a mean in two populations (group 3) and to detect a minimum
// difference between two means (group 4), given the standard deviations.
class CPageStatSondage02 : public ui::CalculatorPage {
public:
    static constexpr int kTemplateId = 131;
    static constexpr int kPageNumber = 2;

    CPageStatSondage02();
    // The groups: their buttons, titles, inputs and results.
    const std::vector<ui::PageGroup>& Groups() const override;

    void OnCalculate1();
    void OnCalculate2();
    void OnCalculate3();
    void OnCalculate4();
    void OnHelp();

    std::int32_t m_sampleSize1 = 0;
    std::int32_t m_sampleSize3 = 0;
    std::int32_t m_sampleSize4 = 0;
    std::int32_t m_sampleSize2 = 0;
    std::int32_t m_testType4 = 1; // 0 one-sided, 1 two-sided
    std::int32_t m_testType2 = 1; // 0 one-sided, 1 two-sided
    // Group 1: estimating a mean.
    double m_stdDev1 = 0.5;
    double m_precision1 = 0.01;
    double m_errorRisk1 = 0.05;
    // Group 3: estimating a difference of means, one standard deviation.
    double m_stdDev3 = 1;
    double m_precision3 = 0.1;
    double m_errorRisk3 = 0.05;
    // Group 4: testing a difference of means.
    double m_minDifference4 = 1;
    double m_firstStdDev4 = 1;
    double m_secondStdDev4 = 1;
    double m_errorRisk4 = 0.05;
    double m_power4 = 0.9;
    // Group 2: testing a mean.
    double m_testedMean2 = 1;
    double m_estimatedMean2 = 1;
    double m_stdDev2 = 1;
    double m_errorRisk2 = 0.05;
    double m_power2 = 0.9;
    // 0 when unknown: no finite-population correction (group 1 only).
    double m_populationSize = 0;
};

} // namespace dornavo::pages
