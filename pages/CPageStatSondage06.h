#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "pages/ChiSquareStatistic.h"
#include "stats/ContingencyTests.h"
#include "ui/core/CalculatorPage.h"

namespace dornavo::pages {

// "Chi-Square": Pearson's chi-square test on a table of observed counts of 2
// to 6 sets (rows) and 2 to 6 classes (columns). Sets 1-2 and classes 1-2 are
// always in the table; a check box beside each of sets 3-6 and above each of
// classes 3-6 adds that row or column, the active ones always being the first.
class CPageStatSondage06 : public ui::CalculatorPage {
public:
    static constexpr int kTemplateId = 137;
    static constexpr int kPageNumber = 6;
    static constexpr int kSize = 6;

    CPageStatSondage06();
    // The groups: their buttons, titles, inputs and results.
    const std::vector<ui::PageGroup>& Groups() const override;

    // The control id of the cell of a set and a class, both from 0.
    static int CellId(int set, int cls);
    // The check boxes of sets 3-6 and classes 3-6.
    static constexpr std::array<int, 4> kSetBoxes = {2003, 2004, 2005, 2006};
    static constexpr std::array<int, 4> kClassBoxes = {2007, 2008, 2009, 2010};

    void OnCalculate();
    void OnTableShapeChanged();
    void OnHelp();

    // The number of active sets and classes (2 to 6), from the check boxes.
    int ActiveSets() const;
    int ActiveClasses() const;

    std::int32_t m_useSet3 = 0;
    std::int32_t m_useSet4 = 0;
    std::int32_t m_useSet5 = 0;
    std::int32_t m_useSet6 = 0;
    std::int32_t m_useClass3 = 0;
    std::int32_t m_useClass4 = 0;
    std::int32_t m_useClass5 = 0;
    std::int32_t m_useClass6 = 0;
    ChiSquareCounts m_counts{}; // [set][class]
    double m_chiSquare = 0;
    double m_pValue = 0;            // the chi-square p-value as computed
    std::string m_pValueText;       // as shown: empty before a calculation
    std::int32_t m_degreesOfFreedom = 0;
    // The expected counts of each set's row, one text per set ("9.79  7.21").
    std::array<std::string, kSize> m_expected{};
    std::string m_cochranNote;      // when Cochran's rule is not met
    std::string m_exactPValue;      // Fisher's (exact) p, or a Monte Carlo one

    static constexpr std::array<int, kSize> kExpectedIds = {2021, 2022, 2023, 2024, 2025, 2026};
    static constexpr int kCochranNote = 2027;
    static constexpr int kExactPValue = 2028;
    // A p-value as shown: four significant digits, never cut to 0.
    static std::string FormatPValue(double p);

protected:
    void OnInitDialog() override;

private:
    // A box is set only if every box before it is: clearing one clears those
    // after it, and setting one whose predecessor is cleared is undone.
    void RestoreNesting();
    // Shows the cells of the active sets and classes and hides the others;
    // hidden cells keep their values.
    void ShowActiveCells();
    std::string ExactPValueText(const stats::CountTable& table);
};

} // namespace dornavo::pages
