#pragma once
#include <cstdint>
#include <vector>
#include <string>

#include "ui/core/CalculatorPage.h"

namespace dornavo::pages {

// "Intervalles de confiance": the confidence interval of a mean or a
// proportion (group 1) and of the difference of two (group 2), optionally
// corrected for a finite population. Its normal deviates are fixed constants
// chosen from the error-risk list; its errors are written, in French, into the
// group's result field.
class CPageStatSondage07 : public ui::CalculatorPage {
public:
    static constexpr int kTemplateId = 138;

    CPageStatSondage07();
    // The groups: their buttons, titles, inputs and results.
    const std::vector<ui::PageGroup>& Groups() const override;

    void OnCalculate1();
    void OnCalculate2();
    void OnMeasureType();

    // The deviate of an error-risk list index; -1 (no selection) gives 1.96.
    static double DeviateOfRiskIndex(int index);

    std::int32_t m_measureType = 1;  // 0 = mean, 1 = proportion
    std::int32_t m_distribution = 0; // 0 = normal; the other two are disabled
    double m_value = 0;
    double m_value1 = 0;
    double m_value2 = 0;
    double m_stdDev = 1;
    double m_stdDev1 = 1;
    double m_stdDev2 = 1;
    std::int32_t m_sampleSize = 100;
    std::int32_t m_sampleSize1 = 100;
    std::int32_t m_sampleSize2 = 100;
    std::int32_t m_populationSize = 0; // 0: not estimated or very large
    std::string m_result1;
    std::string m_result2;

protected:
    void OnInitDialog() override;

private:
    double SelectedDeviate() const;
};

} // namespace dornavo::pages
