#pragma once
#include <QCoreApplication>
#include <QString>

#include "calc/Adjustment.h"
#include "calc/Calculation.h"
#include "calc/Solve.h"

// Why the calculation layer refuses a scenario, a search or an adjustment,
// and why a search has no answer, in the interface language: the fields
// named by the labels the page shows beside them, numbers as the dialog
// writes them, and the page's own warnings as they are.
namespace dornavo::app {

class ScenarioMessages {
    Q_DECLARE_TR_FUNCTIONS(ScenarioMessages)
public:
    // The reason of a refusal, a phrase without its final stop ("the step
    // cannot be 0").
    static QString Refusal(const ui::CalculatorPage& page, const calc::CalcError& error);
    static QString Refusal(calc::AdjustmentRefusal refusal);
    // Why a search did not solve, a sentence: `input` and `result` are the
    // labels of the input searched and of the result.
    static QString Unsolved(const calc::SolveResult& solved, const QString& input, const QString& result);
};

} // namespace dornavo::app
