#pragma once
#include <cstdint>
#include <vector>
#include <string>

#include "ui/core/CalculatorPage.h"

namespace dornavo::pages {

// "Intervalles de confiance": the confidence interval of a mean or a
// proportion (group 1) and of the difference of two (group 2), optionally
// corrected for a finite population. Each group has a method list for
// proportions and one for means; the first item of each is the normal method,
// whose deviates are fixed constants chosen from the error-risk list, the
// others (Wilson, Clopper-Pearson, Newcombe, Student, Welch) take their
// quantiles from the error risk itself. Errors are written, in French, into the
// group's result field; a note beside it says when the normal method is
// unreliable for the data, in the user's language.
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
    // The error risk of a list index; -1 (no selection) gives 0.05.
    static double RiskOfIndex(int index);

    // The items of the method lists, by index.
    enum ProportionMethod { kWald = 0, kWilson = 1, kClopperPearson = 2 };
    enum DifferenceMethod { kNormalDifference = 0, kNewcombe = 1 };
    enum MeanMethod { kNormalMean = 0, kStudent = 1 };
    static constexpr int kProportionMethod1 = 2011;
    static constexpr int kMeanMethod1 = 2012;
    static constexpr int kProportionMethod2 = 2013;
    static constexpr int kMeanMethod2 = 2014;
    static constexpr int kNote1 = 1081;
    static constexpr int kNote2 = 1082;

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
    std::string m_note1; // beside result1: the normal method is unreliable here
    std::string m_note2;

protected:
    void OnInitDialog() override;

private:
    double SelectedDeviate() const;
    double SelectedRisk() const;
    // A method list's selection, the first item (the normal method) when none.
    int SelectedMethod(int listId) const;
    // Enables the method lists of the measure type, disables the others.
    void EnableMethodLists();
};

} // namespace dornavo::pages
