#pragma once
#include <cstdint>
#include <vector>

#include "ui/core/CalculatorPage.h"
#include "ui/core/Messages.h"

namespace dornavo::pages {

// " Cas-témoins": the numbers of cases and controls of a case-control study,
// to estimate an odds ratio with a relative precision (group 1) or to test
// the effect of an exposure with a given power (group 2). Each group takes two
// of the proportion of exposure among cases, the proportion among controls
// and the odds ratio, and completes the third. The controls are either r per
// case (r from a list) or as many as a fixed number of cases needs.
class CPageStatSondage03 : public ui::CalculatorPage {
public:
    static constexpr int kTemplateId = 132;
    static constexpr int kPageNumber = 3;

    CPageStatSondage03();
    // The groups: their buttons, titles, inputs and results.
    const std::vector<ui::PageGroup>& Groups() const override;

    void OnCalculate1();
    void OnCalculate2();
    void OnSizeMode1();
    void OnSizeMode2();
    void OnHelp();

    std::int32_t m_casesResult1 = 0;
    std::int32_t m_controlsResult1 = 0;
    std::int32_t m_fixedCases1 = 0;
    std::int32_t m_sizeMode1 = 0; // 0 = r controls per case, 1 = fixed number of cases
    std::int32_t m_casesResult2 = 0;
    std::int32_t m_controlsResult2 = 0;
    std::int32_t m_sizeMode2 = 0;
    std::int32_t m_fixedCases2 = 0;
    double m_exposureAmongCases1 = 0;    // 0 = not given
    double m_exposureAmongControls1 = 0; // 0 = not given
    double m_oddsRatio1 = 2;             // 0 = not given
    double m_relativePrecision1 = 10;    // in percent
    double m_errorRisk1 = 0.05;
    double m_exposureAmongCases2 = 0;
    double m_exposureAmongControls2 = 0;
    double m_oddsRatio2 = 2;
    double m_errorRisk2 = 0.05;
    double m_power2 = 0.9;

protected:
    void OnInitDialog() override;

private:
    void Warn(ui::MessageKey key) const;
};

} // namespace dornavo::pages
