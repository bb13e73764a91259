#pragma once
#include <cstdint>
#include <vector>

#include "ui/core/CalculatorPage.h"
#include "ui/core/Messages.h"

namespace dornavo::pages {

// " Cohortes": the numbers of exposed and non-exposed subjects of a cohort
// study, to estimate a relative risk with a relative precision (group 1) or
// to test the effect of the exposure on the disease with a given power
// (group 2). Each group takes two of the proportion of positives among the
// exposed, the proportion among the non-exposed and the relative risk, and
// completes the third. The non-exposed are either r per exposed subject (r
// from a list) or as many as a fixed number of exposed needs.
class CPageStatSondage04 : public ui::CalculatorPage {
public:
    static constexpr int kTemplateId = 133;
    static constexpr int kPageNumber = 4;

    CPageStatSondage04();
    // The groups: their buttons, titles, inputs and results.
    const std::vector<ui::PageGroup>& Groups() const override;

    void OnCalculate1();
    void OnCalculate2();
    void OnSizeMode1();
    void OnSizeMode2();
    void OnHelp();

    std::int32_t m_exposedResult1 = 0;
    std::int32_t m_unexposedResult1 = 0;
    std::int32_t m_fixedExposed1 = 0;
    std::int32_t m_sizeMode1 = 0; // 0 = r non-exposed per exposed, 1 = fixed number of exposed
    std::int32_t m_exposedResult2 = 0;
    std::int32_t m_unexposedResult2 = 0;
    std::int32_t m_fixedExposed2 = 0;
    std::int32_t m_sizeMode2 = 0;
    double m_positiveAmongExposed1 = 0;   // 0 = not given
    double m_positiveAmongUnexposed1 = 0; // 0 = not given
    double m_relativeRisk1 = 2;           // 0 = not given
    double m_relativePrecision1 = 10;     // in percent
    double m_errorRisk1 = 0.05;
    double m_positiveAmongExposed2 = 0;
    double m_positiveAmongUnexposed2 = 0;
    double m_relativeRisk2 = 2;
    double m_errorRisk2 = 0.05;
    double m_power2 = 0.9;

protected:
    void OnInitDialog() override;

private:
    void Warn(ui::MessageKey key) const;
};

} // namespace dornavo::pages
