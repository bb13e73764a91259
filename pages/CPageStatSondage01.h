#pragma once
#include <cstdint>
#include <vector>

#include "ui/core/CalculatorPage.h"

namespace dornavo::pages {

// "Proportion (pourcentage)": the number of subjects needed to estimate a
// proportion (group 1), to test it (group 2), to estimate the difference of a
// proportion in two populations (group 3, with a size ratio or a fixed first
// sample) and to test that difference (group 4, three methods). Groups 1 and
// 3 (size ratio) are reduced for a finite population.
class CPageStatSondage01 : public ui::CalculatorPage {
public:
    static constexpr int kTemplateId = 130;
    static constexpr int kPageNumber = 1;

    CPageStatSondage01();
    // The groups: their buttons, titles, inputs and results.
    const std::vector<ui::PageGroup>& Groups() const override;

    void OnCalculate1();
    void OnCalculate2();
    void OnCalculate3();
    void OnCalculate4();
    void OnSizeMode3();
    void OnHelp();

    // Group 1: estimating a proportion.
    double m_proportion1 = 0.5;
    double m_precision1 = 0.01;
    double m_errorRisk1 = 0.05;
    std::int32_t m_sampleSize1 = 0;
    // Group 2: testing a proportion.
    double m_testedProportion2 = 0.2;
    double m_estimatedProportion2 = 0.1;
    double m_errorRisk2 = 0.05;
    double m_power2 = 0.9;
    std::int32_t m_testType2 = 1; // 0 one-sided, 1 two-sided
    std::int32_t m_sampleSize2 = 0;
    // Group 3: estimating a difference of proportions.
    double m_firstProportion3 = 0.1;
    double m_secondProportion3 = 0.2;
    double m_precision3 = 0.02;
    double m_errorRisk3 = 0.05;
    std::int32_t m_sizeMode3 = 0; // 0 size ratio from the list, 1 fixed size of population 1
    std::int32_t m_fixedSize3 = 0;
    std::int32_t m_firstSampleSize3 = 0;
    std::int32_t m_secondSampleSize3 = 0;
    // Group 4: testing a difference of proportions.
    double m_firstProportion4 = 0.1;
    double m_secondProportion4 = 0.2;
    double m_power4 = 0.9;
    double m_errorRisk4 = 0.05;
    std::int32_t m_testType4 = 1; // 0 one-sided, 1 two-sided
    std::int32_t m_method4 = 1;   // 0 uncorrected, 1 Casagrande-Pike-Smith, 2 arcsine
    std::int32_t m_sampleSize4 = 0;
    // 0 when unknown or very large: no finite-population correction.
    double m_populationSize = 0;

protected:
    void OnInitDialog() override;
};

} // namespace dornavo::pages
