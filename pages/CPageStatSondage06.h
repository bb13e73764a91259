#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "pages/ChiSquareStatistic.h"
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
    double m_pValue = 0.5;
    std::int32_t m_degreesOfFreedom = 0;

protected:
    void OnInitDialog() override;

private:
    // A box is set only if every box before it is: clearing one clears those
    // after it, and setting one whose predecessor is cleared is undone.
    void RestoreNesting();
    // Shows the cells of the active sets and classes and hides the others;
    // hidden cells keep their values.
    void ShowActiveCells();
};

} // namespace dornavo::pages
