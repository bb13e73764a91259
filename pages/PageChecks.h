#pragma once
#include <cstdint>

#include "ui/core/Messages.h"
#include "ui/core/PageView.h"

// The checks and small steps that the sample-size pages share.
namespace dornavo::pages {

// Shows a catalogue message in the warning box, in the current language.
inline void Warn(ui::PageView& view, ui::MessageKey key)
{
    view.ShowWarning(ui::MessageText(key));
}

inline double Square(double x)
{
    return x * x;
}

// A proportion outside [0, 1]; the bounds themselves are accepted.
inline bool OutsideUnitInterval(double p)
{
    return p < 0 || p > 1;
}

// Error risks are accepted from 0.0001 to 0.5, bounds included.
inline bool ErrorRiskAccepted(double errorRisk)
{
    return !(errorRisk < 0.0001 || errorRisk > 0.5);
}

// Powers are accepted from 0.5 to 1; a power of 1 has an infinite deviate and
// is computed as 0.999999, which the field then shows.
inline bool AcceptPower(double& power)
{
    if (power < 0.5 || power > 1) {
        return false;
    }
    if (power == 1) {
        power = 0.999999;
    }
    return true;
}

// The risk whose deviate a test uses: all of it one-sided (index 0), half of
// it two-sided (index 1, and any other index).
inline double TestRisk(double errorRisk, std::int32_t testType)
{
    return testType == 0 ? errorRisk : errorRisk * 0.5;
}

} // namespace dornavo::pages
