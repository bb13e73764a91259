#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pages/PageChecks.h"
#include "ui/core/Messages.h"

// The checks that the case-control and cohort pages share, each in the form
// the group handlers run them: the key of the message when the value is
// refused, after any substitution of a default has been made in place.
namespace dornavo::pages {

// A relative precision in percent, in [0, 100); 0 stands for the default 10.
inline std::optional<ui::MessageKey> CheckRelativePrecisionPercent(double& precision)
{
    if (precision < 0 || precision >= 100) {
        return ui::MessageKey::WARN_RELATIVE_PRECISION_PERCENT_RANGE;
    }
    if (precision == 0) {
        precision = 10;
    }
    return std::nullopt;
}

// An error risk in [0.0001, 0.5].
inline std::optional<ui::MessageKey> CheckErrorRisk(double risk)
{
    if (!ErrorRiskAccepted(risk)) {
        return ui::MessageKey::WARN_ERROR_RISK_RANGE;
    }
    return std::nullopt;
}

// A power in [0.5, 1]; 1 itself, whose deviate is infinite, becomes 0.999999.
inline std::optional<ui::MessageKey> CheckPower(double& power)
{
    if (!AcceptPower(power)) {
        return ui::MessageKey::WARN_POWER_RANGE;
    }
    return std::nullopt;
}

inline constexpr std::int32_t kLargestFixedCount = 1'000'000;

// A fixed count at most 1,000,000 in either mode (a value left in the
// disabled field counts too), and at least 1 in fixed mode (mode 1).
inline std::optional<ui::MessageKey> CheckFixedCount(std::int32_t mode, std::int32_t fixedCount, ui::MessageKey rangeKey)
{
    if ((mode == 1 && fixedCount <= 0) || fixedCount > kLargestFixedCount) {
        return rangeKey;
    }
    return std::nullopt;
}

// The items of the list of the number of the second group per subject of the
// first, in order.
inline const std::vector<std::string>& RatioListItems()
{
    static const std::vector<std::string> items = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    return items;
}

// The number of the second group per subject of the first, from the list's
// selection: item i is i + 1, and no selection counts as 1.
inline std::int32_t RatioOfSelection(int selection)
{
    return selection < 0 ? 1 : selection + 1;
}

} // namespace dornavo::pages
